/*
 * Draws three ALGEBRA 0 sub-topics: addition and subtraction, multiplication and division, and the
 * complex equation. The window's values become texts through algebra0Result and are stored by name
 * in a ValueTexts. The ValueTexts fills the "{name}" placeholders of the EquationLine and
 * PlacedText tables before printEquationLines and printPlacedTexts print them. Most of the
 * remaining code keeps long values inside the picture: step notes are moved in, split or put below
 * their line, and the values column is moved, or turned into a row along the top at the largest
 * size that fits.
 */
#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/FormulaText.h"
#include "common/LargestFittingSize.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Algebra0.h"
#include "topics/unlisted/Algebra0Arithmetic.h"
#include "topics/unlisted/Algebra0Drawings.h"
#include "topics/unlisted/Algebra0Lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Block headings at size 10, bold and underlined.
constexpr PlacedText blockTitle(int16_t x, int16_t y, const char* text, int32_t colour)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .size = 10, .bold = true, .underline = true };
}
constexpr PlacedText shownValue(int16_t x, int16_t y, const char* text)
{
    return boldText(x, y, text, 12);
}

// Rows of the addition block; {difference} is N1 - N2, set in DrawSolvingAddSubtract, and the last
// row has no note.
const EquationLine AdditionLines[] = {
    { 25, "{N1} = ", "{N2} + a", "Subtract {N2} from each side.", 28 },
    { 50, "{N1} - {N2} = ", "{N2} + a - {N2}", "Rearrange R.H. side.", 53 },
    { 75, "{N1} - {N2} = ", " a + {N2} - {N2}", "Calculate each side.", 78 },
    { 100, "{difference} = ", " a", "Swap variable 'a' to L.H.S.", 103 },
    { 125, "a = ", "{difference}" },
};
const EquationLine SubtractionLines[] = {
    { 200, "a - {N1} = ", "{N2}", "Add {N1} to each side.", 203 },
    { 225, "a - {N1} + {N1} = ", "{N2} + {N1}", "Calculate each side.", 228 },
    { 250, "a = ", "{N2} + {N1}", "Add R.H.S.", 253 },
    { 275, "a = ", "{sum}" },
};
// Order matters: DrawSolvingAddSubtract prints the first three (the values and the Addition
// heading), then the next two (the instructions), then the rest (the Subtraction heading), between
// its rules and equation lines.
const PlacedText AddSubtractTexts[] = {
    shownValue(500, 270, "N1 = {N1}"),
    shownValue(500, 290, "N2 = {N2}"),
    blockTitle(500, 15, "Addition", 5),
    { .x = 350, .y = 150, .text = "Insert each line into the Algebra Editor and", .colour = 9 },
    { .x = 350, .y = 165, .text = "modify the value for a. Check for TRUE or FALSE.", .colour = 9 },
    blockTitle(500, 190, "Subtraction", 2),
};

// {N2N3} is N2 × N3, and {K}, {M}, {R} and {D} come from complexEquation. The final division and
// the answer are printed separately by DrawSolvingComplexEquation.
const EquationLine ComplexLines[] = {
    { 15, "{N1} × a + {N2} × ({N3} × a + {N4}) = ", "{N5} + {N6} × a" },
    { 40, "{N1} × a + {N2N3} × a + {M} = ", "{N5} + {N6} × a", "Multiply out the brackets.", 43 },
    { 65, "{K} × a + {M} = ", "{N5} + {N6} × a", "Add L.H.S coefficients for a.", 68 },
    { 90, "{K} × a + {M} - {M} = ", "{N5} + {N6} × a - {M}", "Subtract {M} from each side.", 92 },
    { 115, "{K} × a = ", "{R} + {N6} × a", "Cancel {M} from each side.", 118 },
    { 140, "{K} × a - {N6} × a = ", "{R} + {N6} × a - {N6} × a", "Subtract {N6} × a from each side.", 143 },
    { 165, "{D} × a = ", "{R}", "Cancel {N6} × a from each side.", 168 },
};
// The first six entries are the values column handed to printEnteredValues; the four notes after
// them are printed last.
const PlacedText ComplexTexts[] = {
    shownValue(20, 30, "N1 = {N1}"),
    shownValue(20, 50, "N2 = {N2}"),
    shownValue(20, 70, "N3 = {N3}"),
    shownValue(20, 90, "N4 = {N4}"),
    shownValue(20, 110, "N5 = {N5}"),
    shownValue(20, 130, "N6 = {N6}"),
    { .x = 10, .y = 250, .text = "Note {N1}a is the same as {N1} × a.", .colour = 0 },
    { .x = 10, .y = 265, .text = "Using the Algebra Editor insert the complete equation and test", .colour = 0 },
    { .x = 10, .y = 280, .text = "for TRUE or FALSE as only one value for [a] will satisfy both sides.", .colour = 0 },
    { .x = 10, .y = 295, .text = "Number rounding may still not completely balance the equation.", .colour = 0 },
};

