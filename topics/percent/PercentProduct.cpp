/*
 * Draws the product-of-percentages sheet: a computer of four units built from a table of figure
 * pieces, with each unit's availability factor under it. It then shows the reliability factor f as
 * their product and the percentage of time operational, and repeats that working on the
 * calculations panel. The calcbox height is set first, and the main drawing goes to the current
 * picture. drawOnCalcbox then switches the target, so only the prints after it land on the panel.
 * Factor texts are kept in an array so that the panel line reuses what was shown under each unit.
 */
#include "topics/percent/PercentProduct.h"

#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "platform/vbrt.h"
#include "topics/percent/PercentNumbers.h"
#include "topics/percent/PercentPrinting.h"
#include "topics/percent/Percentages.h"

#include <array>

using vb::skip;

namespace {

// One piece of a unit's figure, repeated `count` times `dx`, `dy` apart.
struct FigurePiece {
    // Filled and Outline draw a w by h box, Line draws from (x, y) by (w, h), and Dot draws at (x,
    // y) with w and h unused.
    enum Kind { Filled, Outline, Line, Dot };
    Kind kind;
    int16_t x, y, w, h;
    int32_t colour;
    int16_t count = 1;
    int16_t dx = 0, dy = 0;
};

// Monitor, base unit, keyboard and printer.
const FigurePiece UnitFigures[] = {
    { FigurePiece::Filled, 20, 20, 120, 75, 7 },
    { FigurePiece::Outline, 20, 20, 120, 75, 0 },
    { FigurePiece::Filled, 25, 25, 110, 65, 3 }, // the screen and its edges
    { FigurePiece::Line, 26, 25, 109, 0, 0 },
    { FigurePiece::Line, 25, 26, 0, 64, 0 },
    { FigurePiece::Line, 25, 90, 110, 0, 15 },
    { FigurePiece::Line, 135, 25, 0, 65, 15 },
    { FigurePiece::Filled, 160, 60, 120, 35, 7 },
    { FigurePiece::Outline, 160, 60, 120, 35, 0 },
    { FigurePiece::Filled, 240, 65, 28, 3, 0 }, // drive slots and lights
    { FigurePiece::Filled, 235, 75, 38, 4, 0 },
    { FigurePiece::Dot, 180, 70, 0, 0, 10 },
    { FigurePiece::Dot, 180, 80, 0, 0, 12 },
    { FigurePiece::Filled, 310, 60, 120, 38, 7 },
    { FigurePiece::Outline, 310, 60, 120, 38, 1 },
    { FigurePiece::Line, 317, 65, 0, 27, 1, 14, 8, 0 }, // the key grid
    { FigurePiece::Line, 317, 65, 105, 0, 1, 4, 0, 9 },
    { FigurePiece::Filled, 390, 62, 6, 33, 7 }, // a gap in the grid
    { FigurePiece::Outline, 470, 40, 60, 30, 8 }, // the printer's paper and body
    { FigurePiece::Filled, 450, 70, 100, 30, 7 },
    { FigurePiece::Outline, 450, 70, 100, 30, 8 },
    { FigurePiece::Line, 455, 85, 90, 0, 9 },
    { FigurePiece::Line, 455, 88, 90, 0, 9 },
};

void drawPiece(const FigurePiece& piece)
{
    using namespace percent;
    // A piece with a count of 1 and no step draws once at its own place.
    for (int i = 0; i < piece.count; ++i) {
        const int x = piece.x + i * piece.dx;
        const int y = piece.y + i * piece.dy;
        switch (piece.kind) {
        case FigurePiece::Filled:
            boxAt(x, y, piece.w, piece.h, piece.colour, "BF");
            break;
        case FigurePiece::Outline:
            boxAt(x, y, piece.w, piece.h, piece.colour, "B");
            break;
        case FigurePiece::Line:
            lineBy(x, y, piece.w, piece.h, piece.colour);
            break;
        case FigurePiece::Dot:
            skip(DrawSmallDot, x, y, piece.colour);
            break;
        }
    }
}

// The factor is copied from the window when the array is built, so the drawing uses the values
// held at its start.
struct Unit {
    const char* name;
    float factor;
    int16_t x; // its texts are centred here
    int32_t colour;
};

} // namespace

