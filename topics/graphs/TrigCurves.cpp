/*
 * Describes the sine, cosine and tangent curves as CurveRow values and draws any one of them
 * through a single layout routine. Each row holds the positions, colours and flags where the
 * curves differ, plus lambdas that word the value column and the three working lines from a
 * CurveInputs. DrawTrigCurve reads amplitude and phase from the window, asks curves::curveValues
 * for the value and drawn sizes once, and hands those same inputs to every lambda, so the texts
 * and the plot agree.
 */
#include "topics/graphs/TrigCurves.h"

#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/graphs/CurvesAngleConversion.h"
#include "topics/graphs/GraphingText.h"

using curves::Trig;
using graphing::text;

namespace {

// Runs the length through checked::finite before FormatLength writes it; if that step is cut short
// the text stays empty.
QString finiteLengthText(float length)
{
    QString out;
    vb::skip([&] { FormatLength(checked::finite(length), out); });
    return out;
}

QString result(double value)
{
    QString out;
    vb::skip([&] { out = checked::resultText(float(value)); });
    return out;
}

QString angleMarkText()
{
    return QStringLiteral("angle ") + Symbol::AngleMark + QStringLiteral(" = ");
}

// The first two value texts of the sine and cosine.
std::array<CurveText, 3> amplitudeTexts()
{
    // Sine and cosine share these three value rows at y 30, 60 and 90: the peak amplitude, the
    // phase angle, and the curve's value at that phase taken from in.values.
    return { {
        { 30, 12,
            [](const CurveInputs& in) {
                return QStringLiteral("Peak amplitude = ") + finiteLengthText(in.amplitude);
            } },
        { 60, 5, [](const CurveInputs& in) { return angleMarkText() + graphing::angleText(in.phase); } },
        { 90, 2,
            [](const CurveInputs& in) {
                return QStringLiteral("Amplitude at ") + graphing::angleText(in.phase) + QStringLiteral(" = ")
                    + finiteLengthText(in.values.value);
            } },
    } };
}

} // namespace

CurveRow sineCurve()
{
    CurveRow row;
    row.values = amplitudeTexts();
    const QString mark(Symbol::AngleMark);
    row.notes = { {
        { 265, 6, QStringLiteral("The sine curve is made up of instantaneous values ") },
        { 280, 6, QStringLiteral("measured through 360") + Symbol::Degree + QStringLiteral(" on the x axis.") },
        { 295, 2,
            QStringLiteral("Instantaneous values of y = Sin(") + mark + QStringLiteral(")") + Symbol::TimesBetween
                + QStringLiteral("peak amplitude.") },
    } };
    // The three working lines read, top to bottom, as the formula, the sine of the phase
    // substituted, and the product in centimetres; a is formatted once and reused in the first
    // two.
    row.calculations = [](const CurveInputs& in) {
        const QString a = result(in.amplitude);
        return std::array<QString, 3> {
            QStringLiteral(" = Sin(") + result(in.phase) + QStringLiteral(")") + Symbol::TimesBetween + a,
            QStringLiteral(" = ") + result(curves::trig(Trig::Sine, in.phase)) + Symbol::TimesBetween + a,
            QStringLiteral(" = ") + result(in.values.value) + QStringLiteral("cm"),
        };
    };
    return row;
}

