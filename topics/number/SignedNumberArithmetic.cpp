/*
 * Does the signed-number work as Single values, passing every Double intermediate through toSingle
 * so that a result out of range raises the overflow error instead of becoming inf. barScale,
 * digitProduct, scaleToWholeDivisor and wholeAndRemainder each check their result this way, and
 * quotientSentence builds its text from wholeAndRemainder. decimalDigits works on the Str text
 * itself, so its result follows Str's spacing and signs.
 */
#include "topics/number/SignedNumberArithmetic.h"

#include "common/Arithmetic.h"
#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <cfloat>
#include <cmath>

namespace signedwork {

float toSingle(double value)
{
    // Nothing a Single cannot hold is shown as a number: "inf" is no answer.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        throw vb::VbError(vb::Overflow);
    return float(value);
}

QString eightDecimalsText(float value)
{
    QString out;
    FormatNumber(value, out, vb::False);
    return out;
}

float barScale(float length, std::initializer_list<float> values)
{
    float magnitudes = 0;
    for (float v : values)
        magnitudes = toSingle(double(magnitudes) + std::fabs(v));
    return toSingle(divide(length, magnitudes));
}

std::optional<DecimalDigits> decimalDigits(float value)
{
    const QString s = vb::Str(value);
    const int point = vb::InStr(s, QStringLiteral("."));
    // InStr counts from 1 and gives 0 when there is no point.
    if (point == 0 || s.contains(QLatin1Char('E'), Qt::CaseInsensitive))
        return std::nullopt;
    // Worked through for -1.25: s is "-1.25" and point is 3, so places is 5 - 3 = 2, Left gives
    // "-1" and Right gives "25".
    const int places = int(s.size()) - point;
    const QString digitString = vb::Left(s, point - 1) + vb::Right(s, places);
    // Val then Str drops leading zeros: -0.05 has Str text "-.05", which gives the digit string
    // "-05" and then "-5", with 2 places.
    return DecimalDigits { vb::Str(vb::Val(digitString)), places };
}

float digitProduct(const DecimalDigits& a, const DecimalDigits& b)
{
    // Both digit values are multiplied as Doubles, and only the product is narrowed to a Single.
    return toSingle(vb::Val(a.digits) * vb::Val(b.digits));
}

ScaledDivision scaleToWholeDivisor(float dividend, float divisor, int places)
{
    const double power = std::pow(10.0, places);
    // The products are formed in Double, so 1.5 / 0.25 with 2 places becomes 150 / 25 with power
    // 100.
    return { toSingle(dividend * power), toSingle(divisor * power), power };
}

WholeAndRemainder wholeAndRemainder(float dividend, float divisor)
{
    const float q = toSingle(divide(dividend, divisor));
    // Adding 0 turns a negative zero (of -0.25, say) into 0, which has no sign to show.
    const float whole = (q < 0 ? std::trunc(q) : std::floor(q)) + 0.0f;
    // The remainder comes from the Single quotient, so it carries that rounding: 7 / 2 gives q
    // 3.5, whole 3 and remainder 0.5 x 2 = 1.
    return { q, whole, (q - whole) * divisor + 0.0f };
}

QString quotientSentence(float dividend, float divisor)
{
    const WholeAndRemainder w = wholeAndRemainder(dividend, divisor);
    const QString a = eightDecimalsText(dividend);
    const QString b = eightDecimalsText(divisor);
    const QString whole = w.quotient < 0 ? FormatResult(w.whole) : vb::Str(w.whole);
    return QStringLiteral("Put another way, ") + b + QStringLiteral(" can be divided into ") + a
        + QStringLiteral("   '") + whole + QStringLiteral("'   times leaving a remainder of   '")
        + FormatResult(w.remainder) + QStringLiteral("'.");
}

} // namespace signedwork
