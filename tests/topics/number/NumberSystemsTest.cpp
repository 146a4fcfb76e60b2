// The Number Systems window: its sub-topic table, value checks and buttons.
#include "tests/support/TopicTestSupport.h"

#include "editors/EquationEditor.h"
#include "topics/number/NumberSystems.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

// This is the degree sign used in temperature prompts and labels.
const QString Degree = QString(QChar(0x00B0));

class NumberSystemsTest : public TopicsTest {
protected:
    // Fetched after SetUp: each test starts from a fresh window.
    static NumberSystems& w() { return NumberSystems::instance(); }
};

TEST_F(NumberSystemsTest, AdditionOpensWithItsDefaults)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER SYSTEMS:   Addition."));
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Value a"));
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("Value b"));
    EXPECT_EQ(prompt(w(), 2), QStringLiteral("Value c"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("1234567"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("654321"));
    EXPECT_EQ(label(w(), 2), QStringLiteral("100"));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    // Sub-topic 0 leaves toolbar mask 51 at 15. Other sub-topics use 7 or 15.
    EXPECT_EQ(Shared.ToolbarMask(51), 15);
}

// extras gives, for each of the three Trigger buttons, whether it is both visible and enabled.
struct SetUpCase {
    int subTopic;
    int lastInput; // -1: no prompt
    std::vector<QString> labels;
    int mask;
    std::array<bool, 3> extras;
};

class NumberSystemsSetUp : public NumberSystemsTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(NumberSystemsSetUp, PromptsLabelsButtonsAndToolbar)
{
    const SetUpCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    // Prompts 0 to lastInput show. With lastInput -1, all four are hidden.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(!(*w().SelectButton())(i).isHidden(), i <= c.lastInput) << "prompt " << i;
    for (size_t i = 0; i < c.labels.size(); ++i)
        EXPECT_EQ(label(w(), int(i)), c.labels[i]) << "label " << i;
    EXPECT_EQ(Shared.ToolbarMask(51), c.mask);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(!(*w().Trigger())(i).isHidden(), c.extras[size_t(i)]) << "extra " << i;
        EXPECT_EQ((*w().Trigger())(i).isEnabled(), c.extras[size_t(i)]) << "extra " << i;
    }
    // Opening any sub-topic leaves LastInput at 0.
    EXPECT_EQ(Shared.LastInput, 0);
}

// Rounded labels keep two decimals; unrounded ones show the Single's value to
// eight decimals, as the pattern does.
INSTANTIATE_TEST_SUITE_P(Table, NumberSystemsSetUp,
    ::testing::Values(SetUpCase { 0, 2, { "1234567", "654321", "100" }, 15, { true, false, false } },
        SetUpCase { 1, 1, { "2700", "132" }, 15, { true, false, false } },
        SetUpCase { 2, 1, { "2527", "1234" }, 15, { true, false, false } },
        SetUpCase { 3, 1, { "17", "45656" }, 15, { true, false, false } },
        SetUpCase { 4, -1, {}, 7, { true, false, false } },
        SetUpCase { 5, 1, { "23.60", "13.50" }, 7, { true, false, false } },
        SetUpCase { 6, 1, { "23.60", "13.50" }, 7, { true, false, false } },
        SetUpCase { 7, 1, { "63.2", "51.723" }, 7, { true, false, false } },
        SetUpCase { 8, 1, { "63.2", "51.723" }, 7, { true, false, false } },
        SetUpCase { 9, 1, { "63.20", "51.72" }, 7, { true, true, false } },
        SetUpCase { 10, 2, { "(-7)", "3", "5" }, 7, { false, false, false } },
        SetUpCase { 11, 0, { "53" + QString(QChar(0x00B0)) + "F" }, 7, { true, true, false } },
        SetUpCase { 12, -1, {}, 15, { true, false, false } }, SetUpCase { 13, -1, {}, 15, { true, false, false } }));

// Opening sub-topic 1 after sub-topic 0 must hide the third prompt and its label as well.
TEST_F(NumberSystemsTest, HidesPromptsThatAPreviousSubTopicShowed)
{
    openSubTopic(w(), 0);
    EXPECT_FALSE((*w().SelectButton())(2).isHidden());
    openSubTopic(w(), 1);
    EXPECT_TRUE((*w().SelectButton())(2).isHidden());
    EXPECT_TRUE((*w().InputLabel())(2).isHidden());
    EXPECT_TRUE((*w().SelectButton())(3).isHidden());
}

// field reads the value the entry is checked against. A captureless lambda converts to this
// function pointer, as in the second table row.
struct EntryCase {
    int subTopic;
    bool celsius;
    int index;
    QString typed;
    double (*field)(NumberSystems&);
    double expected;
    QString label; // empty: not checked
    QString message; // the message's start; empty: no message box
};

