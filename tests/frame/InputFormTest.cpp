/*
 * Exercises the value-entry window as a student reaches it: a prompt button on an EntryTestWindow
 * stores a kind, opens the entry, and keys, keypad clicks and multiplier clicks shape the box and
 * its formatted caption until OK, Enter, Cancel or a change of active window ends it. Results are
 * read back from the topic window's labels, handed-on values, read text, redraw count and
 * taken-change count, and from message boxes caught by a MessageRecorder. The fixture shows the
 * topic window and makes it the current form before each test, so every entry is opened against
 * it. Most tables open, check and cancel in a loop, so each case starts from a fresh load.
 */
#include "windows/InputForm.h"

#include "common/SharedState.h"
#include "common/UnitTexts.h"
#include "frame/TopicFrame.h"
#include "tests/frame/EntryTestWindow.h"
#include "tests/support/TestSupport.h"
#include "windows/EntryFormat.h"
#include "windows/InputKinds.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

namespace TEST_FILE {

namespace {

// The micro and degree signs, built from their code points so expected captions can be spelled
// like the form's own unit texts.
const QChar Micro(0xB5);
const QChar Degree(0xB0);
// Every zero-correction message ends with this hint after a paragraph break; the expectations join
// it with "\n\n", which is the ParaBreak set in SetUp.
const QString HelpHint = QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");

// Fixture that drives the singleton entry window through the topic window's prompt buttons and
// reads back what the topic received.
class InputFormTest : public ProgramTest {
protected:
    // The steps run in this order so the topic window is visible and current before any entry
    // opens, and its own start-up redraws are spent before counting begins.
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Messages that join a text and a hint use this break, so expected texts can be written
        // with a literal "\n\n".
        Shared.ParaBreak = QStringLiteral("\n\n");
        topic().Show();
        // Set before any entry is opened, so whatever looks up the current form while opening or
        // accepting finds the topic window.
        Shared.CurrentForm = &topic();
        // Let the showing and laying out (and their redraws) settle first.
        QApplication::processEvents();
        // Cleared after the events settle, so the redraw counts the tests check (0, 1 or 2) come
        // only from accepted entries.
        topic().redraws = 0;
    }

    // The topic window and the entry form are both program singletons; per the comment further
    // down, the entry object is made on first mention, and each test starts without one.
    static EntryTestWindow& topic() { return vb::Windows::get<EntryTestWindow>(); }
    static InputForm& entry() { return InputForm::instance(); }

