/*
 * Draws two sine curves and their resultant on a grey frame covering 0 to 360 degrees, lists their
 * values in a column, and works the resultant's amplitude and angle in the Calcbox. Every number
 * comes from curves::combinedValues. The drawing steps through 90 points of 4 degrees each and
 * joins each curve's heights with lines. Before anything is printed in the Calcbox, workingRows
 * measures the working with the same widths that PrintResultLine and PrintSquareRoot use. The
 * Calcbox can then be made taller first, and the lines stack without overlapping.
 */
#include "topics/graphs/CombinedSineCurves.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "platform/vbrt.h"
#include "topics/graphs/CurvesAngleConversion.h"
#include "topics/graphs/CurvesArithmetic.h"
#include "topics/graphs/GraphingText.h"

using graphing::text;

namespace {

// Both tangent fractions, in the formula block and in the working, start with this label;
// graphing::after adds the closing bracket after each one.
const QString TangentLabel = QStringLiteral("Resultant angle = tansup(-1) (");

// Formats to two decimals, so 3.5355 gives "3.54". These texts are used in the lines, the radicand
// and the fraction, so the working shows the same rounded numbers throughout.
QString masked(float value)
{
    return vb::Format(value, QStringLiteral("0.00"));
}

// Appends the squared sign, so "a" becomes a² in the radicand.
QString squared(const QString& value)
{
    return value + Symbol::Squared;
}

const QString RootLabel = QStringLiteral("Resultant Amplitude");

// Prints RootLabel and then the root sign over the radicand in size 8. vb::skip passes over a
// failing print, so the rest of the drawing still appears.
void squareRoot(int x, int y, int32_t colour, const QString& radicand)
{
    vb::skip(PrintSquareRoot, x, y, 8, RootLabel, colour, vb::True, radicand, vb::False);
}

// The root's width from its x; 0 where it cannot be measured.
double rootWidth(const QString& label, const QString& radicand)
{
    double width = 0;
    // The label flag matches how the root is printed: true with RootLabel beside it, false when
    // the root stands alone below its label.
    vb::skip([&] { width = squareRootWidth(8, label, label.isEmpty() ? vb::False : vb::True, radicand, false); });
    return width;
}

// The values beside the curves.
constexpr PlacedText ValueColumn[] = {
    { 350, 20, "Sine Curve A. Amplitude = {a}", 12, 8, true },
    { 350, 40, "Sine Curve B. Amplitude = {b}", 5, 8, true },
    { 350, 60, "Angle between A and B = {p}", 3, 8, true },
    { 350, 80, "Resultant Amplitude = {r}", 2, 8, true },
    { 350, 100, "Resultant angle. = {t}", 9, 8, true },
};

// The default rows end with the tangent line at DefaultFractionY: lineA 15, lineB 40, root 65,
// result 65, fraction 90.
constexpr int DefaultCalcboxHeight = 148;
constexpr int DefaultFractionY = 90;
constexpr int LineGap = 25; // between the working's lines
constexpr int BrokenStep = 15; // a long line goes on this much lower
constexpr int RootStep = 22; // clears a root sign's bar and tail

// Where the calculations' lines stand: each a gap below where the one before
// ended. Long values break a line of working (PrintResultLine), set the root
// below its label where the two would not fit on one line, and its result
// below the root where that would not fit after it.
struct WorkingRows {
    // lineA is fixed at 15, and workingRows derives every other row from it.
    int lineA = 15, lineB = 0;
    bool rootBelowLabel = false;
    int rootLabel = 0, root = 0;
    bool resultBelow = false;
    int result = 0;
    int fractionY = 0;
};

// Each row is the row before it, plus LineGap, plus BrokenStep for each extra line the row before
// broke into. For example, if lineA breaks into 2 lines, lineB = 15 + 15 + 25 = 55. If nothing
// else moves, fractionY is then 105, which is 15 below the default 90.
WorkingRows workingRows(const QString& lineA, const QString& lineB, const QString& radicand, const QString& result)
{
    WorkingRows rows;
    // fits is true while an end x stays inside the room that PassesPictureRoom checks.
    const auto fits = [](double end) { return !PassesPictureRoom(end); };
    rows.lineB = rows.lineA + (ResultLineCount(10, lineA, 8) - 1) * BrokenStep + LineGap;
    rows.rootLabel = rows.lineB + (ResultLineCount(10, lineB, 8) - 1) * BrokenStep + LineGap;
    // The labelled root starts at x 10, where squareRoot prints it, so it ends at 10 plus its
    // measured width.
    const double labelled = 10 + rootWidth(RootLabel, radicand);
    rows.rootBelowLabel = !fits(labelled);
    rows.root = rows.rootBelowLabel ? rows.rootLabel + RootStep : rows.rootLabel;
    // When the root stands below its label, it starts at x 30 without the label, matching the
    // PrintSquareRoot call that prints it there.
    const double rootEnd = rows.rootBelowLabel ? 30 + rootWidth(QString(), radicand) : labelled;
    // The result would follow the root 10 units past its end, as graphing::after(10, ...) places
    // it.
    rows.resultBelow = !fits(rootEnd + 10 + PrintedLineWidth(result.trimmed(), 8, false));
    // Each move below adds RootStep, so a root and a result that both move stand 44 below
    // rootLabel.
    rows.result = rows.resultBelow ? rows.root + RootStep : rows.root;
    rows.fractionY = rows.result + LineGap;
    return rows;
}

} // namespace

