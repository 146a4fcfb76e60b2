#include "topics/programming/BaseToDecimalDrawings.h"

#include "common/BaseTexts.h"
#include "common/FigurePieces.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "topics/programming/BinaryDrawingText.h"
#include "topics/programming/BinaryNumbers.h"
#include "topics/programming/NumberBaseArithmetic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The digits of the number, split at its point.
struct PlaceDigits {
    QString integer;
    QString fraction;
    bool hasPoint = false;
};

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
    int fractionExponentDx;
    int placeChars; // characters of the place value kept
    int calcHeight;
    int integerY, fractionY, decimalY; // result lines
    bool stepped; // weighted values a row lower each column
};

const PanelRows BinaryPanel { 2, "Binary", 35, 50, 10, 6, 247, 200, 180, 220, false };
const PanelRows OctalPanel { 8, "Octal", 50, 55, 10, 5, 247, 200, 180, 220, false };
const PanelRows HexPanel { 16, "Hexadecimal", 50, 55, 17, 5, 300, 240, 220, 260, true };

// The texts of one column of the panel: its position number, the base's
// raised exponent, place value, digit and weighted value.
struct PanelColumn {
    QString number, exponent, place, digit, weighted;
};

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
// would pass the panel's right edge; the line of each weighted value (a
// value wider than its step goes a line lower); and how far the result lines
// and the panel's foot move down below the weighted values.
struct PanelLayout {
    double scale = 1;
    std::vector<int> weightedY; // integer columns from the left, "(.)", fraction columns
    int resultShift = 0;
};

constexpr int PanelLeft = 30; // x of the first column
constexpr int PanelLineHeight = 12;

// The width of a panel text (size 8) with the blank a text begins with.
int textWidth(const QString& text)
{
    return printedTextWidth(text, 8, false) + (text.startsWith(QLatin1Char(' ')) ? 4 : 0);
}

