/*
 * Works a sampling example. Random sales for up to 24 shops give a mean, a sum of squared
 * deviations and a standard deviation, and from these z = tolerance × √N / deviation is formed as
 * text. lookUpNormalTail reads z back from that text and finds its tail area in the table in steps
 * of a tenth. The same lookup shades the curve and gives the percentage printed under it and in
 * the working. The chart side is drawn first and the working after useValueVersion(w).
 */
#include "topics/statistics/SamplingTheory.h"

#include "common/Arithmetic.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/SigmaTick.h"
#include "topics/statistics/StandardDeviation.h"

#include <array>
#include <cmath>

namespace {

// The area of the standard normal curve above z = row / 10.
constexpr std::array<float, 31> NormalUpperTail = { 0.5f, 0.4602f, 0.4207f, 0.3821f, 0.3446f, 0.3085f, 0.2743f, 0.242f,
    0.2119f, 0.1841f, 0.1587f, 0.1357f, 0.1151f, 0.0968f, 0.0808f, 0.0668f, 0.0548f, 0.0446f, 0.0359f, 0.0287f, 0.0228f,
    0.0179f, 0.0139f, 0.0107f, 0.0082f, 0.0062f, 0.0047f, 0.0035f, 0.0026f, 0.0019f, 0.00135f };

constexpr int MostShopsListed = 10;
constexpr int SalesSlots = 25;

constexpr PlacedText SamplingFixedTexts[] = {
    { .x = 10, .y = 5, .text = "Sales at each shop.", .bold = true },
    { .x = 300, .y = 30, .text = "Normal Distribution Curve", .colour = 9, .bold = true },
    { .x = 310, .y = 278, .text = "Standard Deviation", .colour = 12, .size = 7 },
    { .x = 352, .y = 290, .text = "of sample = ", .colour = 12, .size = 7 },
    { .x = 510, .y = 225, .text = "X = sold at individual shop", .size = 7 },
    { .x = 510, .y = 240, .text = "\u00B5 = average sales all shops", .size = 7 },
    { .x = 510, .y = 255, .text = "N = No. shops sampled", .size = 7 },
};

// The texts that carry the worked values.
constexpr PlacedText SamplingValueTexts[] = {
    { .x = 10, .y = 170, .text = "No shops sampled = {N}", .colour = 4 },
    { .x = 10, .y = 185, .text = "tolerance = {t} item(s)", .colour = 6 },
    { .x = 10, .y = 200, .text = "average sales = {m} \u00B1{t}", .colour = 2 },
};

struct SamplingFigures {
    std::array<int16_t, SalesSlots> sales {};
    int listed = 0; // shops made, 1 to listed
    float mean = 0;
    float squares = 0;
    float deviation = 0;
    QString zText;
};

SamplingFigures makeSamplingFigures(float shops, float tolerance)
{
    SamplingFigures f;
    vb::Randomize();
    // Sales use indices 1 to 24 and index 0 is left at 0. The loop stops at the requested count or
    // at slot 24, whichever comes first; a count below 1 makes no shop and leaves listed at 0.
    for (int i = 1; i <= shops && i < SalesSlots; ++i) {
        // CInt rounds rather than cuts, so 10 × Rnd() + 1 becomes a whole number from 1 to 11; 10
        // × 0.97 + 1 = 10.7 gives 11.
        vb::skip([&] { f.sales[size_t(i)] = vb::CInt(double(float(10 * vb::Rnd() + 1))); });
        f.listed = i;
    }
    vb::skip([&] {
        float total = 0;
        for (int i = 1; i <= f.listed; ++i)
            total += f.sales[size_t(i)];
        f.mean = toSingle(divide(total, shops));
    });
    for (int i = 1; i <= f.listed; ++i) {
        const float d = float(f.sales[size_t(i)]) - f.mean;
        f.squares += d * d;
    }
    // The deviation divides the squares by the requested count: squares of 36 over 9 shops give √4
    // = 2.
    vb::skip([&] { f.deviation = toSingle(squareRoot(divide(f.squares, shops))); });
    // z is used as its text reads.
    vb::skip([&] { f.zText = FormatResult(toSingle(divide(tolerance * squareRoot(shops), f.deviation))); });
    return f;
}

void drawSalesTable(const SamplingFigures& f, float shops)
{
    // The table has at most ten rows, 12 apart from y = 22. Any count beyond ten adds a "more ..."
    // line instead of further rows.
    for (int i = 1; i <= std::min(f.listed, MostShopsListed); ++i) {
        const int16_t y = int16_t(12 * i + 10);
        vb::skip(PrintText, 0, y, QStringLiteral("Shop No."), 4, 8, vb::False, TextStylePlain);
        vb::skip(PrintTextRight, 70, y, FormatResult(float(i)), 4, 8, vb::False);
        vb::skip(PrintText, 80, y, QStringLiteral("sold"), 1, 8, vb::False, TextStylePlain);
        vb::skip(PrintTextRight, 123, y, FormatResult(float(f.sales[size_t(i)])), 1, 8, vb::False);
    }
    if (shops > MostShopsListed)
        vb::skip(PrintText, 10, 142, QStringLiteral("more ..."), 4, 8, vb::False, TextStylePlain);
}

// Both halves from their foot to the peak, each column under the curve filled
// by a wide vertical line, in colour 9 within z of the mean, else 2.
void drawShadedCurve(float z10)
{
    const auto fillStyle = int16_t(vb::CInt(double(Shared.DisplayZoom) * 0.5 + 14));
    // The left half starts at its foot at x = 228 and steps right, and the right half starts at
    // 528 and steps left. Each takes 51 steps of 3 units, so both reach the peak near the middle.
    for (const auto& [footX, direction] : { std::pair { 228.0f, 1.0f }, std::pair { 528.0f, -1.0f } }) {
        float previous = 0;
        float previousHeight = 0;
        for (int i = 1; i <= 51; ++i) {
            const float height = -normalCurveHeight(i - 1);
            // Step i is drawn in colour 9 when i ≥ 50 − (5/3) × z10. With z10 = 15, steps 25 to 51
            // of each half, those nearest the peak, are colour 9; with z10 = 30, every step is.
            const int32_t colour = i >= 50 - (50.0 / 30) * double(z10) ? 9 : 2;
            const float fromX = footX + direction * 3 * previous;
            vb::skip(DrawBox, 0, fromX, 150 + previousHeight, BoxAbsolute, footX + direction * 3 * float(i),
                150 + height, colour, QString());
            vb::skip(DrawBox, fillStyle, fromX, 150 + previousHeight, BoxAbsolute, fromX, 150, colour, QString());
            previous = float(i);
            previousHeight = height;
        }
    }
}

void drawSamplingFormulas()
{
    vb::skip(PrintRootOfFraction, 415, 285, 10, QString(), 12, vb::False,
        QStringLiteral(" .  (X - \u00B5)") + Symbol::Squared, QStringLiteral("N"), vb::False);
    vb::skip(DrawSigmaSign, 438, 281, 12);
    vb::skip(PrintStackedFraction, 15, 275, 8, QStringLiteral("P"), 9, vb::True,
        QStringLiteral("tolerance ") + Symbol::Times + QStringLiteral("     N"), QStringLiteral("Standard Deviation"),
        vb::False);
    // The root sign over the N of the numerator.
    vb::skip(
        [] { DrawCommands(float(afterCurrentX(Shared.DisplayZoom - 30)), 275, QStringLiteral("c9 m3,3 m5,-8 r10")); });
}

void drawSamplingWorking(const SamplingFigures& f, float shops, float tolerance, const NormalTailLookup& row)
{
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    vb::skip(PrintRootOfFraction, 10, 30, 8, QStringLiteral("Standard Deviation"), 9, vb::True, FormatResult(f.squares),
        FormatResult(shops), vb::False);
    vb::skip([&] { printTextAt(nextX(10), 30, QStringLiteral(" = ") + FormatResult(f.deviation), 9, 8); });
    vb::skip([&] {
        PrintStackedFraction(10, 65, 8, QStringLiteral("P"), 9, vb::True,
            FormatResult(tolerance) + times + FormatResult(toSingle(squareRoot(shops))), FormatResult(f.deviation),
            vb::False);
    });
    // z is shown back in whole units, so z10 = 15 reads 1.5.
    vb::skip([&] { printTextAt(nextX(10), 65, QStringLiteral(" = ") + FormatResult(row.z10 / 10), 9, 8); });
    // For z = 1.5 the tail is 0.0668, so P = 2 × 0.4332 × 100 = 86.64.
    printTextAt(10, 95,
        QStringLiteral("Using table data for 'P' = 2") + times + FormatResult(0.5f - row.tail) + times
            + QStringLiteral("100 = ") + FormatResult(2 * (0.5f - row.tail) * 100),
        9, 8);
    printTextAt(10, 125, QStringLiteral("Probability of sample same as population. = ") + row.percent, 9, 8);
}

} // namespace

