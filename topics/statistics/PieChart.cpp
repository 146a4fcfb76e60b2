/*
 * Draws the pie chart of ten new random values from 1 to 100. pieSlices turns them into one
 * PieSlices value, and that value feeds the sectors with their angle labels, the colour key and
 * the worked calculations, so all three show the same numbers. Slice i is drawn and keyed in
 * colour i, from 1 to 10. The formulas are printed on the chart side, and the calculations are
 * printed only after useValueVersion(w) has been called.
 */
#include "topics/statistics/PieChart.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/PieSlices.h"

namespace {

constexpr int16_t PieCentreX = 450;
constexpr int16_t PieCentreY = 120;
constexpr int16_t PieRadius = 120;
constexpr int16_t PieLabelRadius = 140;
constexpr int32_t PieCalcColour = 9;

const QString PieDegrees = QString(Symbol::Degree);

std::array<int16_t, PieSliceCount> drawPieValues()
{
    std::array<int16_t, PieSliceCount> values {};
    vb::Randomize();
    // Rnd() lies in [0, 1), so Int(100 × Rnd() + 1) runs from 1 to 100; a Rnd() of 0.994 gives
    // Int(100.4) = 100. The generator is reseeded first, so each call draws afresh.
    for (int16_t& v : values)
        v = int16_t(vb::Int(100 * vb::Rnd() + 1));
    return values;
}

// The label sits where an invisible radius along the sector's middle ends.
void drawPieSlice(const PieSlice& slice, int32_t colour)
{
    vb::skip(DrawPolarLine, 0, PieCentreX, PieCentreY, PieLabelRadius, slice.middle, 15, vb::False);
    vb::skip([&] {
        const vb::PictureBox& picture = drawingPicture();
        // The label is centred on the picture's current point where the polar line ended, with
        // Shared.DrawOffsetX taken off the x, and it shows the angle rounded down.
        PrintTextCentred(vb::CInt(double(picture.CurrentX()) - Shared.DrawOffsetX), vb::CInt(picture.CurrentY()),
            vb::Str(pieWholeDegrees(slice.angle)) + PieDegrees, 0, 8, vb::False, TextStylePlain);
    });
    // Start and end go to DrawCircle in radians. Each start is the end before it, so neighbouring
    // sectors meet without a gap, and the first one starts at 0.001 degrees rather than 0.
    vb::skip(DrawCircle, CirclePie, PieCentreX, PieCentreY, PieRadius, colour, slice.start * DegreesToRadians,
        float(slice.end) * DegreesToRadians, 0.0f);
}

void drawPieKey(const PieSlices& pie)
{
    // Key rows are 15 apart, from y = 15 for slice 1 to y = 150 for slice 10, and each row's
    // filled box is in that slice's colour.
    for (int i = 1; i <= PieSliceCount; ++i) {
        const PieSlice& slice = pie.slices[size_t(i - 1)];
        const int16_t y = int16_t(15 * i);
        vb::skip(DrawBox, 0, 10, y, 0, 10, 7, i, QStringLiteral("BF"));
        vb::skip(PrintText, 35, y, vb::Str(slice.value), i, 8, vb::False, TextStylePlain);
        vb::skip(PrintText, 60, y,
            QString(Symbol::AngleMark) + QStringLiteral(" = ") + vb::Str(pieWholeDegrees(slice.angle)) + PieDegrees, i,
            8, vb::False, TextStylePlain);
    }
}

void drawPieCalculations(const PieSlices& pie)
{
    // The slice factor is shown as 360° over the total, with its value printed after the fraction.
    vb::skip(PrintStackedFraction, 10, 25, 8, QStringLiteral("Slice factor"), PieCalcColour, vb::True,
        QStringLiteral("360") + PieDegrees, FormatResult(float(pie.total)), vb::False);
    vb::skip([&] {
        PrintText(nextX(10), 25, QStringLiteral(" = ") + FormatResult(pie.factor), PieCalcColour, 8, vb::False,
            TextStylePlain);
    });
    vb::skip(
        PrintText, 50, 50, QStringLiteral("Individual slice angles "), PieCalcColour, 8, vb::False, TextStylePlain);
    for (int i = 1; i <= PieSliceCount; ++i) {
        const PieSlice& slice = pie.slices[size_t(i - 1)];
        // Rows are 13 apart from y = 73. The printed angle is rounded down, so a value of 37 with
        // a factor of 0.6 reads 22°, not 22.2°.
        const int16_t y = int16_t(60 + 13 * i);
        vb::skip(PrintTextRight, 70, y, vb::CStr(int(slice.value)), PieCalcColour, 8, vb::False);
        vb::skip(PrintText, 80, y,
            QString(Symbol::Times) + QStringLiteral("   ") + FormatResult(pie.factor) + QStringLiteral(" = "),
            PieCalcColour, 8, vb::False, TextStylePlain);
        vb::skip(PrintTextRight, 185, y, FormatResult(float(pieWholeDegrees(slice.angle))) + PieDegrees, PieCalcColour,
            8, vb::False);
    }
}

} // namespace

void ShowPieChart(DataAnalysis& w)
{
    w.setCalcboxHeight(267);
    w.setTriggerCaption(0, QStringLiteral("Random Values"));
    // The values are drawn once per call, and the chart, key and calculations below all read this
    // one result.
    const PieSlices pie = pieSlices(drawPieValues());
    vb::skip(
        PrintText, -20, 205, QStringLiteral("Total values = ") + vb::Str(pie.total), 1, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 120, 205, QStringLiteral("Slice factor = ") + FormatResult(pie.factor), 4, 8, vb::True,
        TextStylePlain);
    vb::skip(PrintText, 130, 30, QStringLiteral("Random values 1 to 100."), 5, 8, vb::True, TextStylePlain);
    for (int i = 1; i <= PieSliceCount; ++i)
        drawPieSlice(pie.slices[size_t(i - 1)], i);
    drawPieKey(pie);
    printPlacedTexts({
        { .x = 20,
            .y = 260,
            .text = "Slice factor",
            .colour = 2,
            .bold = true,
            .numerator = "360\u00B0",
            .denominator = "Total of all values",
            .addEquals = true },
        { .x = 20,
            .y = 285,
            .text = "Individual slice angle \u00F8 = slice value \u00D7 slice factor",
            .colour = 2,
            .bold = true },
    });
    useValueVersion(w);
    drawPieCalculations(pie);
}
