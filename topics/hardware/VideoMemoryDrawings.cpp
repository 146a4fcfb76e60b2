/*
 * Draws three video-memory pictures. The first is a one-bit graphics RAM grid beside the screen it
 * lights. The second is an eight-level memory stack whose per-pixel codes set the shades of a
 * screen grid. The third is a colour monitor whose three stacks give each pixel its red, green and
 * blue values. drawLevelStack draws a stack, fills it with random bits and returns the codes it
 * built. The callers turn those codes into numbers with BinaryToNumber for the screen grid and the
 * row 1, column 1 example lines, so each drawing shows new random values.
 */
#include "common/BaseTexts.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/hardware/DeviceColours.h"
#include "topics/hardware/DeviceDrawings.h"
#include "topics/hardware/HardwareTexts.h"

#include <array>

namespace {

constexpr PlacedText GraphicsAdaptorTexts[] = {
    { 480, 65, "Monochrome Monitor Screen", 0, 8, false, true },
    { 120, 215, "Columns \u00d7 15", 1 },
    { 318, 90, "Rows", 1 },
    { 318, 105, "\u00d7 10", 1 },
    { 20, 230, "Screen Resolution = 15 \u00d7 10", 1 },
    { 20, 250, "Typical monochrome values.", 5 },
    { 40, 265, "320 \u00d7 200 = 64000 pixels or RAM locations.", 5 },
    { 40, 280, "640 \u00d7 350 = 224000", 5 },
    { 40, 295, "720 \u00d7 348 = 250560", 5 },
    { 320, 10, "Simple Graphics RAM.", 12, 8, false, true },
};

constexpr PlacedText IntensityTexts[] = {
    { 445, 85, "Monochrome Monitor Screen", 0, 8, false, true },
    { 400, 110, "Shades range from 0 (min) to 255 (max) intensity.", 0, 7 },
    { 160, 245, "Columns \u00d7 15", 0 },
    { 318, 145, "Rows", 0 },
    { 318, 160, "\u00d7 10", 0 },
};

constexpr PlacedText IntensityResolutionTexts[] = {
    { 315, 50, "Shades \u00d7 255", 0 },
    { 440, 35, "800 \u00d7 600 = 480000 pixels or RAM locations.", 5, 7 },
    { 440, 50, "1024 \u00d7 768 = 786432", 5, 7 },
    { 440, 65, "1280 \u00d7 1024 = 1310720", 5, 7 },
};

constexpr PlacedText ExampleHeading = { 20, 270, "Example. row 1. column 1.", 4, 8, false, true };
constexpr PlacedText ColourExampleHeading = { 20, 230, "Example. row 1. column 1.", 4, 8, false, true };

void printVramBit(int x, int y, const QString& text, int32_t colour)
{
    int16_t width = 0;
    vb::skip(PrintSmallText, x, y, text, colour, vb::ByRef<int16_t>(width));
}

QString vramBitText(int16_t bit)
{
    // Any value other than 1 prints as "0".
    return bit == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// The example line of one pixel: its code and the code's value.
QString pixelCodeLine(const QString& code)
{
    // The line shows the code followed by the number BinaryToNumber gives for it.
    return QStringLiteral("8-bit binary code ") + code + QStringLiteral(" = ") + QString::number(BinaryToNumber(code));
}

// A stack of eight memory levels, each shifted 10 right and 10 down from the
// one before, with a bit in every cell; the pixels' codes are built from the
// levels in order, so level 1 is the highest bit.
struct LevelStack {
    // The stack's shift to the right; the colour monitor uses 0, 220 and 440 for its three stacks.
    int16_t offsetX;
    int32_t levelColour, cornerColour, outlineColour, gridColour, bitColour;
    // When set, Randomize is called again before every bit is drawn.
    bool reseedEveryBit;
};

template <int Columns, int Rows> struct PixelCodes {
    // Both dimensions are one larger, so columns and rows can be indexed from 1. Index 0 is never
    // filled.
    std::array<std::array<QString, Rows + 1>, Columns + 1> code;
    int value(int c, int r) const { return BinaryToNumber(code[size_t(c)][size_t(r)]); }
};

template <int Columns, int Rows> PixelCodes<Columns, Rows> drawLevelStack(const LevelStack& s)
{
    PixelCodes<Columns, Rows> codes;
    // Cells are 15 square, so a 15 by 10 stack is 225 by 150.
    const int width = 15 * Columns;
    const int height = 15 * Rows;
    for (int p = 1; p <= 8; ++p) {
        // Level p is drawn at (10p + 10 + offset, 10p + 10): level 1 at (20, 20) and level 8 at
        // (90, 90). Each level covers part of the one before, so level 8 ends up on top.
        const int left = 10 * p + 10 + s.offsetX;
        const int top = 10 * p + 10;
        boxAt(left, top, width, height, s.levelColour, "BF");
        boxAt(left, top, 14, 15, s.cornerColour, "BF");
        boxAt(left, top, width, height, s.outlineColour, "B");
        // The lines run only between the cells: Columns - 1 upright lines and Rows - 1 flat ones.
        // For 15 columns, x takes 25 to 220, which gives 14 lines.
        for (int x = 25; x < 10 + width; x += 15)
            lineBy(x + s.offsetX + 10 * p, top, 0, height, s.gridColour);
        for (int y = 25; y < 10 + height; y += 15)
            lineBy(left, y + 10 * p, width, 0, s.gridColour);
        for (int c = 1; c <= Columns; ++c) {
            for (int r = 1; r <= Rows; ++r) {
                if (s.reseedEveryBit)
                    vb::Randomize();
                const QString bit = vramBitText(randomBit());
                // Column 1 of level 1 with no shift lands at x 25, 5 inside the level's left edge
                // at 20.
                printVramBit(15 * c + s.offsetX + 10 * p, 15 * r + 10 * p, bit, s.bitColour);
                codes.code[size_t(c)][size_t(r)] += bit;
            }
        }
    }
    return codes;
}

// Offset 0, the colours in field order, and a reseed before every bit.
constexpr LevelStack IntensityStack = { 0, 11, 14, 8, 7, 4, true };

// The colour monitor's three stacks and guns: red, green, blue in drawing order.
struct ColourChannel {
    int16_t offsetX;
    int32_t levelColour;
    int16_t gunX, gunY;
    int32_t gunColour, beamColour;
    int16_t exampleY;
    int32_t exampleColour;
};

constexpr ColourChannel ColourChannels[] = {
    { 0, 12, 521, 220, rgbNumber(255, 0, 0), rgbNumber(255, 0, 0), 255, 12 },
    { 220, 2, 533, 210, rgbNumber(0, 255, 0), rgbNumber(0, 0, 255), 275, 2 },
    { 440, 9, 540, 220, rgbNumber(0, 0, 255), rgbNumber(0, 255, 0), 295, 9 },
};

// The guns are drawn red, blue, green.
constexpr int GunOrder[] = { 0, 2, 1 };

void drawGun(const ColourChannel& ch)
{
    // Each gun is a bar 35 wide rising 14 from the gun point, then a white disc of radius 5 at
    // that point. The fill style is set back to 1 before the beam is drawn from (355, 275) to the
    // gun.
    vb::skip(DrawBox, 20, float(ch.gunX), float(ch.gunY), BoxRelative, 35.0f, -14.0f, ch.gunColour, QString());
    vb::skip([] {
        drawingPicture().setFillColor(Qt::white);
        drawingPicture().setFillStyle(0);
    });
    vb::skip(DrawCircle, 0.0f, float(ch.gunX), float(ch.gunY), 5.0f, ch.gunColour, 0.0f, 0.0f, 1.0f);
    vb::skip([] { drawingPicture().setFillStyle(1); });
    vb::skip(DrawBox, 0, 355.0f, 275.0f, BoxAbsolute, float(ch.gunX), float(ch.gunY), ch.beamColour, QString());
}

} // namespace

void DrawSimpleGraphicsAdaptor()
{
    // A 300 by 200 box with lines every 20 gives 15 columns by 10 rows of 20-unit cells.
    boxAt(10, 10, 300, 200, 8, "B");
    for (int x = 30; x <= 290; x += 20)
        lineBy(x, 10, 0, 200, 7);
    for (int y = 30; y <= 190; y += 20)
        lineBy(10, y, 300, 0, 7);
    printPlacedTexts(GraphicsAdaptorTexts);
    boxAt(380, 90, 320, 220, 3, "BF");
    boxAt(380, 90, 320, 220, 0, "B");
    // The screen has the same 300 by 200 size as the memory grid, so the cell at (x, y) maps to (x
    // + 380, y + 90).
    boxAt(390, 100, 300, 200, 0, "BF");
    lineBy(330, 30, 150, 55, 12);
    vb::skip(DrawArrowheadAt, 480, 85, 130.0f, 12, 7);
    // Each 1 fills its screen cell in colour 15. A 0 leaves that cell in the screen's fill colour
    // 0.
    for (int x = 10; x <= 290; x += 20) {
        for (int y = 10; y <= 190; y += 20) {
            const int16_t bit = randomBit();
            printTextAt(x + 5, y + 3, vramBitText(bit), 12, 8);
            if (bit == 1)
                boxAt(x + 380, y + 90, 20, 20, 15, "BF");
        }
    }
}

void DrawIntensityLevels(int32_t scheme)
{
    const auto codes = drawLevelStack<15, 10>(IntensityStack);
    printPlacedTexts(IntensityTexts);
    vb::skip(DrawCommands, 260.0f, 20.0f, QStringLiteral("c0 m+10,2 m+30,30 m+10,2 m-5,7 m+30,30 m-3,10"));
    printPlacedTexts(IntensityResolutionTexts);
    printPlacedTexts({ ExampleHeading });
    // The example uses the code of pixel row 1, column 1, built from all eight levels.
    printTextAt(20, 295, pixelCodeLine(codes.code[1][1]), 4, 8);
    printPlacedTexts({ PlacedText { 320, 10, "Graphics RAM Matrix.", 0, 8, false, true } });
    boxAt(420, 130, 270, 185, 6, "BF");
    boxAt(420, 130, 270, 185, 0, "B");
    // The cells are 17 square. Columns 1 to 15 span x 427 to 682, and rows 1 to 10 span y 137 to
    // 307, all inside the 420 to 690 by 130 to 315 panel.
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 10; ++r)
            boxAt(410 + 17 * c, 120 + 17 * r, 17, 17, shadeColour(scheme, codes.value(c, r)), "BF");
}

