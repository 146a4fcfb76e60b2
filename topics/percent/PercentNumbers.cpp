#include "topics/percent/PercentNumbers.h"

#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <cfloat>
#include <cmath>

namespace percent {

namespace {

float finite(float value)
{
    if (!std::isfinite(value))
        throw vb::VbError(vb::Overflow);
    return value;
}

} // namespace

float single(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        throw vb::VbError(vb::Overflow);
    return float(value);
}

float currency(float value)
{
    return single(vb::CCur(double(value)));
}

QString strText(float value)
{
    return vb::Str(finite(value));
}

QString plainText(float value)
{
    return vb::CStr(finite(value));
}

QString resultText(float value)
{
    return FormatResult(finite(value));
}

QString numberText(float value, bool rounded)
{
    QString out;
    FormatNumber(finite(value), out, rounded ? vb::True : vb::False);
    return out;
}

QString lengthText(float centimetres)
{
    QString out;
    FormatLength(finite(centimetres), out);
    return out;
}

} // namespace percent
