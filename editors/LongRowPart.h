#pragma once
// Drawing the part of a long unbroken row that lies in sight. The text edit
// draws a row it paints whole, every glyph of it, whatever part is exposed:
// a pasted row of millions of characters took a fifth of a second for each
// blink of the caret or change beside it. The part in sight, with a margin
// of characters either side so that shaping at its cut ends stays out of
// sight, is laid out on its own at the row's own place and drawn instead.

#include <QAbstractTextDocumentLayout>
#include <QRect>
#include <QTextBlock>

class QPainter;

struct RowPaint {
    QTextBlock row;
    // The row's top left in the viewport (its line's own place is added).
    QPointF at;
    // The exposed part of the viewport to draw.
    QRect exposed;
    QAbstractTextDocumentLayout::PaintContext context;
    // Whether the caret is drawn in the row where the context has it there.
    bool caretShown = false;
    int caretWidth = 1;
};

// Whether the row, whose text is text, can be drawn in part just as it would
// be drawn whole: one line, left to right only, no tabs, no text being
// composed, no selection as wide as the pane. Others are drawn whole.
bool canDrawRowInPart(
    const QTextBlock& row, QStringView text, const QAbstractTextDocumentLayout::PaintContext& context);

// Draws the part of the row in sight: its text (text), selection and caret.
void drawRowInPart(QPainter& painter, const RowPaint& paint, QStringView text);

// Draws the row whole, as the text edit does, within paint.exposed.
void drawRowWhole(QPainter& painter, const RowPaint& paint);
