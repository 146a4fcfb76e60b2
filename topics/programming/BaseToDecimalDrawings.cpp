/*
 * Draws the binary, octal and hexadecimal to decimal conversions of the BinaryNumbers window. Each
 * Draw function splits the entered number at its point and lists its digits with their weighted
 * values and sums. It then prints the decimal equivalent and hands the digits to drawPanel.
 * drawPanel writes the same working into the panel as columns of position, power of the base,
 * place value, digit and weighted value. It first asks panelLayout how far to compress the columns
 * and which texts must drop a line, then grows the panel's height when the result lines move down.
 * The three conversions differ in the panel only through their PanelRows record.
 */
#include "topics/programming/BaseToDecimalDrawings.h"

#include "common/BaseTexts.h"
#include "common/BrokenResultLine.h"
#include "common/DrawnTextClearance.h"
#include "common/FigurePieces.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "topics/programming/BinaryDrawingText.h"
#include "topics/programming/BinaryNumbers.h"
#include "topics/programming/NumberBaseArithmetic.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The digits of the number, split at its point.
struct PlaceDigits {
    QString integer;
    QString fraction;
    bool hasPoint = false;
};

// An empty integer part becomes "0", so ".101" gives integer "0", and later code indexes the
// integer digits without checking. A positive fractionKept keeps only that many fraction digits
// (hexadecimal passes 3), while 0 keeps all of them.
PlaceDigits placeDigits(const QString& s, int fractionKept)
{
    const SplitNumber split = splitAtPoint(s);
    PlaceDigits out { split.integer.isEmpty() ? QStringLiteral("0") : split.integer, split.fraction, split.hasPoint };
    if (fractionKept > 0)
        out.fraction = out.fraction.left(fractionKept);
    return out;
}

// Picture digit values: binary fractions count only "1", octal fractions only 0 to 7.
int pictureFractionDigit(QChar d, int base)
{
    // Used only by the picture's fraction rows; the panel's columns and panelFractionSum use
    // digitValue instead. Here a binary character other than '1' counts as 0, and so does an octal
    // '8' or '9'.
    if (base == 2)
        return d == QLatin1Char('1') ? 1 : 0;
    if (base == 8)
        return d >= QLatin1Char('0') && d <= QLatin1Char('7') ? d.unicode() - '0' : 0;
    return digitValue(d, true);
}

// What the panels of the three conversions differ in.
struct PanelRows {
    int base;
    const char* name; // "Binary", "Octal", "Hexadecimal"
    int integerStep; // x distance of integer columns
    int fractionStep;
    // The x offset of a fraction column's exponent from the column's x.
    int fractionExponentDx;
    int placeChars; // characters of the place value kept
    // The panel height before any growth that panelLayout asks for.
    int calcHeight;
    int integerY, fractionY, decimalY; // result lines
    bool stepped; // weighted values a row lower each column
};

// Binary and octal share their heights and result rows. Only hexadecimal steps its weighted
// values, so it has the taller 300-unit panel and lower result lines.
const PanelRows BinaryPanel { 2, "Binary", 35, 50, 10, 6, 247, 200, 180, 220, false };
const PanelRows OctalPanel { 8, "Octal", 50, 55, 10, 5, 247, 200, 180, 220, false };
const PanelRows HexPanel { 16, "Hexadecimal", 50, 55, 17, 5, 300, 240, 220, 260, true };

// The texts of one column of the panel: its position number, the base's
// raised exponent, place value, digit and weighted value.
struct PanelColumn {
    QString number, exponent, place, digit, weighted;
};

// Builds the column for the digit k places from the right, where k = 0 is the units. For "1011"
// and k = 3, the digit is the leading '1', the place is 2³ = 8 and the weighted value is 8. The
// place text is cut to placeChars characters, and the weighted text is prefixed with " + " so the
// row reads as a sum.
PanelColumn integerColumn(const PanelRows& panel, const PlaceDigits& d, int k)
{
    using namespace binarytext;
    const int L = int(d.integer.size());
    const QChar digit = d.integer.at(L - 1 - k);
    const double place = std::pow(double(panel.base), k);
    const double weighted = place * digitValue(digit, panel.base == 16);
    const QString placeText = panel.base == 2 ? signedText(place) : trimmedText(place);
    const QString w = panel.base == 8 ? trimmedText(weighted)
                                      : (panel.base == 16 ? signedText(float(weighted)) : signedText(weighted));
    return { signedText(float(k)), trimmedText(float(k)), placeText.left(panel.placeChars), QString(digit),
        QStringLiteral(" + ") + w };
}

