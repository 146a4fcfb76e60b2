#pragma once
// The main toolbar's seven commands on the current topic window: print, copy,
// topic notes, calculations, chart, scale down and scale up.

#include "platform/ByRef.h"

#include <cstdint>

namespace toolbar {
// The commands by their button's index.
constexpr int16_t Print = 1, Copy = 2, TopicNotes = 3, ShowCalculations = 4, ShowGraph = 5, ScaleDown = 6, ScaleUp = 7;
} // namespace toolbar

void ToolbarButtonAction(vb::Integer Index);

// The size every topic window is printed and copied at, in twips.
constexpr int StandardTopicWidth = 10875;
constexpr int StandardTopicHeight = 8055;