CurveRow cosineCurve()
{
    CurveRow row;
    row.function = Trig::Cosine;
    row.height = 100;
    row.valueX = 400;
    row.values = amplitudeTexts();
    row.curveColour = 1;
    // The first segment climbs from the axis point (100, 140) to the curve's first point, close to
    // its top value because cos 4 degrees is nearly 1; it gets colour 15 and the y axis is redrawn
    // over it afterwards.
    row.firstSegmentColour = 15;
    row.redrawsYAxis = true;
    const QString mark(Symbol::AngleMark);
    row.notes = { {
        { 265, 3, QStringLiteral("Throughout the curve instantaneous values of amplitude ") },
        { 280, 3,
            QStringLiteral("can be measured from 0 to 360") + Symbol::Degree + QStringLiteral(" on the x axis.") },
        { 295, 3,
            QStringLiteral("Instantaneous values of y = Cos(") + mark + QStringLiteral(")") + Symbol::TimesBetween
                + QStringLiteral("peak amplitude.") },
    } };
    // Unlike the sine, the middle line formats the cosine and the amplitude to two decimals with
    // vb::Format, and the last line is a formatted length with no cm suffix.
    row.calculations = [](const CurveInputs& in) {
        return std::array<QString, 3> {
            QStringLiteral(" = Cos(") + result(in.phase) + QStringLiteral(")") + Symbol::TimesBetween
                + result(in.amplitude),
            QStringLiteral(" = ") + vb::Format(curves::trig(Trig::Cosine, in.phase), QStringLiteral("0.00"))
                + Symbol::TimesBetween + vb::Format(in.amplitude, QStringLiteral("0.00")),
            QStringLiteral(" = ") + finiteLengthText(in.values.value),
        };
    };
    return row;
}

CurveRow tangentCurve()
{
    CurveRow row;
    row.function = Trig::Tangent;
    // The tangent needs a taller y axis, from y 250 up to 20, with the +y and -y labels moved to
    // its ends and the quarter lines drawn in style 2.
    row.yAxisBottom = 250;
    row.yAxisLength = 230;
    row.plusYLabel = { 105, 25 };
    row.minusYLabel = { 105, 238 };
    row.quarterStyle = 2;
    row.thirdQuarterX = 234;
    row.valueX = 400;
    row.values = { {
        { 30, 12, [](const CurveInputs&) { return QStringLiteral("Y Scale = 10"); } },
        { 50, 5, [](const CurveInputs& in) { return angleMarkText() + graphing::angleText(in.phase); } },
        { 70, 2,
            [](const CurveInputs& in) {
                return QStringLiteral("Amplitude at ") + graphing::angleText(in.phase) + QStringLiteral(" = ")
                    + finiteLengthText(1000 * in.values.value);
            } },
    } };
    row.coversBelow = true;
    row.notesX = 300;
    row.notesSize = 7;
    const QString mark(Symbol::AngleMark);
    row.notes = { {
        { 255, 5,
            QStringLiteral("The Tan curve is drawn through 360") + Symbol::Degree + QStringLiteral(" on the x axis.") },
        { 270, 5,
            QStringLiteral("Instantaneous values of y = tan(") + mark + QStringLiteral(")") + Symbol::TimesBetween
                + QStringLiteral("Y scale.") },
        { 285, 5,
            graphing::degrees(QStringLiteral("90")) + QStringLiteral(" and ") + graphing::degrees(QStringLiteral("270"))
                + QStringLiteral(" are not allowed as the curve ") },
        { 300, 5, QStringLiteral("peaks at infinity. Y scale is only a relative value.") },
    } };
    // tan is computed once, so the substituted value and the final length, 10 times it, come from
    // the same number; e.g. a phase of 45 gives about 1 times 10 = 10.
    row.calculations = [](const CurveInputs& in) {
        const double tan = curves::trig(Trig::Tangent, in.phase);
        return std::array<QString, 3> {
            QStringLiteral(" = Tan(") + result(in.phase) + QStringLiteral(")") + Symbol::TimesBetween
                + QStringLiteral("10"),
            QStringLiteral(" = ") + result(tan) + Symbol::TimesBetween + QStringLiteral("10"),
            QStringLiteral(" = ") + finiteLengthText(float(10 * tan)),
        };
    };
    return row;
}

