#include "common/NumberTextReading.h"

#include "platform/vbrt.h"

#include <QLocale>
#include <cmath>

namespace {

double plainNumber(const QString& text)
{
    // A sign, digits, a point and an exponent: no thousands separators of a locale.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok)
        throw vb::VbError(vb::TypeMismatch);
    // The formatters never write "inf" or "nan".
    if (!std::isfinite(value))
        throw vb::VbError(vb::Overflow);
    return value;
}

} // namespace

double readNumberText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("(-")) && trimmed.endsWith(QLatin1Char(')'))) {
        const QString inner = trimmed.mid(2, trimmed.size() - 3);
        // "(--2)" or "(-(-2))" is not a text the formatters write.
        if (inner.startsWith(QLatin1Char('-')) || inner.startsWith(QLatin1Char('+')))
            throw vb::VbError(vb::TypeMismatch);
        return -plainNumber(inner);
    }
    return plainNumber(trimmed);
}