void printBold(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    PrintText(x, y, text, colour, 10, vb::True, TextStylePlain);
}

void printRightBold(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    PrintTextRight(x, y, text, colour, 10, vb::True);
}

// Placed at nextX(20), the same position printStepNoteInside measures as the line's end plus 20.
void printStepNote(int16_t y, const QString& text, int32_t colour)
{
    PrintText(nextX(20), y, text, colour, 8, vb::False, TextStylePlain);
}

// A step's note where long values leave it no room 20 after its line: in at
// the picture's edge where that keeps clear of the line; else, beside a
// fraction, over two lines in the fraction's height; else under the line at
// belowY, ending at the edge.
void printStepNoteInside(int16_t y, const QString& text, int32_t colour, bool besideFraction, int16_t belowY)
{
    // Least gap kept between the line's end and a note moved in to the edge.
    constexpr double Clearance = 10;
    // The two halves of a split note sit this far above and below y.
    constexpr int16_t HalfLine = 6;
    const double room = PictureTextRoom();
    // The line's end with the drawing offset taken off.
    const double lineEnd = nextX(0) - Shared.DrawOffsetX;
    const double width = PrintedLineWidth(text, 8, false);
    // Where the note fits 20 after its line, it is printed there as usual.
    if (!PassesPictureRoom(lineEnd + 20 + width)) {
        printStepNote(y, text, colour);
        return;
    }
    const auto print = [&](double x, int16_t at, const QString& part) {
        vb::skip(PrintText, int(std::floor(x)), at, part, colour, 8, vb::False, TextStylePlain);
    };
    // Right-aligned at the edge. With room 600, a note 150 wide and a line ending at 440, the note
    // passes the edge after the line (440 + 20 + 150 = 610). But 600 - 150 = 450 keeps the 10
    // clearance, so the note starts at 450.
    if (room - width >= lineEnd + Clearance) {
        print(room - width, y, text);
        return;
    }
    const double x = lineEnd + 20;
    // Only beside a fraction. Tries cuts at spaces, from the last one leftwards. A first part
    // still too long moves the cut left, while a second part too long ends the search, since
    // further cuts would only lengthen it.
    for (qsizetype cut = text.lastIndexOf(QLatin1Char(' ')); besideFraction && cut > 0;
         cut = text.lastIndexOf(QLatin1Char(' '), cut - 1)) {
        if (PassesPictureRoom(x + PrintedLineWidth(text.left(cut), 8, false)))
            continue;
        if (PassesPictureRoom(x + PrintedLineWidth(text.mid(cut + 1), 8, false)))
            break;
        // The first part half a line above y and the rest half a line below, within the fraction's
        // height.
        print(x, int16_t(y - HalfLine), text.left(cut));
        print(x, int16_t(y + HalfLine), text.mid(cut + 1));
        return;
    }
    // Under the line at belowY, ending at the edge but starting no further left than 2 in picture
    // units.
    print(std::max(2.0 - Shared.DrawOffsetX, room - width), belowY, text);
}

// A fraction at the size that ends `before` units left of x, measured first.
void printFractionEndingAt(int16_t x, int16_t before, int16_t y, const QString& numerator, const QString& denominator,
    int32_t colour, int16_t size)
{
    // Measured first, so the fraction's right edge ends `before` units left of x.
    const int16_t width = measuredFractionWidth(numerator, denominator, size);
    int16_t bold = vb::True;
    // The equals flag is off here; printFractionWithEquals prints with it on.
    PrintStackedFraction(x - width - before, y, size, QString(), colour, vb::False, numerator, denominator, bold);
}

void printFractionWithEquals(int16_t x, int16_t y, const QString& numerator, const QString& denominator, int32_t colour)
{
    int16_t bold = vb::True;
    PrintStackedFraction(x, y, 10, QString(), colour, vb::True, numerator, denominator, bold);
}