void DrawTrigCurve(CurvesAngleConversion& window, const CurveRow& row)
{
    // Axes first: the x axis runs 225 units right from (100, 140), and the y axis rises from the
    // row's yAxisBottom by yAxisLength.
    window.setCalcboxHeight(148);
    lineBy(100, 140, 225, 0, ColourNumber::Grey);
    text(330, 133, QStringLiteral("x"), ColourNumber::Grey);
    lineBy(100, row.yAxisBottom, 0, -row.yAxisLength, ColourNumber::Grey);
    text(row.plusYLabel.x(), row.plusYLabel.y(), QStringLiteral("+y"), ColourNumber::Grey);
    text(row.minusYLabel.x(), row.minusYLabel.y(), QStringLiteral("-y"), ColourNumber::Grey);

    // Degrees map to x as 100 + degrees / 2, so these quarter lines stand at 90, 180, 270 and 360
    // degrees (x 145, 190, about 235, 280); the 180 line spans both sides of the axis.
    lineBy(145, 140, 0, -75, ColourNumber::Grey, row.quarterStyle);
    lineBy(190, 65, 0, 150, ColourNumber::Grey, row.quarterStyle);
    lineBy(row.thirdQuarterX, 140, 0, 75, ColourNumber::Grey, row.quarterStyle);
    lineBy(280, 140, 0, 75, ColourNumber::Grey, row.quarterStyle);

    text(102, 140, graphing::degrees(QStringLiteral("0")), 9);
    text(135, 140, graphing::degrees(QStringLiteral("90")), 9);
    text(180, 140, graphing::degrees(QStringLiteral("180")), 9);
    text(225, 128, graphing::degrees(QStringLiteral("270")), 9);
    text(270, 128, graphing::degrees(QStringLiteral("360")), 9);

    const float p = window.PhaseAngle;
    const float a = window.PeakAmplitude;
    const CurveInputs in { a, p, curves::curveValues(row.function, a, p, row.height) };
    // Long values move the column left just so it ends at the edge.
    constexpr const char* CurveValueNames[] = { "0", "1", "2" };
    constexpr const char* CurveValueRows[] = { "{0}", "{1}", "{2}" };
    ValueTexts values;
    std::array<PlacedText, 3> column;
    // Each value row binds its text to the placeholder name i, then places "{i}" at the row's x
    // and y, so printColumnInside substitutes the texts when it prints the column.
    for (size_t i = 0; i < row.values.size(); ++i) {
        const CurveText& value = row.values[i];
        values.set(CurveValueNames[i], value.text(in));
        column[i] = { .x = int16_t(row.valueX),
            .y = int16_t(value.y),
            .text = CurveValueRows[i],
            .colour = value.colour,
            .bold = true };
    }
    printColumnInside(column, values);

    // 90 steps of 4 degrees, half a unit across per degree.
    float previousX = 100;
    float previousY = 140;
    // Step i plots the angle 4i degrees at x 100 + 2i, e.g. i = 45 is 180 degrees at x 190; the y
    // offset is drawnUnit times the trig value, measured upwards from the axis at 140.
    for (int i = 1; i <= 90; ++i) {
        const float x = float(100 + 2 * i);
        // y starts as the previous height, so a step whose value cannot be computed draws a flat
        // segment instead of leaving a gap.
        float y = previousY;
        vb::skip([&] { y = toSingle(140 - double(in.values.drawnUnit) * curves::trig(row.function, float(4 * i))); });
        lineBetween(previousX, previousY, x, y, i == 1 ? row.firstSegmentColour : row.curveColour);
        previousX = x;
        previousY = y;
    }
    if (row.redrawsYAxis)
        lineBy(100, row.yAxisBottom, 0, -row.yAxisLength, ColourNumber::Grey);
    if (row.coversBelow)
        vb::skip(DrawBox, 0, 100, 280, BoxRelative, 150, 75, 15, QStringLiteral("BF"));

    // The phase marker uses the same scale: a phase of 60 gives x 130, with a dashed line up to
    // the drawn value and back across to the y axis at x 100.
    const float markerX = 100 + p / 2;
    const float drawnValue = in.values.drawnValue;
    lineBy(markerX, 140, 0, -drawnValue, 2, 2);
    lineBy(markerX, 140 - drawnValue, -p / 2, 0, 2, 2);

    for (const CurveNote& note : row.notes) {
        if (!note.text.isEmpty())
            text(row.notesX, note.y, note.text, note.colour, row.notesSize, true);
    }

    useValueVersion(window);
    const std::array<QString, 3> lines = row.calculations(in);
    for (int i = 0; i < 3; ++i)
        text(10, 15 + 25 * i, lines[i], 9);
}
