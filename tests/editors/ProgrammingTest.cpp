/*
 * Tests drive the Programming window through the fixture's helpers. window() fetches the single
 * instance and shows it, setProgram and select place text, caret and selection in its program
 * pane, and enterLine takes the statement-button road through InputTextForm. The checks cover the
 * design texts and the geometry of the button tables, skeletons and entered lines inserted at the
 * caret, SUB and FUNCTION blocks appended at the end, insertion by function buttons, and cut, copy
 * and paste through the window's own clip text. They also cover the notes view, centring against a
 * fake main-window link, and the pane's CR LF conversion.
 */
#include "editors/Programming.h"

#include "common/SharedState.h"
#include "editors/InputTextForm.h"
#include "editors/ProgramPane.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/MainWindowLink.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QToolBar>

namespace TEST_FILE {

namespace {

// Indexes into the StateMents table, except SqrButton, which indexes Functions; that is why it can
// share the value 9 with ForNextButton.
constexpr int16_t InputButton = 0, PrintButton = 1, SubButton = 5, FunctionButton = 7, ForNextButton = 9;
constexpr int16_t SqrButton = 9;

class ProgrammingTest : public ProgramTest {
protected:
    // Show runs on every call, so each helper below works on a shown window.
    Programming& window()
    {
        Programming& w = Programming::instance();
        w.Show();
        return w;
    }
    ProgramPane& pane() { return window().Program(); }
    QString program() { return pane().Text(); }
    // The caret counts positions in the widget's own text, where each CR LF is a single character.
    // With "START\r\nFINISH", caret 6 stands in front of FINISH.
    void setProgram(const QString& text, int caret)
    {
        pane().setTextValue(text);
        QTextCursor cursor = pane().textCursor();
        cursor.setPosition(caret);
        pane().setTextCursor(cursor);
    }
    // The anchor stays at from and the caret ends at to, so a later insertion "at the caret" means
    // the end given as to.
    void select(int from, int to)
    {
        QTextCursor cursor = pane().textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        pane().setTextCursor(cursor);
    }
    int caret() { return pane().textCursor().position(); }
    // The text-entry road: the statement button opens the entry, the student
    // types after what it offers and accepts.
    void enterLine(int16_t statement, const QString& typed)
    {
        window().StateMents_Click(statement);
        // The entry's caret stands after the offered text, so the typed words follow it; for INPUT
        // the box then holds "INPUT " plus the words.
        QTest::keyClicks(&InputTextForm::instance().InputValue(), typed);
        InputTextForm::instance().OK_Click();
    }
    QAction* toolbarButton(int button)
    {
        // Actions are found by object name, "Toolbar1Button" plus the number. A missing button
        // gives nullptr, which the toolbar test asserts against before using it.
        return window().Toolbar1().findChild<QAction*>(QStringLiteral("Toolbar1Button%1").arg(button));
    }

