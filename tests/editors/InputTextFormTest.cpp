/*
 * Tests the program line entry form: its keypad captions, what each key appends, lower-case mode,
 * Delete, and how OK, Cancel and losing activation end an entry. The fixture's form() snapshots
 * the programming window's text and then shows the singleton form, so handled() can tell whether a
 * line reached that window. keys() presses keypad buttons by index through Digits_Click. Each test
 * calls form() before pressing keys or buttons.
 */
#include "editors/InputTextForm.h"

#include "editors/ProgramPane.h"
#include "editors/Programming.h"
#include "platform/Runtime.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace TEST_FILE {

namespace {

// The keypad index of a capital letter: A to F are 10 to 15, G to Z 19 to 38.
int letterKey(char c)
{
    // Indexes 16 to 18 are '.', '-' and Delete, so the letters after F restart at 19: 'C' gives 10
    // + 2 = 12, 'G' gives 19 and 'Z' gives 19 + 19 = 38.
    return c <= 'F' ? 10 + (c - 'A') : 19 + (c - 'G');
}

class InputTextFormTest : public ProgramTest {
protected:
    InputTextForm& form()
    {
        // The snapshot is retaken on every call, so handled() compares against the program as it
        // stood when the latest entry opened.
        programBefore = program();
        InputTextForm& f = InputTextForm::instance();
        f.Show();
        return f;
    }
    // Reads the singleton's text box afresh each time rather than through a reference kept by the
    // test.
    QString typed() { return InputTextForm::instance().InputValue().Text(); }
    void keys(std::initializer_list<int> indexes)
    {
        // Indexes outside the keypad, such as -1 and 51, are also sent here by
        // KeysAppendTheirTexts, which expects them to append nothing.
        for (int i : indexes)
            InputTextForm::instance().Digits_Click(int16_t(i));
    }
    static vb::Label& entryLabel() { return (*Programming::instance().InputLabel())(0); }
    static QString program() { return Programming::instance().Program().Text(); }
    // Whether the programming window took a line since form() opened the entry.
    bool handled() const { return program() != programBefore; }

