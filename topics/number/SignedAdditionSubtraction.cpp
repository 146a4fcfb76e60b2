#include "topics/number/SignedAdditionSubtraction.h"

#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "topics/number/NumberSystems.h"
#include "topics/number/SignedBars.h"
#include "topics/number/SignedNumberArithmetic.h"

namespace {

// A line of the worked sum, at size 10 and bold.
struct SumLine {
    int16_t y;
    QString text;
    int32_t colour;
};

void printSumLines(int16_t x, std::initializer_list<SumLine> lines)
{
    for (const SumLine& line : lines)
        vb::skip(PrintText, x, line.y, line.text, line.colour, 10, vb::True, TextStylePlain);
}

} // namespace

// x + y written out, and upright bars of x, y and the sum on a baseline, all
// to the scale that makes |x| + |y| 80 units.
void DrawFurtherAddition(NumberSystems& window)
{
    const float x = window.ValueX;
    const float y = window.ValueY;
    float sum = 0;
    vb::skip([&] { sum = signedwork::toSingle(double(x) + y); });
    const QString xText = FormatResult(x);
    const QString yText = FormatResult(y);
    printSumLines(50,
        { { 10, QStringLiteral("Value x = ") + xText, 9 }, { 30, QStringLiteral("Value y = ") + yText, 12 },
            { 50, QStringLiteral("Sum = ") + xText + QStringLiteral(" + ") + yText, 2 },
            { 70, QStringLiteral("= ") + FormatResult(sum), 2 } });

    // Both values 0: no scale, and every bar keeps no length.
    float scale = 0;
    vb::skip([&] { scale = signedwork::barScale(80, { x, y }); });
    const float hx = scale * x;
    const float hy = scale * y;
    const float hs = scale * sum;
    vb::skip(DrawBox, 0, 275, 175, BoxRelative, 200, 0, 8, QString());
    drawUprightBars(175, 40, { { 300, hx, 9 }, { 350, hy, 12 }, { 400, hs, 2 } });
    vb::skip(PrintText, 315, 165 - hx / 2, QStringLiteral("x"), 15, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 365, 165 - hy / 2, QStringLiteral("y"), 15, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 406, 165 - hs / 2, QStringLiteral("x + y"), 15, 8, vb::True, TextStylePlain);

    vb::skip(DrawBox, 0, 275, 75, BoxRelative, 0, 200, 0, QString());
    vb::skip(DrawArrowheadUp, 275, 75, 0, 7);
    vb::skip(DrawArrowheadDown, 275, 275, 0, 7);
    printPlacedTexts({ { 260, 85, "+", 0, 10 }, { 260, 255, "-", 0, 10 },
        { 20, 250, "Rules for Addition.", 6, 8, true, true }, { 20, 265, "x + y = n", 6, 8, true },
        { 20, 280, "(-x) + (-y) = -n", 6, 8, true }, { 20, 295, "(-x) + y same as (-x) - (-y)", 6, 8, true },
        { 400, 282, "To add more than two values select: ", 0, 8 },
        { 400, 295, "Toolbox, Adding Positive and Negative Values.", 0, 8 },
        { 25, 110, "Examples.", 8, 8, false, true }, { 25, 130, "5.25 + 5.25", 8, 8 },
        { 25, 145, "5.25 + (-5.25)", 8, 8 }, { 25, 160, "Equation Editor.", 8, 8, false, true },
        { 25, 175, "x + y", 8, 8 }, { 25, 188, "apply your own values to x and y", 8, 7 } });
}

// x - y written out with its check, and bars of x, y and the difference across
// a number line from zero, to the scale that makes |x| + |y| + |x - y| 220 units.
void DrawFurtherSubtraction(NumberSystems& window)
{
    const float x = window.ValueX;
    const float y = window.ValueY;
    float difference = 0;
    vb::skip([&] { difference = signedwork::toSingle(double(x) - y); });
    const QString xText = FormatResult(x);
    const QString yText = FormatResult(y);
    const QString dText = FormatResult(difference);

    vb::skip(DrawBox, 2, 195, 70, BoxRelative, 0, 40, 8, QString());
    vb::skip(DrawBox, 0, 50, 110, BoxRelative, 300, 0, 8, QString());
    printPlacedTexts({ { 30, 115, "-n", 8, 8 }, { 352, 115, "+n", 8, 8 }, { 192, 115, "0", 8, 8 } });

    // The worked lines at x 300, moved left as one where long values would
    // carry the widest past the picture's edge.
    const PlacedText sumLines[]
        = { { 300, 210, "Value x = {x}", 5, 10, true }, { 300, 230, "Value y = {y}", 12, 10, true },
              { 300, 250, "Sum = {x} - {y}", 9, 10, true }, { 300, 270, "= {d}", 9, 10, true } };
    printColumnInside(sumLines, { { "x", xText }, { "y", yText }, { "d", dText } });
    // A check too long for one line starts higher, so that its second line
    // still ends inside the picture.
    const QString check
        = QStringLiteral("Check   ") + dText + QStringLiteral(" + ") + yText + QStringLiteral(" = ") + xText;
    const bool oneLine = FitsOnPicture(350, check, 8, false);
    vb::skip(PrintResultLine, 350, oneLine ? 295 : 283, check, 1, 8, 12, 20, false);

    float scale = 0;
    vb::skip([&] { scale = signedwork::barScale(220, { x, y, difference }); });
    const float lx = scale * x;
    const float ly = scale * y;
    const float ld = scale * difference;
    vb::skip(DrawBox, 2, 195 + lx, 70, BoxRelative, 0, 60, 7, QString());
    vb::skip(DrawBox, 2, 195 + ly, 80, BoxRelative, 0, 60, 7, QString());
    vb::skip(DrawBox, 2, 195 + ld, 90, BoxRelative, 0, 60, 7, QString());
    drawBarsFromZero(195, { { 70, lx, 5 }, { 80, ly, 12 }, { 90, ld, 9 } });
    vb::skip(PrintText, 195 + lx, 128, xText, 5, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 195 + ly, 140, yText, 12, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 195 + ld, 152, dText, 9, 8, vb::True, TextStylePlain);

    printPlacedTexts({ { -70, 250, "Rules for Subtraction.", 3, 8, true, true },
        { -70, 265, "x - (-y) = n", 3, 8, true }, { -70, 280, "(-x) - y = -n", 3, 8, true },
        { -70, 295, "(-x) - (-y) same as (-x) + y", 3, 8, true },
        { -60, 5, "To subtract more values select: Toolbox,", 0, 8 },
        { -60, 18, "Subtracting Positive and Negative Values.", 0, 8 }, { -25, 180, "Examples.", 8, 8, false, true },
        { -25, 200, "18.75 - 18.75", 8, 8 }, { -25, 215, "18.75 - (-18.75)", 8, 8 } });
}
