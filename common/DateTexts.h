#pragma once
// Dates as the worked examples print them.

#include <QDate>
#include <QString>

// "mmm d yyyy" with English month abbreviations, whatever the machine's
// locale: 17 November 2025 gives "Nov 17 2025".
QString monthDayYearText(const QDate& date);