    // Opens the value entry from prompt button 0 for a kind.
    InputForm& open(const QString& kind, int16_t index = 0)
    {
        // The topic window answers the kind per prompt button, so the kind is stored under the
        // same index that is then clicked.
        topic().kinds[size_t(index)] = kind;
        topic().SelectButton_Click(index);
        return entry();
    }
    // Sends real key events into the box, so they pass through the form's key filter; press()
    // below calls the keypad handler directly instead.
    void type(const QString& keys) { QTest::keyClicks(&entry().InputValue(), keys); }
    // Clicks keypad keys by caption through Digits_Click, which runs even when the key is
    // disabled; the random test instead checks isEnabled first.
    void press(const QString& captions)
    {
        for (const QChar c : captions)
            entry().Digits_Click(int16_t(keyIndex(c)));
    }
    static int keyIndex(QChar c)
    {
        // Looks the caption up among the 39 keypad buttons, 0 to 38; an unknown caption records a
        // failure and falls back to key 0 so the test can go on.
        for (int i = 0; i <= 38; ++i)
            if (entry().Digits()(i).Caption() == QString(c))
                return i;
        ADD_FAILURE() << "no key " << c.toLatin1();
        return 0;
    }
    // Indices of the keypad buttons enabled right now, for comparing with a kind's expected set.
    std::set<int> enabledKeys()
    {
        std::set<int> keys;
        for (int i = 0; i <= 38; ++i)
            if (entry().Digits()(i).isEnabled())
                keys.insert(i);
        return keys;
    }
    // Inclusive range plus extra indices; for example range(0, 7, { 16 }) gives 0 to 7 and 16,
    // nine keys.
    static std::set<int> range(int from, int to, std::set<int> more = {})
    {
        for (int i = from; i <= to; ++i)
            more.insert(i);
        return more;
    }
    // Caption of the topic's prompt label at an index, which is where an accepted formatted value
    // ends up.
    QString label(int index = 0) { return (*topic().InputLabel())(index).Caption(); }
};

// --- Set-up for a kind -------------------------------------------------------

TEST_F(InputFormTest, KindSetsKeypadAndMultipliers)
{
    // For each kind, the keypad keys enabled straight after loading and the three multiplier
    // captions, where an empty caption means that multiplier is hidden.
    const struct {
        QString kind;
        std::set<int> keys; // enabled before the first key
        std::array<QString, 3> captions; // empty: hidden
    } cases[] = {
        { QStringLiteral("Binary No."), { 0, 1 }, {} },
        { QStringLiteral("HEX."), range(0, 15), {} },
        { QStringLiteral("Hexadecimal."), range(0, 16), {} },
        { QStringLiteral("Octal."), range(0, 7, { 16 }), {} },
        { QStringLiteral("Mixed Binary No."), { 0, 1, 16 }, {} },
        { QStringLiteral("Exponent No."), range(0, 9, { 14, 16, 17 }), {} },
        { QStringLiteral("Integer No."), range(0, 9, { 17 }),
            { QStringLiteral("Integer No. \u00D7 1"), QStringLiteral("Integer No. \u00D7 10"),
                QStringLiteral("Integer No. \u00D7 100") } },
        { QStringLiteral("Bytes."), range(0, 9),
            { QStringLiteral("Bytes. \u00D7 1"), QStringLiteral("Bytes. \u00D7 10"),
                QStringLiteral("Bytes. \u00D7 100") } },
        { QStringLiteral("Weight."), range(0, 9, { 16 }), { QStringLiteral("grams"), QStringLiteral("kgrams"), {} } },
        { QStringLiteral("Velocity."), range(0, 9, { 16 }), { QStringLiteral("cm/s"), QStringLiteral("m/s"), {} } },
        { QStringLiteral("Resistance."), range(0, 9, { 16 }),
            { QStringLiteral("Ohms"), QStringLiteral("kOhms"), QStringLiteral("Mohms") } },
        { QStringLiteral("Joules."), range(0, 9, { 16 }),
            { QStringLiteral("Decimal No. \u00D7 1"), QStringLiteral("Decimal No. \u00D7 .1"),
                QStringLiteral("Decimal No. \u00D7 .01") } },
        { QStringLiteral("Capacitance."), range(0, 9, { 16 }),
            { QString(Micro) + "F", QStringLiteral("nF"), QStringLiteral("pF") } },
        { QStringLiteral("Decimal No."), range(0, 9, { 16, 17 }),
            { QStringLiteral("Decimal No. \u00D7 1"), QStringLiteral("Decimal No. \u00D7 10"),
                QStringLiteral("Decimal No. \u00D7 100") } },
        { QStringLiteral("Density."), range(0, 9, { 16 }), {} },
        { QStringLiteral("Alpha Numeric."), range(0, 38), {} },
    };
    // Each case is cancelled at the end, so the next open loads the form anew for its own kind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        InputForm& f = open(c.kind);
        EXPECT_EQ(enabledKeys(), c.keys);
        for (int i = 1; i <= 3; ++i) {
            const QString& caption = c.captions[size_t(i - 1)];
            // A multiplier is shown exactly when the table gives it a caption.
            EXPECT_EQ(!f.MultOption()(i).isHidden(), !caption.isEmpty()) << "multiplier " << i;
            if (!caption.isEmpty()) {
                EXPECT_EQ(f.MultOption()(i).Caption(), caption);
                // Shown multipliers stay disabled until a first key is entered.
                EXPECT_FALSE(f.MultOption()(i).isEnabled()) << "multipliers wait for the first key";
            }
        }
        // None of these kinds shows a hint message; Time is the one checked to show one.
        EXPECT_EQ(f.Message().Caption(), QString());
        // Closing here keeps the window count and the form state from one case leaking into the
        // next.
        f.Cancel_Click();
    }
}

