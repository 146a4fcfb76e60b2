#include "common/FractionNumbers.h"

#include "common/Arithmetic.h"
#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace fractions {

namespace {

bool isWholeNumber(double v)
{
    return std::isfinite(v) && v == std::floor(v);
}

// A value held as a Single: overflow beyond its range.
float single(double v)
{
    if (std::isfinite(v) && std::fabs(v) > double(FLT_MAX))
        throw vb::VbError(vb::Overflow);
    return float(v);
}

} // namespace

CommonMultiple searchCommonMultiple(double d1, double d2, int maxMultiplier)
{
    // Each multiple of d1 is tested for being j·d2 with j in range, rather
    // than trying every j: at most maxMultiplier steps.
    for (int i = 1; i <= maxMultiplier; ++i) {
        const double a = i * d1;
        const bool match = d2 == 0 ? a == 0 : isWholeNumber(a / d2) && a / d2 >= 1 && a / d2 <= maxMultiplier;
        if (match)
            return { a, a, true };
    }
    return { maxMultiplier * d1, maxMultiplier * d2, false };
}

CommonMultiple lowestCommonMultiple(double d1, double d2)
{
    if (d1 > 0 && d2 > 0 && isWholeNumber(d1) && isWholeNumber(d2) && std::max(d1, d2) <= INT32_MAX)
        return searchCommonMultiple(d1, d2, int(std::max(d1, d2)));
    return searchCommonMultiple(d1, d2, SearchMultiplierCap);
}

Cancelled cancelByCommonDivisor(double numerator, double denominator, int32_t maxDivisor)
{
    const int32_t n = vb::CLng(numerator);
    const int32_t d = vb::CLng(denominator);
    Cancelled out { numerator, denominator, 1 };
    for (int32_t i = 1; i <= maxDivisor; ++i) {
        if (n % i == 0 && d % i == 0)
            out = { numerator / i, denominator / i, i };
    }
    return out;
}

DecimalFraction fractionOfDecimalText(const QString& text)
{
    const QString t = vb::Trim(text);
    DecimalFraction out;
    const int point = int(t.indexOf(QLatin1Char('.')));
    if (point < 0) {
        out.wholeText = t;
        out.whole = vb::Val(t);
        return out;
    }
    out.hasPoint = true;
    out.wholeText = t.left(point);
    out.whole = vb::Val(out.wholeText);
    const QString digits = t.mid(point + 1);
    out.numerator = single(vb::Val(digits));
    out.denominator = single(vb::Val(QStringLiteral("1") + QString(digits.size(), QLatin1Char('0'))));
    return out;
}

MixedNumber splitWholeAndRemainder(double numerator, double denominator)
{
    MixedNumber out;
    const float q = single(divide(numerator, denominator));
    out.quotientText = vb::Trim(FormatResult(q));
    const int point = int(out.quotientText.indexOf(QLatin1Char('.')));
    if (point < 0) {
        out.isWhole = true;
        return out;
    }
    // The whole part is that of the quotient itself: below 0.0001 the text
    // is in exponent form, whose leading digit is no whole part.
    out.whole = vb::Int(double(q));
    out.wholeText = out.whole == 0 ? QString() : vb::Trim(vb::Str(out.whole));
    out.remainder = std::fabs(numerator - out.whole * denominator);
    return out;
}

} // namespace fractions
