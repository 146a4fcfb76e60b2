/*
 * Draws the three Roots sub-topics, each from the window's current values, with the root values
 * from the roots functions. Texts are placed by fixed coordinates or after the current x that the
 * previous print left, through afterCurrentX, so the order of prints within a drawing decides the
 * layout. Each step runs through skip, so a step that fails, such as the root of a negative
 * number, is passed over and the rest of the drawing still appears. Values computed inside skip
 * therefore start from a fallback that is shown when the step fails.
 */
#include "topics/number/RootDrawings.h"
#include "common/GuardedDrawing.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/number/RootNumbers.h"
#include "topics/number/Roots.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using vb::skip;

namespace {

// A root of the rule or example: label, " = " when withEquals, then the radicand under the sign.
void printRoot(double x, double y, int16_t size, const QString& label, int32_t colour, bool withEquals,
    const QString& radicand, bool bold)
{
    // Turns the two flags into vb::True or vb::False for PrintSquareRoot.
    skip(PrintSquareRoot, x, y, size, label, colour, withEquals ? vb::True : vb::False, radicand,
        bold ? vb::True : vb::False);
}

} // namespace

void DrawSquareRoot(Roots& window)
{
    // The calculations panel is given a height of 148 first, because the check at the end of this
    // drawing is printed there.
    skip([&] { window.setCalcboxHeight(148); });
    skip(DrawRule, 50, 6);
    skip(DrawRule, 220, 6);
    const QString n = FormatResult(window.NumberN);
    printTextAt(120, 70, QStringLiteral("Number ...  ") + n, 2, 10, true);
    // A negative number has no root: the root is taken as 0.
    float r = 0;
    skip([&] { r = roots::squareRoot(window.NumberN); });
    // The entered number under the root sign, with no label and with " = " after it.
    printRoot(120, 110, 10, QString(), 5, true, n, true);
    printTextAt(120, 160, QStringLiteral("Square root = ") + vb::Str(r), 12, 10, true);
    // The general rule at the foot of the picture; its condition is printed 10 units after where
    // the root sign and its radicand end.
    printRoot(20, 275, 10, QStringLiteral("N"), 9, true, QStringLiteral("n"), true);
    printTextAt(afterCurrentX(10), 275, QStringLiteral("when N\u00B2 = n"), 9, 10, true);

    printPlacedTexts({ { 425, 240, "Example.", 8, 8, false, true } });
    printRoot(425, 260, 8, QStringLiteral("5.196"), 8, true, QStringLiteral("27"), false);
    printPlacedTexts({ { 425, 285, "Equation Editor.", 8, 8, false, true }, { 425, 305, "Sqr(27)", 8, 8 } });

    printCalculationLine(window, QStringLiteral("Check."));
    // The check shows the formatted root times itself and then the entered text n, not a
    // recomputed product. For 2.54 it prints the root twice and then "= 2.54".
    const QString root = FormatResult(r);
    skip(PrintText, 10, 50,
        QStringLiteral("= ") + root + QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ") + root
            + QStringLiteral(" = ") + n,
        9, 8, vb::False, TextStylePlain);
}