// The entered values at the right; where a long value would carry them past
// the picture's edge they move left just so they end there; where they would
// lie over the note along the bottom (moved so, or at a larger zoom), up half
// a line so they stand clear of it.
void printValuesColumn(const ValueTexts& values)
{
    // At 550, and at y 270 and 290, before placeColumnInside moves them in for long values.
    const PlacedText column[] = { shownValue(550, 270, "N1 = {N1}"), shownValue(550, 290, "N2 = {N2}") };
    std::vector<PlacedText> rows = placeColumnInside(column, values);
    // Moved up 10, half a line, to clear the bottom note.
    if (rowsLieOverDrawnText(rows, values))
        for (PlacedText& row : rows)
            row.y = int16_t(row.y - 10);
    printPlacedTexts(rows, values);
}

// The entered values in a row along the top at the size: each 20 after the
// one before, a value that would pass the picture's edge starting the next
// row, as far lower as the size.
std::vector<PlacedText> valuesRowAt(std::span<const PlacedText> column, int16_t size)
{
    std::vector<PlacedText> row(column.begin(), column.end());
    for (size_t i = 0; i < row.size(); ++i) {
        // All on the top edge. After the first value, x is the 20 gap after the previous value,
        // and wrapStep is the drop to the next row, one size.
        row[i].y = 0;
        row[i].size = size;
        if (i > 0) {
            row[i].x = 20;
            row[i].afterPrevious = true;
            row[i].wrapStep = size;
        }
    }
    return row;
}

// How many rows that row of values takes; none where a value alone would pass
// the picture's edge.
std::optional<int> valueRowsCount(const std::vector<PlacedText>& row, const ValueTexts& values)
{
    // Follows the wrapping that valuesRowAt sets up: a value that would pass the edge after the
    // previous one starts a new row at the first value's x.
    int rows = 1;
    double end = 0;
    for (const PlacedText& value : row) {
        double width = 0;
        vb::skip([&] { width = PrintedLineWidth(values.fill(value.text), value.size, value.bold); });
        // A value too wide even at the row's start can't be placed by any wrap.
        if (PassesPictureRoom(row.front().x + width))
            return std::nullopt;
        if (!value.afterPrevious) {
            end = value.x + width;
        } else if (PassesPictureRoom(end + value.x + width)) {
            ++rows;
            end = row.front().x + width;
        } else {
            end += value.x + width;
        }
    }
    return rows;
}

// The entered values in a column at the left; where long values would carry
// the lines beside it into it, in a row along the top instead, each 20 after
// the one before, so the lines have the picture's width. Where that row would
// pass the picture's edge, the values are set at the largest smaller size at
// which their rows stay above the first line.
void printEnteredValues(std::span<const PlacedText> column, std::span<const EquationLine> lines,
    const EquationColumn& equals, const ValueTexts& values)
{
    constexpr double Clearance = 10;
    double right = 0;
    for (const PlacedText& row : column)
        vb::skip([&] { right = std::max(right, row.x + PrintedLineWidth(values.fill(row.text), row.size, row.bold)); });
    // The column's top and bottom, with the bottom row taken as 10 high.
    const int16_t top = column.front().y;
    const int16_t bottom = int16_t(column.back().y + 10);
    // Keeps the column where the equation lines begin at least 10 right of its widest row, or
    // where the picture has no text room.
    if (PictureTextRoom() <= 0 || equationLinesStart(lines, equals, values, top, bottom) >= right + Clearance) {
        printPlacedTexts(column, values);
        return;
    }
    // The rows fit when their total height stays above the first line. For the complex equation,
    // whose first line is at 15, one row fits at size 10 (height 10), while two rows need size 7
    // or less (height 14).
    const auto fits = [&](int size) {
        const std::optional<int> rows = valueRowsCount(valuesRowAt(column, int16_t(size)), values);
        return rows && *rows * size <= lines.front().y;
    };
    printPlacedTexts(valuesRowAt(column, int16_t(LargestFittingSize(column.front().size, 6, fits))), values);
}

} // namespace

