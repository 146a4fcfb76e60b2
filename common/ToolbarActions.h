#pragma once
// The main toolbar's seven commands on the current topic window: print, copy,
// topic notes, calculations, chart, scale down and scale up.

#include <cstdint>

void ToolbarButtonAction(int16_t& Index);
