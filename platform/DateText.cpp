/*
 * Writes dates day first and reads typed dates back, trying day/month/year before month/day/year;
 * today() takes the date from Now().
 */
#include "platform/DateText.h"

#include "platform/Runtime.h"

#include <QRegularExpression>

namespace vb {

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QDate> dateFromText(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    const int second = match.captured(2).toInt();
    const int year = match.captured(3).toInt();
    // Day first wins whenever both readings are valid: 03/04/2024 gives 3 April, while 04/13/2024
    // fails day first (month 13) and falls back to 13 April.
    if (const QDate dayFirst(year, second, first); dayFirst.isValid())
        return dayFirst;
    if (const QDate monthFirst(year, first, second); monthFirst.isValid())
        return monthFirst;
    return std::nullopt;
}

QDate today()
{
    return Now().date();
}

} // namespace vb
