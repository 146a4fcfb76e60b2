/*
 * Computes the column working from number texts by reading digits with digitFromRight. Only the
 * addition carries state from one column to the next, and the division passes each remainder into
 * its next step.
 */
#include "topics/number/ColumnWorking.h"

#include <algorithm>

namespace columns {

int digitFromRight(const QString& text, int n)
{
    // i is the text index n places from the right; a negative n or a place left of the text gives
    // 0.
    const int i = int(text.size()) - 1 - n;
    if (n < 0 || i < 0)
        return 0;
    const QChar c = text.at(i);
    return c.isDigit() ? c.digitValue() : 0;
}

int columnCount(const QStringList& texts)
{
    int count = 0;
    for (const QString& t : texts)
        count = std::max(count, int(t.size()));
    return count;
}

QString additionCarryText(const QStringList& texts)
{
    const int columns = columnCount(texts);
    QString carryText = QStringLiteral("0");
    QString previousResult;
    for (int n = 0; n < columns; ++n) {
        const int carryIn = previousResult.isEmpty() ? 0 : digitFromRight(previousResult.left(1), 0);
        int total = carryIn;
        for (const QString& t : texts)
            total += digitFromRight(t, n);
        QString result = QString::number(total);
        // Only a two-figure column total passes a carry: 6+5+0=11 passes "1", while a one-figure
        // total such as 8 becomes "0".
        if (result.size() != 2)
            result = QStringLiteral("0");
        const bool leftmost = n == columns - 1;
        const QString carryOut = leftmost ? QStringLiteral("0") : result.left(1);
        carryText.prepend(carryOut);
        previousResult = result;
    }
    return carryText;
}

std::vector<Borrow> subtractionBorrows(const QString& aText, const QString& bText, const QString& differenceText)
{
    std::vector<Borrow> borrows;
    const int columns = columnCount({ aText, bText });
    for (int n = columns - 1; n >= 0; --n) {
        const int t = digitFromRight(differenceText, n) + digitFromRight(bText, n);
        if (t != digitFromRight(aText, n) && t != 0)
            borrows.push_back({ n, t });
    }
    return borrows;
}

std::vector<MultiplicationRow> longMultiplicationRows(int64_t multiplicand, const QString& multiplierText)
{
    std::vector<MultiplicationRow> rows;
    const int digits = int(multiplierText.size());
    for (int r = 1; r <= digits; ++r) {
        MultiplicationRow row;
        // For multiplicand 12 and multiplier "34", the first row has factor 3 x 10 = 30 and row
        // 360, and the second has factor 4 and row 48.
        row.zeros = digits - r;
        row.factor = digitFromRight(multiplierText, row.zeros);
        // The multiplier is at most a few digits; stop short of 64-bit overflow.
        for (int z = 0; z < row.zeros && z < 15; ++z)
            row.factor *= 10;
        row.row = multiplicand * row.factor;
        rows.push_back(row);
    }
    return rows;
}

std::vector<DivisionStep> longDivisionSteps(int64_t divisor, const QString& dividendText)
{
    std::vector<DivisionStep> steps;
    if (divisor <= 0)
        return steps;
    // At most 18 leading digits are read, a number that still fits in int64_t.
    const int length = std::min(int(dividendText.size()), 18);
    auto digitAt = [&](int i) { return digitFromRight(dividendText, int(dividendText.size()) - 1 - i); };

    int64_t partial = 0;
    int taken = 0;
    // Digits are taken until the partial reaches the divisor. For 7 into "512", 5 is too small, so
    // 51 is taken, giving step {2, 51, 7, 2}; bringing down the 2 then makes 22 and step {1, 22,
    // 3, 1}.
    while (taken < length) {
        partial = partial * 10 + digitAt(taken);
        ++taken;
        if (partial >= divisor)
            break;
    }
    if (partial < divisor)
        return steps;

    DivisionStep step { taken, partial, partial / divisor, partial % divisor };
    steps.push_back(step);
    for (int i = taken; i < length; ++i) {
        const int64_t next = steps.back().remainder * 10 + digitAt(i);
        steps.push_back({ 1, next, next / divisor, next % divisor });
    }
    return steps;
}

} // namespace columns
