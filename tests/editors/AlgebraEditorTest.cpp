/*
 * Drives the algebra editor form through its click handlers and, where timing matters, through
 * real or posted Qt events, then checks captions, result labels and the message boxes it raises.
 * The fixture's helpers reach the editor singleton, set or enter expression lines and enter
 * variable values through the input form. Message boxes are recorded by a MessageRecorder, so each
 * test can count them. Tests that make evaluation look slow replace EvaluationWatch's clock with a
 * counting lambda and put the default back with setClock({}) before checking.
 */
#include "editors/AlgebraEditor.h"
#include "editors/EvaluationWatch.h"

#include "common/SharedState.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

#include <QDir>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace TEST_FILE {

namespace {

// Indexes into the Clear button array; the captions checked in the first test pair them with
// Sample Expressions, Sample Values and Clear All.
constexpr int16_t SampleExpressions = 0, SampleValues = 1, ClearAll = 2;

// Title of every evaluation error box the tests expect.
const QString ErrorTitle = QStringLiteral("Expression evaluation error.");

class AlgebraEditorTest : public ProgramTest {
protected:
    // Every call runs Show(), so each helper works on a shown editor, which the first test finds
    // as Shared.CurrentForm.
    AlgebraEditor& editor()
    {
        AlgebraEditor& e = AlgebraEditor::instance();
        e.Show();
        return e;
    }
    QStringList results()
    {
        QStringList shown;
        for (int i = 0; i < AlgebraEditor::LineCount; ++i)
            shown << editor().Label4()(i).Caption();
        return shown;
    }
    // Line numbers are 1-based here, the text boxes 0-based; only the text changes, so a refresh
    // or an entered line must follow for any result.
    void setLine(int line, const QString& text) { editor().ExpressionTextBox()(line - 1).setText(text); }
    // The value-entry road: the prompt opens the entry, OK writes the label.
    void enterValue(int16_t index, const QString& typed)
    {
        // Opens the input form for the variable; OK both writes the label and unloads the form, as
        // one test checks.
        editor().SelectButton_Click(index);
        QTest::keyClicks(&InputForm::instance().InputValue(), typed);
        InputForm::instance().OK_Click();
    }
    // Moves the typed edit line into line `line` as the keypad's Enter does.
    void enterLine(int line, const QString& typed)
    {
        // Chooses the line for editing, fills the edit box and moves it in; the results seen after
        // this show that the move also evaluates.
        editor().Command1_Click(int16_t(line - 1));
        editor().TextInputBox().setText(typed);
        editor().MoveTo_Click();
    }
    // Turns Latin-1 literals into the QStringList that results() is compared with.
    static QStringList texts(std::initializer_list<const char*> list)
    {
        QStringList out;
        for (const char* t : list)
            out << QString::fromLatin1(t);
        return out;
    }