void DrawSquareRootOfProduct(Roots& window)
{
    skip([&] { window.setCalcboxHeight(148); });
    skip(DrawRule, 50, 3);
    skip(DrawRule, 220, 3);
    const float a = window.FactorA;
    const float b = window.FactorB;
    const float c = window.FactorC;
    // Long factors close up the gaps between them, so the last stays in sight.
    const QStringList factors { QStringLiteral("a = ") + FormatResult(a), QStringLiteral("b = ") + FormatResult(b),
        QStringLiteral("c = ") + FormatResult(c) };
    constexpr double FactorGap = 100;
    constexpr double LeastFactorGap = 10;
    // The gap is chosen between FactorGap and LeastFactorGap for the three labels, starting at x
    // 100 at size 10 and bold, the same start and size they are printed at below.
    const double factorGap = GapThatFits(100, factors, 10, true, FactorGap, LeastFactorGap);
    printTextAt(100, 30, factors[0], 9, 10, true);
    // Each label after the first starts one gap past where the one before it ended.
    printTextAt(afterCurrentX(factorGap), 30, factors[1], 2, 10, true);
    printTextAt(afterCurrentX(factorGap), 30, factors[2], 12, 10, true);

    const QString product = roots::productText(FormatResult(a), FormatResult(b), FormatResult(c));
    printRoot(120, 115, 10, QString(), 5, false, product, true);
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    // Long factors carry the separate roots to the line below, and the root
    // below them.
    constexpr double RootSignRoom = 30;
    // The width of the three separate roots is estimated from their texts, with the times signs,
    // plus 30 units of room for each root sign, 90 in all.
    const double separateWidth = PrintedLineWidth(FormatResult(a), 10, true)
        + PrintedLineWidth(times + FormatResult(b), 10, true) + PrintedLineWidth(times + FormatResult(c), 10, true)
        + 3 * RootSignRoom;
    // The test starts from where the root of the product ends, plus the 10-unit gap the first
    // separate root would use.
    const bool separateBelow = PassesPictureRoom(afterCurrentX(10) + separateWidth);
    const double separateY = separateBelow ? 150 : 115;
    // Below, they come in from the left just so they end inside the picture.
    constexpr double SeparateBelowX = 120;
    // When even x 120 is too far right, the roots are moved left so that they end at the picture's
    // text room, and never past x 0. With a room of 500 and a width of 420, 120 + 420 passes, so
    // the roots start at floor(80), which is x 80.
    const double belowX = PassesPictureRoom(SeparateBelowX + separateWidth)
        ? std::max(0.0, std::floor(PictureTextRoom() - separateWidth))
        : SeparateBelowX;
    // Only the first separate root carries " = "; the other two take the times sign as their
    // label.
    printRoot(separateBelow ? belowX : afterCurrentX(10), separateY, 10, QString(), 4, true, FormatResult(a), true);
    printRoot(afterCurrentX(10), separateY, 10, times, 2, false, FormatResult(b), true);
    printRoot(afterCurrentX(10), separateY, 10, times, 12, false, FormatResult(c), true);

    // Without a root (a negative product) its text stays empty.
    QString rootText;
    // The double-precision root is rounded to Single before it is formatted, so it matches the
    // Single values on the rest of the picture.
    skip([&] { rootText = FormatResult(toSingle(roots::squareRootOfProduct(a, b, c))); });
    // The result goes below the separate roots: y 185 when they were carried down, otherwise y
    // 145.
    printTextAt(150, separateBelow ? 185 : 145, QStringLiteral(" = ") + rootText, 1, 10, true);

    printRoot(20, 275, 10, QString(), 6, false,
        QStringLiteral(" a ") + Symbol::Times + QStringLiteral(" b ") + Symbol::Times + QStringLiteral(" c"), true);
    // The general rule repeats the layout with letters: the root of the product, then the three
    // separate roots chained after one another.
    printRoot(afterCurrentX(10), 275, 10, QString(), 6, true, QStringLiteral("a"), true);
    printRoot(afterCurrentX(10), 275, 10, times, 6, false, QStringLiteral("b"), true);
    printRoot(afterCurrentX(10), 275, 10, times, 6, false, QStringLiteral("c"), true);
    printPlacedTexts({ { 425, 240, "Example.", 8, 8, false, true }, { 425, 260, "a = 25 : b = 12 : c = 56", 8, 8 },
        { 425, 285, "Equation Editor.", 8, 8, false, true },
        { 425, 305, "Sqr(a) \u00D7 Sqr(b) \u00D7 Sqr(c)", 8, 8 } });

    useCalculationsBox(window);
    skip(SizeCalcbox);
    printRoot(10, 25, 8, QString(), 9, false, product, false);
    QString productValue;
    // The product is formed in double from the first factor, the same way squareRootOfProduct
    // forms it, and is then rounded to Single.
    skip([&] { productValue = FormatResult(toSingle(double(a) * b * c)); });
    printRoot(afterCurrentX(5), 25, 8, QString(), 9, true, productValue, false);
    // A long product carries the root to the line below.
    const QString result = QStringLiteral(" = ") + rootText;
    // A result that no longer fits after the product root on the line at y 25 goes to x 30 on the
    // line at y 55.
    if (!FitsOnPicture(afterCurrentX(10), result, 8, false))
        skip(PrintText, 30, 55, result, 9, 8, vb::False, TextStylePlain);
    else
        skip(PrintText, afterCurrentX(10), 25, result, 9, 8, vb::False, TextStylePlain);
}

namespace {

// One edge of the oblique cube: from (x, y), or from where the last edge
// ended, by (dx, dy); heights are given as they are to stand on the picture.
struct CubeEdge {
    // When set, the edge starts where the previous one ended, and x and y are not used.
    bool fromLastEnd;
    double x, y, dx, dy;
    // Flags passed to DrawBox as text; only the front face uses "B".
    const char* flags;
};

} // namespace

