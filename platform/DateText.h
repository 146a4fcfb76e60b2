#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace vb {

// Dates as the tutor writes and reads them: day first, "dd/MM/yyyy".
QString dateText(const QDate& date);

// A typed date: day/month/year, or failing that month/day/year, with a one-
// or two-digit day and month and a four-digit year. Anything else, the empty
// text included, is no date.
std::optional<QDate> dateFromText(const QString& text);

// Today's date, from the injectable clock behind Now().
QDate today();

} // namespace vb
