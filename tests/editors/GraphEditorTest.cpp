/*
 * Tests the graph editor form by driving its own handlers and controls, then checking what it
 * shows. Each test types into the equation boxes or the value entry, or clicks the refresh,
 * sample, clear, toolbar and statistics handlers. It then checks the value labels, the variable
 * labels, the chart settings, the clipboard and the recorded message boxes. The fixture's helpers
 * read the boxes and labels as string lists, so expectations can be written as literals. SetUp
 * lifts the GraphPlotWatch budget to the maximum, and only the time-budget tests install a
 * counting clock and a small budget. Tests with several cases call resetProgramState so each case
 * starts from the editor's defaults.
 */
#include "editors/GraphEditor.h"

#include "common/SharedState.h"
#include "editors/GraphPlotWatch.h"
#include "frame/PrintAndCopy.h"
#include "tests/support/ChartLinePixels.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <cmath>
#include <limits>

namespace TEST_FILE {

namespace {

// Indexes passed to Clear_Click: 0 is the button shown as Clear()(0), "Clear Equations", and 1 is
// Clear()(1), "Clear Values".
constexpr int16_t ClearEquations = 0, ClearValues = 1;

// Fixture over ProgramTest; every helper goes through editor(), so any helper may be called first
// in a test and still finds the form shown.
class GraphEditorTest : public ProgramTest {
protected:
    // Plots here are judged by what they draw, not by how long a loaded or
    // sanitized build takes: only the tests of the time budget set one.
    void SetUp() override
    {
        ProgramTest::SetUp();
        GraphPlotWatch::setBudgetMs(std::numeric_limits<int>::max());
    }
    GraphEditor& editor()
    {
        // The editor is a single shared instance; Show runs on every access, so no test has to
        // open the form itself.
        GraphEditor& e = GraphEditor::instance();
        e.Show();
        return e;
    }
    QStringList values()
    {
        // One caption per equation box, in box order; each reads like " =  2560", with a space
        // where a positive value's sign would stand.
        QStringList shown;
        for (int i = 0; i < GraphEditor::EquationCount; ++i)
            shown << editor().Label4()(i).Caption();
        return shown;
    }
    QStringList labels()
    {
        // The shown values of all VariableCount variables, indexed like the SelectButton captions
        // checked in the first test (0 is "a", 18 is "q(2)").
        QStringList shown;
        for (int i = 0; i < GraphEditor::VariableCount; ++i)
            shown << (*editor().InputLabel())(i).Caption();
        return shown;
    }
    QStringList boxes()
    {
        // The raw texts of the equation boxes, as typed or as a sample wrote them.
        QStringList shown;
        for (int i = 0; i < GraphEditor::EquationCount; ++i)
            shown << editor().EquationTextBox()(i).Text();
        return shown;
    }
    // number is 1-based, as in the editor's messages ("Expression No. 2"), so box 1 is control
    // index 0.
    void setEquation(int number, const QString& text) { editor().EquationTextBox()(number - 1).setText(text); }
    void chooseSample(int entry)
    {
        // The click handler is called after the index is set, so the sample takes effect through
        // the same handler a user's choice runs.
        editor().Combo2().setCurrentIndex(entry);
        editor().Combo2_Click();
    }
    // The value-entry road: the prompt opens the entry, OK writes the label.
    void enterValue(int16_t index, const QString& typed)
    {
        editor().SelectButton_Click(index);
        // keyClicks types one character at a time, so the entry's key rules apply to every
        // character.
        QTest::keyClicks(&InputForm::instance().InputValue(), typed);
        InputForm::instance().OK_Click();
    }
    static QStringList texts(std::initializer_list<const char*> list)
    {
        // Turns a list of UTF-8 literals into a QStringList, so case tables can hold plain char
        // lists.
        QStringList out;
        for (const char* t : list)
            out << QString::fromUtf8(t);
        return out;
    }

