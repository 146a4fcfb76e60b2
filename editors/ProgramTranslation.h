#pragma once
// The programming window's translation of the student's BASIC-like notation
// into the script language. Five keywords are translated (START, FINISH,
// INPUT, PRINT, LET); every other line reaches the engine unchanged. The rules
// are deliberately literal: a keyword counts anywhere in a line in exact
// case, the last matching rule decides, and a step whose positions fall
// outside the line is skipped. Texts use CR LF line breaks.

#include <QString>
#include <functional>

// The whole program pane: one translated line per pane line, joined so that
// the engine's row numbers equal the pane's. A text holding "Main()" is a
// script in its own right and comes back unchanged. A long program calls
// progress every few thousand rows or million characters, and before
// translating a row of a million characters or more, with the row reached;
// it may throw to end the translation.
QString ConvertProgram(const QString& text, const std::function<void(int row)>& progress = {});

// "INPUT Your age, AGE" gives " AGE = InputBox(\"Your age\")".
QString ConvertInput(const QString& line);
// "PRINT TOTAL" gives "SHOW TOTAL"; every "+" is widened to " + 0 +".
QString ConvertPrint(const QString& line);
// "LET TOTAL = PRICE * 2" gives "TOTAL =  PRICE * 2".
QString ConvertLet(const QString& line);
