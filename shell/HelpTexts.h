#pragma once
// The "Additional Information" help texts and the acknowledgement, shown in
// the theory window: a heading as its caption and up to four paragraphs.

#include <cstdint>

// Help entry 2 to 13 of the "Window" menu's submenu; another index clears the
// paragraphs and leaves the caption.
void InfoSubMenu_Click(int16_t Index);
void ShowAcknowledgement();