    // Records each message box raised during a test; tests that expect none check it is empty, and
    // tests with several stages clear it before the stage they measure.
    MessageRecorder messages;
};

TEST_F(GraphEditorTest, OpensWithTheDefaultsEvaluatedAtX)
{
    GraphEditor& e = editor();
    EXPECT_EQ(e.Caption(), QStringLiteral("Graph Editor"));
    EXPECT_EQ(Shared.CurrentForm, &e);
    // The default labels in variable order; x1 is shown bracketed as "(-100)" because it is
    // negative.
    EXPECT_EQ(labels(),
        texts({ "-4", "6", "-4", "25", "2", "5", "10", "(-100)", "100", "5", "7", "23", "14", "9", "32", "18", "-5.3",
            "2", "8" }));
    const char* captions[] = { "a", "b", "c", "d", "m", "n", "x", "x1", "x2", "k(0)", "k(1)", "k(2)", "k(3)", "k(4)",
        "k(5)", "k(6)", "q(0)", "q(1)", "q(2)" };
    for (int i = 0; i < GraphEditor::VariableCount; ++i)
        EXPECT_EQ((*e.SelectButton())(i).Caption(), QString::fromLatin1(captions[i]));
    // 32 * 10 * 8; 4 * 100 + 60 - 4; the bell curve at x = 10 with d = 25.
    const QStringList v = values();
    // The factors match the default labels 32, 10 and 8.
    EXPECT_EQ(v[0], QStringLiteral(" =  2560"));
    EXPECT_EQ(v[2], QStringLiteral(" =  456"));
    // Only the leading digits are compared, since the bell curve value runs to more digits than
    // the test fixes.
    EXPECT_TRUE(v[1].startsWith(QStringLiteral(" =  36824.6"))) << v[1].toStdString();
    EXPECT_EQ(e.Examples().Caption(), QStringLiteral("Edit"));
    EXPECT_EQ(e.Combo1().currentText(), QStringLiteral("Statistics. (None.)"));
    EXPECT_EQ(e.Combo2().currentText(), QStringLiteral("Sample Equations."));
    EXPECT_EQ(e.SSPanel3().Caption(), QStringLiteral("SUM array g = k() : h = q()"));
    EXPECT_EQ(e.Clear()(0).Caption(), QStringLiteral("Clear Equations"));
    EXPECT_EQ(e.Clear()(1).Caption(), QStringLiteral("Clear Values"));
    // Both boxes start unchecked: no "Range x/10" and no two-decimal format.
    EXPECT_EQ(e.Check1().Value(), 0);
    EXPECT_EQ(e.Check2().Value(), 0);
    // The numeric range fields hold the default x1 and x2 labels, -100 and 100.
    EXPECT_EQ(e.RangeX1, -100);
    EXPECT_EQ(e.RangeX2, 100);
    EXPECT_TRUE(messages.messages().empty());
}

// A value is shown whole, however long: the label has room for all of its
// text as the label itself lays it out.
TEST_F(GraphEditorTest, EveryValueIsShownWhole)
{
    // Results far below one force exponent notation, while 1 / 3 shows its leading dot with no
    // zero before it.
    setEquation(1, QStringLiteral("-2 ^ 0.5 / 7 ^ 30"));
    setEquation(2, QStringLiteral("-2 / 3 * 10 ^ -100"));
    setEquation(3, QStringLiteral("1 / 3"));
    QTest::mouseClick(&editor().ReFreshButton(), Qt::LeftButton);
    EXPECT_EQ(values(), texts({ " = -6.27442304936095E-26", " = -6.66666666666667E-101", " =  .333333333333333" }));
    for (int i = 0; i < GraphEditor::EquationCount; ++i) {
        const vb::Label& shown = editor().Label4()(i);
        // The label's own size hint, the width its text needs, must fit within its actual width.
        EXPECT_LE(shown.sizeHint().width(), shown.width()) << i;
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphEditorTest, SamplesSetTheBoxesAndTheRange)
{
    // entry is the Combo2 index; boxes and values are the three expected box texts and value
    // captions; x is the expected x label.
    struct Case {
        int entry;
        std::initializer_list<const char*> boxes;
        const char* x;
        int x1, x2;
        std::initializer_list<const char*> values;
    };
    const Case cases[] = {
        { 4, { "m * x + c", "m", "c" }, "10", -100, 100, { " =  16", " =  2", " = -4" } },
        { 5, { "Sin(x / r)", "", "" }, "90", 0, 360, { " =  .999999993306926", " =  0", " =  0" } },
        { 8, { "Sin(x / r)", "Sin(x / r + 45)", "Sin(x / r - 45)" }, "1", -360, 360,
            { " =  .0174511210939224", " =  .859941404536004", " = -.841606489255686" } },
        { 1, { "-a * x^2", "a", "x" }, "10", -100, 100, { " =  400", " = -4", " =  10" } },
    };
    for (const Case& c : cases) {
        // Check1 is set before every sample so the last expectation can tell which samples uncheck
        // it.
        editor().Check1().setValue(1);
        chooseSample(c.entry);
        EXPECT_EQ(boxes(), texts(c.boxes)) << c.entry;
        EXPECT_EQ(values(), texts(c.values)) << c.entry;
        EXPECT_EQ((*editor().InputLabel())(GraphEditor::XIndex).Caption(), QString::fromLatin1(c.x));
        // Compared with QString::number, so a sample writes x1 as a plain "-100" or "-360", not
        // the bracketed form the defaults show.
        EXPECT_EQ((*editor().InputLabel())(GraphEditor::X1Index).Caption(), QString::number(c.x1));
        EXPECT_EQ(editor().RangeX1, c.x1);
        EXPECT_EQ(editor().RangeX2, c.x2);
        // Only the samples with their own range uncheck "Range x/10".
        EXPECT_EQ(editor().Check1().Value(), c.entry == 5 || c.entry == 8 ? 0 : 1) << c.entry;
    }
    // Item 8's caption carries the plus-minus and degree signs, written as escapes.
    EXPECT_EQ(editor().Combo2().itemText(8), QStringLiteral("y = Sin(x / r) \u00b145\u00b0"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphEditorTest, FormatYShowsTwoDecimals)
{
    chooseSample(4);
    editor().Check2().setValue(1);
    // Check2_Click applies the format; the space before a positive value is dropped, " = 16.00"
    // against " =  16" without it.
    editor().Check2_Click();
    EXPECT_EQ(values(), texts({ " = 16.00", " = 2.00", " = -4.00" }));
}

TEST_F(GraphEditorTest, AFaultyExpressionStopsWithItsNumber)
{
    // Snapshot of the captions before the faulty refresh, to show which boxes keep their old
    // values.
    const QStringList before = values();
    setEquation(1, QStringLiteral("1"));
    setEquation(2, QStringLiteral("Sqr("));
    setEquation(3, QStringLiteral("2"));
    // Evaluation stops at the first faulty box: box 1 shows its new value, while boxes 2 and 3
    // keep the old ones even though box 3 holds a valid "2".
    editor().ReFreshButton_Click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Please re-check your entry for Expression No. 2"));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Expression evaluation error."));
    EXPECT_EQ(messages.messages()[0].style, vb::vbOKOnly);
    EXPECT_EQ(values(), QStringList({ QStringLiteral(" =  1"), before[1], before[2] }));
}

// Nothing a student types may end the tutor: each faulty text gives the box.
TEST_F(GraphEditorTest, HostileExpressionsGiveTheMessage)
{
    // Unbalanced bracket, division by zero, square root of a negative, overflow, a string, an
    // unknown function, a statement instead of an expression, and very deep nesting or very long
    // sums.
    const QString cases[] = {
        QStringLiteral("("),
        QStringLiteral("1/0"),
        QStringLiteral("Sqr(-1)"),
        QStringLiteral("9^999"),
        QStringLiteral("\"a\""),
        QStringLiteral("Foo(1)"),
        QStringLiteral("x = 1 : y = 2"),
        QString(100000, u'('),
        QStringLiteral("1 + ").repeated(25000),
    };
    for (const QString& text : cases) {
        // Cleared each time so that exactly one message is expected per text.
        messages.clear();
        setEquation(3, text);
        editor().ReFreshButton_Click();
        ASSERT_EQ(messages.messages().size(), 1u) << text.left(40).toStdString();
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Please re-check your entry for Expression No. 3"));
    }
}

TEST_F(GraphEditorTest, UndeclaredRangeVariablesAndEmptyBoxesReadZero)
{
    // Inside an expression x1 and x2 read zero, so box 1 gives 0 and box 3 is 0 / 0; the empty box
    // 2 shows 0 without a message.
    setEquation(1, QStringLiteral("x1 + x2"));
    setEquation(2, QString());
    setEquation(3, QStringLiteral("x1 / x2"));
    editor().ReFreshButton_Click();
    ASSERT_EQ(messages.messages().size(), 1u); // 0 / 0
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Please re-check your entry for Expression No. 3"));
    EXPECT_EQ(values().mid(0, 2), texts({ " =  0", " =  0" }));
}

// A negative through the value entry is written "(-5)": the sum counts it as
// the array element holds it.
TEST_F(GraphEditorTest, ArraySumsCountBracketedNegatives)
{
    // FirstKIndex is k(0); a negative typed into the entry is shown bracketed.
    enterValue(GraphEditor::FirstKIndex, QStringLiteral("-5"));
    EXPECT_EQ((*editor().InputLabel())(GraphEditor::FirstKIndex).Caption(), QStringLiteral("(-5)"));
    setEquation(1, QStringLiteral("g"));
    setEquation(2, QStringLiteral("k(0)"));
    setEquation(3, QStringLiteral("h"));
    editor().ReFreshButton_Click();
    // The default k values sum to 108, and k(0) going from 5 to -5 gives 98; q sums to -5.3 + 2 +
    // 8 = 4.7.
    EXPECT_EQ(values(), texts({ " =  98", " = -5", " =  4.7" }));
}

TEST_F(GraphEditorTest, TheRangeIsRestrictedBeforeItIsConverted)
{
    struct Case {
        // index is the variable entered, typed the keys, label the caption expected afterwards,
        // and x1, x2 the range fields expected afterwards.
        int16_t index;
        const char* typed;
        const char* label;
        int x1, x2;
        const char* limit; // in the message; none when nullptr
    };
    // Beyond the limit a value is clipped with a message (1500 to 1000, -99999999999 to
    // "(-1000)"); within it the value is kept and shown bracketed if negative.
    const Case cases[] = {
        { GraphEditor::X2Index, "1500", "1000", -100, 1000, "1000" },
        { GraphEditor::X1Index, "-99999999999", "(-1000)", -1000, 100, "(-1000)" },
        { GraphEditor::X1Index, "-50", "(-50)", -50, 100, nullptr },
        { GraphEditor::X2Index, "999", "999", -100, 999, nullptr },
    };
    for (const Case& c : cases) {
        // Reset per case so the end of the range not entered keeps its default, 100 or -100.
        resetProgramState();
        // A recorder per case, so each case counts only its own messages.
        MessageRecorder recorder;
        enterValue(c.index, QString::fromLatin1(c.typed));
        EXPECT_EQ((*editor().InputLabel())(c.index).Caption(), QString::fromLatin1(c.label)) << c.typed;
        EXPECT_EQ(editor().RangeX1, c.x1) << c.typed;
        EXPECT_EQ(editor().RangeX2, c.x2) << c.typed;
        ASSERT_EQ(recorder.messages().size(), c.limit ? 1u : 0u) << c.typed;
        if (c.limit) {
            EXPECT_EQ(recorder.messages()[0].text,
                QStringLiteral("Your input value is out of range and has been restricted to ")
                    + QString::fromLatin1(c.limit));
            EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Input range limited."));
        }
    }
}

// A value beyond any number: the variable keeps its value and its label shows
// it again; x1 and x2 take the range's limit with its message. The value
// entry's keys and pastes no longer bring one (fifteen characters of the
// prompt's keys at most), so it is written into the box and the label
// directly, past the entry's rules.
TEST_F(GraphEditorTest, ValuesBeyondAnyNumberKeepTheVariableOrTakeTheLimit)
{
    const struct {
        // index is the variable written, pasted the text written, label the caption expected,
        // variable the name read back, held its expected value.
        int16_t index;
        const char* pasted;
        const char* label;
        const char* variable; // its value afterwards, or the range field
        double held;
        const char* limit; // in the message; none when nullptr
    } cases[] = {
        { 0, "1e309", "-4", "a", -4, nullptr },
        { 6, "-1e309", "10", "x", 10, nullptr },
        { GraphEditor::FirstKIndex, "1e309", "5", "k(0)", 5, nullptr },
        { 18, "-1e309", "8", "q(2)", 8, nullptr },
        { GraphEditor::X1Index, "-1e309", "(-1000)", "x1", -1000, "(-1000)" },
        { GraphEditor::X2Index, "1e309", "1000", "x2", 1000, "1000" },
    };
    for (const auto& c : cases) {
        resetProgramState();
        MessageRecorder recorder;
        editor().SelectButton_Click(c.index);
        ASSERT_TRUE(InputForm::instance().isLoaded());
        // setTextValue and setCaption write the text without the entry's key rules, and Unload
        // closes the entry as a finished entry would.
        InputForm::instance().InputValue().setTextValue(QString::fromLatin1(c.pasted));
        Shared.InputTarget->setCaption(QString::fromLatin1(c.pasted));
        InputForm::instance().Unload();
        // An ordinary variable's label shows its old value again; a range label shows the limit.
        EXPECT_EQ((*editor().InputLabel())(c.index).Caption(), QString::fromLatin1(c.label)) << c.pasted;
        const QString name = QString::fromLatin1(c.variable);
        if (c.index == GraphEditor::XIndex) {
            // A plot leaves x at its last sample: the value at x shows what x held.
            EXPECT_EQ(values()[2], QStringLiteral(" =  456"));
        } else {
            // The range ends are read from the editor's fields; any other variable is read back
            // from the script engine by its name.
            const double held = c.index == GraphEditor::X1Index ? editor().RangeX1
                : c.index == GraphEditor::X2Index               ? editor().RangeX2
                                                                : editor().ScriptControl1().Eval(name).toNumber();
            EXPECT_EQ(held, c.held) << c.pasted;
        }
        ASSERT_EQ(recorder.messages().size(), c.limit ? 1u : 0u) << c.pasted;
        if (c.limit) {
            EXPECT_EQ(recorder.messages()[0].text,
                QStringLiteral("Your input value is out of range and has been restricted to ")
                    + QString::fromLatin1(c.limit));
        }
    }
}

// A range label written with no value entry open is read itself, and the
// range check corrects that label; the value entry stays closed.
TEST_F(GraphEditorTest, ARangeLabelWrittenWithoutTheValueEntryIsReadItself)
{
    // The input target points at label 18 (q(2)), but the writes below go to the range labels;
    // label 18 must keep its "8".
    Shared.InputTarget = &(*editor().InputLabel())(18);
    // SuppressInput is reset before each write so that the label's change is handled.
    Shared.SuppressInput = false;
    (*editor().InputLabel())(GraphEditor::X2Index).setCaption(QStringLiteral("50"));
    EXPECT_EQ(editor().RangeX2, 50);
    Shared.SuppressInput = false;
    (*editor().InputLabel())(GraphEditor::X1Index).setCaption(QStringLiteral("(-5000)"));
    // "(-5000)" is clipped to the -1000 limit, and the label is rewritten unbracketed as "-1000".
    EXPECT_EQ(editor().RangeX1, -1000);
    EXPECT_EQ((*editor().InputLabel())(GraphEditor::X1Index).Caption(), QStringLiteral("-1000"));
    EXPECT_EQ((*editor().InputLabel())(18).Caption(), QStringLiteral("8"));
    EXPECT_FALSE(InputForm::instance().isLoaded());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    // The range now runs from -1000 to 50, one row per unit, so 1050 rows show that the write
    // replotted the chart.
    EXPECT_EQ(editor().MSChart1()->RowCount(), 1050);
}

TEST_F(GraphEditorTest, HostileValuesAreRefusedSilently)
{
    const QStringList before = values();
    // Empty, a statement, a faulty call, a 100000-digit number and an overflowing number, each
    // written into label 1, the variable b.
    for (const QString& caption : { QString(), QStringLiteral("1 : b = 5"), QStringLiteral("Foo("),
             QString(100000, u'9'), QStringLiteral("1E+400") }) {
        Shared.SuppressInput = false;
        (*editor().InputLabel())(1).setCaption(caption);
    }
    // None of the texts changes any value, and none raises a message.
    EXPECT_EQ(values(), before);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphEditorTest, ClearButtonsToggleWithTheDefaults)
{
    // The keypad's line is also emptied by Clear Equations.
    editor().Edit.EditText = QStringLiteral("a + b");
    editor().Clear_Click(ClearEquations);
    EXPECT_EQ(boxes(), texts({ "", "", "" }));
    EXPECT_EQ(editor().Edit.EditText, QString());
    // After clearing, the same button restores the default equations, and its caption says so.
    EXPECT_EQ(editor().Clear()(0).Caption(), QStringLiteral("Default Equat."));

    // pi and r are not among the cleared variables, so after Clear Values only the first equation
    // gives a non-zero result; the second reads only cleared variables.
    setEquation(1, QStringLiteral("pi * r"));
    setEquation(2, QStringLiteral("a + k(6) + q(2) + x"));
    editor().Clear_Click(ClearValues);
    EXPECT_EQ(editor().Clear()(1).Caption(), QStringLiteral("Default Values"));
    EXPECT_EQ(labels(), QStringList(GraphEditor::VariableCount, QStringLiteral("0")));
    // Clear Values sets every label to "0" but keeps the range fields at -100 and 100.
    EXPECT_EQ(editor().RangeX1, -100);
    EXPECT_EQ(editor().RangeX2, 100);
    editor().ReFreshButton_Click();
    EXPECT_EQ(values(), texts({ " =  180.0366", " =  0", " =  0" }));

    // Pressing each button a second time restores its defaults and its caption.
    editor().Clear_Click(ClearValues);
    editor().Clear_Click(ClearEquations);
    EXPECT_EQ(editor().Clear()(0).Caption(), QStringLiteral("Clear Equations"));
    EXPECT_EQ(editor().Clear()(1).Caption(), QStringLiteral("Clear Values"));
    // The restored x1 label is the unbracketed "-100", unlike the "(-100)" the form opens with.
    EXPECT_EQ(labels()[GraphEditor::X1Index], QStringLiteral("-100"));
    editor().ReFreshButton_Click();
    EXPECT_EQ(values()[0], QStringLiteral(" =  2560"));
}

TEST_F(GraphEditorTest, ViewsFollowTheToggleAndTheToolbar)
{
    GraphEditor& e = editor();
    // The toggle puts the keypad frame into Picture1 in place of the chart, and copying no longer
    // takes the chart.
    e.Examples_Click();
    EXPECT_TRUE(e.ExamplesShown);
    EXPECT_TRUE(e.Frame().isVisibleTo(e.Picture1()));
    EXPECT_FALSE(e.MSChart1()->isVisibleTo(e.Picture1()));
    EXPECT_EQ(e.Examples().Caption(), QStringLiteral("Graphs"));
    EXPECT_FALSE(e.copiesChart());

    // Toolbar button 1 shows the examples text in Label9; its lines end in CRLF.
    e.Toolbar1_ButtonClick(1);
    EXPECT_TRUE(e.Label9().isVisibleTo(e.Picture1()));
    EXPECT_FALSE(e.Frame().isVisibleTo(e.Picture1()));
    EXPECT_TRUE(e.Label9().Caption().contains(QStringLiteral("\r\n1.)  5 + 8 * 9 + Abs(a)\r\n")));
    EXPECT_TRUE(e.Label9().Caption().contains(QStringLiteral("^    *    /    \\    Mod    +    -\r\n")));

    // The Graphs button leaves the caption; the next toggle shows the keypad again.
    e.Toolbar1_ButtonClick(2);
    EXPECT_FALSE(e.ExamplesShown);
    EXPECT_TRUE(e.MSChart1()->isVisibleTo(e.Picture1()));
    EXPECT_EQ(e.Examples().Caption(), QStringLiteral("Graphs"));
    EXPECT_TRUE(e.copiesChart());
    e.Examples_Click();
    EXPECT_TRUE(e.Frame().isVisibleTo(e.Picture1()));
}

TEST_F(GraphEditorTest, TheKeypadMovesItsLineIntoTheChosenBox)
{
    GraphEditor& e = editor();
    e.Digits_Click(56); // "Edit 2."
    // The "Edit 2." key loads box 2's text into the keypad's line, and the MoveTo caption names
    // that box.
    EXPECT_EQ(e.TextInputBox().Text(), e.EquationTextBox()(1).Text());
    EXPECT_EQ(e.MoveTo().Caption(), QStringLiteral("Move to Equ. 2."));
    e.Edit.EditText = QStringLiteral("  a + b  ");
    // MoveTo trims the line before writing it into the chosen box.
    e.MoveTo_Click();
    EXPECT_EQ(e.EquationTextBox()(1).Text(), QStringLiteral("a + b"));
    EXPECT_EQ(e.Label6().Caption(), QStringLiteral("Select Graph Expression to Edit."));
    e.Examples_Click();
    // A refresh from the keypad view returns to the graphs view and its "Edit" caption.
    e.ReFreshButton_Click();
    EXPECT_FALSE(e.ExamplesShown);
    EXPECT_EQ(e.Examples().Caption(), QStringLiteral("Edit"));
    // a + b with the defaults -4 and 6.
    EXPECT_EQ(values()[1], QStringLiteral(" =  2"));
}

// One chart case: sample is the Combo2 index, tenth sets "Range x/10", rows and step are the
// expected row count and label step, and labels holds expected row labels.
struct ChartCase {
    const char* name;
    int sample;
    bool tenth;
    int rows, step;
    std::vector<std::pair<int, const char*>> labels; // row from 0, label
    double firstValue; // series 1 at row 0
};

TEST_F(GraphEditorTest, TheChartCoversTheRangeWithItsLabelStep)
{
    // The step is a tenth of the rows (200 to 20, 2000 to 200, 360 to 36, 720 to 72); positive row
    // labels carry a leading space, and x/10 rows go in steps of 0.01.
    const ChartCase cases[] = {
        { "defaults", 0, false, 200, 20, { { 0, "-100" }, { 20, "-80" }, { 199, " 99" } }, 32 * -100 * 8 },
        { "range x/10", 0, true, 2000, 200, { { 0, "-10" }, { 1, "-9.99" }, { 1999, " 9.99" } }, 32 * -10 * 8 },
        { "sine", 5, false, 360, 36, { { 0, " 0" }, { 36, " 36" }, { 359, " 359" } }, 0 },
        { "sine +-45", 8, false, 720, 72, { { 0, "-360" }, { 72, "-288" } }, std::sin(-360 / 57.3) },
    };
    for (const ChartCase& c : cases) {
        // Reset per case so that each case starts from the default equations and range.
        resetProgramState();
        editor().Check1().setValue(c.tenth ? 1 : 0);
        chooseSample(c.sample);
        const vb::ChartSettings& chart = editor().MSChart1()->settings();
        EXPECT_EQ(chart.RowCount, c.rows) << c.name;
        EXPECT_EQ(chart.ColumnCount, 3) << c.name;
        EXPECT_FALSE(chart.categoryScale.Auto) << c.name;
        EXPECT_EQ(chart.categoryScale.DivisionsPerLabel, c.step) << c.name;
        EXPECT_EQ(chart.categoryScale.DivisionsPerTick, c.step) << c.name;
        EXPECT_EQ(chart.axisTitle[0], QStringLiteral("Range x = x1 to x2")) << c.name;
        for (const auto& [row, label] : c.labels)
            EXPECT_EQ(chart.rowLabels.value(row), QString::fromLatin1(label)) << c.name << " row " << row;
        // Row 0 of series 1 is the first equation at x1, for example 32 * -100 * 8 at the
        // defaults.
        EXPECT_NEAR(chart.value(0, 0), c.firstValue, 1e-9) << c.name;
        // The sine sample's empty boxes give series without points.
        if (c.sample == 5) {
            // Every row of series 2 and 3 is NaN, so the chart draws no point for them.
            for (int r = 0; r < c.rows; ++r)
                ASSERT_TRUE(std::isnan(chart.value(r, 1)) && std::isnan(chart.value(r, 2))) << r;
        }
    }
}

TEST_F(GraphEditorTest, AFailingSampleKeepsThePointTheChartHeld)
{
    // A range of -5 to 5 gives ten rows, one label per row.
    enterValue(GraphEditor::X1Index, QStringLiteral("-5"));
    enterValue(GraphEditor::X2Index, QStringLiteral("5"));
    // Row 5 is x = 0; its point is kept for comparison after the refresh.
    const double before = editor().MSChart1()->settings().value(5, 0); // x = 0 of the default first expression
    setEquation(1, QStringLiteral("1 / x"));
    (*editor().InputLabel())(GraphEditor::XIndex).setCaption(QStringLiteral("1"));
    editor().ReFreshButton_Click();
    EXPECT_TRUE(messages.messages().empty());
    const vb::ChartSettings& chart = editor().MSChart1()->settings();
    ASSERT_EQ(chart.RowCount, 10);
    EXPECT_EQ(chart.categoryScale.DivisionsPerLabel, 1);
    // Rows run from x = -5 to 4 with 1 / x; at x = 0 the division fails and the point keeps what
    // the chart held, with no message.
    const double expected[] = { -0.2, -0.25, 1 / -3.0, -0.5, -1, before, 1, 0.5, 1 / 3.0, 0.25 };
    for (int r = 0; r < 10; ++r)
        EXPECT_DOUBLE_EQ(chart.value(r, 0), expected[r]) << r;
}

TEST_F(GraphEditorTest, AFailedFirstStageLeavesTheChartAndClipboard)
{
    // The clipboard is preset so the test can show that plotting never writes to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("the student's own"));
    chooseSample(4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the student's own"));
    // A copy of the plotted values, to compare after the failed refresh.
    const std::vector<std::vector<double>> points = editor().MSChart1()->settings().values;
    setEquation(2, QStringLiteral("Sqr("));
    // Changing x2 refreshes; the faulty box 2 raises the message, and the chart keeps its 200 rows
    // and values instead of taking the new range.
    enterValue(GraphEditor::X2Index, QStringLiteral("50"));
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(editor().MSChart1()->settings().RowCount, 200);
    EXPECT_EQ(editor().MSChart1()->settings().values.size(), points.size());
    EXPECT_DOUBLE_EQ(editor().MSChart1()->settings().value(7, 0), points[7][0]);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the student's own"));
}

// The copy command takes the chart of the last plot that reached the chart,
// with its data, while the chart is shown, and the picture in the edit view.
TEST_F(GraphEditorTest, CopyTakesTheLastPlottedChartOrTheEditPicture)
{
    const auto copy = [] {
        // Clears ActiveViewer before copying, then returns what CopyToClipboard left on the
        // clipboard.
        Shared.ActiveViewer = 0;
        CopyToClipboard();
        return QGuiApplication::clipboard()->mimeData();
    };
    const auto rows = [](const QMimeData* data) { return data->text().split(QLatin1Char('\n')); };
    GraphEditor& e = editor();
    chooseSample(4); // m * x + c, m, c
    const QMimeData* copied = copy();
    EXPECT_EQ(copied->imageData().value<QImage>().size(), e.MSChart1()->size());
    // One header row plus the 200 data rows.
    ASSERT_EQ(rows(copied).size(), 201);
    EXPECT_EQ(rows(copied)[0], QStringLiteral("\t1\t2\t3"));
    // The header lists the series numbers after a tab; at x = -100, m * x + c gives 2 * -100 - 4 =
    // -204, then m = 2 and c = -4.
    EXPECT_EQ(rows(copied)[1], QStringLiteral("-100\t-204\t2\t-4"));
    // The last row is x = 99 with a leading space: 198 - 4 = 194.
    EXPECT_EQ(rows(copied)[200], QStringLiteral(" 99\t194\t2\t-4"));

    // A failed first stage leaves the chart of the plot before.
    setEquation(2, QStringLiteral("Sqr("));
    e.ReFreshButton_Click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(rows(copy())[1], QStringLiteral("-100\t-204\t2\t-4"));

    chooseSample(1); // -a * x^2, a, x
    // -a * x^2 with a = -4 at x = -100 is 40000; the a and x series follow.
    EXPECT_EQ(rows(copy())[1], QStringLiteral("-100\t40000\t-4\t-100"));

    e.Examples_Click();
    copied = copy();
    // The edit view copies only the picture, with no text.
    EXPECT_FALSE(copied->hasText());
    EXPECT_EQ(copied->imageData().value<QImage>(), e.Picture1()->image());
    e.Toolbar1_ButtonClick(2);
    // The Graphs toolbar button brings back the chart, and copying takes its data again.
    EXPECT_TRUE(copy()->hasText());
}

TEST_F(GraphEditorTest, StatisticsLinesFollowTheChoice)
{
    chooseSample(4); // m * x + c, m, c over -100 .. 99
    const auto choose = [&](int entry) {
        editor().Combo1().setCurrentIndex(entry);
        editor().Combo1_Click();
    };
    // Entry 3 sets StatisticsFlag to 4 and draws one mean line per series.
    choose(3);
    EXPECT_EQ(editor().StatisticsFlag, 4);
    const vb::ChartSettings& chart = editor().MSChart1()->settings();
    const struct {
        double level;
        QColor colour;
        Qt::PenStyle pen;
    } means[] = { { -5, QColor(255, 0, 0), Qt::DotLine }, { 2, QColor(0, 255, 0), Qt::DashDotLine },
        { -4, QColor(0, 0, 255), Qt::DashLine } };
    for (int series = 1; series <= 3; ++series) {
        const auto lines = chart.statisticSegments(series);
        ASSERT_EQ(lines.size(), 1u) << series;
        EXPECT_NEAR(lines[0].startValue, means[series - 1].level, 1e-9) << series;
        EXPECT_NEAR(lines[0].endValue, means[series - 1].level, 1e-9) << series;
        EXPECT_EQ(chart.statisticLines.at(series).colour, means[series - 1].colour);
        EXPECT_EQ(chart.statisticLines.at(series).penStyle, means[series - 1].pen);
    }
    // Entry 5 sets StatisticsFlag to 16 and draws a trend line over series 1; the series is a
    // straight line, so the trend runs from -204 to 194.
    choose(5);
    EXPECT_EQ(editor().StatisticsFlag, 16);
    const auto trend = chart.statisticSegments(1);
    ASSERT_EQ(trend.size(), 1u);
    EXPECT_NEAR(trend[0].startValue, -204, 1e-9);
    EXPECT_NEAR(trend[0].endValue, 194, 1e-9);
    // Entry 4 draws two segments for series 1.
    choose(4);
    EXPECT_EQ(chart.statisticSegments(1).size(), 2u);
    // Entry 0 clears every statistics line, and the chart picture is still drawn.
    choose(0);
    EXPECT_EQ(editor().StatisticsFlag, 0);
    for (int series = 1; series <= 3; ++series)
        EXPECT_TRUE(chart.statisticSegments(series).empty());
    EXPECT_FALSE(editor().MSChart1()->picture().isNull());
}

// The widest range sampled tenfold is 20000 rows per series; expressions that
// overflow or divide by nothing there are passed over point by point.
// The plot's clock advances a millisecond per sample: past the budget, the
// plot stops in the second equation with a message naming it; the points
// computed stay and the rest keep what the chart held.
TEST_F(GraphEditorTest, APlotPastItsTimeBudgetStopsNamingTheEquation)
{
    // Opened first so that the chart already holds points from the default plot.
    editor();
    setEquation(2, QStringLiteral("x * 3"));
    const double heldBefore = editor().MSChart1()->settings().value(99, 1);
    qint64 now = 0;
    // The clock advances one tick per read, so against a 300 ms budget the plot runs out partway
    // through equation 2.
    GraphPlotWatch::setClock([&now] { return now++; });
    GraphPlotWatch::setBudgetMs(300);
    messages.clear();
    editor().ReFreshButton_Click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Plot stopped."));
    EXPECT_EQ(messages.messages()[0].text,
        QStringLiteral("Equation No. 2 takes too long to plot: the plot stopped at x = -1."));
    const vb::ChartSettings& chart = editor().MSChart1()->settings();
    // Rows 0 to 98 (x = -100 to -2) hold x * 3; row 99, x = -1, keeps the earlier point.
    EXPECT_DOUBLE_EQ(chart.value(0, 1), -300);
    EXPECT_DOUBLE_EQ(chart.value(98, 1), -6);
    EXPECT_DOUBLE_EQ(chart.value(99, 1), heldBefore);
}

// The message of a stopped plot comes once the plot has let go of the keys
// and clicks it held back: a key typed while the message is up arrives (held
// back, the message could never be answered).
TEST_F(GraphEditorTest, TheMessageOfAStoppedPlotTakesKeys)
{
    editor();
    qint64 now = 0;
    GraphPlotWatch::setClock([&now] { return now++; });
    GraphPlotWatch::setBudgetMs(300);
    QLineEdit answer; // stands for the message's own controls
    answer.show();
    QString shown;
    // While the message is up, the responder types a key into the line edit and keeps the message
    // text.
    vb::setMessageBoxResponder([&](const QString& text, int, const QString&) {
        QTest::keyClick(&answer, Qt::Key_A);
        shown = text;
        return int(vb::vbOK);
    });
    editor().ReFreshButton_Click();
    // The plain responder is restored so that later message boxes answer OK without typing.
    vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbOK); });
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Equation No. 2 takes too long to plot"))) << shown.toStdString();
    EXPECT_EQ(answer.text(), QStringLiteral("a"));
}

// Esc pressed while a plot runs stops it quietly before its next sample: the
// key arrives when the plot lets events in, after its first fifty samples.
TEST_F(GraphEditorTest, EscapeStopsAPlot)
{
    editor();
    setEquation(1, QStringLiteral("x * 5"));
    const double heldBefore = editor().MSChart1()->settings().value(60, 0);
    qint64 now = 0;
    // The clock reads 0 for its first 49 reads; on read 50 it posts Esc to box 1 and from then on
    // reads 100.
    GraphPlotWatch::setClock([this, &now] {
        if (++now == 50)
            QCoreApplication::postEvent(
                &editor().EquationTextBox()(0), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return now < 50 ? 0 : 100;
    });
    messages.clear();
    editor().ReFreshButton_Click();
    EXPECT_TRUE(messages.messages().empty());
    const vb::ChartSettings& chart = editor().MSChart1()->settings();
    // Equation 1 is x * 5; row 47 is x = -53, giving -265, and row 60 keeps the earlier point.
    EXPECT_DOUBLE_EQ(chart.value(0, 0), -500);
    EXPECT_DOUBLE_EQ(chart.value(47, 0), -265);
    EXPECT_DOUBLE_EQ(chart.value(60, 0), heldBefore);
    // The next plot runs in full.
    GraphPlotWatch::setClock({});
    editor().ReFreshButton_Click();
    // Row 60 is x = -40, giving -200, and row 199 is x = 99, giving 495.
    EXPECT_DOUBLE_EQ(chart.value(60, 0), -200);
    EXPECT_DOUBLE_EQ(chart.value(199, 0), 495);
}

// An equation whose every sample builds a long text: bounded by the real
// time budget, with the message.
TEST_F(GraphEditorTest, ACostlyEquationIsBoundedByTheRealBudget)
{
    enterValue(GraphEditor::X1Index, QStringLiteral("-1000"));
    enterValue(GraphEditor::X2Index, QStringLiteral("1000"));
    // A range of -1000 to 1000 with "Range x/10" gives 20000 samples over x = -100 to 99.99.
    editor().Check1().setValue(1); // 20000 samples
    setEquation(1, QStringLiteral("Len(String(999990, \"a\") & x)"));
    // The real default budget applies, not the maximum set in SetUp.
    GraphPlotWatch::setBudgetMs(GraphPlotWatch::defaultBudgetMs);
    messages.clear();
    editor().ReFreshButton_Click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("Equation No. 1 takes too long to plot")))
        << messages.messages()[0].text.toStdString();
    // Row 0 is x = -100, so the length is 999990 plus the four characters of "-100".
    EXPECT_EQ(editor().MSChart1()->settings().value(0, 0), 999994); // "-100" joined
}

