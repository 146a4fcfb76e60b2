#pragma once
// The main toolbar's seven commands on the current topic window: print, copy,
// topic notes, calculations, chart, scale down and scale up.

#include "platform/ByRef.h"

#include <cstdint>

void ToolbarButtonAction(vb::Integer Index);

// The size every topic window is printed and copied at, in twips.
constexpr int StandardTopicWidth = 10875;
constexpr int StandardTopicHeight = 8055;
