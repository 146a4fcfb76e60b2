#pragma once
// Printing the programming window's panes: the caption, the date and time,
// then the pane's lines; comment lines are printed in pieces that fit the page.

#include <QString>
#include <cstdint>

namespace ProgramPrinting {

// The printer dialog, then the page. WhichPane 0 prints the program pane,
// any other value the run pane. A cancelled dialog prints nothing; a printer
// that fails cancels the document and tells the student.
void PrintPane(int16_t WhichPane, const QString& caption, const QString& programText, const QString& runText);

// The page itself, on the open (or a new) document.
void PrintCode(int16_t WhichPane, const QString& caption, const QString& programText, const QString& runText);

// Prints the front of a comment line at X from Y down, in 9-point pieces
// broken at blanks, 200 twips apart, and leaves in Text what is left to print.
// A piece without a blank is broken at the limit.
void WrapPrintLine(QString& Text, int32_t Limit, int Y, int X);

} // namespace ProgramPrinting