    MessageRecorder messages;
};

TEST_F(ProgrammingTest, LoadShowsThePanesWithTheirDesignTexts)
{
    Programming& w = window();
    EXPECT_EQ(w.Caption(), "BASIC Programming.");
    EXPECT_EQ(w.Program().Text(), "Programming Pane.\r\n");
    EXPECT_EQ(w.RunProg().Text(), "Run Pane.\r\n");
    EXPECT_FALSE(w.Program().isHidden());
    EXPECT_FALSE(w.RunProg().isHidden());
    EXPECT_TRUE(w.Label1().isHidden());
    EXPECT_TRUE((*w.InputLabel())(0).isHidden());
    EXPECT_TRUE(w.ConvertProg().isHidden());
    EXPECT_EQ(w.Combo1().currentIndex(), 0);
    EXPECT_EQ(w.Combo1().currentText(), "Sample Code.");
    EXPECT_EQ(w.RunButton().Caption(), "RUN");
    EXPECT_EQ(w.RunButton().toolTip(), "Executes the program.");
    EXPECT_EQ(w.SSPanel1()->Caption(), "Apply the powerful features of the script language to your project.");
    EXPECT_EQ(w.SSPanel2().Caption(), "BASIC Programming.");
    // Showing the window makes it Shared.CurrentForm.
    EXPECT_EQ(Shared.CurrentForm, &w);
    // The form's size is its design size in twips, turned into pixels.
    EXPECT_EQ(w.form()->size(), QSize(vb::twipsToPixels(14115), vb::twipsToPixels(10155)));
}

TEST_F(ProgrammingTest, ButtonTablesGiveIndexesCaptionsPlacesAndTips)
{
    Programming& w = window();
    // The statement table has gaps (8, 10, 13 and 15 are absent), so its indexes follow the
    // design's control array, not a running count; the function table runs from 0 to 35 with none
    // missing.
    EXPECT_EQ(
        w.StateMents().indexes(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 14, 16, 17, 18, 19, 20 }));
    EXPECT_EQ(w.Functions().indexes(),
        (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
            25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 }));
    // Each case names a table, an index, the caption, the design left, top and width in twips, and
    // the tip. Every button is expected to be 375 twips high. The trailing space in the INPUT tip
    // is part of the expected text.
    const struct {
        bool statement;
        int index;
        const char* caption;
        int left, top, width;
        const char* tip;
    } cases[] = {
        { true, 0, "INPUT", 120, 480, 1335, "Displays a dialog box for user to enter text. " },
        { true, 20, "REM", 120, 3840, 1305, "Program comment Line." },
        { true, 3, "DO UNTIL LOOP", 120, 5760, 1335, "Executes program loop until condition met." },
        { true, 17, "RIGHT", 13320, 7200, 735, "Returns a string from right of n characters." },
        { false, 0, "ABS", 12360, 480, 495, "Returns the absolute value of number." },
        { false, 21, "\"", 12960, 2880, 495, "Quotation mark." },
        { false, 18, "&&", 12360, 3360, 495, "Concatenation. Joins together two string variables." },
        { false, 35, "0", 12360, 5280, 495, "Number 0." },
        { false, 27, "UCASE", 13320, 6720, 735, "Converts string to all upper case characters." },
    };
    for (const auto& c : cases) {
        vb::CommandButton& b = c.statement ? w.StateMents()(c.index) : w.Functions()(c.index);
        EXPECT_EQ(b.Caption(), QString::fromLatin1(c.caption)) << c.index;
        EXPECT_EQ(b.toolTip(), QString::fromLatin1(c.tip)) << c.index;
        EXPECT_EQ(b.geometry(),
            QRect(vb::twipsToPixels(c.left), vb::twipsToPixels(c.top), vb::twipsToPixels(c.width),
                vb::twipsToPixels(375)))
            << c.index;
    }
}

TEST_F(ProgrammingTest, ToolbarHasNineImageButtonsWithTips)
{
    const char* tips[]
        = { "Open", "Save As", "Print Program", "Print Run", "Cut", "Copy", "Paste", "Program", "Notes" };
    // Buttons are numbered from 1, so the tip for button n is tips[n - 1].
    for (int button = 1; button <= 9; ++button) {
        QAction* action = toolbarButton(button);
        ASSERT_NE(action, nullptr) << button;
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(tips[button - 1]));
        EXPECT_FALSE(action->icon().isNull()) << button;
    }
    // The file and printer buttons leave the panes alone.
    setProgram(QStringLiteral("START\r\nFINISH"), 0);
    // Buttons 1 to 4 are Open, Save As, Print Program and Print Run, fired through their actions.
    for (int button = 1; button <= 4; ++button)
        toolbarButton(button)->trigger();
    EXPECT_EQ(program(), "START\r\nFINISH");
    EXPECT_EQ(window().RunProg().Text(), "Run Pane.\r\n");
}