// Time is the only kind tested here to show a hint in the Message label when opened.
TEST_F(InputFormTest, TimeAloneShowsTheHint)
{
    InputForm& f = open(QStringLiteral("Time."));
    EXPECT_EQ(f.Message().Caption(), QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds."));
}

// The lowercase name matches no kind, so the form keeps the state it loads with: the same keys as
// Decimal No. and all three multipliers shown.
TEST_F(InputFormTest, TextThatIsNoKindLeavesTheLoadState)
{
    InputForm& f = open(QStringLiteral("decimal no."));
    EXPECT_EQ(enabledKeys(), range(0, 9, { 16, 17 }));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(f.MultOption()(i).isHidden());
}

// Counts distinct kind names, which must be 41; "Mohms" is a multiplier caption, not a kind, so
// the lookup gives null.
TEST_F(InputFormTest, EveryKindIsInTheTableOnce)
{
    std::set<QString> names;
    for (const InputKind& k : inputKinds())
        names.insert(k.name);
    EXPECT_EQ(names.size(), 41u);
    EXPECT_EQ(findInputKind(QStringLiteral("Mohms")), nullptr);
}

// Each load adds one to the window count and each unload takes it back, so three open-and-cancel
// rounds starting from 3 end at 3.
TEST_F(InputFormTest, LoadsAndUnloadsKeepTheWindowCount)
{
    Shared.WindowCount = 3;
    for (int i = 0; i < 3; ++i) {
        open(QStringLiteral("Decimal No."));
        EXPECT_EQ(Shared.WindowCount, 4);
        entry().Cancel_Click();
        EXPECT_FALSE(entry().isLoaded());
    }
    EXPECT_EQ(Shared.WindowCount, 3);
}

TEST_F(InputFormTest, AskingWhetherItIsOpenLeavesItClosed)
{
    // The window object is made on first mention (each test starts without one).
    Shared.WindowCount = 3;
    // Asking isLoaded on the freshly made object neither loads it nor changes the window count.
    EXPECT_FALSE(entry().isLoaded());
    EXPECT_EQ(Shared.WindowCount, 3);
    open(QStringLiteral("Decimal No."));
    // The caption is set both on the form and on its frame's title.
    EXPECT_EQ(entry().Caption(), QStringLiteral("Parameters."));
    EXPECT_EQ(entry().frame()->windowTitle(), QStringLiteral("Parameters."));
}

// --- Typed keys and keypad -----------------------------------------------------

TEST_F(InputFormTest, TypedKeysAreFilteredByKind)
{
    // Each row types keys into a kind's box and gives the text that survives the filter.
    const struct {
        QString kind;
        QString typed;
        QString box;
    } cases[] = {
        { QStringLiteral("Exponent No."), QStringLiteral("1.5e-3F"), QStringLiteral("1.5E-3") },
        { QStringLiteral("Hexadecimal."), QStringLiteral("a1.fg-"), QStringLiteral("A1.F") },
        { QStringLiteral("HEX."), QStringLiteral("c.3"), QStringLiteral("C3") },
        { QStringLiteral("Binary No."), QStringLiteral("10201.1"), QStringLiteral("10011") },
        { QStringLiteral("Octal."), QStringLiteral("178.5-"), QStringLiteral("17.5") },
        { QStringLiteral("Integer No."), QStringLiteral("-1.5"), QStringLiteral("-15") },
        { QStringLiteral("Current."), QStringLiteral("-2.5x"), QStringLiteral("2.5") },
        { QStringLiteral("Density."), QStringLiteral("-2"), QStringLiteral("-2") },
        { QStringLiteral("Alpha Numeric."), QStringLiteral("ab-1"), QStringLiteral("-1") },
        { QStringLiteral("Resistance."), QStringLiteral("4.7k"), QStringLiteral("4.7") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        InputForm& f = open(c.kind);
        type(c.typed);
        EXPECT_EQ(f.InputValue().Text(), c.box);
        f.Cancel_Click();
    }
}

// After typing, the formatted caption and FormattedValue must both hold the expected text.
TEST_F(InputFormTest, FormattedValueFollowsEveryKey)
{
    const struct {
        QString kind;
        QString typed;
        QString formatted;
    } cases[] = {
        { QStringLiteral("Resistance."), QStringLiteral("4.7"), QStringLiteral("4.70R") },
        { QStringLiteral("Angle."), QStringLiteral("400"), QStringLiteral(" 360") + Degree },
        { QStringLiteral("Angle."), QStringLiteral("-400"), QStringLiteral("-360") + Degree },
        { QStringLiteral("Positive Angle."), QStringLiteral("720"), QStringLiteral(" 360") + Degree },
        { QStringLiteral("Hexadecimal."), QStringLiteral("1f"), QStringLiteral("1Fh") },
        { QStringLiteral("Capacitance."), QStringLiteral("4.7"), QStringLiteral("4.70") + Micro + "F" },
        { QStringLiteral("Money."), QStringLiteral("12.5"), QStringLiteral("\u00A312.50") },
        { QStringLiteral("Alpha Numeric."), QStringLiteral("12"), QStringLiteral("12") },
        { QStringLiteral("Binary No."), QStringLiteral("101"), QStringLiteral("00000101") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind + " " + c.typed).toStdString());
        InputForm& f = open(c.kind);
        type(c.typed);
        EXPECT_EQ(f.OutputValue().Caption(), c.formatted);
        EXPECT_EQ(f.FormattedValue, c.formatted);
        f.Cancel_Click();
    }
}

// Key 18, which the messages here name Delete, starts disabled.
TEST_F(InputFormTest, FirstKeyEnablesTheMultipliers)
{
    InputForm& f = open(QStringLiteral("Decimal No."));
    EXPECT_FALSE(f.Digits()(18).isEnabled());
    type(QStringLiteral("5"));
    EXPECT_TRUE(f.MultOption()(1).isEnabled());
    EXPECT_TRUE(f.MultOption()(3).isEnabled());
    // A typed key enables the multipliers but leaves Delete as it was.
    EXPECT_FALSE(f.Digits()(18).isEnabled()) << "typed keys leave Delete alone";
    f.Cancel_Click();

    InputForm& g = open(QStringLiteral("Decimal No."));
    // Delete on an empty box enables nothing; a keypad digit then enables both the multipliers and
    // Delete.
    g.Digits_Click(18);
    EXPECT_FALSE(g.MultOption()(1).isEnabled()) << "Delete does not enable the multipliers";
    g.Digits_Click(5);
    EXPECT_TRUE(g.MultOption()(1).isEnabled());
    EXPECT_TRUE(g.Digits()(18).isEnabled());
}

// The keypad minus flips the sign at the front: "12" becomes "-12", and a second press gives "
// 12", a space in the sign place.
TEST_F(InputFormTest, KeypadMinusChangesTheSign)
{
    InputForm& f = open(QStringLiteral("Decimal No."));
    press(QStringLiteral("12-"));
    EXPECT_EQ(f.InputValue().Text(), QStringLiteral("-12"));
    press(QStringLiteral("-"));
    EXPECT_EQ(f.InputValue().Text(), QStringLiteral(" 12"));
    f.Cancel_Click();

    InputForm& g = open(QStringLiteral("Exponent No."));
    // After E, the minus is appended as the exponent's sign instead of flipping the leading sign.
    press(QStringLiteral("2E-"));
    EXPECT_EQ(g.InputValue().Text(), QStringLiteral("2E-"));
}

// Delete removes the last character, so "12" leaves "1"; emptying the box blanks the caption and
// disables Delete, and a further click changes nothing.
TEST_F(InputFormTest, DeleteToEmptyBlanksTheFormattedValue)
{
    InputForm& f = open(QStringLiteral("Decimal No."));
    press(QStringLiteral("12"));
    f.Digits_Click(18);
    EXPECT_EQ(f.OutputValue().Caption(), QStringLiteral("1"));
    f.Digits_Click(18);
    EXPECT_EQ(f.InputValue().Text(), QString());
    EXPECT_EQ(f.OutputValue().Caption(), QString());
    EXPECT_FALSE(f.Digits()(18).isEnabled());
    f.Digits_Click(18); // nothing left to delete
    EXPECT_EQ(f.InputValue().Text(), QString());
    f.Cancel_Click();

    InputForm& g = open(QStringLiteral("Decimal No."));
    type(QStringLiteral("7"));
    // A typed Backspace to empty leaves the caption at "0", unlike the keypad Delete, which blanks
    // it.
    QTest::keyClick(&g.InputValue(), Qt::Key_Backspace);
    EXPECT_EQ(g.InputValue().Text(), QString());
    EXPECT_EQ(g.OutputValue().Caption(), QStringLiteral("0"));
}

// Escape and keys the filter refuses leave the form open, the box unchanged and no message shown.
TEST_F(InputFormTest, EscapeAndOtherKeysAreRefusedSilently)
{
    MessageRecorder recorder;
    InputForm& f = open(QStringLiteral("Decimal No."));
    type(QStringLiteral("3"));
    QTest::keyClick(&f.InputValue(), Qt::Key_Escape);
    type(QStringLiteral("x+"));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.InputValue().Text(), QStringLiteral("3"));
    EXPECT_TRUE(recorder.messages().empty());
}