void DrawProductOfPercentages(Percentages& window)
{
    using namespace percent;
    // Set before anything is drawn; the panel is sized from it when drawOnCalcbox runs.
    skip([&] { window.setCalcboxHeight(148); });
    const std::array<Unit, 4> units { { { "Monitor = ", window.MonitorFactor, 80, 3 },
        { "Base unit = ", window.BaseUnitFactor, 220, 12 }, { "Keyboard = ", window.KeyboardFactor, 370, 1 },
        { "Printer = ", window.PrinterFactor, 500, 9 } } };

    for (const FigurePiece& piece : UnitFigures)
        drawPiece(piece);
    std::array<QString, 4> factorTexts;
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& unit = units[i];
        // Rounded texts kept for the panel line; a text that fails stays empty there too.
        skip([&] { factorTexts[i] = numberText(unit.factor, true); });
        printCentred(unit.x, 105, QString::fromLatin1(unit.name) + factorTexts[i], unit.colour, 8);
        skip([&] {
            printCentred(unit.x, 118,
                QStringLiteral("availability ") + plainText(single(double(unit.factor) * 100)) + QLatin1Char('%'),
                unit.colour, 8);
        });
    }

    float f = 0;
    float operational = 0;
    skip([&] {
        // With the defaults 0.8 × 0.95 × 0.75 × 0.89 this is 0.5073, formed in double.
        f = single(
            double(units[0].factor) * double(units[1].factor) * double(units[2].factor) * double(units[3].factor));
    });
    // Rounded half to even at two places, so 0.5073 gives 50.73. If f's statement failed, f is 0
    // and so is this value.
    skip([&] { operational = single(vb::roundHalfEven(double(f) * 100, 2)); });
    QString fText;
    QString operationalText;
    skip([&] { fText = numberText(f, true); });
    skip([&] { operationalText = numberText(operational, true); });
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    print(20, 140,
        QStringLiteral("Reliability factor f =  Monitor") + times + QStringLiteral("Base unit") + times
            + QStringLiteral("Keyboard") + times + QStringLiteral("Printer = ") + fText,
        5, 8, true);
    print(20, 170,
        QStringLiteral("% of time operational = f") + times + QStringLiteral("100 = ") + operationalText
            + QLatin1Char('%'),
        4, 8, true);
    // The remaining lines are fixed text, the same for every input.
    printFraction(20, 200, 8, QStringLiteral("f of single unit"), 2, true,
        QStringLiteral("average time between failures"),
        QStringLiteral("average time between failures + average time not working"), true);
    print(20, 245, QStringLiteral("Expressed in reliability engineering terms."), 6, 8, true);
    printFraction(20, 270, 8, QStringLiteral("% of time operational"), 6, true, QStringLiteral("MTBF"),
        QStringLiteral("MTBF + MTTR"), true);
    print(nextX(10), 270, Symbol::Times + QStringLiteral(" 100"), 6, 8, true);
    printPlacedTexts(
        { { 350, 260, "Mean time between failures (MTBF)", 6, 8 }, { 350, 275, "Mean time to repair (MTTR)", 6, 8 },
            { 140, 305, "f = 1 = totally reliable    :   f = 0 = complete failure", 0, 8 },
            { 595, 140, "Example.", 8, 8, false, true }, { 595, 155, "Monitor 0.95", 8, 8 },
            { 595, 170, "Base Unit 0.97", 8, 8 }, { 595, 185, "Keyboard 0.99", 8, 8 },
            { 595, 200, "Printer 0.93", 8, 8 } });

    // From here on, positions are on the calculations panel, so x starts again at 10.
    drawOnCalcbox(window);
    print(10, 25,
        QStringLiteral("Reliability factor f = ") + factorTexts[0] + times + factorTexts[1] + times + factorTexts[2]
            + times + factorTexts[3] + QStringLiteral(" = ") + fText,
        9, 8);
    print(10, 50,
        QStringLiteral("% of time operational = ") + fText + times + QStringLiteral("100 = ") + operationalText
            + QLatin1Char('%'),
        9, 8);
}
