#include "topics/number/IndexLawDrawings.h"
#include "common/GuardedDrawing.h"

#include "common/BrokenResultLine.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/LargestFittingSize.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/number/IndexArithmetic.h"
#include "topics/number/PowersIndices.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

using indices::IndexLaw;
using vb::skip;

namespace {

// Where the two twins differ; everything else they draw alike.
struct IndexLawStyle {
    IndexLaw law;
    int32_t ruleColour;
    std::array<int32_t, 3> powerColours; // n1, n2, n3
    const char* combinedLabel;
    int32_t combinedColour;
    bool combinedAfterWrittenForm; // the combined index is drawn after the written product
    const char* joinIndices; // between the indices of the combined index
    const char* sign; // between the powers (UTF-8)
    int32_t resultColour;
    int16_t resultIndexGap;
    int32_t productColour;
    bool valueWhateverTheIndex; // the value line also for an index of 0 or below
    int32_t valueColour;
    int32_t ruleTextColour;
    int32_t ruleIndexColour;
    const char* ruleLine;
    const char* signThenN; // the sign and " n" in the general rule
    const char* ruleExponent;
    const char* example;
    const char* exampleFormula;
};

const IndexLawStyle Multiplying { IndexLaw::Multiply, 3, { 12, 9, 2 }, "Sum of Indices = ", 1, false, " + ", "\u00D7",
    5, 0, 2, true, 4, 6, 12, "Simply add the indices.", "\u00D7 n", "i1 + i2 + i3", "base b = 8 : i1 x = 3 : i2 y = -5",
    "b^(x + y)" };
const IndexLawStyle Dividing { IndexLaw::Divide, 7, { 2, 4, 5 }, "Sum of Indices  = ", 12, true, " - ", "\u00F7", 9, 2,
    1, false, 6, 4, 9, "Subtract the indices.", "\u00F7 n", "i1 - i2 - i3", "base b = 5 : i1 x = 2 : i2 y = 3",
    "b^(x - y)" };

// The rows of a product broken over lines.
constexpr int ProductRowStep = 17;

// A text at size 10 bold with its index raised after it.
struct IndexedTerm {
    QString text;
    QString index;
    int32_t colour;
};

// How a row of indexed terms is set: the gap before each term after the
// first, the gap before an index, whether the indices are bold.
struct IndexedTermRow {
    double gap;
    double indexGap;
    bool boldIndex;
};

// Prints the terms one after another on line y from x; a term that would pass
// the picture's right edge starts the next line, step lower, at x, so long
// bases stay in sight. Returns the last line's y.
int printIndexedTerms(std::span<const IndexedTerm> terms, double x, int y, int step, const IndexedTermRow& row)
{
    for (size_t k = 0; k < terms.size(); ++k) {
        const IndexedTerm& term = terms[k];
        double termX = k == 0 ? x : afterCurrentX(row.gap);
        const double width
            = PrintedLineWidth(term.text, 10, true) + row.indexGap + PrintedLineWidth(term.index, 8, row.boldIndex);
        if (k > 0 && PassesPictureRoom(termX + width)) {
            termX = x;
            y += step;
        }
        printTextAt(termX, y, term.text, term.colour, 10, true);
        printTextAt(afterCurrentX(row.indexGap), y - 2, term.index, term.colour, 8, row.boldIndex);
    }
    return y;
}

// Where the product stands, and the rule below it that it stays above.
constexpr int ProductX = 150;
constexpr int ProductY = 160;
constexpr int RuleY = 230;
// The sizes the product may be set at, largest first.
constexpr int ProductSize = 10;
constexpr int LeastProductSize = 6;

// The product of s factors as it is set: the working line " = P" (or " = 1"),
// or for a negative s the fraction 1 over P, its denominator's rows below the
// first under the bar.
struct ProductLayout {
    bool fraction = false;
    QString line; // the working line, or the denominator
    QStringList rows;
    int size = ProductSize;
    int step = ProductRowStep;
    int denominatorX = 0; // a fraction's: where its denominator's rows start
    int denominatorY = 0; // and the first of them
};

ResultLineBreaks productBreaks()
{
    return { .signs = QString(Symbol::Times) };
}

ProductLayout productLayoutAt(const QString& product, int s, int size)
{
    ProductLayout layout;
    layout.size = size;
    layout.step = vb::CInt(ProductRowStep * size / double(ProductSize));
    layout.fraction = s < 0;
    if (!layout.fraction) {
        layout.line = s == 0 ? QStringLiteral(" = 1") : QStringLiteral(" = ") + product;
        layout.rows = ResultLineRows(ProductX, layout.line, size, 20, true, productBreaks());
        return layout;
    }
    layout.line = product;
    skip([&] {
        const int16_t fractionSize = int16_t(size);
        layout.denominatorX
            = ProductX + stackedFractionWidth(fractionSize, QString(), vb::True, QString(), QString(), true);
        layout.denominatorY
            = ProductY + stackedFractionWidth(fractionSize, QString(), vb::False, QString(), QString(), true);
    });
    layout.rows = ResultLineRows(layout.denominatorX, product, size, 0, true, productBreaks());
    return layout;
}

// The y of the product's last row; a fraction on one row counts as its own line.
int productEndY(const ProductLayout& layout)
{
    const int lastRow = int(std::max<qsizetype>(1, layout.rows.size())) - 1;
    if (layout.fraction)
        return lastRow == 0 ? ProductY : layout.denominatorY + lastRow * layout.step;
    return ProductY + lastRow * layout.step;
}

// The value line, a row under the product.
int valueLineY(int productEnd)
{
    return std::max(200, productEnd + ProductRowStep);
}

// The product at the largest size at which it and the value line stay above
// the rule (the smallest where none does).
ProductLayout productLayout(const QString& product, int s, bool withValue)
{
    const int size = LargestFittingSize(ProductSize, LeastProductSize, [&](int size) {
        const ProductLayout layout = productLayoutAt(product, s, size);
        const int end = productEndY(layout);
        return (withValue ? valueLineY(end) + ProductRowStep : end + layout.step) <= RuleY;
    });
    return productLayoutAt(product, s, size);
}

// Prints the product as laid out; returns its last row's y.
int printProduct(const ProductLayout& layout, int32_t colour)
{
    if (!layout.fraction)
        return PrintResultLineBrokenAt(
            ProductX, ProductY, layout.line, colour, layout.size, layout.step, 20, true, productBreaks());
    const bool oneRow = layout.rows.size() < 2;
    skip([&] {
        PrintStackedFraction(ProductX, ProductY, layout.size, QString(), colour, vb::True, QStringLiteral("1"),
            oneRow ? layout.line : layout.rows.front(), vb::True);
    });
    for (qsizetype k = 1; k < layout.rows.size(); ++k)
        printTextAt(layout.denominatorX, layout.denominatorY + int(k) * layout.step, layout.rows[k], colour,
            int16_t(layout.size), true);
    return productEndY(layout);
}

void drawIndexLaw(PowersIndices& window, const IndexLawStyle& style)
{
    const float b = window.BaseNumber;
    const std::array<int16_t, 3> i { window.Index1, window.Index2, window.Index3 };
    skip(DrawRule, 60, style.ruleColour);
    skip(DrawRule, 230, style.ruleColour);
    const QString baseText = FormatResult(b);
    window.showDrawnValue(0, baseText);
    std::array<QString, 3> indexTexts;
    for (size_t k = 0; k < 3; ++k)
        indexTexts[k] = FormatResult(i[k]);

    // The three powers side by side.
    const std::array<const char*, 3> names { "n1 = ", "n2 = ", "n3 = " };
    std::array<IndexedTerm, 3> powers;
    for (size_t k = 0; k < 3; ++k)
        powers[k] = { QString::fromLatin1(names[k]) + baseText, indexTexts[k], style.powerColours[k] };
    printIndexedTerms(powers, 75, 20, 20, { .gap = 100, .indexGap = 2, .boldIndex = true });

    const QString combinedText = QString::fromLatin1(style.combinedLabel) + baseText;
    const QString join = QString::fromLatin1(style.joinIndices);
    const QString combinedIndices = indexTexts[0] + join + indexTexts[1] + join + indexTexts[2];
    const auto printCombinedIndex = [&] {
        printTextAt(30, 80, combinedText, style.combinedColour, 10, true);
        printTextAt(afterCurrentX(2), 75, combinedIndices, style.combinedColour, 8, true);
    };
    if (!style.combinedAfterWrittenForm)
        printCombinedIndex();

    // The powers written as one product or quotient, beside the combined index
    // where it leaves room, else on the lines below it from the left.
    const double combinedRight
        = 30 + PrintedLineWidth(combinedText, 10, true) + 2 + PrintedLineWidth(combinedIndices, 8, true);
    const bool besideCombined = combinedRight < 340;
    const int writtenY = besideCombined ? 80 : 98;
    printTextAt(besideCombined ? 350 : 30, writtenY, QStringLiteral("Original form."), 8, 8);
    std::array<IndexedTerm, 3> factors;
    for (size_t k = 0; k < 3; ++k)
        factors[k]
            = { k == 0 ? baseText : QString::fromUtf8(style.sign) + QStringLiteral(" ") + baseText, indexTexts[k], 8 };
    const int writtenEnd
        = printIndexedTerms(factors, afterCurrentX(10), writtenY, 17, { .gap = 5, .indexGap = 1, .boldIndex = false });
    if (style.combinedAfterWrittenForm)
        printCombinedIndex();

    int16_t s = 0;
    skip([&] { s = indices::combinedIndex(style.law, i[0], i[1], i[2]); });
    const int resultY = std::max(120, writtenEnd + 20);
    printTextAt(150, resultY, QStringLiteral(" = ") + baseText, style.resultColour, 10, true);
    printTextAt(afterCurrentX(style.resultIndexGap), resultY - 5, FormatResult(s), style.resultColour, 8, true);

    const QString product = indices::repeatedProduct(baseText, s);
    std::optional<QString> valueText;
    if (style.valueWhateverTheIndex || s > 0)
        skip([&] { valueText = QStringLiteral(" = ") + indices::powerText(b, s); });
    // A product of long bases goes on below, broken before a sign, and the
    // value line after it; where so many rows would reach the rule, the
    // product is set smaller.
    const ProductLayout layout = productLayout(product, s, valueText.has_value());
    const int productEnd = printProduct(layout, style.productColour);
    if (valueText)
        printTextAt(150, valueLineY(productEnd), *valueText, style.valueColour, 10, true);

    // The general rule: n^i1 × n^i2 × n^i3 = n^(i1 + i2 + i3).
    const int32_t c = style.ruleTextColour;
    const int32_t ic = style.ruleIndexColour;
    printPlacedTexts({ { 20, 250, "Number n = base : index = 'to the power of'", c, 8, true },
        { 20, 270, style.ruleLine, c, 8, true }, { 20, 290, "n", c, 8, true },
        { .x = 1, .y = 288, .text = "i1", .colour = ic, .afterPrevious = true },
        { .x = 5, .y = 290, .text = style.signThenN, .colour = c, .bold = true, .afterPrevious = true },
        { .x = 1, .y = 288, .text = "i2", .colour = ic, .afterPrevious = true },
        { .x = 5, .y = 290, .text = style.signThenN, .colour = c, .bold = true, .afterPrevious = true },
        { .x = 1, .y = 288, .text = "i3", .colour = ic, .afterPrevious = true },
        { .x = 5, .y = 290, .text = "= n", .colour = c, .bold = true, .afterPrevious = true },
        { .x = 1, .y = 288, .text = style.ruleExponent, .colour = ic, .afterPrevious = true },
        { 20, 305, "Zero index = n to the power of zero which equals 1.", c, 8, true },
        { 470, 240, "Example.", 8, 8, false, true }, { 470, 260, style.example, 8, 8 },
        { 470, 280, "Equation Editor.", 8, 8, false, true }, { 470, 300, style.exampleFormula, 8, 8 } });
}

} // namespace

void DrawMultiplyIndices(PowersIndices& window)
{
    drawIndexLaw(window, Multiplying);
}

void DrawDivideIndices(PowersIndices& window)
{
    drawIndexLaw(window, Dividing);
}