TEST_F(GraphEditorTest, TheWidestRangeWithHostileExpressionsIsBounded)
{
    // Both ends are clipped to the range limit, and "Range x/10" then samples -100 to 99.99.
    enterValue(GraphEditor::X1Index, QStringLiteral("-5000"));
    enterValue(GraphEditor::X2Index, QStringLiteral("5000"));
    editor().Check1().setValue(1);
    // Large exponentials, division by zero at x = 3, logs of negatives and an overflowing factor
    // must be passed over point by point.
    setEquation(1, QStringLiteral("Exp(x)"));
    setEquation(2, QStringLiteral("x1 / x2 + 1 / (x - 3)"));
    setEquation(3, QStringLiteral("Log(x) * 9^999"));
    (*editor().InputLabel())(GraphEditor::XIndex).setCaption(QStringLiteral("1"));
    messages.clear();
    editor().Check1_Click();
    ASSERT_EQ(messages.messages().size(), 1u); // 0 / 0 at x = 1
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Please re-check your entry for Expression No. 2"));
    // With x1 / x2 removed, equation 2 fails only at single points and the value at x succeeds.
    setEquation(2, QStringLiteral("1 / (x - 3)"));
    setEquation(3, QStringLiteral("Sqr(x)"));
    editor().Check1_Click();
    const vb::ChartSettings& chart = editor().MSChart1()->settings();
    ASSERT_EQ(chart.RowCount, 20000);
    // 20000 rows give a label step of 2000, a tenth of the rows.
    EXPECT_EQ(chart.categoryScale.DivisionsPerLabel, 2000);
    EXPECT_EQ(chart.rowLabels.value(0), QStringLiteral("-100"));
    // The last row is x = 99.99 for both Exp and Sqr.
    EXPECT_DOUBLE_EQ(chart.value(19999, 0), std::exp(99.99));
    EXPECT_DOUBLE_EQ(chart.value(19999, 2), std::sqrt(99.99));
    EXPECT_FALSE(editor().MSChart1()->picture().isNull());
}