// With the defaults N1 = 5 and N2 = 10, 5 = 10 + a gives a difference of -5, and a - 5 = 10 gives
// a sum of 15.
void DrawSolvingAddSubtract(Algebra0& window)
{
    window.setCalcboxHeight(148);
    ValueTexts values;
    values.set("N1", algebra0Result(window.N1));
    values.set("N2", algebra0Result(window.N2));
    values.set("difference", algebra0Result(singleValue(double(window.N1) - window.N2)));
    values.set("sum", algebra0Result(singleValue(double(window.N2) + window.N1)));
    // The values and the Addition heading come first, then the rule above the addition lines.
    printPlacedTexts(std::span(AddSubtractTexts).first(3), values);
    vb::skip(DrawRule, 10, 5);
    printEquationLines(AdditionLines, { 195, 200, 5, 9 }, values);
    printPlacedTexts(std::span(AddSubtractTexts).subspan(3, 2), values);
    vb::skip(DrawRule, 185, 2);
    printPlacedTexts(std::span(AddSubtractTexts).subspan(5), values);
    printEquationLines(SubtractionLines, { 195, 200, 2, 9 }, values);
}

void DrawSolvingMultiplyDivide(Algebra0& window)
{
    window.setCalcboxHeight(148);
    const std::optional<QString> n1 = algebra0Result(window.N1);
    const std::optional<QString> n2 = algebra0Result(window.N2);
    // A value without a text prints as empty in every text built from it.
    const QString one = n1.value_or(QString());
    const QString two = n2.value_or(QString());
    const QString a = QStringLiteral("a");
    printPlacedTexts({ { .x = 20,
        .y = 295,
        .text = "Number rounding has been applied in all topics when comparing in the Algebra Editor.",
        .colour = 0 } });
    printValuesColumn(ValueTexts { { "N1", one }, { "N2", two } });

    constexpr int32_t multiplying = 2;
    vb::skip(DrawRule, 10, multiplying);
    printPlacedTexts({ blockTitle(500, 15, "Multiplication", multiplying) });
    // Left sides end at 200 and right sides start at 205, so the equals signs line up. With the
    // defaults the lines read 2a = 30 and, after dividing, a = 15.
    vb::skip(printRightBold, 200, 25, one + a, multiplying);
    vb::skip(printBold, 205, 25, QStringLiteral(" = ") + two, multiplying);
    vb::skip(printStepNote, 30, QStringLiteral("Divide each side by ") + one, 4);
    vb::skip(printFractionEndingAt, 200, 0, 60, one + a, one, multiplying, 10);
    vb::skip(printFractionWithEquals, 205, 60, two, one, multiplying);
    vb::skip(printStepNoteInside, 65, QStringLiteral("Cancel %1 L.H.S and divide R.H.S. by %1").arg(one), 4, true, 0);
    vb::skip(printRightBold, 200, 90, a, multiplying);
    // An N1 of 0 gives no quotient: the line keeps its a but has no right side, while "Answer." is
    // still printed.
    if (const std::optional<QString> quotient = algebra0Result(singleQuotientOrNone(window.N2, window.N1)))
        vb::skip(printBold, 205, 90, QStringLiteral(" = ") + *quotient, multiplying);
    vb::skip(printStepNote, 90, QStringLiteral("Answer."), 4);

    constexpr int32_t dividing = 9;
    vb::skip(DrawRule, 165, dividing);
    printPlacedTexts({ blockTitle(500, 170, "Division", dividing) });
    // With the defaults, a / 2 = 30, and multiplying gives a = 60.
    vb::skip(printFractionEndingAt, 200, 0, 190, a, one, dividing, 10);
    vb::skip(printBold, 205, 190, QStringLiteral(" = ") + two, dividing);
    vb::skip(printStepNote, 195, QStringLiteral("Multiply each side by ") + one, 4);
    // A long divisor moves this line's equals sign right just so the
    // fraction starts inside the picture; where the line then passes the
    // picture's edge, it is set at the largest smaller size that keeps it in.
    const QString multiplier = QStringLiteral("× ") + one;
    const QString product = QStringLiteral(" = %1 × %2").arg(two, one);
    // How far right the line must move so its left side (fraction, 5 gap and multiplier) starts at
    // 2 in picture units. With no offset and a left side 230 wide, it would start at -30, so the
    // shift is 32; a left side that fits gives 0.
    const auto shiftAt = [&](int size) {
        const double leftWidth = stackedFractionWidth(int16_t(size), QString(), vb::False, a, one, true) + 5
            + PrintedLineWidth(multiplier, size, true);
        return int16_t(std::ceil(std::max(0.0, 2.0 - Shared.DrawOffsetX - (200 - leftWidth))));
    };
    int16_t size = 10;
    int16_t shift = 0;
    vb::skip([&] {
        // The largest size no bigger than 10 at which the shifted line's right side stays inside
        // the picture.
        size = int16_t(LargestFittingSize(10, 6,
            [&](int size) { return !PassesPictureRoom(205 + shiftAt(size) + PrintedLineWidth(product, size, true)); }));
        shift = shiftAt(size);
        int16_t multiplierWidth = vb::True;
        // The multiplier is printed first; multiplierWidth, as PrintTextRight leaves it, plus 5 is
        // how far left of 200 + shift the fraction ends.
        PrintTextRight(200 + shift, 225, multiplier, dividing, size, multiplierWidth);
        printFractionEndingAt(int16_t(200 + shift), int16_t(multiplierWidth + 5), 225, a, one, dividing, size);
    });
    vb::skip([&] { PrintText(205 + shift, 225, product, dividing, size, vb::True, TextStylePlain); });
    // Not beside a fraction, so a note that can't move in goes below the line at 238.
    vb::skip(
        printStepNoteInside, 230, QStringLiteral("Cancel %1 L.H.S and multiply R.H.S. by %1").arg(one), 4, false, 238);
    vb::skip(printRightBold, 200, 250, a, dividing);
    // N2 × N1, worked in double and narrowed to float.
    if (const std::optional<QString> product = algebra0Result(singleValue(double(window.N2) * window.N1)))
        vb::skip(printBold, 205, 250, QStringLiteral(" = ") + *product, dividing);
    vb::skip(printStepNote, 250, QStringLiteral("Answer."), 4);
}