// Builds the column for the j-th digit after the point, with j counting from 1 and the place being
// base to the power −j. Binary ".01" has places 0.5 and 0.25 and weighted values 0 and 0.25. The
// exponent text is "-" followed by j. The binary weighted text is cut to 6 characters, and the
// octal one, formatted by vb::CStr, to 5.
PanelColumn fractionColumn(const PanelRows& panel, const PlaceDigits& d, int j)
{
    using namespace binarytext;
    const QChar digit = d.fraction.at(j - 1);
    const double place = std::pow(double(panel.base), -j);
    const double weighted = place * digitValue(digit, panel.base == 16);
    const QString placeText = panel.base == 2 ? signedText(place) : trimmedText(place);
    QString w;
    if (panel.base == 2)
        w = signedText(weighted).left(6);
    else if (panel.base == 8)
        w = vb::CStr(weighted).left(5);
    else
        w = signedText(weighted);
    return { signedText(float(-j)), QStringLiteral("-") + trimmedText(float(j)), placeText.left(panel.placeChars),
        QString(digit), QStringLiteral(" + ") + w };
}

// Where the columns stand: x = Left + scale * (the drawing's own distance
// from the first column), the scale below 1 only where the last columns
// would pass the panel's right edge. A text of the position, exponent,
// place-value or weighted-value row wider than its step goes a line lower;
// the rows below move down by the lines added, and the panel's foot with them.
struct PanelLayout {
    double scale = 1;
    // Lines of each row's texts: integer columns from the left, then "(.)"
    // (position, place and weighted rows only), then fraction columns.
    std::vector<int> numberLine, exponentLine, placeLine, weightedLine;
    int exponentShift = 0; // the rows from the weighting heading on
    int placeShift = 0; // the place-value row
    int rowShift = 0; // the rows from the input heading on
    int resultShift = 0; // the result lines and the foot
};

constexpr int PanelLeft = 30; // x of the first column
constexpr int PanelLineHeight = 12;

// The width of a panel text (size 8) as printed: without its outer blanks,
// from its x.
int textWidth(const QString& text)
{
    return printedTextWidth(text, 8, false);
}

struct Span {
    double left, right;
};

// Each text of a row, left to right, on the first line where it clears the
// text before it there: the line of each; `count` the lines taken.
std::vector<int> staggeredLines(const std::vector<Span>& spans, int& count)
{
    constexpr double Gap = 4;
    std::vector<double> lineEnds;
    std::vector<int> lines;
    for (const Span& span : spans) {
        size_t line = 0;
        while (line < lineEnds.size() && lineEnds[line] + Gap > span.left)
            ++line;
        // A new line is opened only when every existing line clashes. The assignment just below
        // then stores the same end again.
        if (line == lineEnds.size())
            lineEnds.push_back(span.right);
        lineEnds[line] = span.right;
        lines.push_back(int(line));
    }
    count = std::max(1, int(lineEnds.size()));
    return lines;
}