NormalTailLookup lookUpNormalTail(const QString& zText)
{
    NormalTailLookup found;
    // z is read from its printed text and held in tenths, so a text of 1.47 gives z10 = 14.7.
    found.z10 = float(10 * double(float(vb::Val(zText))));
    // A negative z returns with only z10 set, and tail and percent keep the values
    // NormalTailLookup starts with.
    if (!(found.z10 >= 0))
        return found;
    // The row is z10 cut to a whole number, so 14.7 reads row 14, and any z of 3 or more reads the
    // last row, 0.00135.
    const int row = found.z10 >= float(NormalUpperTail.size() - 1) ? int(NormalUpperTail.size() - 1) : int(found.z10);
    found.tail = NormalUpperTail[size_t(row)];
    // The percent is the area within z on either side of the mean: a tail of 0.0668 gives (1 −
    // 0.1336) × 100 = 86.64%.
    found.percent = FormatResult((1 - 2 * found.tail) * 100) + QStringLiteral("%");
    return found;
}

void ShowSamplingTheory(DataAnalysis& w)
{
    w.setCalcboxHeight(167);
    w.setTriggerCaption(0, QStringLiteral("New Values"));
    const float shops = w.NumberOfValues;
    const float tolerance = w.Tolerance;
    const SamplingFigures f = makeSamplingFigures(shops, tolerance);
    const NormalTailLookup row = lookUpNormalTail(f.zText);

    drawSalesTable(f, shops);
    DrawSigmaMarks(175);
    printPlacedTexts(SamplingFixedTexts);
    drawShadedCurve(row.z10);
    // The {N}, {t} and {m} placeholders are filled with the count, the trimmed tolerance and the
    // mean.
    printPlacedTexts(SamplingValueTexts,
        ValueTexts {
            { "N", FormatResult(shops) }, { "t", FormatResult(tolerance).trimmed() }, { "m", FormatResult(f.mean) } });
    drawSamplingFormulas();
    vb::skip(PrintText, 10, 300, QStringLiteral("Probability (fractional area under curve) = ") + row.percent, 9, 8,
        vb::False, TextStylePlain);

    useValueVersion(w);
    drawSamplingWorking(f, shops, tolerance, row);
}
