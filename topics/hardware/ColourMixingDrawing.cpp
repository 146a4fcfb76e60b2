/*
 * Draws the additive colour-mixing picture from fixed tables and the three slider values. The
 * light discs are drawn in MergePen mode on black, so where discs overlap the pen and the screen
 * colour combine bitwise, red and green giving yellow. The colour bars and their phosphor dots
 * show the same mixtures. The sliders are read back on every draw to colour three indicators and
 * the mixed disc, and the mode goes back to CopyPen at the end.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "platform/PictureBox.h"
#include "platform/Slider.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/DeviceColours.h"
#include "topics/hardware/DeviceDrawings.h"

namespace {

constexpr float LightRadius = 75;

struct LightDisc {
    int16_t x, y;
    int32_t colour;
};

// The red and blue centres are 90 apart and the green centre is about 64 from each, all with
// radius 75, so every pair overlaps and all three meet near the middle.
constexpr LightDisc LightDiscs[] = {
    { 160, 150, rgbNumber(255, 0, 0) },
    { 250, 150, rgbNumber(0, 0, 255) },
    { 205, 105, rgbNumber(0, 255, 0) },
};

// A colour bar and the phosphor dots under it that light it.
struct ColourBar {
    int16_t x;
    bool red, green, blue;
};

// Seven bars, 30 wide and edge to edge from x 380: white, yellow, cyan, green, magenta, red, blue.
constexpr ColourBar ColourBars[] = {
    { 380, true, true, true },
    { 410, true, true, false },
    { 440, false, true, true },
    { 470, false, true, false },
    { 500, true, false, true },
    { 530, true, false, false },
    { 560, false, false, true },
};

constexpr PlacedText MixingTexts[] = {
    { 350, 240, "Red", 15 },
    { 350, 270, "Green", 15 },
    { 350, 300, "Blue", 15 },
};

// One slider's indicator and the line from it towards the mixed colour.
struct SliderIndicator {
    int16_t y;
    int16_t lineDy;
};

// Each line runs 70 across from x 410 and lineDy down, ending at y 270, 275 and 280, beside the
// mixed disc centred at 500, 275.
constexpr SliderIndicator Indicators[ComputerHardware::SliderCount] = { { 245, 25 }, { 275, 0 }, { 305, -25 } };

void drawPhosphorDots(const ColourBar& bar)
{
    // One dot for each lit primary: red and blue side by side at y 170, green between them and
    // above at y 165.
    const int b = bar.x + 10;
    if (bar.red)
        discAt(b, 170, 3, rgbNumber(255, 0, 0));
    if (bar.blue)
        discAt(b + 8, 170, 3, rgbNumber(0, 0, 255));
    if (bar.green)
        discAt(b + 3, 165, 3, rgbNumber(0, 255, 0));
}

// The slider value as a colour of one primary.
int32_t primaryColour(int index, int value)
{
    // Index 1 with value 200 gives rgbNumber(0, 200, 0).
    return rgbNumber(index == 0 ? value : 0, index == 1 ? value : 0, index == 2 ? value : 0);
}

} // namespace

void DrawAdditiveColourMixing(ComputerHardware& window)
{
    vb::skip([] {
        drawingPicture().setBackColor(Qt::black);
        drawingPicture().setDrawMode(vb::DrawMode::MergePen);
    });
    for (const LightDisc& disc : LightDiscs)
        discAt(disc.x, disc.y, LightRadius, disc.colour);
    window.placeSliders();
    printPlacedTexts({ PlacedText { 450, 240, "Result of additive mixing.", 15 } });
    for (const ColourBar& bar : ColourBars)
        boxAt(bar.x, 50, 30, 100, rgbNumber(bar.red ? 255 : 0, bar.green ? 255 : 0, bar.blue ? 255 : 0),
            QStringLiteral("BF"));
    for (const ColourBar& bar : ColourBars)
        drawPhosphorDots(bar);
    printPlacedTexts(MixingTexts);
    int values[ComputerHardware::SliderCount] = {};
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        vb::skip([&] { values[i] = (*window.Slider1())(i).Value(); });
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        discAt(400, Indicators[i].y, 5, primaryColour(i, values[i]));
    // With the start values 125, 200 and 50 this disc is rgbNumber(125, 200, 50).
    discAt(500, 275, 15, rgbNumber(values[0], values[1], values[2]));
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        vb::skip(DrawBox, 0, 410.0f, float(Indicators[i].y), BoxRelative, 70.0f, float(Indicators[i].lineDy),
            primaryColour(i, values[i]), QString());
    vb::skip([] { drawingPicture().setDrawMode(vb::DrawMode::CopyPen); });
}