    QString programBefore;
};

TEST_F(InputTextFormTest, LoadSetsCaptionEmptyBoxAndKeypad)
{
    InputTextForm& f = form();
    EXPECT_EQ(f.Caption(), QStringLiteral("Program line entry."));
    EXPECT_EQ(typed(), QString());
    // The keypad has 51 buttons, indexes 0 to 50.
    EXPECT_EQ(f.Digits().indexes().size(), 51u);
    const struct {
        int index;
        const char* caption;
    } cases[] = { { 0, "0" }, { 9, "9" }, { 10, "A" }, { 15, "F" }, { 16, "." }, { 17, "-" }, { 18, "Delete" },
        { 19, "G" }, { 38, "Z" }, { 39, "," }, { 40, "Space" }, { 44, "=" }, { 46, "&&" }, { 49, "\"" }, { 50, ")" } };
    for (const auto& c : cases)
        EXPECT_EQ(f.Digits()(c.index).Caption(), QString::fromUtf8(c.caption)) << c.index;
    EXPECT_EQ(f.Check1().text(), QStringLiteral("Lower Case"));
    EXPECT_EQ(f.OK().Caption(), QStringLiteral("OK"));
    EXPECT_EQ(f.Cancel().Caption(), QStringLiteral("Cancel"));
}

TEST_F(InputTextFormTest, KeysAppendTheirTexts)
{
    // Several keys append padded text: 39 gives ", ", 44 gives " = " and 46 gives " & ", while 51
    // and -1 lie outside the keypad and append nothing.
    const struct {
        int index;
        const char* appended;
    } cases[] = { { 0, "0" }, { 7, "7" }, { 10, "A" }, { 16, "." }, { 17, "-" }, { 19, "G" }, { 38, "Z" }, { 39, ", " },
        { 40, " " }, { 41, ">" }, { 42, "<" }, { 43, "(" }, { 44, " = " }, { 45, " + " }, { 46, " & " }, { 47, " * " },
        { 48, " / " }, { 49, "\"" }, { 50, ")" }, { 51, "" }, { -1, "" } };
    form();
    for (const auto& c : cases) {
        // The box is reset to "X" before each key, so each case checks only what that one key
        // appends.
        InputTextForm::instance().InputValue().setTextValue(QStringLiteral("X"));
        keys({ c.index });
        EXPECT_EQ(typed(), QStringLiteral("X") + QString::fromUtf8(c.appended)) << c.index;
    }
}

TEST_F(InputTextFormTest, LowerCaseAffectsOnlyKeypadLetters)
{
    InputTextForm& f = form();
    // With the box ticked, only letter keys come out lower case; digits, the space and the
    // operators are appended as usual.
    f.Check1().setValue(1);
    for (char c : { 'P', 'R', 'I', 'N', 'T' })
        keys({ letterKey(c) });
    EXPECT_EQ(typed(), QStringLiteral("print"));
    // Space, 5, " + ", "." and " & " follow "print" to give "print 5 + . & ".
    keys({ 40, 5, 45, 16, 46 });
    EXPECT_EQ(typed(), QStringLiteral("print 5 + . & "));
    QTest::keyClicks(&f.InputValue(), QStringLiteral("AB"));
    EXPECT_TRUE(typed().endsWith(QStringLiteral("AB"))); // typed keys go in unchanged
}

TEST_F(InputTextFormTest, DeleteRemovesTheLastCharacterOnly)
{
    form();
    // Keys 1 and 2 give "12", and Delete (18) removes only the "2".
    keys({ 1, 2, 18 });
    EXPECT_EQ(typed(), QStringLiteral("1"));
    keys({ 18, 18, 18 }); // nothing left to remove
    EXPECT_EQ(typed(), QString());
}

TEST_F(InputTextFormTest, KeypadAppendsAtTheEndWhateverTheCaret)
{
    InputTextForm& f = form();
    f.InputValue().setTextValue(QStringLiteral("PRINT X"));
    // The caret sits inside "PRINT", yet the digit still lands after the last character.
    f.InputValue().setCursorPosition(2);
    keys({ 1 });
    EXPECT_EQ(typed(), QStringLiteral("PRINT X1"));
}

TEST_F(InputTextFormTest, OkHandsTheLineToTheProgrammingWindowOnce)
{
    InputTextForm& f = form();
    f.InputValue().setTextValue(QStringLiteral("x"));
    f.OK().Value();
    EXPECT_EQ(entryLabel().Caption(), QStringLiteral("x"));
    // The new text starts with "x\r\n" followed by the whole earlier program, so the line went in
    // once, at the start, as a line of its own.
    EXPECT_EQ(program(), QStringLiteral("x\r\n") + programBefore); // inserted once, at the caret, a line of its own
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(vb::hourglassShown());
}

TEST_F(InputTextFormTest, OkKeepsTheLineAsTyped)
{
    InputTextForm& f = form();
    f.InputValue().setTextValue(QStringLiteral("  10 PRINT \"A\"  "));
    f.OK_Click();
    EXPECT_EQ(entryLabel().Caption(), QStringLiteral("  10 PRINT \"A\"  "));
}

TEST_F(InputTextFormTest, OkOnAnEmptyLineWritesNothing)
{
    InputTextForm& f = form();
    // The label is given a caption and the snapshot is retaken, so an empty OK must leave both the
    // label and the program as they are.
    entryLabel().setCaption(QStringLiteral("earlier"));
    programBefore = program();
    f.OK_Click();
    EXPECT_EQ(entryLabel().Caption(), QStringLiteral("earlier"));
    EXPECT_FALSE(handled());
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(InputTextFormTest, CancelAndLeavingTheWindowDropTheLine)
{
    // Runs once through Cancel and once through losing activation; only the Cancel path also
    // checks that the hourglass was cleared.
    for (bool cancel : { true, false }) {
        InputTextForm& f = form();
        f.InputValue().setTextValue(QStringLiteral("PRINT 1"));
        // The hourglass is turned on first, so the check after Cancel shows that closing turned it
        // off.
        vb::setHourglass(true);
        if (cancel)
            f.Cancel().Value();
        else
            f.deactivate();
        EXPECT_FALSE(f.isLoaded());
        EXPECT_FALSE(handled());
        if (cancel) {
            EXPECT_FALSE(vb::hourglassShown());
        }
    }
}

TEST_F(InputTextFormTest, OwnMessageBoxDoesNotCloseTheWindow)
{
    InputTextForm& f = form();
    // The responder deactivates the form while its own message box is up, and the form must stay
    // loaded.
    vb::setMessageBoxResponder([&f](const QString&, int, const QString&) {
        f.deactivate();
        return int(vb::vbOK);
    });
    vb::MsgBox(QStringLiteral("note"));
    EXPECT_TRUE(f.isLoaded());
    // Restores a plain OK responder, so no later box calls deactivate() on this form.
    vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbOK); });
}

TEST_F(InputTextFormTest, NextOpeningStartsEmpty)
{
    InputTextForm& f = form();
    keys({ 1, 2 });
    // Closing after typing "12" must not carry that text into the next opening.
    f.Cancel_Click();
    form();
    EXPECT_EQ(typed(), QString());
}

TEST_F(InputTextFormTest, EnterAndEscapeInTheTextBoxDoNothing)
{
    InputTextForm& f = form();
    f.InputValue().setTextValue(QStringLiteral("abc"));
    // Neither key may submit the line to the programming window or close the form.
    QTest::keyClick(&f.InputValue(), Qt::Key_Return);
    QTest::keyClick(&f.InputValue(), Qt::Key_Escape);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(handled());
}

} // namespace

} // namespace TEST_FILE