PanelLayout panelLayout(const PanelRows& panel, const PlaceDigits& d, const std::vector<PanelColumn>& columns)
{
    // Uses the same offsets at which drawPanel prints each text. Any change to drawPanel's
    // placement must be made here too, or the computed overlaps will not match the drawing.
    const int L = int(d.integer.size());
    const int baseWidth = textWidth(QString::number(panel.base));
    PanelLayout layout;
    // Offsets from a column's x, as the drawing places its texts.
    std::vector<double> distance; // from the first column, at scale 1
    std::vector<int> reach; // right end of a column's texts, from its x
    // Columns run from the most significant integer digit (c = 0) to the last fraction digit. A
    // fraction column's distance adds one fractionStep past the point per digit. For binary with L
    // = 3, the first fraction column stands at 35 × 3 + 50 = 155.
    for (int c = 0; c < int(columns.size()); ++c) {
        const PanelColumn& col = columns[size_t(c)];
        const bool integer = c < L;
        const int base = integer ? 10 : 0;
        const int exponentX = integer ? base + baseWidth + 2 : panel.fractionExponentDx;
        distance.push_back(integer ? panel.integerStep * c : panel.integerStep * L + panel.fractionStep * (c - L + 1));
        reach.push_back(std::max({ (integer ? 15 : 0) + textWidth(col.number), exponentX + textWidth(col.exponent),
            base + textWidth(col.place), (integer ? -8 : -20) + textWidth(col.weighted) }));
    }
    // Finds the largest factor, at most 1, that keeps each column's right reach inside the room.
    // With a room of 250, a column at distance 245 reaching 40 needs (250 − 30 − 40) ÷ 245 ≈ 0.73.
    // The column at distance 0 is skipped, and a negative factor is clamped to 0.
    const double room = PictureTextRoom();
    for (size_t c = 0; c < distance.size(); ++c)
        if (distance[c] > 0)
            layout.scale = std::min(layout.scale, (room - PanelLeft - reach[c]) / distance[c]);
    layout.scale = std::max(layout.scale, 0.0);
    // The "(.)" stands one unit right of the point's x, as drawPanel prints it. It joins the
    // number, place and weighted rows after the last integer column. From there on, those rows'
    // indices are one ahead of the column index. The exponent row has no point slot.
    const double point = PanelLeft + layout.scale * panel.integerStep * L + 1;
    const Span pointSpan { point, point + textWidth(QStringLiteral("(.)")) };
    std::vector<Span> numbers, exponents, places, weighted;
    for (int c = 0; c < int(columns.size()); ++c) {
        const PanelColumn& col = columns[size_t(c)];
        const bool integer = c < L;
        const double x = PanelLeft + layout.scale * distance[size_t(c)];
        const double number = integer ? x + 15 : x;
        numbers.push_back({ number, number + textWidth(col.number) });
        const double base = integer ? x + 10 : x;
        const double exponentX = integer ? base + baseWidth + 2 : x + panel.fractionExponentDx;
        exponents.push_back({ base, exponentX + textWidth(col.exponent) });
        places.push_back({ base, base + textWidth(col.place) });
        const double w = integer ? x - 8 : x - 20;
        weighted.push_back({ w, w + textWidth(col.weighted) });
        if (c == L - 1 && d.hasPoint) {
            numbers.push_back(pointSpan);
            places.push_back(pointSpan);
            weighted.push_back(pointSpan);
        }
    }
    int numberLines = 1, exponentLines = 1, placeLines = 1, weightedLines = 1;
    layout.numberLine = staggeredLines(numbers, numberLines);
    layout.exponentLine = staggeredLines(exponents, exponentLines);
    layout.placeLine = staggeredLines(places, placeLines);
    layout.weightedLine = staggeredLines(weighted, weightedLines);
    // Each shift adds 12 units for every extra line in each row above it, so a row moves down by
    // all the lines added higher up.
    layout.exponentShift = PanelLineHeight * (numberLines - 1);
    layout.placeShift = layout.exponentShift + PanelLineHeight * (exponentLines - 1);
    layout.rowShift = layout.placeShift + PanelLineHeight * (placeLines - 1);
    // Hexadecimal steps its weighted values 10 units per column. The lowest step is the larger of
    // L − 1 and F − 1, since columns.size() − L − 1 equals F − 1. The result lines move down just
    // enough to stay 20 units below that. For example, hexadecimal with L = 6 and F = 3 gives 160
    // + 50 = 210 against a first result at 220, so they move 10 units further.
    const int lowest = panel.stepped ? 160 + 10 * std::max(L - 1, int(columns.size()) - L - 1)
                                     : 160 + PanelLineHeight * (weightedLines - 1);
    const int firstResult = std::min({ panel.integerY, panel.fractionY, panel.decimalY });
    layout.resultShift = layout.rowShift + std::max(0, lowest + 20 - firstResult);
    return layout;
}

