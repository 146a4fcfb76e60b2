#pragma once
// The main toolbar's print and copy commands: one printed page of the current
// topic window, and the view last activated onto the clipboard.

#include <QString>
#include <cstdint>

// Prints the current topic's caption, picture (or chart), theory paragraphs
// and, where offered, its calculations and graph on one page. A failure
// abandons the page and tells the student.
void PrintTopic();
// Prints Text as one paragraph at x 600 from y Top in lines cut at blanks;
// Text is consumed and Top returns the position of the next paragraph.
void PrintWrappedText(QString& Text, int32_t LineLength, int16_t& Top);
// Copies the view ActiveViewer names and sets ActiveViewer back to 0.
void CopyToClipboard();

// The one fixed line naming the publisher, on the page and on copied pictures.
QString attributionText();
// Prints attributionText() on the current picture at (620, 1), size 7, plain,
// as a copied picture carries it; where a text of the drawing lies there, it
// stands lower down at x 620, at the first place clear of every text.
void PrintAttribution();