TEST_F(ProgrammingTest, SkeletonButtonsInsertAtTheCaretEveryClick)
{
    const struct {
        int16_t index;
        const char* skeleton;
    } cases[] = {
        { 9, "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n" },
        { 3, "DO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP" },
        { 11, "SELECT CASE\r\nCASE\r\nAdd your code here ...\r\nCASE\r\nAdd your code here ...\r\nEND SELECT\r\n" },
        { 14,
            "IF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE \r\n\r\nAdd your code here ...\r\n\r\nEND IF\r\n" },
    };
    for (const auto& c : cases) {
        const QString skeleton = QString::fromLatin1(c.skeleton);
        // Caret 1 stands between A and B, so each skeleton must land inside them.
        setProgram(QStringLiteral("AB"), 1);
        window().StateMents_Click(c.index);
        EXPECT_EQ(program(), "A" + skeleton + "B") << c.index;
        // A second click inserts the skeleton again right after the first one, which shows the
        // caret is left at the end of each insertion.
        window().StateMents_Click(c.index);
        EXPECT_EQ(program(), "A" + skeleton + skeleton + "B") << c.index;
        // StatementIndex records the last statement button clicked. Skeleton buttons never load
        // the entry form.
        EXPECT_EQ(window().StatementIndex, c.index);
        EXPECT_FALSE(InputTextForm::instance().isLoaded()) << c.index;
    }
}

TEST_F(ProgrammingTest, InputButtonOpensTheEntryWithItsExample)
{
    setProgram(QStringLiteral("START\r\nFINISH"), 6); // the widget counts a line break once
    window().StateMents_Click(InputButton);
    InputTextForm& entry = InputTextForm::instance();
    // ASSERT rather than EXPECT, because the lines after it read the entry's widgets.
    ASSERT_TRUE(entry.isLoaded());
    EXPECT_EQ(entry.Input_Value_Box().Caption(), "INPUT");
    EXPECT_EQ(entry.Message().Caption(),
        "EXAMPLE : INPUT user message, variable name or value. There are no quotation marks around the 'user "
        "message'.");
    EXPECT_EQ(entry.InputValue().Text(), "INPUT ");
    // Caret 6 is right after "INPUT ", so keystrokes append to the offered word.
    EXPECT_EQ(entry.InputValue().cursorPosition(), 6);
    EXPECT_EQ(entry.Label1().Caption(),
        "Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, brackets and comma "
        "separations and \"\" around strings where shown. You can use both Keyboard or Button Click for entry.");
    QTest::keyClicks(&entry.InputValue(), QStringLiteral("Your age, AGE"));
    entry.OK_Click();
    // The accepted line goes in between START and FINISH, with its own line break.
    EXPECT_EQ(program(), "START\r\nINPUT Your age, AGE\r\nFINISH");
    // The same line entered again goes in again.
    setProgram(QStringLiteral("X"), 0);
    // Each insertion leaves the caret after the new line, so the second identical line follows the
    // first, and both come before X.
    enterLine(InputButton, QStringLiteral("Your age, AGE"));
    enterLine(InputButton, QStringLiteral("Your age, AGE"));
    EXPECT_EQ(program(), "INPUT Your age, AGE\r\nINPUT Your age, AGE\r\nX");
}

