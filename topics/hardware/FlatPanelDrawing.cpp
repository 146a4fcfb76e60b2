/*
 * Draws the flat panel and steps a raster scan across it, one pixel per timer tick.
 * DrawFlatPanelDisplay sets Timer1's interval, draws the frame, the empty screen, the enlarged
 * three-element pixel and the captions, and enables the timer last. DrawRasterStep advances the
 * scan position kept in the window's ScanColumn and ScanRow through nextRasterPosition. It then
 * redraws the row and column counters and paints one pixel from rasterTriad. At the last position
 * the screen is blanked again.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/DeviceColours.h"
#include "topics/hardware/DeviceDrawings.h"
#include "topics/hardware/HardwareTexts.h"
#include "topics/hardware/RasterScan.h"

namespace {

// Milliseconds between scan steps, set on Timer1 before it is enabled.
constexpr int RasterIntervalMs = 2;

constexpr PlacedText PanelTexts[] = {
    { 140, 270, "Computer Monitor Screen", 0, 8, false, true },
    { 500, 230, "Thin Film Transistor (TFT).", 0, 8, false, true },
};

constexpr PlacedText CounterHeadings[] = {
    { 460, 70, "Row Count", 4, 8, true, true },
    { 550, 70, "Column Count", 1, 8, true, true },
};

// The enlarged pixel: x of each element and its colour.
struct PixelElement {
    int16_t x;
    int32_t colour;
};

constexpr PixelElement EnlargedPixel[] = {
    { 520, rgbNumber(255, 0, 0) },
    { 545, rgbNumber(0, 0, 255) },
    { 570, rgbNumber(0, 255, 0) },
};

// Covers the 300 by 200 screen area inside the frame; it is used both at start-up and after the
// final pixel.
void blankScreen()
{
    boxAt(80, 50, 300, 200, 0, "BF");
}

} // namespace

void DrawFlatPanelDisplay(ComputerHardware& window)
{
    vb::skip([] { drawingPicture().setBackColor(Qt::white); });
    // The interval is set before the timer is enabled, so the first tick already uses it.
    vb::skip([&] { window.Timer1().setInterval(RasterIntervalMs); });
    boxAt(70, 40, 320, 220, 3, "BF");
    boxAt(70, 40, 320, 220, 0, "B");
    blankScreen();
    printPlacedTexts({ PanelTexts[0] });
    for (const PixelElement& e : EnlargedPixel)
        boxAt(e.x, 200, 24, 24, e.colour, "BF");
    printPlacedTexts({ PanelTexts[1] });
    vb::skip([&] { window.Timer1().setEnabled(true); });
}

void DrawRasterStep(ComputerHardware& window)
{
    // The scale is set again on every step, before anything is drawn.
    Shared.DrawScale = 1.28f;
    // The step reads the stored position and writes the new one straight back, so the window
    // fields always hold the last pixel drawn.
    const RasterPosition at = nextRasterPosition({ window.ScanColumn, window.ScanRow });
    window.ScanColumn = at.column;
    window.ScanRow = at.row;
    // Clears the counter area so the new numbers do not print over the old ones.
    boxAt(450, 50, 200, 70, 7, "BF");
    printPlacedTexts({ CounterHeadings[0] });
    printTextAt(495, 90, QString::number(rasterRowNumber(at)), 4, 8, true);
    printPlacedTexts({ CounterHeadings[1] });
    printTextAt(585, 90, QString::number(rasterColumnNumber(at)), 1, 8, true);
    const TriadIntensities triad = rasterTriad(at);
    // Three 3-wide boxes side by side, red one column left of the scan position, green on it and
    // blue one column right, each carrying its own intensity from the triad.
    boxAt(at.column - 3, at.row, 3, 6, rgbNumber(triad.red, 0, 0), "BF");
    boxAt(at.column, at.row, 3, 6, rgbNumber(0, triad.green, 0), "BF");
    boxAt(at.column + 3, at.row, 3, 6, rgbNumber(0, 0, triad.blue), "BF");
    // After the last pixel the screen is blanked, so the next pass starts on an empty screen.
    if (at.column == RasterLastColumn && at.row == RasterLastRow)
        blankScreen();
}
