#pragma once
// The flat panel's scan, free of widgets: the position moves 10 units along a
// row of 26 pixels (x 100 to 350) and down 15 rows (y 80 to 220), then starts
// again at the top left; three bands colour some pixels.

#include <cstdint>

struct RasterPosition {
    int16_t column; // x of the pixel
    int16_t row; // y of the pixel row
    bool operator==(const RasterPosition&) const = default;
};

constexpr int16_t RasterLastColumn = 350;
constexpr int16_t RasterLastRow = 220;

// The position of the next tick.
RasterPosition nextRasterPosition(RasterPosition at);

// The red, green and blue intensities of the triad at a pixel: 255 each, but
// inside a band (strictly) only the band's own colour.
struct TriadIntensities {
    int red, green, blue;
    bool operator==(const TriadIntensities&) const = default;
};
TriadIntensities rasterTriad(RasterPosition at);

// The counters as the panel shows them: row 1 to 15, column 1 to 26.
int rasterRowNumber(RasterPosition at);
int rasterColumnNumber(RasterPosition at);
