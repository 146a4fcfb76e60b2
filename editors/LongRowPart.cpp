#include "editors/LongRowPart.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

// Characters laid out beyond each edge of the part in sight: a ligature or
// kerning pair cut at the part's end changes only glyphs out of sight.
constexpr int marginCharacters = 16;

bool isLeftToRightWithoutTabs(QStringView text)
{
    // Everything from Hebrew up is taken as possibly right to left (or
    // joined, or in halves of a character): such rows are drawn whole.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c != u'\t' && c.unicode() < 0x0590; });
}

// Never between a letter and its marks.
int characterStart(QStringView text, int position)
{
    while (position > 0 && position < text.size() && text[position].isMark())
        --position;
    return position;
}

int characterEnd(QStringView text, int position)
{
    while (position < text.size() && text[position].isMark())
        ++position;
    return position;
}

// The selections that reach into characters from..to of the row, counted
// from from; the row's line break counts where the part reaches the row's end.
QList<QTextLayout::FormatRange> selectionsIn(const RowPaint& paint, int from, int to)
{
    const int rowEnd = paint.row.length();
    const int partEnd = (to == rowEnd - 1 ? rowEnd : to) - from;
    QList<QTextLayout::FormatRange> selections;
    for (const QAbstractTextDocumentLayout::Selection& selection : paint.context.selections) {
        const int start = std::clamp(selection.cursor.selectionStart() - paint.row.position() - from, 0, partEnd);
        const int end = std::clamp(selection.cursor.selectionEnd() - paint.row.position() - from, 0, partEnd);
        if (end > start)
            selections.append({ start, end - start, selection.format });
    }
    return selections;
}

// Draws characters from..to of the row, laid out as layout, at at.
void drawRow(QPainter& painter, const RowPaint& paint, const QTextLayout& layout, QPointF at, int from, int to)
{
    painter.save();
    painter.setClipRect(paint.exposed);
    painter.setPen(paint.context.palette.text().color());
    layout.draw(&painter, at, selectionsIn(paint, from, to), paint.exposed);
    const int caret = paint.context.cursorPosition - paint.row.position();
    if (paint.caretShown && caret >= from && caret <= to && caret < paint.row.length())
        layout.drawCursor(&painter, at, caret - from, paint.caretWidth);
    painter.restore();
}

} // namespace

bool canDrawRowInPart(const QTextBlock& row, QStringView text, const QAbstractTextDocumentLayout::PaintContext& context)
{
    const QTextLayout* layout = row.layout();
    if (!layout || layout->lineCount() != 1 || !layout->preeditAreaText().isEmpty())
        return false;
    for (const QAbstractTextDocumentLayout::Selection& selection : context.selections) {
        if (selection.format.hasProperty(QTextFormat::FullWidthSelection))
            return false;
    }
    return isLeftToRightWithoutTabs(text);
}

void drawRowInPart(QPainter& painter, const RowPaint& paint, QStringView text)
{
    const QTextLayout& whole = *paint.row.layout();
    const QTextLine line = whole.lineAt(0);
    const qreal left = paint.exposed.left() - paint.at.x();
    const qreal right = paint.exposed.right() + 1 - paint.at.x();
    const int from = characterStart(
        text, std::max(0, line.xToCursor(left, QTextLine::CursorBetweenCharacters) - marginCharacters));
    const int to = characterEnd(
        text, std::min(int(text.size()), line.xToCursor(right, QTextLine::CursorBetweenCharacters) + marginCharacters));

    const QTextDocument& document = *paint.row.document();
    QTextLayout part(
        text.mid(from, to - from).toString(), document.defaultFont(), document.documentLayout()->paintDevice());
    part.setTextOption(whole.textOption());
    QList<QTextLayout::FormatRange> formats;
    for (QTextBlock::iterator it = paint.row.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(fragment.position() - paint.row.position(), from);
        const int end = std::min(fragment.position() - paint.row.position() + fragment.length(), to);
        if (end > start)
            formats.append({ start - from, end - start, fragment.charFormat() });
    }
    part.setFormats(formats);
    part.beginLayout();
    QTextLine partLine = part.createLine();
    partLine.setLeadingIncluded(true);
    partLine.setLineWidth(line.width());
    part.endLayout();
    // Where the part's first character stands in the row (the line's own
    // indent included), so that every glyph lands where the whole row has it.
    drawRow(painter, paint, part, paint.at + QPointF(line.cursorToX(from), line.y()), from, to);
}

void drawRowWhole(QPainter& painter, const RowPaint& paint)
{
    drawRow(painter, paint, *paint.row.layout(), paint.at, 0, paint.row.length() - 1);
}
