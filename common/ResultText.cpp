/*
 * Formats a double as result text. Non-finite values go through CStr, and negatives become "(-x)".
 * unsignedResultText keeps two decimals, drops them for whole numbers, and switches to more
 * significant digits below 0.1 and again below 0.0001.
 */
#include "common/ResultText.h"

#include "platform/vbrt.h"

#include <cmath>

namespace {

// The text of a value that is not negative.
QString unsignedResultText(double value)
{
    QString t = vb::Trim(vb::Format(value, QStringLiteral("0.00")));
    if (t.endsWith(QLatin1String(".00")))
        t = vb::generalText(vb::Val(t), 15, true);
    if (vb::Val(t) < 0.1)
        t = vb::generalText(vb::roundHalfEven(value, 3), 7, true);
    if (vb::Val(t) < 0.0001)
        t = vb::generalText(value, 7, false);
    return vb::Trim(t);
}

} // namespace

QString resultTextOfDouble(double value)
{
    if (!std::isfinite(value))
        return vb::CStr(value);
    if (value < 0)
        return QStringLiteral("(-") + unsignedResultText(-value) + QLatin1Char(')');
    return unsignedResultText(value);
}