// An entered line goes in at the caret as a line of its own: it never runs
// into the text before or after it on the caret's line (the fresh pane's
// caret stands in front of its design text).
TEST_F(ProgrammingTest, AnEnteredLineStandsOnALineOfItsOwn)
{
    // The window as it opens, the caret where it stands.
    enterLine(InputButton, QStringLiteral("a, A"));
    // The fresh pane's caret is at 0, so the line goes in front of the design text.
    EXPECT_EQ(program(), "INPUT a, A\r\nProgramming Pane.\r\n");
    // Traced cases: a caret at the end of "START" adds a break before the line only. A caret right
    // after a trailing break adds neither break. "PRINT AFINISH" at 7 gets breaks on both sides.
    // On "  \r\nX" the two spaces before the caret are kept in front of the line, with no break
    // before it.
    const struct {
        const char* program;
        int caret;
        const char* after;
    } cases[] = {
        { "Programming Pane.\r\n", 0, "INPUT a, A\r\nProgramming Pane.\r\n" },
        { "START\r\nFINISH", 6, "START\r\nINPUT a, A\r\nFINISH" },
        { "START", 5, "START\r\nINPUT a, A" },
        { "START\r\n", 6, "START\r\nINPUT a, A" },
        { "PRINT AFINISH", 7, "PRINT A\r\nINPUT a, A\r\nFINISH" },
        { "  \r\nX", 2, "  INPUT a, A\r\nX" },
    };
    for (const auto& c : cases) {
        setProgram(QString::fromLatin1(c.program), c.caret);
        window().StateMents_Click(InputButton);
        QTest::keyClicks(&InputTextForm::instance().InputValue(), QStringLiteral("a, A"));
        // A real mouse click on OK is used here, so the button's own click path is covered as well
        // as OK_Click.
        QTest::mouseClick(&InputTextForm::instance().OK(), Qt::LeftButton);
        EXPECT_EQ(program(), QString::fromLatin1(c.after)) << c.program;
    }
}

// The entry's example and two-line note are read whole: each label is as
// high as its text needs at its width, and the window fits the smaller
// screen of the desktop suite.
TEST_F(ProgrammingTest, TheEntrysNotesAreSeenWhole)
{
    for (int16_t button : { SubButton, PrintButton, InputButton }) {
        SCOPED_TRACE(button);
        window().StateMents_Click(button);
        InputTextForm& entry = InputTextForm::instance();
        ASSERT_TRUE(entry.isLoaded());
        // Pending events are run so the layout has set the labels' sizes before they are measured.
        QApplication::processEvents();
        for (vb::Label* label : { &entry.Message(), &entry.Label1() }) {
            const QRect room = label->contentsRect();
            // The caption is word-wrapped at the label's contents width inside a 10000-unit-high
            // rectangle, so its full needed height is measured.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 10000), int(label->alignment()) | Qt::TextWordWrap, label->Caption());
            EXPECT_GE(room.height(), needed.height()) << label->objectName().toStdString();
            EXPECT_GE(room.width(), needed.width()) << label->objectName().toStdString();
            // Inside the frame that holds it, which is inside the window.
            const QRect inWindow(label->mapTo(entry.form(), QPoint(0, 0)), label->size());
            EXPECT_TRUE(entry.form()->rect().contains(inWindow)) << label->objectName().toStdString();
        }
        // The whole entry frame must fit a 1024 by 768 screen.
        EXPECT_LE(entry.frame()->frameGeometry().width(), 1024);
        EXPECT_LE(entry.frame()->frameGeometry().height(), 768);
        // Cancel closes the entry before the next button opens it again.
        entry.Cancel_Click();
    }
}

TEST_F(ProgrammingTest, EmptyEntryInsertsNothing)
{
    setProgram(QStringLiteral("START"), 0);
    window().StateMents_Click(InputButton);
    // The offered "INPUT " is cleared, so OK accepts an empty box.
    InputTextForm::instance().InputValue().setTextValue(QString());
    InputTextForm::instance().OK_Click();
    EXPECT_EQ(program(), "START");
    window().StateMents_Click(InputButton);
    InputTextForm::instance().Cancel_Click();
    EXPECT_EQ(program(), "START");
    // A label emptied after a skeleton inserts no second skeleton.
    window().StateMents_Click(ForNextButton);
    setProgram(QStringLiteral("START"), 0);
    (*window().InputLabel())(0).setCaption(QString());
    EXPECT_EQ(program(), "START");
}

TEST_F(ProgrammingTest, PrintExampleShowsSingleAmpersands)
{
    window().StateMents_Click(PrintButton);
    // The caption is expected to hold each '&' once.
    EXPECT_EQ(InputTextForm::instance().Message().Caption(),
        "EXAMPLE : PRINT variable name or \"Message\" or function. Use join '&' operator and spaces to format line. "
        "eg. PRINT \"Message\"&ABC&\" Amount = \"&123");
}

