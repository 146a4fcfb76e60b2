#pragma once
// Reading a number text back as the formatters wrote it, where a worked
// example computes with the value the student sees rather than the one held.

#include <QString>
#include <optional>

// "2.35", "-4", "1E+20", and the bracketed negative form "(-2)" as -2; blanks
// around the text are ignored. None for any other text (empty, letters, a
// bracket without its minus sign, a value that is no finite number).
std::optional<double> readNumberText(const QString& text);