void drawPanel(
    BinaryNumbers& window, const PanelRows& panel, const PlaceDigits& d, double integerSum, double fractionSum)
{
    using namespace binarytext;
    const QString name = QString::fromLatin1(panel.name);
    const QString baseText = QString::number(panel.base);
    const int L = int(d.integer.size());
    const int F = d.hasPoint ? int(d.fraction.size()) : 0;
    std::vector<PanelColumn> columns;
    // Builds the columns in the order panelLayout indexes them: the most significant integer digit
    // first, the last fraction digit last.
    for (int k = L - 1; k >= 0; --k)
        columns.push_back(integerColumn(panel, d, k));
    for (int j = 1; j <= F; ++j)
        columns.push_back(fractionColumn(panel, d, j));
    useValueVersion(window);
    PanelLayout layout;
    // A layout that is not assigned keeps its defaults: scale 1, no shifts, and empty line lists,
    // for which lineY returns the row's own y.
    vb::skip([&] { layout = panelLayout(panel, d, columns); });
    // The caller has already set the height to calcHeight; only growth changes it here.
    if (layout.resultShift > 0) {
        window.setCalcboxHeight(panel.calcHeight + layout.resultShift);
        vb::skip(SizeCalcbox);
    }
    const int rows = layout.rowShift;
    const int results = layout.resultShift;
    // xOf rounds the scaled distance. lineY adds 12 units for each line given to an item.
    // weightedY uses the 10-unit steps instead of the stagger for hexadecimal.
    const auto xOf = [&](double distance) { return int(std::lround(PanelLeft + layout.scale * distance)); };
    const auto lineY = [](const std::vector<int>& lines, int item, int y) {
        return item < int(lines.size()) ? y + PanelLineHeight * lines[size_t(item)] : y;
    };
    const auto weightedY = [&](int item, int step) {
        return panel.stepped ? 160 + rows + 10 * step : lineY(layout.weightedLine, item, 160 + rows);
    };
    const int placeY = 80 + layout.placeShift;
    const int exponentRowY = 60 + layout.exponentShift;
    at(5, 20, QStringLiteral("n = "), 9, 8, false);
    at(20, 40 + layout.exponentShift, name + QStringLiteral(" position Weighting = ") + baseText, 9, 8, false);
    at(after(2), 37 + layout.exponentShift, QStringLiteral("n"), 9, 8, false);
    at(20, 100 + rows, name + QStringLiteral(" input"), 9, 8, false);
    at(20, 140 + rows, QStringLiteral("Weighted ") + name + QStringLiteral(" Nos."), 9, 8, false);
    // k counts places from the units, and c = L − 1 − k is the column index. The stepped weighted
    // values therefore go down with k: the units at 160 + rows, the leading digit lowest.
    for (int k = 0; k < L; ++k) {
        const int c = L - 1 - k;
        const PanelColumn& col = columns[size_t(c)];
        const int x = xOf(panel.integerStep * c);
        const int exponentY = lineY(layout.exponentLine, c, exponentRowY);
        at(x + 15, lineY(layout.numberLine, c, 20), col.number, 9, 8, false);
        at(x + 10, exponentY, baseText, 9, 8, false);
        at(after(2), exponentY - 3, col.exponent, 9, 8, false);
        at(x + 10, lineY(layout.placeLine, c, placeY), col.place, 9, 8, false);
        at(x + 10, 120 + rows, col.digit, 9, 8, false);
        at(x - 8, weightedY(c, k), col.weighted, 9, 8, false);
    }
    at(10, panel.integerY + results, QStringLiteral("Integer part = ") + signedText(integerSum), 9, 8, false);
    // Without a point there are no fraction rows, only the integer sum and the decimal.
    if (!d.hasPoint) {
        at(10, panel.decimalY + results, QStringLiteral("Decimal = ") + signedText(integerSum), 9, 8, false);
        return;
    }
    // In the number, place and weighted rows, the point uses index L, the slot panelLayout gave
    // it.
    const int P = xOf(panel.integerStep * L);
    at(P + 1, lineY(layout.numberLine, L, 20), QStringLiteral("(.)"), 9, 8, false);
    at(P + 1, lineY(layout.placeLine, L, placeY), QStringLiteral("(.)"), 9, 8, false);
    at(P + 1, 120 + rows, QStringLiteral("(.)"), 9, 8, false);
    at(P + 1, weightedY(L, 0), QStringLiteral("(.)"), 9, 8, false);
    for (int j = 1; j <= F; ++j) {
        const int c = L - 1 + j;
        const PanelColumn& col = columns[size_t(c)];
        const int x = xOf(panel.integerStep * L + panel.fractionStep * j);
        const int exponentY = lineY(layout.exponentLine, c, exponentRowY);
        // In these rows, c + 1 skips the point's slot. The exponent row has no such slot, so it
        // uses c.
        at(x, lineY(layout.numberLine, c + 1, 20), col.number, 9, 8, false);
        at(x, exponentY, baseText, 9, 8, false);
        at(x + panel.fractionExponentDx, exponentY - 3, col.exponent, 9, 8, false);
        at(x, lineY(layout.placeLine, c + 1, placeY), col.place, 9, 8, false);
        at(x, 120 + rows, col.digit, 9, 8, false);
        at(x - 20, weightedY(c + 1, j - 1), col.weighted, 9, 8, false);
    }
    // A zero fraction sum prints nothing after "0" or after the integer sum.
    const QString fractionText = fractionSum == 0 ? QString() : signedText(fractionSum);
    at(10, panel.fractionY + results, QStringLiteral("Fractional part = 0") + fractionText.trimmed(), 9, 8, false);
    at(10, panel.decimalY + results, QStringLiteral("Decimal = ") + signedText(integerSum) + fractionText, 9, 8, false);
}