void DrawSolvingComplexEquation(Algebra0& window)
{
    window.setCalcboxHeight(148);
    const ComplexEquationSteps steps
        = complexEquation(window.N1, window.N2, window.N3, window.N4, window.N5, window.N6);
    ValueTexts values;
    const float n[] = { window.N1, window.N2, window.N3, window.N4, window.N5, window.N6 };
    const char* const names[] = { "N1", "N2", "N3", "N4", "N5", "N6" };
    for (int i = 0; i < 6; ++i)
        values.set(names[i], algebra0Result(n[i]));
    values.set("N2N3", algebra0Result(singleValue(double(window.N2) * window.N3)));
    values.set("K", algebra0Result(steps.k));
    values.set("M", algebra0Result(steps.m));
    values.set("R", algebra0Result(steps.r));
    values.set("D", algebra0Result(steps.d));
    constexpr int32_t equation = 6;
    // 300 and 305 match the final "a =" line below, which is right-aligned at 300 and continues at
    // 305.
    const EquationColumn column { 300, 305, equation, 9 };
    // Values first: printEnteredValues decides, from where these lines would start, whether the
    // values stay in a column or become a row.
    printEnteredValues(std::span(ComplexTexts).first(6), ComplexLines, column, values);
    printEquationLines(ComplexLines, column, values);

    // With the defaults, K = 16 + 4 × 3 = 28, M = 4 × 3 = 12, R = 23 - 12 = 11 and D = 28 - 3 =
    // 25. So the left fraction is 25 × a over 25, and the right one is 11 over 25.
    vb::skip([&] {
        const QString d = values.fill("{D}");
        const QString r = values.fill("{R}");
        // The left fraction ends 20 left of 300, leaving room for the equals sign printed with the
        // right fraction from 290.
        printFractionEndingAt(300, 20, 200, d + QStringLiteral(" × a"), d, equation, 10);
        printFractionWithEquals(290, 200, r, d, equation);
        printStepNoteInside(203, values.fill("Divide each side by {D} and cancel L.H.S."), 9, true, 223);
    });
    vb::skip([&] { PrintTextRight(300, 235, QStringLiteral(" a = "), equation, 10, vb::True); });
    // Printed only where steps.a has a value, so with a D of 0 the line ends at "a = "; with the
    // defaults it reads 0.44.
    if (const std::optional<QString> answer = checked::textOf(steps.a, checked::signedText))
        vb::skip(printBold, 305, 235, *answer, equation);
    vb::skip(printStepNote, 238, QStringLiteral("Best answer that will satisfy [a]."), 9);
    printPlacedTexts(std::span(ComplexTexts).subspan(6), values);
}