// Plain functions, so the table can hold them as pointers.
double valueA(NumberSystems& n)
{
    return n.ValueA;
}
double valueB(NumberSystems& n)
{
    return n.ValueB;
}
double termCount(NumberSystems& n)
{
    return n.TermCount;
}
double temperature(NumberSystems& n)
{
    return n.Temperature;
}

const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString Greater = QStringLiteral("Your input value is out of range and must be greater than ");
const QString GreaterOrEqual = QStringLiteral("Your input value is out of range and must be greater than or equal to ");

class NumberSystemsEntry : public NumberSystemsTest, public ::testing::WithParamInterface<EntryCase> { };

TEST_P(NumberSystemsEntry, TypedValueIsCheckedAndShown)
{
    const EntryCase& c = GetParam();
    // The unit is set before the sub-topic opens, so the prompt starts in that unit.
    w().CelsiusInput = c.celsius ? vb::True : vb::False;
    openSubTopic(w(), c.subTopic);
    typeValue(w(), c.index, c.typed);
    // EXPECT_DOUBLE_EQ compares the value as read back through field().
    EXPECT_DOUBLE_EQ(c.field(w()), c.expected);
    if (!c.label.isEmpty()) {
        EXPECT_EQ(label(w(), c.index), c.label);
    }
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.messages().empty());
    } else {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(messages.messages()[0].text.startsWith(c.message)) << messages.messages()[0].text.toStdString();
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    }
    // SuppressInput is set after every entry, whether or not it was limited.
    EXPECT_TRUE(Shared.SuppressInput);
}

// 12000000 becomes 9999999. In sub-topic 1, b of 3000 becomes 2700 and a of 100 is raised to 132.
// A term count of 1 becomes 2, 9 becomes 8, and 6.5 becomes 6 without a box. Celsius -5 becomes 0
// without a box, and Fahrenheit 20 becomes 32 while 250 becomes 212.
INSTANTIATE_TEST_SUITE_P(Table, NumberSystemsEntry,
    ::testing::Values(EntryCase { 0, false, 0, "12000000", valueA, 9999999, "9999999", Restricted + "9999999" },
        EntryCase { 0, false, 2, "56", [](NumberSystems& n) { return double(n.ValueC); }, 56, "56", "" },
        EntryCase { 1, false, 1, "3000", valueB, 2700, "2700", Restricted + "2700" },
        EntryCase { 1, false, 0, "100", valueA, 132, "132", Greater + "132" },
        EntryCase { 2, false, 1, "10000", valueB, 9999, "9999", Restricted + "9999" },
        EntryCase { 3, false, 0, "150", valueA, 99, "99", Restricted + "99" },
        EntryCase { 7, false, 1, "100.5", valueB, 100, "100", Restricted + "100" },
        EntryCase { 10, false, 2, "1", termCount, 2, "2", GreaterOrEqual + "2" },
        EntryCase { 10, false, 2, "9", termCount, 8, "8", Restricted + "8" },
        EntryCase { 10, false, 2, "6.5", termCount, 6, "", "" },
        EntryCase { 11, true, 0, "-5", temperature, 0, "", "" },
        EntryCase { 11, false, 0, "20", temperature, 32, "", Greater },
        EntryCase { 11, false, 0, "250", temperature, 212, "", Restricted },
        // Below 32 Fahrenheit, negative values too, becomes 32: the mercury stays on the scale.
        EntryCase { 11, false, 0, "-40", temperature, 32, "32" + Degree + "F", Greater + "32" + Degree + "F" },
        EntryCase { 11, false, 0, "-20", temperature, 32, "32" + Degree + "F", Greater + "32" + Degree + "F" },
        EntryCase { 11, false, 0, "-250", temperature, 32, "32" + Degree + "F", Greater + "32" + Degree + "F" },
        EntryCase { 11, false, 0, "-0.5", temperature, 32, "32" + Degree + "F", Greater + "32" + Degree + "F" },
        EntryCase { 11, false, 0, "32", temperature, 32, "", "" }));

// The dividend limit as the Single field holds it: 1000000000, in the message and the label.
TEST_F(NumberSystemsTest, DividendAboveLimitShowsTheLimitAsHeld)
{
    openSubTopic(w(), 3);
    enterValue(w(), 1, QStringLiteral("1234567890"));
    // 1234567890 is stored as the float 1.0e9f, and the label and message print it as 1000000000.
    EXPECT_FLOAT_EQ(w().ValueB, 1.0e9f);
    EXPECT_EQ(label(w(), 1), QStringLiteral("1000000000"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, Restricted + QStringLiteral("1000000000"));
}

TEST_F(NumberSystemsTest, ChangingSubTopicResetsTypedValues)
{
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("12"));
    EXPECT_FLOAT_EQ(w().ValueA, 12.0f);
    // Reopening the same sub-topic brings back its default 2527 in place of the typed 12.
    openSubTopic(w(), 2);
    EXPECT_FLOAT_EQ(w().ValueA, 2527.0f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("2527"));
}