TEST_F(ProgrammingTest, SubAndFunctionBlocksGoToTheEndWhereverTheCaret)
{
    const struct {
        int16_t index;
        const char* typed;
        const char* appended;
    } cases[] = {
        { SubButton, "Totals", "\r\n\r\nSUB Totals\r\n\r\n     Add your code here....\r\n\r\nEND SUB" },
        { FunctionButton, "Area(R)",
            "\r\n\r\nFUNCTION Area(R)\r\n\r\n     Add your code here....\r\n\r\nEND FUNCTION" },
    };
    for (const auto& c : cases) {
        // Caret 2 is inside START, yet the block is appended after FINISH with a blank line in
        // front.
        setProgram(QStringLiteral("START\r\nFINISH"), 2);
        enterLine(c.index, QString::fromLatin1(c.typed));
        EXPECT_EQ(program(), "START\r\nFINISH" + QString::fromLatin1(c.appended)) << c.index;
    }
}

TEST_F(ProgrammingTest, FunctionButtonInsertsInFrontOfASelection)
{
    setProgram(QStringLiteral("X = 16"), 0);
    // The selection is "16". SQR inserts "SQR(  )" in front of it and keeps the selected text. The
    // caret ends at 4 + 7 = 11, after the insertion.
    select(4, 6);
    window().Functions_Click(SqrButton);
    EXPECT_EQ(program(), "X = SQR(  )16");
    EXPECT_EQ(caret(), 11);
    const struct {
        int16_t index;
        const char* inserted;
    } cases[] = { { 16, " =" }, { 18, " &" }, { 21, "\"" }, { 4, "1" }, { 24, "DATE" }, { 29, "CSTR(  )" } };
    for (const auto& c : cases) {
        setProgram(QStringLiteral("ab"), 1);
        window().Functions_Click(c.index);
        EXPECT_EQ(program(), "a" + QString::fromLatin1(c.inserted) + "b") << c.index;
    }
}

TEST_F(ProgrammingTest, CutCopyAndPasteUseTheWindowsOwnClipText)
{
    setProgram(QStringLiteral("PRINT 1\r\nPRINT 2"), 0);
    // Button 7 is Paste, 5 is Cut and 6 is Copy. With no clip text yet, Paste leaves the pane
    // unchanged.
    window().Toolbar1_ButtonClick(7);
    EXPECT_EQ(program(), "PRINT 1\r\nPRINT 2"); // nothing cut or copied yet

    // Positions 5 to 10 cover five widget characters; ClipText reports them with the line break as
    // CR LF.
    select(5, 10); // " 1", the line break and "PR"
    window().Toolbar1_ButtonClick(5);
    EXPECT_EQ(window().ClipText, " 1\r\nPR");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " 1\r\nPR");
    EXPECT_EQ(program(), "PRINTINT 2");

    // Paste below still inserts the window's ClipText, not this text put on the system clipboard
    // by another program.
    QGuiApplication::clipboard()->setText(QStringLiteral("from another program"));
    setProgram(QStringLiteral("ab"), 1);
    window().Toolbar1_ButtonClick(7);
    EXPECT_EQ(program(), "a 1\r\nPRb");

    select(0, 1);
    window().Toolbar1_ButtonClick(6);
    EXPECT_EQ(window().ClipText, "a");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a");
    EXPECT_EQ(program(), "a 1\r\nPRb"); // copying leaves the pane alone
}

