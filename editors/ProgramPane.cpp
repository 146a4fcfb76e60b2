#include "editors/ProgramPane.h"

#include "editors/LongRowPart.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

ProgramPane::ProgramPane(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

void ProgramPane::keepLongRowsShaped()
{
    QObject::connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        const QTextBlock last = document()->findBlock(from + added);
        for (QTextBlock row = document()->findBlock(from); row.isValid(); row = row.next()) {
            row.layout()->setCacheEnabled(row.length() > longRowCharacters);
            if (row == last)
                break;
        }
    });
}

void ProgramPane::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect();
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    // The rows in sight as the pane lays them out, each on whole pixel rows.
    struct Row {
        QTextBlock block;
        QRect rect;
        bool drawnInPart;
        QString text; // of a row drawn in part
    };
    std::vector<Row> rows;
    bool anyInPart = false;
    if (lineWrapMode() == NoWrap && !overwriteMode()) {
        QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewport()->height();
             block = block.next()) {
            if (!block.isVisible())
                continue;
            const QRectF r = blockBoundingRect(block).translated(offset);
            offset.ry() += r.height();
            if (r.bottom() < exposed.top() || r.top() > exposed.bottom())
                continue;
            const bool inPart = block.length() > longRowCharacters;
            const QString text = inPart ? block.text() : QString();
            if (std::floor(r.top()) != r.top() || std::floor(r.bottom()) != r.bottom()
                || !block.layout()->preeditAreaText().isEmpty()
                || (inPart && !canDrawRowInPart(block, text, context))) {
                anyInPart = false;
                break;
            }
            anyInPart = anyInPart || inPart;
            rows.push_back({ block, QRect(int(r.left()), int(r.top()), int(std::ceil(r.width())), int(r.height())),
                inPart, text });
        }
    }
    if (!anyInPart) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    // The pane draws every row that touches the part it paints, a row that
    // ends where that part starts too: the part below a long row starts a
    // pixel lower, and the row after it draws that pixel itself.
    const bool caretShown = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const auto rowPaint = [&](const Row& row, const QRect& part) {
        return RowPaint { row.block, row.rect.topLeft(), part, context, caretShown, cursorWidth() };
    };
    const auto paintBand = [&](int top, int bottom) {
        if (bottom > top) {
            QPaintEvent band(QRect(exposed.left(), top, exposed.width(), bottom - top));
            QPlainTextEdit::paintEvent(&band);
        }
    };
    int top = exposed.top();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].drawnInPart)
            continue;
        const QRect rowRect = rows[i].rect;
        paintBand(top, rowRect.top());
        QPainter painter(viewport());
        painter.setBrushOrigin(contentOffset());
        drawRowInPart(painter,
            rowPaint(
                rows[i], QRect(exposed.left(), rowRect.top(), exposed.width(), rowRect.height()).intersected(exposed)),
            rows[i].text);
        top = rowRect.bottom() + 1;
        if (i + 1 < rows.size() && !rows[i + 1].drawnInPart && top <= exposed.bottom())
            drawRowWhole(painter, rowPaint(rows[i + 1], QRect(exposed.left(), top, exposed.width(), 1)));
        ++top;
    }
    paintBand(top, exposed.bottom() + 1);
}

void ProgramPane::setReadOnlyRepaintingCaretRow(bool readOnly)
{
    if (readOnly != isReadOnly())
        repaintingCaretRowOnly([&] { setReadOnly(readOnly); });
}

void ProgramPane::focusInEvent(QFocusEvent* event)
{
    repaintingCaretRowOnly([&] { QPlainTextEdit::focusInEvent(event); });
}

void ProgramPane::focusOutEvent(QFocusEvent* event)
{
    repaintingCaretRowOnly([&] { QPlainTextEdit::focusOutEvent(event); });
}