// The decimal equivalent, its whole part then its fraction, at (200, 280)
// under the digit rows. Where a long fraction's rows or their sum reach it, it
// goes just below them where it stays in the picture there, else just right
// of them.
void printDecimalEquivalent(const QString& whole, const QString& fraction)
{
    using namespace binarytext;
    const QString heading = QStringLiteral("Decimal Equivalent = ") + whole;
    const QString line = heading.trimmed() + fraction.trimmed();
    constexpr int Gap = 5; // units kept clear of the rows
    QPoint place(200, 280);
    // Looks downward from (200, 280) for a place kept 5 units clear of drawn text, then rightward.
    // If neither direction finds one, the line stays at (200, 280). The heading and the fraction
    // are measured as one line, although they print in two colours.
    if (const std::optional<QPoint> below = FirstClearPlace(200, 280, QPoint(0, 1), line, 10, true, Gap))
        place = *below;
    else if (const std::optional<QPoint> beside = FirstClearPlace(200, 280, QPoint(1, 0), line, 10, true, Gap))
        place = *beside;
    at(place.x(), place.y(), heading, 4, 10, true);
    if (!fraction.isEmpty())
        at(after(), place.y(), fraction, 1, 10, true);
}

// Sums base to the power −j times each kept fraction digit's value. Hexadecimal ".8" gives 8 ÷ 16
// = 0.5.
double panelFractionSum(const PlaceDigits& d, int base)
{
    double sum = 0;
    for (int j = 1; j <= int(d.fraction.size()); ++j)
        sum += std::pow(double(base), -j) * digitValue(d.fraction.at(j - 1), base == 16);
    return sum;
}

} // namespace

