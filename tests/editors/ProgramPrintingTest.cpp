// The printed panes on the recording printer: header, lines, comment lines in
// pieces, the run pane, a cancelled dialog and a failing printer.
#include "editors/ProgramPrinting.h"

#include "common/SharedState.h"
#include "platform/Printer.h"
#include "tests/support/MessageCheck.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace TEST_FILE {

namespace {

// This caption is printed as the first item on the page in every test here.
const QString kCaption = QStringLiteral("BASIC Programming.");

// n words of nine characters, each joined to the text before by a blank.
QString words(int first, int last)
{
    // For example, words(1, 9) gives nine nine-character words with eight blanks between them, 89
    // characters in all; words(1, 25) gives 249 characters.
    QStringList list;
    for (int i = first; i <= last; ++i)
        list.append(QStringLiteral("word%1abc").arg(i, 2, 10, QChar('0')));
    return list.join(QChar(' '));
}

class ProgramPrintingTest : public ProgramTest {
protected:
    // The locale, output and clock are fixed so that the printed header is always the same. UK
    // English puts the day first in the date, the printer records into a PDF in the temporary
    // folder, and the clock always returns one fixed moment. The earlier default locale is kept
    // for TearDown.
    void SetUp() override
    {
        ProgramTest::SetUp();
        locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        vb::Printer::setPdfOutput(pdf);
        vb::setDateTimeClock([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)); });
    }
    // Restores the default locale so tests that run afterwards do not inherit the UK English one.
    void TearDown() override
    {
        QLocale::setDefault(locale);
        ProgramTest::TearDown();
    }
    // Every item the recording printer kept from the last print, header included.
    const std::vector<vb::PrintedItem>& printed() const { return vb::Printer::instance().items(); }
    // The printed texts from the first program line on.
    std::vector<vb::PrintedItem> lines() const { return { printed().begin() + 2, printed().end() }; }

    // folder is declared before pdf because members are initialized in declaration order, and
    // pdf's initializer calls folder.filePath.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("program.pdf"));
    QLocale locale;
};

TEST_F(ProgramPrintingTest, ThePageStartsWithCaptionDateAndTime)
{
    // Pane 0 selects the program text, the third argument; another test passes -1 to print the run
    // pane instead.
    ProgramPrinting::PrintPane(0, kCaption, QStringLiteral("  START\r\nPRINT 4 * 5\r\nFINISH  "), QString());
    // Five items: the caption, the date line and the three program lines.
    ASSERT_EQ(printed().size(), 5u);
    const vb::PrintedItem& caption = printed()[0];
    EXPECT_EQ(caption.text, kCaption);
    EXPECT_EQ(caption.rect.topLeft(), QPoint(1000, 1250));
    const vb::PrintedItem& date = printed()[1];
    EXPECT_EQ(date.text, QStringLiteral("Date: 04/03/2026    Time: 09:05"));
    EXPECT_EQ(date.rect.topLeft(), QPoint(6500, 1550));
    for (const vb::PrintedItem& item : { caption, date }) {
        EXPECT_EQ(item.fontName, QStringLiteral("Arial"));
        EXPECT_EQ(item.fontSize, 10.0f);
        EXPECT_FALSE(item.fontBold);
        EXPECT_FALSE(item.fontItalic);
        EXPECT_EQ(item.colour, QColor(Qt::black));
    }
    // The pane's text without the blanks around it, a line a row.
    EXPECT_EQ(printed()[2].text, QStringLiteral("START"));
    // The first program line starts at 2100, below the two header items.
    EXPECT_EQ(printed()[2].rect.topLeft(), QPoint(1000, 2100));
    EXPECT_EQ(printed()[3].text, QStringLiteral("PRINT 4 * 5"));
    EXPECT_EQ(printed()[3].rect.left(), 1000);
    EXPECT_GT(printed()[3].rect.top(), 2100);
    EXPECT_EQ(printed()[4].text, QStringLiteral("FINISH"));
    // The PDF exists once printing ends, and the document has been closed, not left open.
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(vb::Printer::instance().documentOpen());
}

TEST_F(ProgramPrintingTest, ACommentLinePrintsInPiecesAndLaterLinesInNinePoints)
{
    // "REM " plus 249 characters gives the 253 characters.
    const QString comment = QStringLiteral("REM ") + words(1, 25); // 253 characters
    ProgramPrinting::PrintPane(0, kCaption, QStringLiteral("START\r\n") + comment + QStringLiteral("\r\nFINISH"), {});
    const std::vector<vb::PrintedItem> printedLines = lines();
    ASSERT_EQ(printedLines.size(), 5u);
    EXPECT_EQ(printedLines[0].fontSize, 10.0f);
    const vb::PrintedItem& front = printedLines[1];
    const vb::PrintedItem& second = printedLines[2];
    const vb::PrintedItem& rest = printedLines[3];
    // The comment breaks at blanks into pieces of at most 100 characters. "REM " plus nine words
    // is 4 + 89 = 93, and one more word would make 103. The next nine words are 89 characters. The
    // last seven words are 69 characters, padded with 20 blanks.
    EXPECT_EQ(front.text, QStringLiteral("REM ") + words(1, 9));
    EXPECT_EQ(second.text, words(10, 18));
    EXPECT_EQ(rest.text, words(19, 25) + QString(20, QChar(' ')));
    EXPECT_GT(front.rect.top(), printedLines[0].rect.top());
    // Pieces of one comment line are exactly 200 twips apart.
    EXPECT_EQ(second.rect.top() - front.rect.top(), 200);
    EXPECT_GT(rest.rect.top(), second.rect.top());
    // From the comment line on, everything is printed in 9 points, FINISH included; START, printed
    // before the comment, keeps 10 points.
    for (const vb::PrintedItem& item : { front, second, rest, printedLines[4] }) {
        EXPECT_EQ(item.rect.left(), 1000);
        EXPECT_EQ(item.fontSize, 9.0f);
    }
    EXPECT_EQ(printedLines[4].text, QStringLiteral("FINISH"));
}

