#pragma once
// Readable QString values in GoogleTest's failure messages (found by argument
// lookup, so it lives in the global namespace, as QString does).

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