void DrawBinaryToDecimal(BinaryNumbers& window)
{
    using namespace binarytext;
    window.setCalcboxHeight(BinaryPanel.calcHeight);
    QString s;
    // RightDigits14 fills s from the entered value. d keeps all of its fraction digits.
    RightDigits14(PlainDigitsText(window.MixedBinaryValue), s);
    const PlaceDigits d = placeDigits(s, 0);
    const int L = int(d.integer.size());
    at(250, 50, QStringLiteral("Binary Number = ") + s, 6, 10, true);
    float integerSum = 0;
    // Row r holds the digit r − 1 places from the units, at y 12r + 30, with the units first.
    // "101.1" puts 1, 0, 1 at y 42, 54, 66 with weights 1, 0, 4, and "Added = 5" goes at 12 × 3 +
    // 45 = 81.
    for (int r = 1; r <= L; ++r) {
        const QChar digit = d.integer.at(L - r);
        const float weighted = std::pow(2.0f, float(r - 1)) * float(digitValue(digit, false));
        at(50, 12 * r + 30, QString(digit), 9, 8, true);
        at(100, 12 * r + 30, signedText(weighted), 4, 8, true);
        integerSum += weighted;
    }
    at(100, 12 * L + 45, QStringLiteral("Added = ") + signedText(integerSum), 4, 8, true);
    QString fractionText;
    // The point goes two rows below the last digit, and the fraction digits start one row further
    // down. For L = 3, the "(.)" is at 90, the first fraction digit at 114 with weight 0.5, and
    // its sum at 12 × (3 + 3 + 1) + 45 = 129.
    if (d.hasPoint) {
        at(50, 12 * (L + 2) + 30, QStringLiteral("(.)"), 12, 8, true);
        const int F = int(d.fraction.size());
        float fractionSum = 0;
        for (int j = 1; j <= F; ++j) {
            const QChar digit = d.fraction.at(j - 1);
            const float weighted = std::pow(2.0f, float(-j)) * float(pictureFractionDigit(digit, 2));
            at(50, 12 * (L + 3 + j) + 30, QString(digit), 5, 8, true);
            at(100, 12 * (L + 3 + j) + 30, signedText(weighted), 1, 8, true);
            fractionSum += weighted;
        }
        at(100, 12 * (L + 3 + F) + 45, QStringLiteral("Added = ") + signedText(fractionSum), 1, 8, true);
        if (fractionSum != 0)
            fractionText = signedText(fractionSum);
    }
    printDecimalEquivalent(signedText(integerSum), fractionText);
    // The panel receives the picture's integer sum. Its fraction sum is worked out again with
    // digitValue.
    drawPanel(window, BinaryPanel, d, integerSum, panelFractionSum(d, 2));
}

void DrawOctalToDecimal(BinaryNumbers& window)
{
    using namespace binarytext;
    window.setCalcboxHeight(OctalPanel.calcHeight);
    const QString s = SignedDigitsText(window.OctalValue).trimmed();
    const PlaceDigits d = placeDigits(s, 0);
    const int L = int(d.integer.size());
    at(250, 50, QStringLiteral("Octal Number = ") + s, 6, 10, true);
    float integerSum = 0;
    // The units are at y 94, and each higher place is 12 units up, so k = 7 reaches y 10. The
    // weighted values are right-aligned at x 120.
    for (int k = 0; k < L; ++k) {
        const QChar digit = d.integer.at(L - 1 - k);
        const float weighted = std::pow(8.0f, float(k)) * float(digitValue(digit, false));
        at(50, 12 * (7 - k) + 10, QString(digit), 9, 8, true);
        right(120, 12 * (7 - k) + 10, signedText(weighted), 4, 8, true);
        integerSum += weighted;
    }
    at(140, 107, QStringLiteral("Added = ") + signedText(integerSum), 4, 8, true);
    QString fractionText;
    // Fraction rows start at 114 − L + 12j, one unit higher for each integer digit: L = 3 and j =
    // 1 give 123. The fraction sum goes at 128 − L + 12F.
    if (d.hasPoint) {
        at(50, 107, QStringLiteral("(.)"), 12, 8, true);
        const int F = int(d.fraction.size());
        double fractionSum = 0;
        for (int j = 1; j <= F; ++j) {
            const QChar digit = d.fraction.at(j - 1);
            const double weighted = std::pow(8.0, -j) * pictureFractionDigit(digit, 8);
            at(50, 114 - L + 12 * j, QString(digit), 5, 8, true);
            at(100, 114 - L + 12 * j, signedText(weighted), 1, 8, true);
            fractionSum += weighted;
        }
        at(140, 128 - L + 12 * F, QStringLiteral("Added = ") + signedText(fractionSum), 1, 8, true);
        if (fractionSum != 0)
            fractionText = signedText(fractionSum);
    }
    printDecimalEquivalent(signedText(integerSum), fractionText);
    drawPanel(window, OctalPanel, d, integerSum, panelFractionSum(d, 8));
}

