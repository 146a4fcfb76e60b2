#pragma once
// Reading a number text of the formatters back as the number it shows, for
// worked examples that print a value again in another form.
//
// Not the value entry's reading (vb::Val, the leading numeric part), which
// takes "(-2)" as 0 and which some windows rely on: this one takes the
// bracketed negative "(-2)" as -2 and refuses a text that is no number.

#include <QString>

// "5", "2.30", "1E+20" as they read; "(-x)" as minus x. Any other text is the
// type-mismatch error, so the statement that prints the value fails.
double readNumberText(const QString& text);
