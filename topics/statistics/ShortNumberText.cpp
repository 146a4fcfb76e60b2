/*
 * Both overloads round to two decimals (halves to even) only when asked, then return the runtime's
 * Str text of the value; the float one rounds through a double.
 */
#include "topics/statistics/ShortNumberText.h"

#include "platform/vbrt.h"

QString shortText(float value, ShortRounding rounding)
{
    if (rounding == ShortRounding::TwoDecimals)
        value = float(vb::roundHalfEven(double(value), 2));
    return vb::Str(value);
}

QString shortText(double value, ShortRounding rounding)
{
    if (rounding == ShortRounding::TwoDecimals)
        value = vb::roundHalfEven(value, 2);
    return vb::Str(value);
}