void DrawHexadecimalToDecimal(BinaryNumbers& window)
{
    using namespace binarytext;
    window.setCalcboxHeight(HexPanel.calcHeight);
    // Cutting HexValue to 15 characters changes the window's stored value, not only what is drawn.
    // placeDigits then keeps at most 3 fraction digits.
    if (window.HexValue.size() > 15)
        window.HexValue = window.HexValue.left(15);
    const PlaceDigits d = placeDigits(window.HexValue, 3);
    const int L = int(d.integer.size());
    at(100, 295, QStringLiteral("Note. Very large or very small numbers will be truncated."), 0, 8, false);
    at(480, 120, QStringLiteral("Dec."), 9, 8, false);
    at(520, 120, QStringLiteral("Hex."), 12, 8, false);
    // A reference table of 0 to 15 beside their hexadecimal digits, at y 140 to 290.
    for (int i = 0; i < 16; ++i) {
        right(495, 10 * i + 140, signedText(float(i)), 9, 8, false);
        right(535, 10 * i + 140, DigitTable[size_t(i)].left(1), 12, 8, false);
    }
    at(250, 30, QStringLiteral("Hexadecimal Number = "), 6, 10, true);
    at(after(10), 30, d.integer, 9, 10, true);
    at(after(), 30, QStringLiteral(".") + d.fraction, 2, 10, true);
    float integerSum = 0;
    QStringList weightedTexts;
    double digitsEnd = 50;
    double widestWeighted = 0;
    // First pass: computes the weighted values, with the leading digit weighted 16 to the power L
    // − 1, along with their texts and the widths needed to place the column. The second pass
    // prints them.
    for (int i = 1; i <= L; ++i) {
        const QChar digit = d.integer.at(i - 1);
        const float weighted = std::pow(16.0f, float(L - i)) * float(digitValue(digit, true));
        weightedTexts << signedText(weighted);
        digitsEnd = std::max(digitsEnd, 50 + PrintedLineWidth(QString(digit), 8, true));
        widestWeighted = std::max(widestWeighted, PrintedLineWidth(weightedTexts.last(), 8, true));
        integerSum += weighted;
    }
    // The weighted values end at x 160; where long ones would reach the
    // digits, the column moves right just so it stands clear of them.
    constexpr double WeightedClear = 6;
    // Digits ending at x 57 and a widest value of 120 units give ceil(57 + 6 + 120) = 183, so the
    // column's right edge moves from 160 to 183.
    const int weightedRight = std::max(160, int(std::ceil(digitsEnd + WeightedClear + widestWeighted)));
    for (int i = 1; i <= L; ++i) {
        at(50, 12 * i + 40, QString(d.integer.at(i - 1)), 9, 8, true);
        right(weightedRight, 12 * i + 40, weightedTexts[i - 1], 4, 8, true);
    }
    at(210, 12 * L + 50, QStringLiteral("Added = ") + signedText(integerSum), 4, 8, true);
    // Below the digit rows where a long number carries them past its line.
    const int equivalentY = std::max(200, 12 * L + 74);
    // L = 10 gives 194, so the line stays at 200; L = 12 gives 218.
    at(100, equivalentY, QStringLiteral("Decimal Equivalent = "), 8, 10, true);
    at(after(10), equivalentY, signedText(integerSum), 4, 10, true);
    // X is where the integer sum ended, so a non-zero fraction sum carries on along the same line.
    const int X = after();
    if (d.hasPoint) {
        // The "(.)" sits at 12L + 55, between the last digit at 12L + 40 and the first fraction
        // digit at 12(L + 2) + 50.
        at(50, 12 * L + 55, QStringLiteral("(.)"), 12, 8, false);
        const int F = int(d.fraction.size());
        double fractionSum = 0;
        for (int j = 1; j <= F; ++j) {
            const QChar digit = d.fraction.at(j - 1);
            const double weighted = std::pow(16.0, -j) * pictureFractionDigit(digit, 16);
            at(50, 12 * (L + 1 + j) + 50, QString(digit), 2, 8, true);
            at(115, 12 * (L + 1 + j) + 50, signedText(weighted), 1, 8, true);
            fractionSum += weighted;
        }
        at(210, 12 * (L + 1 + F) + 60, QStringLiteral("Added = ") + signedText(fractionSum), 1, 8, true);
        if (fractionSum != 0)
            at(X, equivalentY, signedText(fractionSum), 1, 10, true);
    }
    drawPanel(window, HexPanel, d, integerSum, panelFractionSum(d, 16));
}