void DrawCombinedSineCurves(CurvesAngleConversion& window)
{
    // The height is set back to the default at each drawing, and further down it only grows when
    // the working needs more rows.
    window.setCalcboxHeight(DefaultCalcboxHeight);
    // The frame is a 225-long zero line at y 130 from x 50, with marks 45 apart at x 50, 95, 140,
    // 185 and 230 for 0, 90, 180, 270 and 360 degrees.
    lineBy(50, 130, 225, 0, ColourNumber::Grey);
    lineBy(50, 130, 0, -75, ColourNumber::Grey, 3);
    lineBy(95, 130, 0, -75, ColourNumber::Grey, 3);
    lineBy(140, 55, 0, 150, ColourNumber::Grey, 3);
    lineBy(185, 130, 0, 75, ColourNumber::Grey, 3);
    lineBy(230, 130, 0, 75, ColourNumber::Grey, 3);
    text(45, 130, graphing::degrees(QStringLiteral("0")), 9);
    text(95, 130, graphing::degrees(QStringLiteral("90")), 9);
    text(130, 130, graphing::degrees(QStringLiteral("180")), 9);
    text(175, 118, graphing::degrees(QStringLiteral("270")), 9);
    text(220, 118, graphing::degrees(QStringLiteral("360")), 9);

    const float a = window.AmplitudeA;
    const float b = window.AmplitudeB;
    const float p = window.AngleAB;
    // v supplies the drawn amplitudes, the resultant and its angle in degrees for both the drawing
    // and the working.
    const curves::CombinedValues v = curves::combinedValues(a, b, p);
    // The angle text t is used both in the column and at the end of the worked tangent line.
    const QString t = graphing::angleText(v.phase);
    // Long amplitudes move the column left just so it ends at the edge.
    printColumnInside(ValueColumn,
        { { "a", graphing::lengthText(a) }, { "b", graphing::lengthText(b) }, { "p", graphing::angleText(p) },
            { "r", graphing::lengthText(v.resultant) }, { "t", t } });

    // Curve A is the one turned through p, so the resultant drawn is the sum
    // of the two curves drawn and leans towards the larger one.
    const float shiftA = p / 2;
    // x advances 2 for every 4 degrees, so half an angle in degrees is its offset in x. For
    // example, p = 45 moves curve A 22.5 to the right. The resultant is moved by half its own
    // angle in the same way.
    const float shiftR = v.phase / 2;
    // Each segment starts from the previous step's point, so the first one starts at height 0 at x
    // 0, where sin 0 is 0.
    int16_t previousA = 0, previousB = 0, previousR = 0;
    int previousX = 0;
    // 90 steps of 4 degrees make one 360 degree cycle, drawn 180 units wide.
    for (int i = 1; i <= 90; ++i) {
        const int x = 2 * i;
        // Each height starts at the previous one, so a step whose height cannot be computed
        // repeats the last point instead of dropping to 0.
        int16_t yA = previousA, yB = previousB, yR = previousR;
        vb::skip([&] { yA = curves::combinedStepHeight(v.drawnA, i); });
        vb::skip([&] { yB = curves::combinedStepHeight(v.drawnB, i); });
        vb::skip([&] { yR = curves::combinedStepHeight(v.drawnResultant, i); });
        // The heights are counted downwards, so adding them to the zero line at y 130 draws
        // positive values above it. The pens 12, 5 and 2 match the colours in the value column.
        lineBetween(50 + previousX + shiftA, 130 + previousA, 50 + x + shiftA, 130 + yA, 12);
        lineBetween(50 + previousX, 130 + previousB, 50 + x, 130 + yB, 5);
        lineBetween(50 + previousX + shiftR, 130 + previousR, 50 + x + shiftR, 130 + yR, 2);
        previousX = x;
        previousA = yA;
        previousB = yB;
        previousR = yR;
    }

    const QString mark(Symbol::AngleMark);
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    text(350, 165, QStringLiteral("Instantaneous Amplitude a = Sin(") + mark + QStringLiteral(")") + times + "A", 12);
    text(350, 185, QStringLiteral("Instantaneous Amplitude b = (Cos(") + mark + QStringLiteral(")") + times + "A) + B",
        5);
    // The formula's root shows a² + b² under the same RootLabel that the worked root uses.
    squareRoot(350, 205, 2, squared(QStringLiteral("a")) + QStringLiteral(" + ") + squared(QStringLiteral("b")));
    graphing::fraction(350, 225, TangentLabel, 9, false, QStringLiteral("a"), QStringLiteral("b"));
    graphing::after(5, 225, QStringLiteral(")"));

    text(-20, 275,
        QStringLiteral("Values extending above the zero line are positive (+) and those below are negative (-)"),
        ColourNumber::Grey);
    text(-20, 288, QStringLiteral("Amplitude is measured from 0 to peak (+) or peak (-)."), ColourNumber::Grey);
    text(-20, 301,
        QStringLiteral("Positive and negative values will cancel producing the resultant and its difference angle."),
        ColourNumber::Grey);

    useValueVersion(window);
    // The working uses a and b rounded to two decimals, not the drawn values.
    const QString ma = masked(v.a);
    const QString mb = masked(v.b);
    const QString pText = FormatResult(p);
    const QString aText = FormatResult(a);
    const QString lineA = QStringLiteral("Instantaneous Amplitude a = Sin(") + pText + QStringLiteral(")") + times
        + aText + QStringLiteral(" = ") + ma;
    const QString lineB = QStringLiteral("Instantaneous Amplitude b = (Cos(") + pText + QStringLiteral(")") + times
        + aText + QStringLiteral(" ) + ") + FormatResult(b) + QStringLiteral(" = ") + mb;
    const QString radicand = squared(ma) + QStringLiteral(" + ") + squared(mb);
    const QString result = QStringLiteral(" = ") + graphing::lengthText(v.resultant);
    // The rows are measured before anything is printed, so the Calcbox height can be set first.
    const WorkingRows rows = workingRows(lineA, lineB, radicand, result);
    // Lines moved down by long values take the panel's height down with them.
    if (rows.fractionY > DefaultFractionY) {
        // For example, fractionY 105 gives a height of 148 + 15 = 163, which is followed by
        // SizeCalcbox.
        vb::skip([&] { window.setCalcboxHeight(DefaultCalcboxHeight + rows.fractionY - DefaultFractionY); });
        vb::skip(SizeCalcbox);
    }

    PrintResultLine(10, rows.lineA, lineA, 9, 8, BrokenStep);
    PrintResultLine(10, rows.lineB, lineB, 9, 8, BrokenStep);
    // This follows the choice workingRows made: either the label and the root on separate rows,
    // starting at x 10 and x 30, or both together from x 10.
    if (rows.rootBelowLabel) {
        text(10, rows.rootLabel, RootLabel + QStringLiteral(" ="), 9);
        vb::skip(PrintSquareRoot, 30, rows.root, 8, QString(), 9, vb::False, radicand, vb::False);
    } else {
        squareRoot(10, rows.root, 9, radicand);
    }
    // When the result moves below the root, it starts at x 30, where the root itself starts.
    if (rows.resultBelow)
        text(30, rows.result, result, 9);
    else
        graphing::after(10, rows.result, result);
    // The tangent fraction is ma over mb, closed by ") = " and the resultant's angle.
    graphing::fraction(10, rows.fractionY, TangentLabel, 9, false, ma, mb);
    graphing::after(5, rows.fractionY, QStringLiteral(") = ") + t);
}
