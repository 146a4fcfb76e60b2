/*
 * Turns Graphing inputs into plain data for the drawings. tableOf lays out a chart table for x
 * from -range to range and fills one column per rule under vb::skip. The five table functions only
 * choose the colours, the title and the rules. The other functions are stateless float arithmetic:
 * the quadratic tables' x values, where y = -x meets y = mx + c, the mapping between a journey's
 * time and miles and picture units, and the ruler's angle, sign and chord angle.
 */
#include "topics/graphs/GraphingArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <cmath>
#include <functional>

namespace {

// The table frame: labels in column 1, each series filled by its own rule.
ChartTable tableOf(
    int16_t range, std::vector<int16_t> colours, QString title, std::vector<std::function<QVariant(int16_t)>> series)
{
    // Range 10 gives rows = 20. The loop runs up to rows inclusive, so 21 table rows hold x = -10
    // to 10.
    ChartTable table;
    table.rows = vb::CInt(2.0 * range);
    table.columns = int16_t(series.size() + 1);
    // Entries 0 to C; those past the series stay 0.
    table.colours = std::move(colours);
    table.colours.resize(size_t(table.columns) + 1);
    table.xTitle = std::move(title);
    for (int i = 0; i <= table.rows; ++i) {
        const int16_t x = int16_t(i - range);
        std::vector<QVariant> row(size_t(table.columns) + 1);
        row[1] = QString::number(x);
        for (size_t s = 0; s < series.size(); ++s)
            vb::skip([&] { row[s + 2] = series[s](x); });
        table.data.push_back(std::move(row));
    }
    return table;
}

QVariant single(double value)
{
    return QVariant(toSingle(value));
}

// Double cells beyond the Double range cannot be formed either.
QVariant doubleCell(double value)
{
    // Infinity or NaN raises Overflow, which the skip in tableOf turns into an empty cell.
    if (!std::isfinite(value))
        throw vb::VbError(vb::Overflow);
    return QVariant(value);
}

QString negativeTitle(bool negative, const char* ifNegative, const char* otherwise)
{
    return QString::fromUtf8(negative ? ifNegative : otherwise);
}

} // namespace

ChartTable diagonalsTable(int16_t range, float n)
{
    return tableOf(range, { 0, 12, 9 }, QStringLiteral("Equation 3.    y = x  and  y = Nx"),
        { [](int16_t x) { return QVariant(x); }, [n](int16_t x) { return single(float(n * float(x))); } });
}

ChartTable straightLineTable(int16_t range, float m, float c)
{
    return tableOf(range, { 0, 6 }, negativeTitle(m < 0, "Equation 4.   y = -mx + c", "Equation 4.   y = mx + c"),
        { [m, c](int16_t x) { return single(double(m) * x + c); } });
}

ChartTable quadraticTable(int16_t range, float a)
{
    return tableOf(range, { 0, 4 }, negativeTitle(a < 0, "Equation 5.    y = -ax²", "Equation 5.    y = ax²"),
        { [a](int16_t x) { return doubleCell(double(a) * x * x); } });
}

ChartTable fullQuadraticTable(int16_t range, float a, float b, float c)
{
    return tableOf(range, { 0, 9 },
        negativeTitle(a < 0, "Equation 6.    y = -ax² + bx + c", "Equation 6.    y = ax² + bx + c"),
        { [a, b, c](int16_t x) { return doubleCell(double(a) * x * x + double(b) * x + c); } });
}

ChartTable simultaneousTable(int16_t range, float m, float c)
{
    return tableOf(range, { 0, 12, 9 },
        negativeTitle(m < 0, "Equation 7.    y = -x   :   y = -mx + c", "Equation 7.    y = -x   :   y = mx + c"),
        { [m, c](int16_t x) { return single(double(m) * x + c); }, [](int16_t x) { return QVariant(int16_t(-x)); } });
}

std::vector<float> quadraticXValues(int16_t range)
{
    // Range 30 gives step 3 and the values 3, 6, ..., 39, while range 20 gives 1 to 13.
    const float step = range >= 21 ? float(range) / 10.0f : 1.0f;
    std::vector<float> values;
    float x = 0;
    for (int k = 0; k < 13; ++k) {
        x += step;
        values.push_back(x);
    }
    return values;
}

Crossing linesCrossing(float m, float c)
{
    float q = 0;
    // Solving -x = mx + c gives x = -c/(m + 1) and y = c/(m + 1). For example, m = 1 and c = 4
    // give q = 2, so the point is (-2.00, 2.00). For m = -1 the division fails and q stays at 0.
    vb::skip([&] { q = toSingle(divide(c, double(m + 1.0f))); });
    // A zero quotient is written without a sign.
    const float x = q == 0 ? 0.0f : -q;
    const float y = q == 0 ? 0.0f : q;
    return { vb::Format(x, QStringLiteral("0.00")), vb::Format(y, QStringLiteral("0.00")) };
}

QPointF journeyPoint(float time, float miles)
{
    // A square is 12 units, 20 on the clock and 10 miles.
    const float u = (time - 900) / 20;
    const float w = miles / 10;
    return QPointF(51 + 12 * u, 308 - 12 * w);
}

JourneyMeasures journeyMeasures(QPointF start, QPointF end)
{
    float dx = std::fabs(float(end.x()) - float(start.x()));
    const float dy = std::fabs(float(end.y()) - float(start.y()));
    JourneyMeasures measures;
    // There are 60 picture units per hour and 12 per 10 miles. From (900, 0) to (1700, 240), dx =
    // 480 and dy = 288 give 8 hours, 240 miles and 30 m.p.h.
    measures.hours = dx / 60;
    measures.miles = dy * 10 / 12;
    // hours is already set, so equal times report 0 hours but a travel time of one minute.
    if (dx == 0)
        dx = 1;
    measures.travelHours = dx / 60;
    measures.speed = (dy / 12 * 10) / (dx / 60);
    return measures;
}

float foldedRulerAngle(float angle)
{
    if (angle > 360)
        return 0;
    if (angle < 0)
        return 360;
    return angle;
}

QString gradientSign(float angle)
{
    // Quarters that fall to the right read "-"; the turning points keep their quarter's sign.
    const bool falls = (angle > 90 && angle < 180) || angle >= 270;
    return falls ? QStringLiteral("-") : QStringLiteral("+");
}

float chordAngle(float x1, float y1, float x2, float y2)
{
    const float run = std::fabs(x1 - x2);
    if (run == 0)
        return 90;
    // Only the magnitude of the slope is used, so the result stays within 0 to 90: (0, 0) to (3,
    // 3) gives 45.
    return float(std::atan(std::fabs(y1 - y2) / run) / 0.01745329238474369);
}
