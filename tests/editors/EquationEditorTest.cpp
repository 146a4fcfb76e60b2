/*
 * Drives the equation editor through its click handlers and checks the texts it shows, the
 * messages it raises and the shared program state it leaves. The fixture's helpers fetch the
 * editor through instance() and call Show() each time, so every step acts on the shown window.
 * keys() turns a list of key indexes into Digits clicks, with Enter as a marker for the Enter
 * button. Values reach the variables through a second window: a prompt click opens InputForm,
 * typed keys fill it and OK writes the editor's value label. Table-driven tests reset the program
 * state and record messages afresh for each case, so no case sees another's variables or messages.
 */
#include "editors/EquationEditor.h"

#include "common/SharedState.h"
#include "platform/script/ScriptControl.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

namespace TEST_FILE {

namespace {

// Enter is -1 so it can share a list with real key indexes; keys() tests for it before calling
// Digits_Click.
constexpr int16_t Enter = -1; // not a key: the Enter button
// Indexes into the editor's Digits control array for the keys the cases below name; other keys
// appear as bare numbers, and the expected line shows what each one adds.
constexpr int16_t Delete = 52, Clear = 53, Space = 54, Exponent = 58, Plus = 45, Minus = 46, Times = 47, Mod = 51;

// Text and title of the single message box expected for each faulty expression.
const QString ErrorText = QStringLiteral("Please re-check your entry");
const QString ErrorTitle = QStringLiteral("Equation evaluation error.");

class EquationEditorTest : public ProgramTest {
protected:
    // Returns the editor after Show(), so a helper works whether or not the test opened the
    // window; after Unload() the same call gives the reopened editor.
    EquationEditor& editor()
    {
        EquationEditor& e = EquationEditor::instance();
        e.Show();
        return e;
    }
    void keys(std::initializer_list<int16_t> indexes)
    {
        for (int16_t i : indexes) {
            if (i == Enter)
                editor().Enter_Click();
            else
                editor().Digits_Click(i);
        }
    }
    // The expression box's text, which the keys build and Enter evaluates.
    QString line() { return editor().EquationTextBox().Text(); }
    // Label4 holds the shown result; tests compare its caption text exactly, including its leading
    // space.
    QString result() { return editor().Label4().Caption(); }
    // Sets the box text directly and presses Enter, skipping the keypad, so any string can be
    // tried.
    void evaluate(const QString& expression)
    {
        editor().EquationTextBox().setTextValue(expression);
        editor().Enter_Click();
    }
    // The value-entry road: the prompt opens the entry, OK writes the label.
    void enterValue(int16_t index, const QString& typed)
    {
        editor().SelectButton_Click(index);
        QTest::keyClicks(&InputForm::instance().InputValue(), typed);
        InputForm::instance().OK_Click();
    }

