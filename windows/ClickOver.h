#pragma once
// The mouse press of a click-over picture: every row of the table that holds
// the pressed point shows its explanation in the hot-spot text window, in
// table order, so a later row that overlaps an earlier one is what stays.

#include "common/HotspotRow.h"

#include <span>

// The scale the click-over pictures are drawn with, and their tool tip.
constexpr float ClickOverScale = 1.28f;
inline constexpr const char* ClickOverTip = "Click over for details.";

// Places the rectangles as the drawing placed its parts: the click-over scale
// and offset 0, whatever another window left. So it suits only pictures drawn
// at offset 0. Hides the theory window (and brings it to the front) when it
// is loaded; one that is closed stays closed. An empty table only does that.
// (MouseX, MouseY) are in the picture's scale units; any button counts.
void PressOnHotspots(std::span<const HotspotRow> table, float MouseX, float MouseY);