// --- The label always shows the value that is handed on -------------------------

TEST_F(InputFormTest, TypedKeysAfterKeypadKeysFormatTheWholeBox)
{
    // The typed 3 after keypad 1 and 2 is formatted with the whole box, so caption, label and
    // value all become 123.
    InputForm& f = open(QStringLiteral("Decimal No."));
    press(QStringLiteral("12"));
    type(QStringLiteral("3"));
    EXPECT_EQ(f.InputValue().Text(), QStringLiteral("123"));
    EXPECT_EQ(f.OutputValue().Caption(), QStringLiteral("123"));
    f.OK_Click();
    EXPECT_EQ(label(), QStringLiteral("123"));
    EXPECT_FLOAT_EQ(topic().values[0], 123);
}

// Multiplier 2 turns 4.7 into 4700 shown as 4.70k; a typed 0 then appends to 4700, giving 47000
// and 47k, and that is what OK hands on.
TEST_F(InputFormTest, TypedKeysAfterAMultiplierFormatTheBox)
{
    InputForm& f = open(QStringLiteral("Resistance."));
    type(QStringLiteral("4.7"));
    f.MultOption_Click(2);
    EXPECT_EQ(f.InputValue().Text(), QStringLiteral("4700"));
    EXPECT_EQ(f.OutputValue().Caption(), QStringLiteral("4.70k"));
    type(QStringLiteral("0"));
    EXPECT_EQ(f.InputValue().Text(), QStringLiteral("47000"));
    EXPECT_EQ(f.OutputValue().Caption(), QStringLiteral("47k"));
    f.OK_Click();
    EXPECT_EQ(label(), QStringLiteral("47k"));
    EXPECT_FLOAT_EQ(topic().values[0], 47000);
}

