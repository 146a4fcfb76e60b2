/*
 * Narrows values to Singles and turns them into texts. Each value goes to the checked text helpers
 * or, after finite, to the Format routines, so a value that is no finite number fails its
 * statement instead of being written.
 */
#include "topics/percent/PercentNumbers.h"

#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "common/NumberTexts.h"
#include "platform/vbrt.h"

namespace percent {

using checked::finite;

float single(double value)
{
    return toSingle(value);
}

float currency(float value)
{
    return single(vb::CCur(double(value)));
}

QString strText(float value)
{
    return checked::signedText(value);
}

QString plainText(float value)
{
    return checked::plainText(value);
}

QString resultText(float value)
{
    return checked::resultText(value);
}

QString numberText(float value, bool rounded)
{
    if (rounded)
        return checked::numberText(value);
    QString out;
    FormatNumber(finite(value), out, vb::False);
    return out;
}

QString lengthText(float centimetres)
{
    QString out;
    FormatLength(finite(centimetres), out);
    return out;
}

} // namespace percent