TEST_F(ProgramPrintingTest, ACommentWordLongerThanTheLineIsCutAtTheLimit)
{
    // 3 + 117 = 120 characters with no blank, so no word break exists. The first piece is cut at
    // exactly 100 characters, and the other 20 x's get the same 20 trailing blanks as the last
    // piece of a comment.
    const QString comment = QStringLiteral("REM") + QString(117, QChar('x')); // 120 characters, no blank
    ProgramPrinting::PrintPane(0, kCaption, comment, {});
    const std::vector<vb::PrintedItem> printedLines = lines();
    ASSERT_EQ(printedLines.size(), 2u);
    EXPECT_EQ(printedLines[0].text, comment.left(100));
    EXPECT_EQ(printedLines[1].text, QString(20, QChar('x')) + QString(20, QChar(' ')));
}

TEST_F(ProgramPrintingTest, ALongProgramGoesOnOverFurtherPages)
{
    QStringList program;
    for (int i = 1; i <= 150; ++i)
        program.append(QStringLiteral("PRINT %1").arg(i));
    program.append(QStringLiteral("REM ") + words(1, 25));
    // 150 PRINT lines plus the 253-character comment, which prints in three pieces, make 153
    // printed lines.
    ProgramPrinting::PrintPane(0, kCaption, program.join(QStringLiteral("\r\n")), {});

    const std::vector<vb::PrintedItem> printedLines = lines();
    ASSERT_EQ(printedLines.size(), 153u);
    // Every line once, in order, on the page: the first page's lines below the
    // header, each later page's from its top.
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(printedLines[size_t(i)].text, QStringLiteral("PRINT %1").arg(i + 1));
    // The last item is the third piece of the closing comment.
    EXPECT_EQ(printedLines.back().text, words(19, 25) + QString(20, QChar(' ')));
    EXPECT_EQ(printedLines.front().page, 1);
    EXPECT_GE(printedLines.back().page, 3);
    // An A4 page, portrait, is 16838 twips high; a line needs some 300.
    for (std::size_t i = 0; i < printedLines.size(); ++i) {
        const vb::PrintedItem& line = printedLines[i];
        // No line starts within 300 twips of the bottom edge of an A4 page.
        EXPECT_LE(line.rect.top(), 16838 - 300);
        if (i > 0 && line.page != printedLines[i - 1].page) {
            EXPECT_EQ(line.page, printedLines[i - 1].page + 1);
            // A line on a new page carries the next page number and starts at the page's top
            // margin, (1000, 1000), with no header above it.
            EXPECT_EQ(line.rect.topLeft(), QPoint(1000, 1000));
        }
    }
}

TEST_F(ProgramPrintingTest, TheRunPanePrintsItsTextAndALineBreak)
{
    // With -1 only the last argument, the run pane text, is printed; "PRINT 1" does not appear.
    // The blanks at both ends are trimmed, while the double blank inside a line is kept.
    ProgramPrinting::PrintPane(-1, kCaption, QStringLiteral("PRINT 1"), QStringLiteral("  Sum =  12\r\nDone  "));
    const std::vector<vb::PrintedItem> printedLines = lines();
    ASSERT_EQ(printedLines.size(), 3u);
    EXPECT_EQ(printedLines[0].text, QStringLiteral("Sum =  12"));
    EXPECT_EQ(printedLines[0].rect.topLeft(), QPoint(1000, 2100));
    EXPECT_EQ(printedLines[1].text, QStringLiteral("Done"));
    // The line break added after the run pane text shows up as a final empty item.
    EXPECT_EQ(printedLines[2].text, QString());
}

TEST_F(ProgramPrintingTest, PrintingLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("copied before printing"));
    ProgramPrinting::PrintPane(0, kCaption, QStringLiteral("PRINT 1"), {});
    ASSERT_FALSE(printed().empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied before printing"));
}

TEST_F(ProgramPrintingTest, ACancelledDialogPrintsNothingAndSaysNothing)
{
    MessageRecorder recorder;
    vb::Printer::setDialogStandIn([] { return false; });
    ProgramPrinting::PrintPane(0, kCaption, QStringLiteral("PRINT 1"), {});
    EXPECT_TRUE(recorder.messages().empty());
    // Nothing is printed at all, so no PDF is created.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(vb::Printer::instance().documentOpen());
}

TEST_F(ProgramPrintingTest, APrinterThatFailsCancelsTheDocumentAndSaysSo)
{
    // The message box title is taken from the shared ProductTitle.
    Shared.ProductTitle = QStringLiteral("Tutor");
    MessageRecorder recorder;
    // Pointing the PDF into a folder that does not exist makes QPainter::begin fail.
    vb::Printer::setPdfOutput(folder.filePath(QStringLiteral("no-such-folder/program.pdf")));
    {
        // The Qt warning is expected only inside this block, which ends once PrintPane has
        // returned.
        ExpectedMessage painterFailed(QStringLiteral("QPainter::begin(): Returned false"));
        ProgramPrinting::PrintPane(0, kCaption, QStringLiteral("PRINT 1"), {});
    }
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("There was a problem printing to your printer."));
    EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Tutor"));
    EXPECT_EQ(recorder.messages()[0].style, vb::vbOKOnly);
    EXPECT_FALSE(vb::Printer::instance().documentOpen());
    // The hourglass is hidden again even though printing failed.
    EXPECT_FALSE(vb::hourglassShown());
}

} // namespace

} // namespace TEST_FILE
