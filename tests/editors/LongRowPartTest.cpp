#include "editors/ProgramPane.h"

#include "tests/support/QStringPrinting.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPicture>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Kerning pairs, ligatures, a letter with its mark, spaces and digits.
const QString Pattern = QStringLiteral("AVAWAy To. fi fl ffi Wo Ta LT e\u0301t 1234567890 ");

QString longRow(int characters)
{
    return QStringLiteral("X = 1 ' ") + Pattern.repeated(characters / Pattern.size() + 1).left(characters);
}

QString program(const QString& row)
{
    return QStringLiteral("START\nY = 2\n") + row + QStringLiteral("\nFINISH\nZ = 3\nEnd");
}

void setUpPane(QPlainTextEdit& pane, const QString& text)
{
    pane.setFont(QFont(QStringLiteral("Arial"), 9));
    pane.setLineWrapMode(QPlainTextEdit::NoWrap);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setFixedSize(600, 160);
    pane.setPlainText(text);
}

QImage drawn(QPlainTextEdit& pane, const QRect& part)
{
    return pane.viewport()->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

// The long row's place in the viewport.
QRect longRowRect(QPlainTextEdit& pane)
{
    const QTextBlock row = pane.document()->findBlockByNumber(2);
    return QRect(0, pane.cursorRect(QTextCursor(row)).top(), pane.viewport()->width(),
        pane.cursorRect(QTextCursor(row)).height());
}

// The program pane beside the text edit it is built on, each showing the
// same text in the same state.
class LongRowPartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(&ours);
        layout->addWidget(&theirs);
        ours.keepLongRowsShaped();
        setUpPane(ours, program(longRow(6000)));
        setUpPane(theirs, program(longRow(6000)));
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    void forBoth(const std::function<void(QPlainTextEdit&)>& change)
    {
        change(ours);
        change(theirs);
    }

    // Destroyed after the panes, which it holds.
    QWidget window;
    ProgramPane ours;
    QPlainTextEdit theirs;
};

struct Case {
    const char* name;
    // Scrolled this far along the long row (0 to 1).
    double scrolled;
    // The selection, as characters from the long row's start (empty: none).
    int selectFrom;
    int selectTo;
    // The caret on the long row at the middle of the pane, with the focus.
    bool caret;
};

// Exposed parts: the whole pane, a strip across the long row where a caret
// repaint lies, one across all rows (the rows above and below the long row
// drawn as the pane draws them), and the long row alone.
TEST_F(LongRowPartTest, TheLongRowDrawsAsTheTextEditDrawsItWhole)
{
    const Case cases[] = {
        { "at the start", 0, 0, 0, false },
        { "in the middle", 0.5, 0, 0, false },
        { "at the end", 1, 0, 0, false },
        { "a selection in sight", 0.5, 2900, 3000, false },
        { "a selection into the next row", 0.5, 2950, 6012, false },
        { "a selection to the row's end", 1, 5900, 6008, false },
        { "the caret in sight", 0.5, 0, 0, true },
    };
    for (const Case& c : cases) {
        forBoth([&](QPlainTextEdit& pane) {
            QTextCursor cursor(pane.document()->findBlockByNumber(2));
            const int rowStart = cursor.position();
            if (c.selectTo > c.selectFrom) {
                cursor.setPosition(rowStart + c.selectFrom);
                cursor.setPosition(rowStart + c.selectTo, QTextCursor::KeepAnchor);
            }
            pane.setTextCursor(cursor);
            QScrollBar& bar = *pane.horizontalScrollBar();
            bar.setValue(bar.minimum() + int(c.scrolled * (bar.maximum() - bar.minimum())));
            if (c.caret) {
                const QRect row = longRowRect(pane);
                pane.setTextCursor(pane.cursorForPosition(QPoint(pane.viewport()->width() / 2, row.center().y())));
                pane.horizontalScrollBar()->setValue(bar.minimum() + int(c.scrolled * (bar.maximum() - bar.minimum())));
            }
        });
        QApplication::processEvents();
        ASSERT_EQ(ours.horizontalScrollBar()->value(), theirs.horizontalScrollBar()->value()) << c.name;
        const QRect row = longRowRect(theirs);
        ASSERT_EQ(longRowRect(ours), row) << c.name;
        const QRect parts[] = {
            ours.viewport()->rect(),
            QRect(ours.viewport()->width() / 2 - 5, row.top(), 10, row.height()),
            QRect(100, 0, 40, ours.viewport()->height()),
            row,
        };
        for (const QRect& part : parts) {
            QImage mine;
            QImage reference;
            if (c.caret) {
                // The caret shows in the pane with the focus, just after it came.
                ours.setFocus();
                mine = drawn(ours, part);
                theirs.setFocus();
                reference = drawn(theirs, part);
                ASSERT_EQ(ours.textCursor().position(), theirs.textCursor().position()) << c.name;
            } else {
                ours.clearFocus();
                theirs.clearFocus();
                mine = drawn(ours, part);
                reference = drawn(theirs, part);
            }
            EXPECT_TRUE(mine == reference)
                << c.name << " in " << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
        }
    }
}

// A strip across a long row draws only the characters about it: drawn whole,
// a row of millions of characters took a fifth of a second for each blink of
// the caret. So does a strip down the pane, past a long last row too.
TEST_F(LongRowPartTest, AStripOfALongRowDrawsOnlyTheCharactersAboutIt)
{
    const struct {
        const char* name;
        QString text;
    } programs[] = {
        { "between rows", program(longRow(200000)) },
        { "the last row", QStringLiteral("START\nY = 2\n") + longRow(200000) },
    };
    for (const auto& p : programs) {
        setUpPane(ours, p.text);
        QApplication::processEvents();
        ours.horizontalScrollBar()->setValue(ours.horizontalScrollBar()->maximum() / 2);
        const QRect row = longRowRect(ours);
        const QRect strips[]
            = { QRect(300, row.top(), 10, row.height()), QRect(300, 0, 10, ours.viewport()->height()) };
        for (const QRect& strip : strips) {
            QPicture picture;
            ours.viewport()->render(&picture, QPoint(), QRegion(strip));
            EXPECT_GT(picture.size(), 0u) << p.name;
            EXPECT_LT(picture.size(), 20000u)
                << p.name << ": a strip " << strip.height() << " high recorded " << picture.size() << " bytes";
        }
    }
}

} // namespace

} // namespace TEST_FILE