PanelLayout panelLayout(const PanelRows& panel, const PlaceDigits& d, const std::vector<PanelColumn>& columns)
{
    // Offsets from a column's x, as the drawing places its texts.
    const int L = int(d.integer.size());
    PanelLayout layout;
    std::vector<double> distance; // from the first column, at scale 1
    std::vector<int> reach; // right end of a column's texts, from its x
    std::vector<int> weightedLeft;
    for (int c = 0; c < int(columns.size()); ++c) {
        const PanelColumn& col = columns[size_t(c)];
        const bool integer = c < L;
        const double at = integer ? panel.integerStep * c : panel.integerStep * L + panel.fractionStep * (c - L + 1);
        const int base = integer ? 10 : 0;
        const int exponentX = integer ? base + textWidth(QString::number(panel.base)) + 2 : panel.fractionExponentDx;
        const int weightedX = integer ? -8 : -20;
        distance.push_back(at);
        weightedLeft.push_back(weightedX);
        reach.push_back(std::max({ (integer ? 15 : 0) + textWidth(col.number), exponentX + textWidth(col.exponent),
            base + textWidth(col.place), weightedX + textWidth(col.weighted) }));
    }
    const vb::PictureBox& picture = figurePicture();
    const double room = picture.width() / picture.pixelsPerUnitX() - 2;
    for (size_t c = 0; c < distance.size(); ++c)
        if (distance[c] > 0)
            layout.scale = std::min(layout.scale, (room - PanelLeft - reach[c]) / distance[c]);
    layout.scale = std::max(layout.scale, 0.0);
    // The weighted values, "(.)" among them, left to right: each on the
    // first line where it clears the one before it.
    struct Item {
        double left, right;
    };
    std::vector<Item> items;
    for (size_t c = 0; c < columns.size(); ++c) {
        const double x = PanelLeft + layout.scale * distance[c] + weightedLeft[c];
        items.push_back({ x, x + textWidth(columns[c].weighted) });
        if (int(c) == L - 1 && d.hasPoint) {
            const double point = PanelLeft + layout.scale * panel.integerStep * L + 1;
            items.push_back({ point, point + textWidth(QStringLiteral("(.)")) });
        }
    }
    std::vector<double> lineEnds;
    int lowest = 160;
    for (const Item& item : items) {
        size_t line = 0;
        while (line < lineEnds.size() && lineEnds[line] + 4 > item.left)
            ++line;
        if (line == lineEnds.size())
            lineEnds.push_back(item.right);
        lineEnds[line] = item.right;
        layout.weightedY.push_back(160 + PanelLineHeight * int(line));
    }
    if (panel.stepped)
        lowest = 160 + 10 * std::max(L - 1, int(columns.size()) - L - 1);
    else if (!lineEnds.empty())
        lowest = 160 + PanelLineHeight * int(lineEnds.size() - 1);
    const int firstResult = std::min({ panel.integerY, panel.fractionY, panel.decimalY });
    layout.resultShift = std::max(0, lowest + 20 - firstResult);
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
    for (int k = L - 1; k >= 0; --k)
        columns.push_back(integerColumn(panel, d, k));
    for (int j = 1; j <= F; ++j)
        columns.push_back(fractionColumn(panel, d, j));
    useValueVersion(window);
    PanelLayout layout;
    vb::skip([&] { layout = panelLayout(panel, d, columns); });
    if (layout.resultShift > 0) {
        window.setCalcboxHeight(panel.calcHeight + layout.resultShift);
        vb::skip(SizeCalcbox);
    }
    const int shift = layout.resultShift;
    const auto xOf = [&](double distance) { return int(std::lround(PanelLeft + layout.scale * distance)); };
    const auto weightedY = [&](int item, int step) {
        return panel.stepped ? 160 + 10 * step : layout.weightedY.empty() ? 160 : layout.weightedY[size_t(item)];
    };
    at(5, 20, QStringLiteral("n = "), 9, 8, false);
    at(20, 40, name + QStringLiteral(" position Weighting = ") + baseText, 9, 8, false);
    at(after(2), 37, QStringLiteral("n"), 9, 8, false);
    at(20, 100, name + QStringLiteral(" input"), 9, 8, false);
    at(20, 140, QStringLiteral("Weighted ") + name + QStringLiteral(" Nos."), 9, 8, false);
    for (int k = 0; k < L; ++k) {
        const int c = L - 1 - k;
        const PanelColumn& col = columns[size_t(c)];
        const int x = xOf(panel.integerStep * c);
        at(x + 15, 20, col.number, 9, 8, false);
        at(x + 10, 60, baseText, 9, 8, false);
        at(after(2), 57, col.exponent, 9, 8, false);
        at(x + 10, 80, col.place, 9, 8, false);
        at(x + 10, 120, col.digit, 9, 8, false);
        at(x - 8, weightedY(c, k), col.weighted, 9, 8, false);
    }
    at(10, panel.integerY + shift, QStringLiteral("Integer part = ") + signedText(integerSum), 9, 8, false);
    if (!d.hasPoint) {
        at(10, panel.decimalY + shift, QStringLiteral("Decimal = ") + signedText(integerSum), 9, 8, false);
        return;
    }
    const int P = xOf(panel.integerStep * L);
    for (int y : { 20, 80, 120 })
        at(P + 1, y, QStringLiteral("(.)"), 9, 8, false);
    at(P + 1, weightedY(L, 0), QStringLiteral("(.)"), 9, 8, false);
    for (int j = 1; j <= F; ++j) {
        const int c = L - 1 + j;
        const PanelColumn& col = columns[size_t(c)];
        const int x = xOf(panel.integerStep * L + panel.fractionStep * j);
        at(x, 20, col.number, 9, 8, false);
        at(x, 60, baseText, 9, 8, false);
        at(x + panel.fractionExponentDx, 57, col.exponent, 9, 8, false);
        at(x, 80, col.place, 9, 8, false);
        at(x, 120, col.digit, 9, 8, false);
        at(x - 20, weightedY(c + 1, j - 1), col.weighted, 9, 8, false);
    }
    const QString fractionText = fractionSum == 0 ? QString() : signedText(fractionSum);
    at(10, panel.fractionY + shift, QStringLiteral("Fractional part = 0") + fractionText.trimmed(), 9, 8, false);
    at(10, panel.decimalY + shift, QStringLiteral("Decimal = ") + signedText(integerSum) + fractionText, 9, 8, false);
}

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
    RightDigits14(PlainDigitsText(window.MixedBinaryValue), s);
    const PlaceDigits d = placeDigits(s, 0);
    const int L = int(d.integer.size());
    at(250, 50, QStringLiteral("Binary Number = ") + s, 6, 10, true);
    float integerSum = 0;
    for (int r = 1; r <= L; ++r) {
        const QChar digit = d.integer.at(L - r);
        const float weighted = std::pow(2.0f, float(r - 1)) * float(digitValue(digit, false));
        at(50, 12 * r + 30, QString(digit), 9, 8, true);
        at(100, 12 * r + 30, signedText(weighted), 4, 8, true);
        integerSum += weighted;
    }
    at(100, 12 * L + 45, QStringLiteral("Added = ") + signedText(integerSum), 4, 8, true);
    at(200, 280, QStringLiteral("Decimal Equivalent = ") + signedText(integerSum), 4, 10, true);
    const int X = after();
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
            at(X, 280, signedText(fractionSum), 1, 10, true);
    }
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
    for (int k = 0; k < L; ++k) {
        const QChar digit = d.integer.at(L - 1 - k);
        const float weighted = std::pow(8.0f, float(k)) * float(digitValue(digit, false));
        at(50, 12 * (7 - k) + 10, QString(digit), 9, 8, true);
        right(120, 12 * (7 - k) + 10, signedText(weighted), 4, 8, true);
        integerSum += weighted;
    }
    at(140, 107, QStringLiteral("Added = ") + signedText(integerSum), 4, 8, true);
    at(200, 280, QStringLiteral("Decimal Equivalent = ") + signedText(integerSum), 4, 10, true);
    const int X = after();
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
            at(X, 280, signedText(fractionSum), 1, 10, true);
    }
    drawPanel(window, OctalPanel, d, integerSum, panelFractionSum(d, 8));
}