void DrawCubeRoot(Roots& window)
{
    const float number = window.NumberN;
    const QString cubeText = roots::cubeNumberText(number);
    // Value label 0 shows the same cube-number text as the heading, for example "2.54cm³" for
    // 2.54.
    window.showDrawnValue(0, cubeText);
    printTextAt(280, 15, QStringLiteral("Cube number = ") + cubeText, 9, 10, true);
    // A negative number has no real cube root here: the side is taken as 0.
    float side = 0;
    skip([&] { side = roots::cubeRoot(number); });
    QString sideText;
    // FormatLength writes the side's text into sideText.
    FormatLength(side, sideText);

    printRoot(300, 110, 10, QString(), 2, true, FormatResult(number), true);
    // The small 3 of the cube root sits 11 units right of and 8 units above the root sign's start.
    // The same offsets are used for the second root.
    printTextAt(311, 102, QStringLiteral("3"), 2, 8, true);
    const QString s = FormatResult(side);
    printRoot(300, 160, 10, QString(), 6, true, roots::productText(s, s, s), true);
    printTextAt(311, 152, QStringLiteral("3"), 6, 8, true);

    // The front face is 100 by 100 on the picture whatever the number; the
    // receding edges are a third of that.
    const double edge = 100;
    const double scale = Shared.DrawScale;
    // Heights are divided by the shared draw scale, so that they stand at their intended size on
    // the picture. With a scale of 1.2, a height of 100 becomes about 83.3.
    const double up = edge / scale;
    // The receding edges are 33.3 across, and their upward part is divided by the scale as well.
    const double depth = edge / 3;
    // In order: the front face as a box, the receding edge from its top-left corner, the back edge
    // along from that edge's end, the back edge up or down from that, and the receding edges from
    // the face's two right-hand corners at x 200.
    const std::array<CubeEdge, 6> edges { {
        { false, 100, 70, edge, up, "B" },
        { false, 100, 70, depth, -depth / scale, "" },
        { true, 0, 0, edge, 0, "" },
        { true, 0, 0, 0, up, "" },
        { false, 100 + edge, 70, depth, -depth / scale, "" },
        { false, 100 + edge, 70 + up, depth, -depth / scale, "" },
    } };
    for (const CubeEdge& e : edges)
        skip(DrawBox, e.fromLastEnd ? BoxLineBy : 0, float(e.x), float(e.y), BoxRelative, float(e.dx), float(e.dy), 0,
            QString::fromLatin1(e.flags));

    skip(PrintText, 85, 42, sideText, 12, 8, vb::False, TextStylePlain);
    // The vertical measure's length, 40, is divided by the scale like the cube's heights; the
    // horizontal one, 45, is not.
    skip(DrawVerticalMeasure, 92, 154, float(40 / scale), 12, vb::True, sideText, vb::True, vb::True);
    skip(DrawHorizontalMeasure, 138, 30, 45, 12, sideText, vb::True, vb::True);
    skip(DrawPolarLine, 0, 92, 68, 20, 45, 12, 0);
    skip(DrawArrowheadAt, 92, 68, 15, 12, 7);
    skip(DrawPolarLine, 0, 116, 43, 15, 44, 12, 0);
    // The arrowhead is placed where the last polar line left the picture's current point. It is
    // left out when there is no current picture.
    skip([&] {
        const vb::PictureBox* picture = Shared.CurrentPicture;
        if (!picture)
            return;
        DrawArrowheadAt(vb::CInt(picture->CurrentX()), vb::CInt(picture->CurrentY()), 205, 12, 7);
    });
    printTextAt(280, 35, QStringLiteral("Side = ") + sideText, 12, 10, true);

    printPlacedTexts({ { 120, 210, "Example.", 8, 8, false, true } });
    printRoot(120, 240, 8, QString(), 8, true, QStringLiteral("64"), false);
    printPlacedTexts({ { 129, 232, "3", 8, 8 } });
    printRoot(120, 270, 8, QString(), 8, true,
        QStringLiteral("4 ") + Symbol::Times + QStringLiteral(" 4 ") + Symbol::Times + QStringLiteral(" 4"), false);
    printPlacedTexts({ { 130, 262, "3", 8, 7 }, { 120, 295, " = 4", 8, 8 },
        { 535, 265, "Equation Editor.", 8, 8, false, true }, { 535, 285, "64 ^(1 / 3)", 8, 8 } });
}
