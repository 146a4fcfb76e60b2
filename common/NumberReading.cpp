#include "common/NumberReading.h"

#include <cmath>

std::optional<double> readNumberText(const QString& text)
{
    QString body = text.trimmed();
    if (body.startsWith(QLatin1Char('(')) || body.endsWith(QLatin1Char(')'))) {
        // Only a whole negative number in brackets: "(-2)".
        if (body.size() < 3 || !body.startsWith(QStringLiteral("(-")) || !body.endsWith(QLatin1Char(')')))
            return std::nullopt;
        body = body.mid(1, body.size() - 2);
    }
    if (body.isEmpty() || body.front().isSpace() || body.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = body.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