void DrawHexadecimalToDecimal(BinaryNumbers& window)
{
    using namespace binarytext;
    window.setCalcboxHeight(HexPanel.calcHeight);
    if (window.HexValue.size() > 15)
        window.HexValue = window.HexValue.left(15);
    const PlaceDigits d = placeDigits(window.HexValue, 3);
    const int L = int(d.integer.size());
    at(100, 295, QStringLiteral("Note. Very large or very small numbers will be truncated."), 0, 8, false);
    at(480, 120, QStringLiteral("Dec."), 9, 8, false);
    at(520, 120, QStringLiteral("Hex."), 12, 8, false);
    for (int i = 0; i < 16; ++i) {
        right(495, 10 * i + 140, signedText(float(i)), 9, 8, false);
        right(535, 10 * i + 140, DigitTable[size_t(i)].left(1), 12, 8, false);
    }
    at(250, 30, QStringLiteral("Hexadecimal Number = "), 6, 10, true);
    at(after(10), 30, d.integer, 9, 10, true);
    at(after(), 30, QStringLiteral(".") + d.fraction, 2, 10, true);
    float integerSum = 0;
    for (int i = 1; i <= L; ++i) {
        const QChar digit = d.integer.at(i - 1);
        const float weighted = std::pow(16.0f, float(L - i)) * float(digitValue(digit, true));
        at(50, 12 * i + 40, QString(digit), 9, 8, true);
        right(160, 12 * i + 40, signedText(weighted), 4, 8, true);
        integerSum += weighted;
    }
    at(210, 12 * L + 50, QStringLiteral("Added = ") + signedText(integerSum), 4, 8, true);
    at(100, 200, QStringLiteral("Decimal Equivalent = "), 8, 10, true);
    at(after(10), 200, signedText(integerSum), 4, 10, true);
    const int X = after();
    if (d.hasPoint) {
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
            at(X, 200, signedText(fractionSum), 1, 10, true);
    }
    drawPanel(window, HexPanel, d, integerSum, panelFractionSum(d, 16));
}
