/*
 * Steps a scan position across the panel and reports, for any position, the triad intensities and
 * the row and column counters shown for it. nextRasterPosition is the only function that moves the
 * position; the other three only read one.
 */
#include "topics/hardware/RasterScan.h"

namespace {

constexpr int16_t RasterStep = 10;
constexpr int16_t RasterFirstColumn = 100;
constexpr int16_t RasterFirstRow = 80;

// A band: the x range (exclusive) and which element keeps its light.
struct RasterBand {
    int fromX, toX;
    bool red, green, blue;
};

constexpr RasterBand RasterBands[] = {
    { 130, 180, true, false, false },
    { 200, 250, false, true, false },
    { 270, 320, false, false, true },
};

constexpr int BandTop = 100;
constexpr int BandBottom = 200;

} // namespace

RasterPosition nextRasterPosition(RasterPosition at)
{
    // The sum is an int after promotion, so it is cast back to int16_t.
    RasterPosition next { int16_t(at.column + RasterStep), at.row };
    // Wrapping example: column 350 becomes 360, which is past the last column, so the column
    // resets to 100 and the row grows by 10. From row 220 the row becomes 230, which resets the
    // scan to (100, 80).
    if (next.column > RasterLastColumn) {
        next.column = RasterFirstColumn;
        next.row = int16_t(next.row + RasterStep);
        if (next.row > RasterLastRow) {
            next.row = RasterFirstRow;
            next.column = RasterFirstColumn;
        }
    }
    return next;
}

TriadIntensities rasterTriad(RasterPosition at)
{
    TriadIntensities triad { 255, 255, 255 };
    // Rows 100 and 200 themselves stay white, so only rows 110 to 190 can be coloured.
    if (at.row <= BandTop || at.row >= BandBottom)
        return triad;
    for (const RasterBand& band : RasterBands) {
        // Example: column 150 lies inside 130 to 180, so green and blue drop to 0 and red keeps
        // 255. Columns 130 and 180 stay white. The bands do not overlap, so at most one of them
        // changes a pixel.
        if (at.column > band.fromX && at.column < band.toX) {
            triad.red = band.red ? triad.red : 0;
            triad.green = band.green ? triad.green : 0;
            triad.blue = band.blue ? triad.blue : 0;
        }
    }
    return triad;
}

int rasterRowNumber(RasterPosition at)
{
    // Row 80 gives 1 and row 220 gives 140 / 10 + 1 = 15.
    return (at.row - RasterFirstRow) / RasterStep + 1;
}

int rasterColumnNumber(RasterPosition at)
{
    // Column 100 gives 10 - 9 = 1 and column 350 gives 35 - 9 = 26.
    return at.column / RasterStep - 9;
}