// After 42 was accepted, a new entry of only a point formats as 0, and OK writes 0 rather than
// leaving 42.
TEST_F(InputFormTest, ALonePointDoesNotKeepThePreviousEntrysText)
{
    open(QStringLiteral("Decimal No."));
    type(QStringLiteral("42"));
    entry().OK_Click();
    EXPECT_EQ(label(), QStringLiteral("42"));
    InputForm& f = open(QStringLiteral("Decimal No."));
    press(QStringLiteral("."));
    EXPECT_EQ(f.OutputValue().Caption(), QStringLiteral("0"));
    f.OK_Click();
    EXPECT_EQ(label(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(topic().values[0], 0);
}

// The second value formats to the label text already shown, yet OK still hands 4701 on and redraws
// again, so the count reaches 2.
TEST_F(InputFormTest, AcceptingTheLabelsOwnTextStillHandsTheValueOn)
{
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("4700"));
    entry().OK_Click();
    EXPECT_EQ(label(), QStringLiteral("4.70k"));
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("4701"));
    entry().OK_Click();
    EXPECT_FLOAT_EQ(topic().values[0], 4701);
    EXPECT_EQ(topic().redraws, 2);
}

// --- Multipliers -----------------------------------------------------------------

TEST_F(InputFormTest, MultipliersScaleTheTypedValue)
{
    // Each row types a value, clicks multipliers in order and gives the box text; for Decimal the
    // clicks 2 then 3 give 700 and 2 twice gives 70, while for Joules 2 twice gives 0.05 and 2, 2,
    // 3 gives 0.0005; option 1 brings both back to the typed value.
    const struct {
        QString kind;
        QString typed;
        std::vector<int> clicks;
        QString box;
        QString formatted; // empty: not checked
    } cases[] = {
        { QStringLiteral("Decimal No."), QStringLiteral("7"), { 2 }, QStringLiteral("70"), QStringLiteral("70") },
        { QStringLiteral("Decimal No."), QStringLiteral("7"), { 2, 3 }, QStringLiteral("700"), QStringLiteral("700") },
        { QStringLiteral("Decimal No."), QStringLiteral("7"), { 2, 3, 1 }, QStringLiteral("7"), QStringLiteral("7") },
        { QStringLiteral("Decimal No."), QStringLiteral("7"), { 2, 2 }, QStringLiteral("70"), {} },
        { QStringLiteral("Joules."), QStringLiteral("5"), { 2 }, QStringLiteral("0.5"), {} },
        { QStringLiteral("Joules."), QStringLiteral("5"), { 2, 2 }, QStringLiteral("0.05"), {} },
        { QStringLiteral("Joules."), QStringLiteral("5"), { 2, 2, 3 }, QStringLiteral("0.0005"), {} },
        { QStringLiteral("Joules."), QStringLiteral("5"), { 2, 3, 1 }, QStringLiteral("5"), {} },
        { QStringLiteral("Capacitance."), QStringLiteral("47"), { 2 }, QStringLiteral("0.047"),
            QStringLiteral("47nF") },
        { QStringLiteral("Frequency."), QStringLiteral("2"), { 3 }, QStringLiteral("2000000"), {} },
        { QStringLiteral("Amp Hours."), QStringLiteral("3"), { 2 }, QStringLiteral("0.003"), QStringLiteral("3mAh") },
        { QStringLiteral("Weight."), QStringLiteral("2"), { 2 }, QStringLiteral("2000"), {} },
        { QStringLiteral("Velocity."), QStringLiteral("2"), { 2 }, QStringLiteral("200"), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind + " " + c.typed).toStdString());
        InputForm& f = open(c.kind);
        type(c.typed);
        // click() goes through the button's signal, as a mouse click would.
        for (int i : c.clicks)
            f.MultOption()(i).click();
        EXPECT_EQ(f.InputValue().Text(), c.box);
        if (!c.formatted.isEmpty()) {
            EXPECT_EQ(f.OutputValue().Caption(), c.formatted);
        }
        f.Cancel_Click();
    }
}

// The box holds 0.047 after nF, yet the topic gets farads: 47 nF is 4.7e-8.
TEST_F(InputFormTest, CapacitanceHandsOnFarads)
{
    open(QStringLiteral("Capacitance."));
    type(QStringLiteral("47"));
    entry().MultOption()(2).click();
    entry().OK_Click();
    EXPECT_EQ(label(), QStringLiteral("47nF"));
    EXPECT_FLOAT_EQ(topic().values[0], 4.7e-8f);
}

// Pasted text skips the key filter; a value too big for a double must reach the topic window's
// read text exactly as written.
TEST_F(InputFormTest, ACapacitanceBeyondADoubleReachesTheWindowAsTyped)
{
    open(QStringLiteral("Capacitance."));
    entry().InputValue().setText(QStringLiteral("1e309")); // pasted
    entry().OK_Click();
    EXPECT_EQ(topic().readText, QStringLiteral("1e309"));
}

// --- Acceptance --------------------------------------------------------------------