TEST_F(ProgrammingTest, NotesViewShowsTheParagraphsAndClosingLines)
{
    Programming& w = window();
    // Button 9 shows the notes and hides both panes. The caption is paragraphs separated by blank
    // lines: the four shared theory texts and then two closing lines.
    w.Toolbar1_ButtonClick(9);
    EXPECT_FALSE(w.Label1().isHidden());
    EXPECT_TRUE(w.Program().isHidden());
    EXPECT_TRUE(w.RunProg().isHidden());
    const QStringList parts = w.Label1().Caption().split(QStringLiteral("\n\n"));
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts.mid(0, 4),
        (QStringList { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 }));
    EXPECT_TRUE(parts[0].startsWith("This topic has been developed as an easy introduction to BASIC programming."));
    EXPECT_EQ(parts[1],
        "Behind this user interface there is a powerful programming language, the tutor's own script language, and "
        "if you prefer you can type and run its code directly in the upper pane, trying out all the many additional "
        "functions that this language supports. There are also many tutorial sites with example program code for "
        "you to copy, paste and run.");
    EXPECT_EQ(parts[3],
        "For those who already understand programming. This user interface is also an extremely powerful "
        "mathematical tool. Whereby the script language's loops, conditional blocks and the huge range of functions "
        "can be used to quickly produce results from those more involved mathematical investigations.");
    EXPECT_EQ(parts[4], "BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.");
    EXPECT_EQ(parts[5],
        "Hover the mouse pointer over each button for the statements and functions of the script language; the "
        "sample programs show how to use them.");

    // Button 8 hides the notes and brings both panes back.
    w.Toolbar1_ButtonClick(8);
    EXPECT_TRUE(w.Label1().isHidden());
    EXPECT_FALSE(w.Program().isHidden());
    EXPECT_FALSE(w.RunProg().isHidden());
}

// The fake reports a main window 24000 by 16000 in the units of Left and Width. Its other hooks
// return nothing or do nothing.
class FakeMainWindow : public MainWindowLink {
public:
    int mainWidth() override { return 24000; }
    int mainHeight() override { return 16000; }
    QAction* toolbarButton(int) override { return nullptr; }
    QWidget* mainWidget() override { return nullptr; }
    void dockSponsorWindow() override { }
};

TEST_F(ProgrammingTest, ActivationCentresTheWindowInTheMainWindow)
{
    FakeMainWindow main;
    // The link must be set before activate reads it. It is cleared again at the end so later tests
    // see no main window.
    setMainWindowLink(&main);
    Programming& w = window();
    w.setLeft(0);
    w.setTop(0);
    w.activate();
    // Centring uses integer division: (main width − window width) / 2.
    EXPECT_EQ(w.Left(), (24000 - w.Width()) / 2);
    EXPECT_EQ(w.Top(), (16000 - w.Height()) / 2);
    setMainWindowLink(nullptr);
}

TEST_F(ProgrammingTest, LooksAsDesigned)
{
    // The screenshots go to the test output directory; the test checks only that each save
    // succeeds, one with a FOR skeleton in the pane and one in the notes view.
    const QDir out(testOutputDir());
    setProgram(QStringLiteral("START\r\n"), 6);
    window().StateMents_Click(ForNextButton);
    EXPECT_TRUE(window().form()->grab().save(out.filePath(QStringLiteral("programming-window.png"))));
    window().Toolbar1_ButtonClick(9);
    EXPECT_TRUE(window().form()->grab().save(out.filePath(QStringLiteral("programming-notes.png"))));
}

TEST_F(ProgrammingTest, PaneReadsWithCrLfAndWritesWithLf)
{
    ProgramPane& p = pane();
    p.setTextValue(QStringLiteral("START\r\nPRINT 1\r\nFINISH\r\n"));
    // The widget holds LF line ends internally, while Text() gives CR LF.
    EXPECT_EQ(p.toPlainText(), "START\nPRINT 1\nFINISH\n");
    EXPECT_EQ(p.Text(), "START\r\nPRINT 1\r\nFINISH\r\n");
    // Ctrl+End puts the caret at the end, so the typed REM and Return go after the last line; the
    // new break also reads back as CR LF.
    QTest::keyClick(&p, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&p, QStringLiteral("REM"));
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_EQ(p.Text(), "START\r\nPRINT 1\r\nFINISH\r\nREM\r\n");
}

} // namespace

} // namespace TEST_FILE