TEST_F(NumberSystemsTest, CountButtonCyclesTheFourScreens)
{
    openSubTopic(w(), 4);
    EXPECT_EQ((*w().Trigger())(0).Caption().isEmpty(), false);
    // Each press moves ScreenIndex on by one, wrapping from 3 back to 0. Reopening the sub-topic
    // starts again at 0.
    for (int expected : { 1, 2, 3, 0 }) {
        (*w().Trigger())(0).Value();
        EXPECT_EQ(w().ScreenIndex, expected);
    }
    openSubTopic(w(), 4);
    EXPECT_EQ(w().ScreenIndex, 0);
}

TEST_F(NumberSystemsTest, UnitButtonSwitchesTemperatureAndResetsIt)
{
    openSubTopic(w(), 11);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Temp. ") + Degree + QStringLiteral("F"));
    // The value is typed in Fahrenheit.
    enterValue(w(), 0, QStringLiteral("100"));
    EXPECT_FLOAT_EQ(w().Temperature, 100.0f);
    (*w().Trigger())(1).Value();
    EXPECT_TRUE(w().CelsiusInput);
    // Switching units resets the temperature to 53 in the new unit rather than converting 100.
    EXPECT_FLOAT_EQ(w().Temperature, 53.0f);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Temp. ") + Degree + QStringLiteral("C"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("53") + Degree + QStringLiteral("C"));
    // The prompt's input kind follows the new unit.
    w().SelectButton_Click(0);
    EXPECT_EQ(Shared.InputType, QStringLiteral("Temperature C."));
}

TEST_F(NumberSystemsTest, DirectedNumbersButtonTogglesAddMode)
{
    openSubTopic(w(), 9);
    // Trigger(1) flips AddMode on.
    EXPECT_FALSE(w().AddMode);
    (*w().Trigger())(1).Value();
    EXPECT_TRUE(w().AddMode);
}

TEST_F(NumberSystemsTest, ModesSurviveClosingTheWindow)
{
    openSubTopic(w(), 9);
    (*w().Trigger())(1).Value();
    // AddMode is still set after Unload and reopening the sub-topic.
    w().Unload();
    openSubTopic(w(), 9);
    EXPECT_TRUE(w().AddMode);
}

TEST_F(NumberSystemsTest, EveryPromptHasItsInputKind)
{
    struct Kind {
        int subTopic, index;
        const char* kind;
    };
    // Each row gives a sub-topic, a prompt index and the InputType its click must set.
    const Kind kinds[] = { { 0, 2, "Positive Integer No." }, { 3, 1, "Positive Integer No." }, { 5, 0, "Decimal No." },
        { 8, 1, "Positive Decimal No." }, { 9, 0, "Decimal No." }, { 10, 1, "Decimal No." },
        { 10, 2, "Positive Integer No." }, { 11, 0, "Temperature F." } };
    for (const Kind& k : kinds) {
        openSubTopic(w(), k.subTopic);
        w().SelectButton_Click(k.index);
        EXPECT_EQ(Shared.InputType, QString::fromLatin1(k.kind)) << k.subTopic << "/" << k.index;
    }
}

TEST_F(NumberSystemsTest, TheoryCaptionIsTheDrawnCaption)
{
    openSubTopic(w(), 3);
    // Sub-topic 3 fills TheoryText1 and TheoryText4. Sub-topic 6 leaves TheoryText4 empty.
    w().TheoryButton();
    EXPECT_FALSE(Shared.TheoryText1.isEmpty());
    EXPECT_FALSE(Shared.TheoryText4.isEmpty());
    openSubTopic(w(), 6);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Further Subtraction."));
    openSubTopic(w(), 10);
    // Sub-topic 10's caption has no "NUMBER SYSTEMS:" prefix.
    EXPECT_EQ(w().Caption(), QStringLiteral("Finding Next Number in a Sequence."));
}

TEST_F(NumberSystemsTest, EquationEditorButtonShowsTheEditorAndRedraws)
{
    openSubTopic(w(), 2);
    // The log is cleared first, so a non-empty log afterwards shows that pressing the button
    // redrew the picture.
    w().Picture1()->clearLog();
    (*w().Trigger())(0).Value();
    EXPECT_TRUE(EquationEditor::instance().isLoaded());
    EXPECT_TRUE(EquationEditor::instance().Visible());
    EXPECT_FALSE(w().Picture1()->log().empty());
}

TEST_F(NumberSystemsTest, DrawingAreaClickHidesNotesAndCalculationsWithoutOpeningThem)
{
    openSubTopic(w(), 0);
    // A click while the notes and calculations windows are not loaded must not load them.
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().isLoaded());
    EXPECT_FALSE(CalcForm::instance().isLoaded());
    // Once the notes window is shown, a click on the picture hides it.
    Theory::instance().Show();
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().Visible());
}

} // namespace

} // namespace TEST_FILE