TEST_F(InputFormTest, ZeroIsCorrectedWithAMessage)
{
    // Zero for these kinds is replaced with one unit and reported once; capacitance becomes 1µF,
    // handed on as 1e-6 farads.
    const struct {
        QString kind;
        QString message;
        QString label;
        float value;
    } cases[] = {
        { QStringLiteral("Resistance."),
            QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm."), QStringLiteral("1R"),
            1 },
        { QStringLiteral("Voltage."),
            QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V."),
            QStringLiteral("1V"), 1 },
        { QStringLiteral("Inductance."),
            QStringLiteral("Zero inductance is a short-circuit and has been adjusted to 1H."), QStringLiteral("1H"),
            1 },
        { QStringLiteral("Capacitance."),
            QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1") + Micro + "F.",
            QStringLiteral("1") + Micro + "F", 1e-6f },
        { QStringLiteral("Frequency."),
            QStringLiteral("Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz."),
            QStringLiteral("1Hz"), 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        MessageRecorder recorder;
        open(c.kind);
        type(QStringLiteral("0"));
        entry().OK_Click();
        // Asserting the count first keeps the index below from reading past the end.
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.messages()[0].text, c.message + "\n\n" + HelpHint);
        EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Input changed."));
        EXPECT_EQ(recorder.messages()[0].style, vb::vbOKOnly);
        EXPECT_EQ(label(), c.label);
        EXPECT_FLOAT_EQ(topic().values[0], c.value);
        // The message does not keep the form open; after it, acceptance finishes and closes it.
        EXPECT_FALSE(entry().isLoaded());
    }
}

// A box of only a point or only a minus is taken as zero volts, so it is corrected to 1 with one
// message.
TEST_F(InputFormTest, ALonePointOrMinusIsAZeroVoltage)
{
    for (const QString& keys : { QStringLiteral("."), QStringLiteral("-") }) {
        MessageRecorder recorder;
        open(QStringLiteral("Voltage."));
        type(keys);
        entry().OK_Click();
        EXPECT_EQ(recorder.messages().size(), 1u);
        EXPECT_FLOAT_EQ(topic().values[0], 1);
    }
}

// Angle is clipped to -360 to 360, with -360 kept as it is; Positive Angle clips 361 to 360.
TEST_F(InputFormTest, AnglesAreHandedOnWithinAFullTurn)
{
    const struct {
        QString kind;
        QString typed;
        float value;
    } cases[] = {
        { QStringLiteral("Angle."), QStringLiteral("400"), 360 },
        { QStringLiteral("Angle."), QStringLiteral("-400"), -360 },
        { QStringLiteral("Angle."), QStringLiteral("-360"), -360 },
        { QStringLiteral("Positive Angle."), QStringLiteral("361"), 360 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind + c.typed).toStdString());
        open(c.kind);
        type(c.typed);
        entry().OK_Click();
        EXPECT_FLOAT_EQ(topic().values[0], c.value);
    }
}

// Decimal zero needs no correction: no message, label 0 and one redraw.
TEST_F(InputFormTest, ZeroForOtherKindsIsHandedOnUnchanged)
{
    MessageRecorder recorder;
    open(QStringLiteral("Decimal No."));
    type(QStringLiteral("0"));
    entry().OK_Click();
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(label(), QStringLiteral("0"));
    EXPECT_EQ(topic().redraws, 1);
}

// OK on an empty box closes the form without touching the label or redrawing, but it clears
// SuppressInput, which Cancel below leaves set.
TEST_F(InputFormTest, EmptyBoxChangesNothing)
{
    Shared.SuppressInput = true;
    (*topic().InputLabel())(0).setCaption(QStringLiteral("9"));
    open(QStringLiteral("Decimal No."));
    entry().OK_Click();
    EXPECT_FALSE(entry().isLoaded());
    EXPECT_EQ(label(), QStringLiteral("9"));
    EXPECT_EQ(topic().redraws, 0);
    EXPECT_FALSE(Shared.SuppressInput);
}

