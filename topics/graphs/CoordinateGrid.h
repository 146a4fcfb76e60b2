#pragma once
// The 24 by 24 coordinate grid the slope and translation drawings plot on, a
// point with the four quadrants named, and the line through two points with
// its slope.

#include <cstdint>

class SlopeTranslation;

// The grid with its left edge at picture x `left`; its axes run from -12 to 12.
void DrawCoordinateGrid(int16_t left);
void DrawXYCoordinates(SlopeTranslation& window);
void DrawLineSlope(SlopeTranslation& window);
