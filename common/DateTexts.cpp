/*
 * Writes a date as "Nov 17 2025" from a fixed English month table, never from the locale.
 */
#include "common/DateTexts.h"

QString monthDayYearText(const QDate& date)
{
    static const char* const monthAbbreviations[12]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    // An invalid date gives the empty text, so the month table is read only for months 1 to 12.
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(monthAbbreviations[date.month() - 1]))
        .arg(date.day())
        .arg(date.year());
}