// Return in the box accepts as OK does, closing the form and handing 2.5 on.
TEST_F(InputFormTest, EnterAcceptsLikeOK)
{
    open(QStringLiteral("Decimal No."));
    type(QStringLiteral("2.5"));
    QTest::keyClick(&entry().InputValue(), Qt::Key_Return);
    EXPECT_FALSE(entry().isLoaded());
    EXPECT_EQ(label(), QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(topic().values[0], 2.5f);
}

// Cancel closes without handing the typed 5 on, leaves SuppressInput set and does not redraw.
TEST_F(InputFormTest, CancelKeepsTheLabel)
{
    Shared.SuppressInput = true;
    (*topic().InputLabel())(0).setCaption(QStringLiteral("9"));
    open(QStringLiteral("Decimal No."));
    type(QStringLiteral("5"));
    entry().Cancel().click();
    EXPECT_FALSE(entry().isLoaded());
    EXPECT_TRUE(Shared.SuppressInput);
    EXPECT_EQ(label(), QStringLiteral("9"));
    EXPECT_EQ(topic().redraws, 0);
}

// The topic window reads the box while the entry is still loaded; once it closes, the count is
// back at zero.
TEST_F(InputFormTest, TheTopicReadsTheBoxWhileTheWindowIsLoaded)
{
    open(QStringLiteral("Decimal No."));
    type(QStringLiteral("8"));
    entry().OK_Click();
    EXPECT_TRUE(topic().readWhileEntryLoaded);
    EXPECT_EQ(Shared.WindowCount, 0);
}

// --- Range check on the road ---------------------------------------------------------

TEST_F(InputFormTest, RangeCheckRewritesTheLabelInsideAcceptance)
{
    // Each row gives the topic a range rule for prompt 0, and the clipped value, label and
    // optional message that acceptance must produce.
    const struct {
        QString kind;
        RangeRule rule;
        QString typed;
        float value;
        QString label;
        QString message; // empty: none
    } cases[] = {
        { QStringLiteral("Decimal No."), { 100, -1 }, QStringLiteral("150"), 100, QStringLiteral("100"),
            QStringLiteral("Your input value is out of range and has been restricted to 100") },
        { QStringLiteral("Decimal No."), { 100, -1 }, QStringLiteral("-150"), -100, QStringLiteral("(-100)"),
            QStringLiteral("Your input value is out of range and has been restricted to (-100)") },
        { QStringLiteral("Money."), { 340, 1 }, QStringLiteral("500"), 340, QStringLiteral("\u00A3340.00"),
            QStringLiteral("Your input value is out of range and has been restricted to \u00A3340.00") },
        { QStringLiteral("Decimal No."), { 0, 4 }, QStringLiteral("-3"), 0, QStringLiteral("0"), {} },
        { QStringLiteral("Weight."), { 500, 1 }, QStringLiteral("900"), 500, QStringLiteral("500"),
            QStringLiteral("Your input value is out of range and has been restricted to 500") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind + c.typed).toStdString());
        MessageRecorder recorder;
        // Rule and change count are reset per case so each row's single taken change is counted on
        // its own.
        topic().rules[0] = c.rule;
        topic().takenChanges = 0;
        open(c.kind);
        type(c.typed);
        entry().OK_Click();
        EXPECT_FLOAT_EQ(topic().values[0], c.value);
        EXPECT_EQ(label(), c.label);
        // The topic rewrites the label while the acceptance is still running, and that rewrite
        // must not count as a second input.
        EXPECT_EQ(topic().takenChanges, 1) << "the nested label change is not taken as input";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(recorder.messages().empty());
        } else {
            ASSERT_EQ(recorder.messages().size(), 1u);
            EXPECT_EQ(recorder.messages()[0].text, c.message);
            EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Input range limited."));
        }
    }
}

// --- Leaving the window -------------------------------------------------------------

TEST_F(InputFormTest, AnotherWindowOfTheProgramClosesIt)
{
    // Another window of the program becoming active closes the entry as Cancel would: the label
    // stays empty and SuppressInput stays set.
    open(QStringLiteral("Decimal No."));
    type(QStringLiteral("5"));
    QWidget other;
    other.show();
    // The entry is made active first, so the next call is a real change of active window away from
    // it.
    QApplication::setActiveWindow(entry().frame());
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    EXPECT_FALSE(entry().isLoaded());
    EXPECT_TRUE(Shared.SuppressInput);
    EXPECT_EQ(label(), QString());
}

// A message box shown during acceptance takes the activation away; the responder imitates that
// while the box is up and checks that the form is still loaded.
TEST_F(InputFormTest, ItsOwnMessageBoxesDoNotCloseIt)
{
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("0"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(entry().frame());
    bool loadedAfterDeactivation = false;
    vb::setMessageBoxResponder([&](const QString&, int, const QString&) {
        // The box takes the activation away while the acceptance waits on it.
        QApplication::setActiveWindow(&other);
        QApplication::processEvents();
        loadedAfterDeactivation = entry().isLoaded();
        return int(vb::vbOK);
    });
    entry().OK_Click();
    EXPECT_TRUE(loadedAfterDeactivation);
    // After the box is answered, the zero resistance still ends as 1R and a value of 1.
    EXPECT_EQ(label(), QStringLiteral("1R"));
    EXPECT_FLOAT_EQ(topic().values[0], 1);
}

// --- The whole road, driven as a student would ---------------------------------------

TEST_F(InputFormTest, PromptKeysAndOKReachTheTopic)
{
    // The whole path with real mouse and key events, on prompt button 1: the value box is titled
    // by the index and the heading by the kind.
    topic().kinds[1] = QStringLiteral("Resistance.");
    QTest::mouseClick(&(*topic().SelectButton())(1), Qt::LeftButton);
    InputForm& f = entry();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Input_Value_Box().Caption(), QStringLiteral("Value 1"));
    EXPECT_EQ(f.Heading().Caption(), QStringLiteral("Resistance."));
    QTest::keyClicks(&f.InputValue(), QStringLiteral("2.2"));
    // 2.2 with multiplier 2 becomes 2200, shown as 2.20k both on the form and on label 1.
    QTest::mouseClick(&f.MultOption()(2), Qt::LeftButton);
    EXPECT_EQ(f.OutputValue().Caption(), QStringLiteral("2.20k"));
    QTest::mouseClick(&f.OK(), Qt::LeftButton);
    EXPECT_FALSE(entry().isLoaded());
    EXPECT_EQ(label(1), QStringLiteral("2.20k"));
    EXPECT_FLOAT_EQ(topic().values[1], 2200);
    EXPECT_EQ(topic().redraws, 1);
    // SuppressInput is set again by the redraw that follows acceptance.
    EXPECT_TRUE(Shared.SuppressInput) << "the redraw sets it again";
}