    // Records every message of the whole test; tests that loop over cases add their own recorder
    // per case.
    MessageRecorder messages;
};

TEST_F(EquationEditorTest, OpensWithItsTextsAndNoMessage)
{
    EquationEditor& e = editor();
    EXPECT_EQ(e.Caption(), QStringLiteral("Equation Editor"));
    const char* prompts[] = { "a", "b", "c", "d", "x", "y" };
    for (int i = 0; i < EquationEditor::VariableCount; ++i) {
        EXPECT_EQ(e.SelectButton()(i).Caption(), QString::fromLatin1(prompts[i]));
        EXPECT_EQ(e.InputLabel()(i).Caption(), QString());
    }
    EXPECT_EQ(e.Label1().Caption(),
        QStringLiteral("Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. "));
    EXPECT_EQ(e.Label5().Caption(),
        QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c"));
    EXPECT_EQ(e.Digits().Count(), 43);
    EXPECT_EQ(e.Digits()(13).toolTip(), QStringLiteral("variable d"));
    EXPECT_EQ(e.Digits()(Delete).Caption(), QStringLiteral("<Delete"));
    EXPECT_TRUE(messages.messages().empty());
    // Showing the editor leaves SuppressInput set; the prompt test below sees it cleared once the
    // value entry opens.
    EXPECT_TRUE(Shared.SuppressInput);
}

TEST_F(EquationEditorTest, EnterShowsThePlainNumberText)
{
    // Non-negative numbers show with a leading space, negatives with the minus in its place, no
    // zero before the point (" .25"), comparisons as True or False, and an empty line as " 0".
    // Unset variables count as 0, so "a + 1" gives " 1".
    const struct {
        const char* expression;
        const char* shown;
    } cases[] = {
        { "a + 1", " 1" },
        { "-7 / 2", "-3.5" },
        { "1 / 4", " .25" },
        { "1 + 2 = 2 + 1", "True" },
        { "1 + 2 = 5", "False" },
        { "A + a + 2", " 2" },
        { "8Mod 3", " 2" },
        { "1E-4", " .0001" },
        { "2 ^ 10", " 1024" },
        { "7 \\ 2", " 3" },
        { "", " 0" },
    };
    for (const auto& c : cases) {
        // Without the reset, variables and results of one case would carry into the next.
        resetProgramState();
        MessageRecorder recorder;
        evaluate(QString::fromLatin1(c.expression));
        EXPECT_EQ(result(), QString::fromLatin1(c.shown)) << c.expression;
        EXPECT_TRUE(recorder.messages().empty()) << c.expression;
    }
}

// Nothing a student types may end the tutor: each of these gives the message
// and leaves the previous result.
TEST_F(EquationEditorTest, FaultyExpressionsGiveTheMessageAndKeepTheResult)
{
    // Divide by zero, unbalanced brackets, overflow, a root of a negative, strings, an unknown
    // function, two statements joined by a colon, and very deep nesting or very long chains; each
    // must give one message and not end the program.
    const QString cases[] = {
        QStringLiteral("1 / 0"),
        QStringLiteral("("),
        QStringLiteral("(1 + 2"),
        QStringLiteral("1 + 2)"),
        QStringLiteral("9^999"),
        QStringLiteral("Sqr(-1)"),
        QStringLiteral("\"a\" * 2"),
        QStringLiteral("\"a\""),
        QStringLiteral("Foo(1)"),
        QStringLiteral("1 +"),
        QStringLiteral("a b"),
        QStringLiteral("x = 1 : y = 2"),
        QString(100000, u'('),
        QString(20000, u'(') + QStringLiteral("1") + QString(20000, u')'),
        QStringLiteral("1 + ").repeated(25000) + QStringLiteral("1 / 0"),
    };
    for (const QString& expression : cases) {
        resetProgramState();
        // A known earlier result, " .25", that the faulty expression must leave on the label.
        evaluate(QStringLiteral("1 / 4"));
        MessageRecorder recorder;
        evaluate(expression);
        // left(40) keeps the failure output short for the cases of many thousand characters.
        EXPECT_EQ(result(), QStringLiteral(" .25")) << expression.left(40).toStdString();
        ASSERT_EQ(recorder.messages().size(), 1u) << expression.left(40).toStdString();
        EXPECT_EQ(recorder.messages()[0].text, ErrorText);
        EXPECT_EQ(recorder.messages()[0].title, ErrorTitle);
        EXPECT_EQ(recorder.messages()[0].style, vb::vbOKOnly);
    }
}

TEST_F(EquationEditorTest, ALongValidExpressionIsEvaluated)
{
    // Three hundred additions of 1 to 1 give 301, so length alone is not refused.
    evaluate(QStringLiteral("1 + ").repeated(300) + QStringLiteral("1"));
    EXPECT_EQ(result(), QStringLiteral(" 301"));
}

TEST_F(EquationEditorTest, PromptOpensTheValueEntryAndTheValueIsUsed)
{
    // Prompt 2 is c, as in the prompts table above.
    editor().SelectButton_Click(2);
    InputForm& entry = InputForm::instance();
    EXPECT_EQ(entry.Input_Value_Box().Caption(), QStringLiteral("c"));
    EXPECT_EQ(entry.Heading().Caption(), QStringLiteral("Decimal No."));
    EXPECT_EQ(entry.InputValue().Text(), QString());
    // Opening the value entry clears SuppressInput and CurrentForm.
    EXPECT_FALSE(Shared.SuppressInput);
    EXPECT_EQ(Shared.CurrentForm, nullptr);
    // keyClicks types into the entry box as a user would, rather than setting its text.
    QTest::keyClicks(&entry.InputValue(), QStringLiteral("2.5"));
    entry.OK_Click();
    EXPECT_EQ(editor().InputLabel()(2).Caption(), QStringLiteral("2.5"));
    evaluate(QStringLiteral("c * 4"));
    EXPECT_EQ(result(), QStringLiteral(" 10"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EquationEditorTest, EachPromptSetsItsOwnVariable)
{
    const char* names[] = { "a", "b", "c", "d", "x", "y" };
    for (int16_t i = 0; i < EquationEditor::VariableCount; ++i)
        enterValue(i, QString::number(i + 1));
    for (int16_t i = 0; i < EquationEditor::VariableCount; ++i) {
        evaluate(QString::fromLatin1(names[i]) + QStringLiteral(" * 10"));
        EXPECT_EQ(result(), QStringLiteral(" %1").arg((i + 1) * 10)) << names[i];
    }
}

TEST_F(EquationEditorTest, ANewValueReevaluatesAndARefusedOneKeepsTheVariable)
{
    // The expression is set before the value so that entering a = 3 reevaluates it at once, giving
    // " 6".
    editor().EquationTextBox().setTextValue(QStringLiteral("a * 2"));
    enterValue(0, QStringLiteral("3"));
    EXPECT_EQ(result(), QStringLiteral(" 6"));
    // An empty caption makes no statement the engine takes: no change, no box.
    Shared.SuppressInput = false;
    editor().InputLabel()(0).setCaption(QString());
    EXPECT_EQ(result(), QStringLiteral(" 6"));
    // Nor can a caption carry a statement of its own.
    Shared.SuppressInput = false;
    editor().InputLabel()(0).setCaption(QStringLiteral("1 : b = 5"));
    evaluate(QStringLiteral("a + b"));
    // a keeps 3 and b stays 0, so the whole caption "1 : b = 5" was refused.
    EXPECT_EQ(result(), QStringLiteral(" 3"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EquationEditorTest, KeysBuildTheExpressionLine)
{
    // Operator keys add blanks around themselves, but right after Exponent a sign joins the number
    // ("1E-4", "1E5+3"); a minus once the exponent has digits gets blanks again. Delete removes
    // one character, so "1 + " becomes "1 +", and Clear then Plus gives "+ " with no leading
    // blank.
    const struct {
        std::initializer_list<int16_t> keys;
        const char* line;
        const char* shown; // after the keys; nullptr: not checked
    } cases[] = {
        { { 8, Mod, Space, 3, Enter }, "8Mod 3", " 2" },
        { { 1, Exponent, Minus, 4 }, "1E-4", nullptr },
        { { 1, Exponent, Minus, 4, Enter }, "1E-4", " .0001" },
        { { 1, Exponent, 5, Plus, 3 }, "1E5+3", nullptr },
        { { 1, Exponent, Minus, 4, Minus }, "1E-4 - ", nullptr },
        { { 1, Plus, Delete }, "1 +", nullptr },
        { { Delete }, "", nullptr },
        { { Plus, 2 }, "+ 2", nullptr },
        { { 42, 9, 31, Times, 10 }, "Sqr(9) * a", nullptr },
        { { 2, 50, 3, 59, 8 }, "2^ 3 = 8", nullptr },
        { { 1, Exponent, Clear, Plus }, "+ ", nullptr },
    };
    for (const auto& c : cases) {
        resetProgramState();
        keys(c.keys);
        EXPECT_EQ(line(), QString::fromLatin1(c.line)) << c.line;
        // A null shown means only the line is checked, as those cases end without Enter.
        if (c.shown) {
            EXPECT_EQ(result(), QString::fromLatin1(c.shown)) << c.line;
        }
    }
}

TEST_F(EquationEditorTest, ClearEmptiesLineAndResultButKeepsTheVariables)
{
    enterValue(0, QStringLiteral("4"));
    evaluate(QStringLiteral("a + 1"));
    // Clear empties the box, EquationText and result, yet a stays 4: the key pressed next reads it
    // and Enter shows " 4".
    keys({ Clear });
    EXPECT_EQ(line(), QString());
    EXPECT_EQ(editor().EquationText, QString());
    EXPECT_EQ(result(), QString());
    keys({ 10, Enter });
    EXPECT_EQ(result(), QStringLiteral(" 4"));
}

TEST_F(EquationEditorTest, TypedTextIsWhatTheKeysGoOnFrom)
{
    // setTextValue also updates EquationText, so keys append to typed text: "12" then Plus and 3
    // give "12 + 3", which is 15.
    editor().EquationTextBox().setTextValue(QStringLiteral("12"));
    EXPECT_EQ(editor().EquationText, QStringLiteral("12"));
    keys({ Plus, 3, Enter });
    EXPECT_EQ(line(), QStringLiteral("12 + 3"));
    EXPECT_EQ(result(), QStringLiteral(" 15"));
}

TEST_F(EquationEditorTest, RoundingRoundsTheShownResult)
{
    // Rounding keeps two decimals; a comparison that was True rounds to " 0", and values out of
    // single range stay as shown.
    const struct {
        const char* expression;
        const char* rounded;
    } cases[] = {
        { "3.14159265", " 3.14" },
        { "1 = 1", " 0" },
        { "-2.125", "-2.12" },
        { "1E+39", " 1E+39" }, // beyond single precision: left as shown
        { "1E+300 * 1E+8", " 1E+308" },
    };
    for (const auto& c : cases) {
        resetProgramState();
        MessageRecorder recorder;
        evaluate(QString::fromLatin1(c.expression));
        editor().Rounding_Click();
        EXPECT_EQ(result(), QString::fromLatin1(c.rounded)) << c.expression;
        EXPECT_TRUE(recorder.messages().empty()) << c.expression;
    }
}

// Closing discards the engine and so the variables; the keypad's text lives on
// while the reopened box starts empty.
TEST_F(EquationEditorTest, ReopeningStartsAFreshEngineAndKeepsTheKeypadText)
{
    // b = 7 and b + 1 gives 8. After Unload the box and labels are empty, yet the next key adds to
    // the kept keypad text, making "b + 10"; with b discarded by the new engine it evaluates to "
    // 10".
    enterValue(1, QStringLiteral("7"));
    keys({ 11, Plus, 1, Enter });
    EXPECT_EQ(result(), QStringLiteral(" 8"));
    editor().Unload();
    EXPECT_EQ(editor().EquationTextBox().Text(), QString());
    EXPECT_EQ(editor().InputLabel()(1).Caption(), QString());
    keys({ 0 });
    EXPECT_EQ(line(), QStringLiteral("b + 10"));
    keys({ Enter });
    EXPECT_EQ(result(), QStringLiteral(" 10"));
}

TEST_F(EquationEditorTest, ActivationHidesNoButtonsWithoutAMainWindowAndKeepsScale)
{
    // Activation with no main window leaves DrawScale at 1 and CurrentForm null.
    editor().activate();
    EXPECT_EQ(Shared.DrawScale, 1.0f);
    EXPECT_EQ(Shared.CurrentForm, nullptr);
}

// Any run of keys, evaluations and roundings leaves a working window.
TEST_F(EquationEditorTest, ARandomRunOfKeysEndsInAWorkingWindow)
{
    // A fixed seed makes the run the same on every execution. About 4 in 100 steps press Enter, 2
    // press Rounding and the rest press a key picked from the editor's own index list.
    QRandomGenerator random(28);
    const std::vector<int> indexes = editor().Digits().indexes();
    for (int step = 0; step < 3000; ++step) {
        const quint32 pick = random.bounded(100u);
        if (pick < 4)
            editor().Enter_Click();
        else if (pick < 6)
            editor().Rounding_Click();
        else
            editor().Digits_Click(int16_t(indexes[random.bounded(quint32(indexes.size()))]));
    }
    // Whatever the run left, a cleared line must still evaluate 2 + 2 to 4.
    keys({ Clear, 2, Plus, 2, Enter });
    EXPECT_EQ(result(), QStringLiteral(" 4"));
}

// Hostile captions in every value label: refused silently, no variable changed.
TEST_F(EquationEditorTest, HostileValuesChangeNoVariable)
{
    // Empty, a second statement, an unclosed call, 100000 nines, an overflowing number and a lone
    // minus.
    const QString captions[] = { QString(), QStringLiteral("1 : b = 5"), QStringLiteral("Foo("), QString(100000, u'9'),
        QStringLiteral("1E+400"), QStringLiteral("-") };
    for (int16_t i = 0; i < EquationEditor::VariableCount; ++i)
        for (const QString& caption : captions) {
            Shared.SuppressInput = false;
            editor().InputLabel()(i).setCaption(caption);
        }
    // All six variables must still be 0, so the sum plus 1 shows " 1".
    evaluate(QStringLiteral("a + b + c + d + x + y + 1"));
    EXPECT_EQ(result(), QStringLiteral(" 1"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EquationEditorTest, LooksAsDesigned)
{
    // A result is built first so the grabbed image shows a filled line and label.
    keys({ 3, Times, 42, 2, 31, Enter });
    const QImage image = editor().form()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The form's width in pixels must match its design width of 9345 twips.
    EXPECT_EQ(image.width(), vb::twipsToPixels(9345));
    // Saved to the test output folder so the look can be inspected.
    EXPECT_TRUE(image.save(QDir(testOutputDir()).filePath(QStringLiteral("equation-editor.png"))));
}

} // namespace

} // namespace TEST_FILE
