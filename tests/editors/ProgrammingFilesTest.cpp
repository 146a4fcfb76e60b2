// The programming window's file and print commands, its sample choice and its
// closing, with the offer to save a changed program.
#include "editors/Programming.h"

#include "editors/ProgramInputBox.h"
#include "editors/ProgramSamples.h"
#include "platform/Printer.h"
#include "tests/editors/ProgramFileFixture.h"
#include "tests/support/QStringPrinting.h"

#include <QLocale>

namespace TEST_FILE {

namespace {

// questionsAsked counts only messages whose text equals this exactly, so other reports never count
// as the save question.
const QString kQuestion = QStringLiteral("Do you want to save your existing program?");
// A program the window treats as changed: with it in the pane, both choosing a sample and closing
// ask the save question.
const QString kEdited = QStringLiteral("START\r\nPRINT 4 * 5\r\nFINISH");

class ProgrammingFilesTest : public ProgramFileFixture {
protected:
    // Show is called on every use, so the single window is shown again even after an Unload has
    // closed it.
    Programming& window()
    {
        Programming& w = Programming::instance();
        w.Show();
        return w;
    }
    QString program() { return window().Program().Text(); }
    // The index is set first and then the click handler is called directly, because Combo1_Click
    // loads whichever sample is current.
    void chooseSample(int k)
    {
        window().Combo1().setCurrentIndex(k);
        window().Combo1_Click();
    }
    int questionsAsked() const
    {
        return int(std::count_if(messages.messages().begin(), messages.messages().end(),
            [](const RecordedMessage& m) { return m.text == kQuestion; }));
    }