// --- Robustness ---------------------------------------------------------------------

// Random keys, keypad clicks and multiplier clicks for every kind, ended by OK,
// Enter or Cancel: nothing breaks, and an accepted label is the text of the
// very value the topic window read.
TEST_F(InputFormTest, RandomEntriesKeepLabelAndValueTogether)
{
    // A fixed seed makes each run press the same sequence, so a failure can be reproduced.
    std::mt19937 random(20261213u);
    // The pool mixes keys each kind accepts with ones some kinds drop, such as e, F, x, + and
    // space.
    const QString typedPool = QStringLiteral("0123456789.-+eEaFx 1");
    // Returns 0 to n-1 by taking the remainder.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (const InputKind& kind : inputKinds()) {
        for (int round = 0; round < 12; ++round) {
            MessageRecorder recorder;
            // Label, flag and change count are reset each round, so an unchanged "start" shows
            // that nothing was handed on.
            Shared.SuppressInput = true;
            (*topic().InputLabel())(0).setCaption(QStringLiteral("start"));
            topic().takenChanges = 0;
            InputForm& f = open(kind.name);
            const int steps = pick(10);
            for (int s = 0; s < steps; ++s) {
                // Cases 0 and 1 type a key, so typing gets two chances in five; Backspace, a
                // keypad key and a multiplier get one each.
                switch (pick(5)) {
                case 0:
                case 1:
                    QTest::keyClick(&f.InputValue(), typedPool[pick(int(typedPool.size()))].toLatin1());
                    break;
                case 2:
                    QTest::keyClick(&f.InputValue(), Qt::Key_Backspace);
                    break;
                case 3: {
                    // Only enabled keys are clicked, as a student could; press() above ignores the
                    // enabled state.
                    vb::CommandButton& key = f.Digits()(pick(39));
                    if (key.isEnabled())
                        key.click();
                    break;
                }
                default: {
                    // Multipliers are numbered 1 to 3, and hidden or disabled ones are skipped.
                    vb::CommandButton& button = f.MultOption()(1 + pick(3));
                    if (!button.isHidden() && button.isEnabled())
                        button.click();
                    break;
                }
                }
                // The formatted value follows the box after every step.
                const QString box = f.InputValue().Text();
                // An empty box is skipped, since the two delete paths show it differently, as
                // tested above.
                if (!box.isEmpty()) {
                    double value = vb::Val(box);
                    // The expected caption clips angles as the form does before formatting, so
                    // Angle stays within -360 to 360 and Positive Angle at most 360.
                    if (kind.format == EntryFormat::Angle || kind.format == EntryFormat::PositiveAngle)
                        value = std::min(value, 360.0);
                    if (kind.format == EntryFormat::Angle)
                        value = std::max(value, -360.0);
                    // Starting from "?" makes a format call that leaves the text untouched show up
                    // as a mismatch.
                    QString expected = QStringLiteral("?");
                    formatEntry(kind.format, value, box, expected);
                    ASSERT_EQ(f.OutputValue().Caption(), expected) << qPrintable(kind.name + " box " + box);
                }
            }
            // The box is read before ending, since every ending closes the form.
            const QString box = f.InputValue().Text();
            const int ending = pick(4);
            if (ending == 0)
                f.Cancel().click();
            else if (ending == 1)
                QTest::keyClick(&f.InputValue(), Qt::Key_Return);
            else
                f.OK().click();
            ASSERT_FALSE(entry().isLoaded()) << qPrintable(kind.name);
            // Cancel or an empty box must leave the label at "start" with no change taken.
            if (ending == 0 || box.isEmpty()) {
                EXPECT_EQ(label(), QStringLiteral("start"));
                EXPECT_EQ(topic().takenChanges, 0);
                continue;
            }
            SCOPED_TRACE(qPrintable(kind.name + " box " + box + " read " + topic().readText));
            EXPECT_EQ(topic().takenChanges, 1);
            QString expected = QStringLiteral("?");
            // A capacitance label is formatted from the value handed on, in farads; every other
            // kind from the text the topic read, so label and handed-on value must agree.
            if (kind.format == EntryFormat::Capacitance) {
                FormatCapacitance(topic().values[0], expected);
            } else {
                formatEntry(kind.format, vb::Val(topic().readText), topic().readText, expected);
            }
            EXPECT_EQ(label(), expected);
        }
    }
}

} // namespace

} // namespace TEST_FILE