void ProgramPane::repaintingCaretRowOnly(const std::function<void()>& change)
{
    // The pane's text control repaints the caret with a margin of a pixel
    // above and below; its repaint is held back while the state changes. A
    // selection is repainted as the pane does it.
    QObject* textControl = nullptr;
    for (QObject* child : children()) {
        if (child->inherits("QWidgetTextControl"))
            textControl = child;
    }
    if (!textControl || textCursor().hasSelection()) {
        change();
        return;
    }
    // As wide as the pane's own repaint of the caret, as high as its row.
    // Repainted with or without focus: a focus on its way may not have
    // reached the pane yet, and a caret left on screen would stay there.
    const QRect caret = cursorRect().adjusted(-5, 0, 5, 0);
    const QRect row = blockBoundingGeometry(textCursor().block()).translated(contentOffset()).toAlignedRect();
    {
        const QSignalBlocker quiet(textControl);
        change();
    }
    viewport()->update(caret.intersected(row));
}

QString ProgramPane::toWidget(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

QString ProgramPane::fromWidget(const QString& text)
{
    // In one pass: widening the breaks in place moves the rest of the text
    // again for every thousand of them, a long while for a long program.
    const auto isBreak = [](QChar c) {
        return c == QLatin1Char('\n') || c == QChar(0x2029); // the widget's paragraph separator in selections
    };
    QString out;
    out.reserve(text.size() + std::count_if(text.begin(), text.end(), isBreak));
    const QChar* from = text.begin();
    while (from != text.end()) {
        const QChar* to = std::find_if(from, text.end(), isBreak);
        out.append(from, to - from);
        if (to == text.end())
            break;
        out.append(QStringLiteral("\r\n"));
        from = to + 1;
    }
    return out;
}

QString ProgramPane::Text() const
{
    return fromWidget(toPlainText());
}

void ProgramPane::setTextValue(const QString& text)
{
    setPlainText(toWidget(text));
}

QString ProgramPane::SelText() const
{
    return fromWidget(textCursor().selectedText());
}

int ProgramPane::SelStart() const
{
    return textCursor().selectionStart();
}

void ProgramPane::insertAt(int position, const QString& text)
{
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    cursor.insertText(toWidget(text));
    setTextCursor(cursor);
}

void ProgramPane::insertLineAt(int position, const QString& line)
{
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    const QString row = cursor.block().text();
    const int column = cursor.positionInBlock();
    QString text = toWidget(line);
    if (!row.left(column).trimmed().isEmpty())
        text.prepend(u'\n');
    if (!row.mid(column).trimmed().isEmpty())
        text.append(u'\n');
    cursor.insertText(text);
    setTextCursor(cursor);
}

void ProgramPane::removeSelection()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void ProgramPane::append(const QString& text)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(toWidget(text));
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ProgramPane::setTextInSlices(
    const QString& text, qsizetype rowsPerSlice, qsizetype charactersPerSlice, const std::function<bool()>& between)
{
    clear();
    // A new text as a whole keeps no undo steps, as setPlainText does: a
    // step for every slice made a list of hundreds of thousands, and moving
    // it as it grew held the window for a tenth of a second. between() may
    // see the pane closed and gone.
    const QPointer<QTextDocument> filled = document();
    const bool undoable = filled->isUndoRedoEnabled();
    filled->setUndoRedoEnabled(false);
    const auto restoreUndo = qScopeGuard([&] {
        if (filled)
            filled->setUndoRedoEnabled(undoable);
    });
    // Whole rows only: a row that grows piece by piece is laid out again,
    // whole, at every piece, and a row of millions of characters held the
    // window a tenth of a second a piece. A whole row with its row end goes
    // in without being laid out, a few milliseconds even for millions.
    const QString rowEnd = QStringLiteral("\r\n");
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = from;
        for (qsizetype rows = 0; rows < rowsPerSlice && to < text.size() && to - from < charactersPerSlice; ++rows) {
            const qsizetype end = text.indexOf(rowEnd, to);
            to = end < 0 ? text.size() : end + rowEnd.size();
        }
        append(text.mid(from, to - from));
        from = to;
        if (from < text.size() && !between())
            return;
    }
}