    // Records each message box, and answers each question with the value given to setAnswer.
    MessageRecorder messages;
};

TEST_F(ProgrammingFilesTest, ChoosingASampleOffersToSaveOnlyAChangedProgram)
{
    struct Case {
        const char* what;
        QString program;
        int answer;
        bool asked;
        bool loaded;
    };
    // With Cancel an edited program stays in the pane. Design text and an unchanged sample are
    // replaced without a question, even when the answer would have been Cancel. A short program
    // and an empty pane are still asked about.
    const Case cases[] = {
        { "edited, No", kEdited, vb::vbNo, true, true },
        { "edited, Cancel", kEdited, vb::vbCancel, true, false },
        { "a pane of glass", QStringLiteral("REM Pane of glass\r\nSTART\r\nFINISH"), vb::vbNo, true, true },
        { "empty", QString(), vb::vbNo, true, true },
        { "design text", QStringLiteral("Programming Pane.\r\n"), vb::vbCancel, false, true },
        { "unchanged sample", ProgramSample(11), vb::vbCancel, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of questions covers only that case's choice.
        messages.clear();
        messages.setAnswer(c.answer);
        window().Program().setTextValue(c.program);
        chooseSample(2);
        EXPECT_EQ(questionsAsked(), c.asked ? 1 : 0);
        // Sample 2 is "Blank.". Where nothing loads, the pane keeps the text set above.
        EXPECT_EQ(program(), c.loaded ? ProgramSample(2) : c.program);
    }
}

TEST_F(ProgrammingFilesTest, ClosingWithAnEditedProgramAndCancelKeepsTheWindow)
{
    window().Program().setTextValue(kEdited);
    messages.setAnswer(vb::vbCancel);
    window().Unload();
    EXPECT_TRUE(window().isLoaded());
    EXPECT_EQ(program(), kEdited);
    EXPECT_EQ(questionsAsked(), 1);

    messages.setAnswer(vb::vbNo);
    window().Unload();
    // instance() is used here rather than window(), which would call Show and load the window
    // again.
    EXPECT_FALSE(Programming::instance().isLoaded());
}

TEST_F(ProgrammingFilesTest, OpenPutsTheFileIntoThePaneAndLoadedText)
{
    // The saved format is the program in quotation marks followed by CR LF. Opening strips the
    // quotation marks.
    writeFile(QStringLiteral("totals.QLM"), "\"REM Totals\r\nSTART\r\nPRINT 4 * 5\r\nFINISH\"\r\n");
    dialogsAnswer({ QStringLiteral("totals.QLM") });
    Programming& w = window();
    // Button 9 shows the notes label, so this test also checks that Open hides the label and shows
    // the program pane again.
    w.Toolbar1_ButtonClick(9); // notes shown
    w.Toolbar1_ButtonClick(1);
    const QString expected = QStringLiteral("REM Totals\r\nSTART\r\nPRINT 4 * 5\r\nFINISH");
    EXPECT_EQ(program(), expected);
    // LoadedText matches the opened text, so closing without an edit asks nothing.
    EXPECT_EQ(w.LoadedText, expected);
    EXPECT_FALSE(w.Program().isHidden());
    EXPECT_TRUE(w.Label1().isHidden());
    EXPECT_TRUE(messages.messages().empty());

    // Closing without a change asks nothing.
    w.Unload();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(questionsAsked(), 0);
}

TEST_F(ProgrammingFilesTest, AFileWithUnixLineBreaksIsUnchangedUntilEdited)
{
    // The LF line ends are shown as CR LF, yet closing still counts the program as unchanged.
    writeFile(QStringLiteral("unix.QLM"), "START\nPRINT 1\nFINISH\n");
    dialogsAnswer({ QStringLiteral("unix.QLM") });
    window().Toolbar1_ButtonClick(1);
    EXPECT_EQ(program(), QStringLiteral("START\r\nPRINT 1\r\nFINISH\r\n"));
    window().Unload();
    EXPECT_FALSE(Programming::instance().isLoaded());
    EXPECT_EQ(questionsAsked(), 0);
}

TEST_F(ProgrammingFilesTest, AFailedOpenKeepsThePaneAndLoadedText)
{
    // The explicit length of 7 keeps the zero byte inside the quotation marks, where a plain C
    // string would end. Opening this file fails.
    writeFile(QStringLiteral("nul.QLM"), QByteArray("\"x\0y\"\r\n", 7));
    dialogsAnswer({ QStringLiteral("nul.QLM") });
    Programming& w = window();
    w.Program().setTextValue(kEdited);
    w.LoadedText = kEdited;
    w.Toolbar1_ButtonClick(1);
    EXPECT_EQ(program(), kEdited);
    EXPECT_EQ(w.LoadedText, kEdited);
    // The failure gives exactly one report, and that report names the file's full path.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.contains(path(QStringLiteral("nul.QLM"))));
}

TEST_F(ProgrammingFilesTest, AfterSavingClosingStillAsks)
{
    // The name is given without an extension; saving appends .QLM.
    dialogsAnswer({ QStringLiteral("saved") });
    window().Program().setTextValue(kEdited);
    window().Toolbar1_ButtonClick(2);
    EXPECT_EQ(bytesOf(QStringLiteral("saved.QLM")), QByteArray("\"") + kEdited.toLatin1() + "\"\r\n");
    // Saving leaves LoadedText empty, so the saved program still counts as changed when the window
    // closes.
    EXPECT_EQ(window().LoadedText, QString());
    messages.setAnswer(vb::vbCancel);
    window().Unload();
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_TRUE(window().isLoaded());
}

TEST_F(ProgrammingFilesTest, AProgramWithAnEmptyTextStillRunsAfterSaveAndOpen)
{
    // Every input box gets an empty answer at once, so a run never waits for one.
    setProgramInputResponder([](const QString&) { return ProgramInputAnswer {}; });
    const QString joined = QStringLiteral("START\r\nPRINT \"A\" & \"\" & \"B\"\r\nFINISH");
    // The dialog answers are used in order: first by Save, then by Open.
    dialogsAnswer({ QStringLiteral("join.QLM"), QStringLiteral("join.QLM") });
    window().Program().setTextValue(joined);
    window().Toolbar1_ButtonClick(2);
    // No answers any save question Open asks, so the file opens.
    messages.setAnswer(vb::vbNo);
    window().Program().setTextValue(QStringLiteral("Programming Pane.\r\n"));
    window().Toolbar1_ButtonClick(1);
    ASSERT_EQ(program(), joined);
    window().RunButton().click();
    // The empty string between the two quoted texts survives saving and opening, so the output is
    // AB.
    EXPECT_EQ(window().RunProg().Text(), QStringLiteral("\r\nAB"));
}

// A file in the saved format but for its line ends or trailing blanks opens
// without its quotation marks and runs; taken as it stood, RUN reported
// "Unterminated string constant" in row 1.
TEST_F(ProgrammingFilesTest, AFileNearlyInTheFormatOpensWithoutItsQuotationMarks)
{
    setProgramInputResponder([](const QString&) { return ProgramInputAnswer {}; });
    const QString saved = QStringLiteral("START\r\nPRINT \"Hi\"\r\nFINISH");
    const std::pair<const char*, QByteArray> cases[] = {
        { "an extra blank line", "\"START\r\nPRINT \"Hi\"\r\nFINISH\"\r\n\r\n" },
        { "LF line ends", "\"START\nPRINT \"Hi\"\nFINISH\"\n" },
        { "blanks after the closing mark", "\"START\r\nPRINT \"Hi\"\r\nFINISH\"  \r\n" },
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeFile(QStringLiteral("near.QLM"), bytes);
        dialogsAnswer({ QStringLiteral("near.QLM") });
        messages.setAnswer(vb::vbNo);
        window().Toolbar1_ButtonClick(1);
        EXPECT_EQ(program(), saved);
        window().RunButton().click();
        EXPECT_EQ(window().RunProg().Text(), QStringLiteral("\r\nHi"));
        // Any report at all fails the case if it mentions an unterminated string.
        for (const RecordedMessage& m : messages.messages())
            EXPECT_FALSE(m.text.contains(QStringLiteral("Unterminated string constant"))) << m.text.toStdString();
    }
}

TEST_F(ProgrammingFilesTest, PrintProgramAndPrintRunPrintTheirPanes)
{
    // The current locale is kept so it can be restored once printing is checked.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // A fixed clock and the UK locale make the printed date and time line predictable.
    vb::setDateTimeClock([] { return QDateTime(QDate(2026, 12, 13), QTime(18, 30)); });
    // Printing goes to a PDF file under the fixture's folder.
    vb::Printer::setPdfOutput(path(QStringLiteral("page.pdf")));
    window().Program().setTextValue(kEdited);
    window().RunProg().setTextValue(QStringLiteral("\r\n20"));

    // Button 3 prints a heading and a date line, then one item per program row starting 850 units
    // below the heading.
    window().Toolbar1_ButtonClick(3);
    // The reference stays valid after the second print, where it then holds only that job's items.
    const std::vector<vb::PrintedItem>& items = vb::Printer::instance().items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, QStringLiteral("BASIC Programming."));
    EXPECT_EQ(items[0].rect.topLeft(), QPoint(1000, 1250));
    EXPECT_EQ(items[1].text, QStringLiteral("Date: 13/12/2026    Time: 18:30"));
    EXPECT_EQ(items[2].text, QStringLiteral("START"));
    EXPECT_EQ(items[2].rect.topLeft(), QPoint(1000, 2100));

    // The run pane's text, its first line empty, and one more line break.
    window().Toolbar1_ButtonClick(4);
    // Button 4 prints the run pane: heading, date, the empty first line, 20, and the empty line
    // after the extra break.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2].text, QString());
    EXPECT_EQ(items[3].text, QStringLiteral("20"));
    EXPECT_EQ(items[4].text, QString());
    QLocale::setDefault(before);
}

} // namespace

} // namespace TEST_FILE