// The plot's lines, long ones drawn by our own item rather than by the chart
// library's line series, look the same in the picture and on screen: at the
// defaults and over the widest range sampled tenfold.
TEST_F(GraphEditorTest, PlotLinesLookTheSameDrawnByOurItem)
{
    // The default range and the widest range sampled tenfold.
    const struct {
        const char* name;
        int from, to;
        bool tenth;
    } plots[]
        = { { "defaults", -100, 100, false }, { "widest", -GraphEditor::RangeLimit, GraphEditor::RangeLimit, true } };
    for (const auto& plot : plots) {
        SCOPED_TRACE(plot.name);
        QImage pictures[2], shown[2];
        int items[2] = {};
        // Each plot is drawn twice, first by the chart library's series and then by the item, and
        // the two results are compared.
        for (int byItem = 0; byItem < 2; ++byItem) {
            const LongLineDrawing drawing = byItem ? LongLineDrawing::byItem() : LongLineDrawing::byChart();
            GraphEditor& e = editor();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(e.MSChart1()));
            e.RangeX1 = plot.from;
            e.RangeX2 = plot.to;
            e.Check1().setValue(plot.tenth ? 1 : 0);
            // results() replots from the range fields just set.
            e.results();
            ASSERT_EQ(e.MSChart1()->RowCount(), (plot.to - plot.from) * (plot.tenth ? 10 : 1));
            pictures[byItem] = e.MSChart1()->picture();
            // Posted events are flushed so that the on-screen chart is painted before it is
            // grabbed.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            shown[byItem] = e.MSChart1()->grab().toImage();
            items[byItem] = polylineItems(*e.MSChart1());
        }
        // The chart-drawn plot has no polyline items; the item-drawn plot has one per equation.
        EXPECT_EQ(items[0], 0);
        EXPECT_EQ(items[1], GraphEditor::EquationCount);
        // Both the chart picture and the grabbed screen image must match pixel for pixel.
        EXPECT_TRUE(samePixels(pictures[0], pictures[1]));
        EXPECT_TRUE(samePixels(shown[0], shown[1]));
    }
}

} // namespace

} // namespace TEST_FILE