    // Records each message box the editor raises during the test instead of showing it; tests
    // expect it empty unless an error is provoked.
    MessageRecorder messages;
};

TEST_F(AlgebraEditorTest, OpensClearedWithTheSamplesOneClickAway)
{
    AlgebraEditor& e = editor();
    EXPECT_EQ(e.Caption(), QStringLiteral("Algebra Editor"));
    EXPECT_EQ(Shared.CurrentForm, &e);
    // The fourteen letters the variable buttons must carry, in button order.
    const char* names[] = { "a", "b", "c", "d", "m", "n", "x", "y", "j", "k", "p", "q", "s", "t" };
    for (int i = 0; i < AlgebraEditor::VariableCount; ++i) {
        EXPECT_EQ((*e.SelectButton())(i).Caption(), QString::fromLatin1(names[i]));
        EXPECT_EQ((*e.InputLabel())(i).Caption(), QStringLiteral("0"));
    }
    for (int i = 0; i < AlgebraEditor::LineCount; ++i) {
        EXPECT_EQ(e.ExpressionTextBox()(i).Text(), QString());
        EXPECT_EQ(e.Label4()(i).Caption(), QStringLiteral("0"));
        EXPECT_EQ(e.Command1()(i).Caption(), QStringLiteral("Edit Expression %1.").arg(i + 1));
        EXPECT_EQ(e.Label11()(i).Caption(), QStringLiteral("R%1").arg(i + 1));
    }
    EXPECT_EQ(e.Clear()(0).Caption(), QStringLiteral("Sample Expressions"));
    EXPECT_EQ(e.Clear()(1).Caption(), QStringLiteral("Sample Values"));
    EXPECT_EQ(e.Clear()(2).Caption(), QStringLiteral("Clear All"));
    EXPECT_EQ(e.Label5()(1).Caption(), QStringLiteral("pi = 3.142 : r = 57.30"));
    EXPECT_EQ(e.Label7().Caption(),
        QStringLiteral("To simplify, enter each stage of expression and compare the "
                       "results.\nClick upper textboxes to edit directly from the keyboard."));
    EXPECT_EQ(e.Label1().Caption(), QStringLiteral("Notes:  Include all numerical operators."));
    EXPECT_FALSE(e.MoveTo().isEnabled());
    EXPECT_TRUE(e.Picture1()->isHidden());
    EXPECT_FALSE(e.Frame().isHidden());
    EXPECT_TRUE(messages.messages().empty());
    // The editor raises SuppressInput on opening; the hostile-values test lowers it by hand before
    // each caption it sets.
    EXPECT_TRUE(Shared.SuppressInput);
}

TEST_F(AlgebraEditorTest, SamplesAreEvaluatedAndLineTwoSettles)
{
    // Loading the samples flips the button to "Clear Expressions"; with every variable still 0 the
    // lines already give these results.
    editor().Clear_Click(SampleExpressions);
    EXPECT_EQ(editor().Clear()(0).Caption(), QStringLiteral("Clear Expressions"));
    EXPECT_EQ(results(), texts({ " 0", " 48", " 0", " 0", " 12", " 12", " 12", " 12" }));
    editor().Clear_Click(SampleValues);
    EXPECT_EQ(editor().Clear()(1).Caption(), QStringLiteral("Clear Values"));
    EXPECT_EQ(results(), texts({ "-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700" }));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AlgebraEditorTest, AValueThroughTheValueEntryIsUsedByEveryLine)
{
    editor().Clear_Click(SampleExpressions);
    // Variable a (index 0) set to 2 changes every line that uses it, through the lines that refer
    // to earlier results too.
    enterValue(0, QStringLiteral("2"));
    EXPECT_EQ((*editor().InputLabel())(0).Caption(), QStringLiteral("2"));
    EXPECT_EQ(InputForm::instance().isLoaded(), false);
    EXPECT_EQ(results(), texts({ " 10", "-30", " 0", " 0", "-10", "-10", "-10", "-10" }));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AlgebraEditorTest, ACounterLineGrowsByFivePerPass)
{
    setLine(8, QStringLiteral("R8 + 5"));
    editor().ReFreshButton_Click();
    EXPECT_EQ(editor().Label4()(7).Caption(), QStringLiteral(" 5"));
    editor().ReFreshButton_Click();
    EXPECT_EQ(editor().Label4()(7).Caption(), QStringLiteral(" 10"));
    // Entering a value adds 20, four passes of +5, taking 10 to 30; a refresh runs one pass.
    enterValue(3, QStringLiteral("1"));
    EXPECT_EQ(editor().Label4()(7).Caption(), QStringLiteral(" 30"));
    EXPECT_TRUE(messages.messages().empty());
}

// Costly lines leave the window answering its events between them, while
// keys and clicks wait: a timer already due when a line is entered runs
// during the evaluation. A click and keys given then arrive after it, in the
// order they came: the click chooses line 3 for editing, the keys go on after
// its text. Thrown away, the edit line would stay empty.
TEST_F(AlgebraEditorTest, KeysAndClicksGivenDuringTheEvaluationArriveAfterItInOrder)
{
    editor().Clear_Click(SampleExpressions);
    qint64 now = 0; // every line a period later than the one before
    // Each reading adds a period before returning, so even the first line seems to take a full
    // period and the watch lets events through between lines.
    EvaluationWatch::setClock([&now] { return now += EvaluationWatch::eventPeriodMs; });
    bool answered = false;
    QTimer::singleShot(0, qApp, [&] {
        answered = true;
        vb::CommandButton& choose = editor().Command1()(2);
        const QPointF centre = QRectF(choose.rect()).center();
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
            QCoreApplication::postEvent(&choose,
                new QMouseEvent(type, centre, choose.mapToGlobal(centre), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        for (const char* typed : { "x", "y" })
            for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
                QCoreApplication::postEvent(&editor().TextInputBox(),
                    new QKeyEvent(type, Qt::Key_X + (typed[0] - 'x'), Qt::NoModifier, QString::fromLatin1(typed)));
    });
    enterLine(1, QStringLiteral("5 * a"));
    // The default clock is restored before any check so later tests see normal timing.
    EvaluationWatch::setClock({});
    EXPECT_TRUE(answered) << "no look at the events during the evaluation";
    EXPECT_EQ(results(), texts({ " 0", " 48", " 0", " 0", " 12", " 12", " 12", " 12" }));
    // Right after the move the edit box is empty: the posted click and keys have not been
    // delivered yet.
    EXPECT_EQ(editor().TextInputBox().Text(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor().Label6().Caption(), QStringLiteral("Edit Expression 3."));
    EXPECT_EQ(editor().TextInputBox().Text(), QStringLiteral("a * (b + c)xy"));
    EXPECT_TRUE(messages.messages().empty());
}

// Esc pressed while the lines are evaluated ends the evaluation before the
// next line, with the message a faulty line gives, naming the line it had
// come to; the passes after it are left out (one message, not four). Lines
// above it show their new results, the others keep theirs. The next change
// is evaluated in full.
TEST_F(AlgebraEditorTest, EscapeStopsTheEvaluationWithTheEditorsMessage)
{
    editor().Clear_Click(SampleExpressions);
    const QStringList before = results();
    qint64 calls = 0;
    EvaluationWatch::setClock([this, &calls] {
        // The watch reads the clock as it starts, then before each line.
        if (++calls == 3)
            QCoreApplication::postEvent(
                &editor().TextInputBox(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return calls * EvaluationWatch::eventPeriodMs;
    });
    enterLine(1, QStringLiteral("7"));
    EvaluationWatch::setClock({});
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Please re-check your entry for Expression No. 2"));
    EXPECT_EQ(messages.messages()[0].title, ErrorTitle);
    QStringList expected = before;
    expected[0] = QStringLiteral(" 7");
    EXPECT_EQ(results(), expected);

    // In full, line 2 adds line 1's 7 to the 48 of the others.
    messages.clear();
    enterLine(1, QStringLiteral("7"));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(editor().Label4()(1).Caption(), QStringLiteral(" 55"));
}

TEST_F(AlgebraEditorTest, AFaultyLineStopsEachPassWithItsNumber)
{
    editor().Clear_Click(SampleExpressions);
    const QStringList before = results();
    setLine(1, QStringLiteral("7"));
    setLine(8, QStringLiteral("R1"));
    enterLine(3, QStringLiteral("(a + b"));
    ASSERT_EQ(messages.messages().size(), 4u);
    for (const RecordedMessage& m : messages.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Please re-check your entry for Expression No. 3"));
        EXPECT_EQ(m.title, ErrorTitle);
        EXPECT_EQ(m.style, vb::vbOKOnly);
    }
    QStringList expected = before;
    expected[0] = QStringLiteral(" 7");
    expected[1] = QStringLiteral(" 48"); // the R values never changed
    EXPECT_EQ(results(), expected);
    // R1 still holds the old result: line 8 shows it once line 3 is mended.
    messages.clear();
    setLine(3, QStringLiteral("1"));
    editor().ReFreshButton_Click();
    EXPECT_EQ(editor().Label4()(7).Caption(), QStringLiteral(" 0"));
    EXPECT_TRUE(messages.messages().empty());
}

// Nothing a student types into a line may end the tutor: each gives one box
// naming the line and leaves the line's result.
TEST_F(AlgebraEditorTest, HostileLinesGiveTheMessage)
{
    // Unbalanced brackets, division by zero, a negative root, overflow, text values, an unknown
    // function, two statements joined by a colon and three very long inputs.
    const QString cases[] = {
        QStringLiteral("("),
        QStringLiteral("1/0"),
        QStringLiteral("Sqr(-1)"),
        QStringLiteral("9^999"),
        QStringLiteral("\"a\" * 2"),
        QStringLiteral("\"a\""),
        QStringLiteral("Foo(1)"),
        QStringLiteral("R1 = 1 : R2 = 2"),
        QString(100000, u'9'),
        QString(100000, u'('),
        QStringLiteral("1 + ").repeated(25000),
    };
    for (const QString& text : cases) {
        // Each case starts from a fresh program and a fresh recorder, so the single message
        // counted belongs to that case alone.
        resetProgramState();
        MessageRecorder recorder;
        setLine(4, text);
        editor().ReFreshButton_Click();
        ASSERT_EQ(recorder.messages().size(), 1u) << text.left(40).toStdString();
        EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Please re-check your entry for Expression No. 4"));
        EXPECT_EQ(editor().Label4()(3).Caption(), QStringLiteral("0")) << text.left(40).toStdString();
    }
}

TEST_F(AlgebraEditorTest, HostileValuesAreRefusedSilently)
{
    editor().Clear_Click(SampleExpressions);
    const QStringList before = results();
    for (const QString& caption : { QString(), QStringLiteral("1 : b = 5"), QStringLiteral("Foo("),
             QString(100000, u'9'), QStringLiteral("1E+400") }) {
        // Lowered before each caption, so every caption set below gets its chance to be taken up
        // as a value.
        Shared.SuppressInput = false;
        (*editor().InputLabel())(1).setCaption(caption);
    }
    // Every result unchanged and no box raised: each caption, empty, two statements, unbalanced,
    // huge or beyond double range, was refused without a word.
    EXPECT_EQ(results(), before);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AlgebraEditorTest, ClearValuesTogglesBetweenZeroAndTheSamples)
{
    editor().Clear_Click(SampleExpressions);
    editor().Clear_Click(SampleValues);
    // The second Sample Values click clears the values, giving "0" captions and
    // unevaluated-looking "0" results.
    editor().Clear_Click(SampleValues);
    EXPECT_EQ(editor().Clear()(1).Caption(), QStringLiteral("Sample Values"));
    for (int i = 0; i < AlgebraEditor::VariableCount; ++i)
        EXPECT_EQ((*editor().InputLabel())(i).Caption(), QStringLiteral("0"));
    EXPECT_EQ(results(), texts({ "0", "0", "0", "0", "0", "0", "0", "0" }));
    // A third click loads the samples again; variable index 7, y in the button list, gets 25.63.
    editor().Clear_Click(SampleValues);
    EXPECT_EQ(editor().Clear()(1).Caption(), QStringLiteral("Clear Values"));
    EXPECT_EQ((*editor().InputLabel())(7).Caption(), QStringLiteral("25.63"));
    EXPECT_EQ(results(), texts({ "-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700" }));
}

TEST_F(AlgebraEditorTest, ReopeningClearsLinesAndValuesButKeepsTheConstants)
{
    editor().Clear_Click(SampleExpressions);
    editor().Clear_Click(SampleValues);
    // Unloading resets both cleared flags; the next editor() call opens the form again, empty.
    editor().Unload();
    EXPECT_FALSE(AlgebraEditor::instance().ExpressionsCleared);
    EXPECT_FALSE(AlgebraEditor::instance().ValuesCleared);
    EXPECT_EQ(editor().ExpressionTextBox()(0).Text(), QString());
    EXPECT_EQ((*editor().InputLabel())(0).Caption(), QStringLiteral("0"));
    EXPECT_EQ(editor().Clear()(0).Caption(), QStringLiteral("Sample Expressions"));
    setLine(1, QStringLiteral("pi * r"));
    editor().ReFreshButton_Click();
    // The constants survive reopening: 3.142 × 57.30 = 180.0366, as the caption "pi = 3.142 : r =
    // 57.30" gives them.
    EXPECT_EQ(editor().Label4()(0).Caption(), QStringLiteral(" 180.0366"));
}

TEST_F(AlgebraEditorTest, TheKeypadEditsTheChosenLine)
{
    editor().Command1_Click(2);
    EXPECT_TRUE(editor().MoveTo().isEnabled());
    EXPECT_EQ(editor().Label6().Caption(), QStringLiteral("Edit Expression 3."));
    // Three keypad presses that together build the text checked next.
    for (int16_t key : { 4, 47, 10 })
        editor().Digits_Click(key);
    EXPECT_EQ(editor().TextInputBox().Text(), QStringLiteral("4 * a"));
    editor().TextInputBox().setText(QStringLiteral("  a + b  "));
    // Moving the line in trims the surrounding spaces and clears the edit box, the edit text and
    // the prompt; with a = b = 0 the line gives " 0".
    editor().MoveTo_Click();
    EXPECT_EQ(editor().ExpressionTextBox()(2).Text(), QStringLiteral("a + b"));
    EXPECT_EQ(editor().TextInputBox().Text(), QString());
    EXPECT_EQ(editor().Edit.EditText, QString());
    EXPECT_EQ(editor().Label6().Caption(), QStringLiteral("Select Expression to Edit."));
    EXPECT_EQ(editor().Label4()(2).Caption(), QStringLiteral(" 0"));
    // A second Enter empties the line.
    editor().MoveTo_Click();
    EXPECT_EQ(editor().ExpressionTextBox()(2).Text(), QString());
}

TEST_F(AlgebraEditorTest, TheToolbarSwitchesBetweenNotesAndKeypad)
{
    // The paragraph break is set, so the notes caption can be split into its four paragraphs.
    Shared.ParaBreak = QStringLiteral("\n\n");
    editor().Toolbar1_ButtonClick(1);
    EXPECT_FALSE(editor().Picture1()->isHidden());
    EXPECT_TRUE(editor().Frame().isHidden());
    const QStringList paragraphs = editor().Label12().Caption().split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("The Algebra Editor is designed")));
    EXPECT_TRUE(paragraphs[1].endsWith(QStringLiteral("convert radians and degrees. ")));
    EXPECT_TRUE(paragraphs[3].endsWith(QStringLiteral("the previous R8 count.")));
    editor().Toolbar1_ButtonClick(2);
    EXPECT_TRUE(editor().Picture1()->isHidden());
    EXPECT_FALSE(editor().Frame().isHidden());
}

// Any sequence of keys, moves and evaluations leaves a working window.
TEST_F(AlgebraEditorTest, ARandomRunOfKeysEndsInAWorkingWindow)
{
    // A fixed seed makes every run press the same 3000 keys in the same order.
    QRandomGenerator random(28);
    const std::vector<int> keys = editor().Digits().indexes();
    for (int step = 0; step < 3000; ++step) {
        const quint32 pick = random.bounded(100u);
        if (pick < 3)
            editor().MoveTo_Click();
        else if (pick < 5)
            editor().Command1_Click(int16_t(random.bounded(8u)));
        else if (pick < 6)
            editor().ReFreshButton_Click();
        else
            editor().Digits_Click(int16_t(keys[random.bounded(quint32(keys.size()))]));
    }
    // Random input may well have raised error boxes; only the final entry matters, and "2 + 2"
    // must still give " 4".
    messages.clear();
    enterLine(1, QStringLiteral("2 + 2"));
    EXPECT_EQ(editor().Label4()(0).Caption(), QStringLiteral(" 4"));
}

// A result is shown whole, however long: the label has room for all of its
// text as the label itself lays it out, and a short one keeps the design font.
TEST_F(AlgebraEditorTest, EveryResultIsShownWhole)
{
    const struct {
        const char* line;
        const char* result;
    } cases[] = {
        { "-2 ^ 0.5 / 7 ^ 30", "-6.27442304936095E-26" },
        { "-2 / 3 * 10 ^ -100", "-6.66666666666667E-101" },
        { "1 / 3", " .333333333333333" },
        { "-1.7976931348623E+308", "-1.7976931348623E+308" },
        { "2 + 3", " 5" },
    };
    AlgebraEditor& e = editor();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // Real key clicks into each focused line, then a real mouse click on the refresh button,
        // so the editor lays the results out as a user would see them.
        e.ExpressionTextBox()(i).setFocus();
        QTest::keyClicks(&e.ExpressionTextBox()(i), QString::fromLatin1(cases[i].line));
    }
    QTest::mouseClick(&e.ReFreshButton(), Qt::LeftButton);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const vb::Label& shown = e.Label4()(i);
        EXPECT_EQ(shown.Caption(), QString::fromLatin1(cases[i].result));
        // The label's preferred width fits its actual width, so no digit is cut off.
        EXPECT_LE(shown.sizeHint().width(), shown.width()) << cases[i].line;
    }
    // The short fifth result keeps the same font as its expression box.
    EXPECT_EQ(e.Label4()(4).font(), e.ExpressionTextBox()(4).font());
    EXPECT_TRUE(
        e.form()->grab().save(QDir(testOutputDir()).filePath(QStringLiteral("algebra-editor-long-results.png"))));
}

TEST_F(AlgebraEditorTest, LooksAsDesigned)
{
    Shared.ParaBreak = QStringLiteral("\n\n");
    editor().Clear_Click(SampleExpressions);
    editor().Clear_Click(SampleValues);
    editor().Command1_Click(4);
    const QDir out(testOutputDir());
    // Both pictures are kept for comparison by eye; the test checks only that they were saved.
    EXPECT_TRUE(editor().form()->grab().save(out.filePath(QStringLiteral("algebra-editor-keypad.png"))));
    editor().Toolbar1_ButtonClick(1);
    EXPECT_TRUE(editor().form()->grab().save(out.filePath(QStringLiteral("algebra-editor-notes.png"))));
}

} // namespace

} // namespace TEST_FILE