void DrawColourMonitor()
{
    std::array<PixelCodes<9, 6>, 3> codes;
    for (size_t i = 0; i < 3; ++i) {
        const ColourChannel& ch = ColourChannels[i];
        // Only the shift and the level colour change from one channel to the next. The bits are
        // not reseeded here.
        codes[i] = drawLevelStack<9, 6>(LevelStack { ch.offsetX, ch.levelColour, 3, 15, 15, 14, false });
    }
    for (int i : GunOrder)
        drawGun(ColourChannels[i]);
    boxAt(270, 195, 170, 115, 0, "BF");
    // Each pixel takes red from stack 0, green from stack 1 and blue from stack 2. The 17-square
    // cells span x 279 to 432 and y 202 to 304, inside the black 270 to 440 by 195 to 310 box.
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 6; ++r)
            boxAt(262 + 17 * c, 185 + 17 * r, 17, 17,
                rgbNumber(codes[0].value(c, r), codes[1].value(c, r), codes[2].value(c, r)), "BF");
    printPlacedTexts({ ColourExampleHeading });
    // Each channel's example line shows its own row 1, column 1 code, in that channel's colour.
    for (size_t i = 0; i < 3; ++i)
        printTextAt(
            20, ColourChannels[i].exampleY, pixelCodeLine(codes[i].code[1][1]), ColourChannels[i].exampleColour, 8);
}
