// The Fractions window: its sub-topic table, the values it takes, its theory
// notes and its extra button.
#include "tests/topics/percent/FractionsTestSupport.h"

#include "editors/EquationEditor.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

// One row of the set-up table: the sub-topic index, the heading expected after "FRACTIONS:   ",
// the prompt names with their default labels, and the input kind that selecting the last prompt
// must give.
struct SetUpCase {
    int subTopic;
    QString heading;
    QStringList prompts;
    QStringList labels;
    QString kind;
};

class FractionsSetUp : public FractionsTest, public ::testing::WithParamInterface<SetUpCase> { };

// Each sub-topic keeps only the Equation Editor button (trigger 0) shown and usable, while
// triggers 1 and 2 stay hidden and disabled.
TEST_P(FractionsSetUp, PromptsLabelsKindButtonsAndToolbar)
{
    const SetUpCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    EXPECT_EQ(w().Caption(), QStringLiteral("FRACTIONS:   ") + c.heading);
    EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
    expectPromptRow(w(), c.prompts, c.labels);
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_TRUE((*w().Trigger())(0).isEnabled());
    for (int i : { 1, 2 }) {
        EXPECT_TRUE((*w().Trigger())(i).isHidden()) << "extra " << i;
        EXPECT_FALSE((*w().Trigger())(i).isEnabled()) << "extra " << i;
    }
    // The toolbar mask and LastInput are checked as opening the sub-topic leaves them, before any
    // prompt is selected.
    EXPECT_EQ(Shared.ToolbarMask(62), 7);
    EXPECT_EQ(Shared.LastInput, 0);

    // The last prompt is index 0 for the one-value sub-topics and index 3 for the four-value ones.
    // Selecting it must set both Shared.InputType and the input form's heading to the case's kind.
    w().SelectButton_Click(int(c.prompts.size()) - 1);
    EXPECT_EQ(Shared.InputType, c.kind);
    EXPECT_EQ(InputForm::instance().Heading().Caption(), c.kind);
}

// Sub-topics 2 to 5 share these four prompts. Their defaults match FractionValues' 2, 5, 1 and 8.
const QStringList Two = { "n1", "d1", "n2", "d2" };
const QStringList TwoDefaults = { "2", "5", "1", "8" };
const QString Decimal = QStringLiteral("Positive Decimal No.");
const QString Integer = QStringLiteral("Positive Integer No.");

// All eight sub-topics, 0 to 7. Only 0 and 1 take a decimal, and 6 and 7 take a single fraction.
INSTANTIATE_TEST_SUITE_P(Table, FractionsSetUp,
    ::testing::Values(SetUpCase { 0, "Proper and Improper Fractions.", { "Decimal No." }, { "1.25" }, Decimal },
        SetUpCase { 1, "Mixed Numbers.", { "Decimal No." }, { "1.25" }, Decimal },
        SetUpCase { 2, "Addition of Fractions.", Two, TwoDefaults, Integer },
        SetUpCase { 3, "Subtraction of Fractions.", Two, TwoDefaults, Integer },
        SetUpCase { 4, "Multiplication of Fractions.", Two, TwoDefaults, Integer },
        SetUpCase { 5, "Division of Fractions.", Two, TwoDefaults, Integer },
        SetUpCase { 6, "Fractions to Decimals.", { "n", "d" }, { "2", "5" }, Integer },
        SetUpCase { 7, "Fractions to Percentages.", { "n", "d" }, { "2", "5" }, Integer }));

TEST_F(FractionsTest, EverySetUpResetsAllFiveValues)
{
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("7"));
    enterValue(w(), 3, QStringLiteral("9"));
    EXPECT_EQ(w().Numerator1, 7);
    EXPECT_EQ(w().Denominator2, 9);
    openSubTopic(w(), 3);
    EXPECT_EQ(w().Numerator1, 2);
    EXPECT_EQ(w().Denominator2, 8);
    EXPECT_EQ(label(w(), 0), QStringLiteral("2"));

    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("4.625"));
    EXPECT_FLOAT_EQ(w().DecimalValue, 4.625f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("4.625"));
    openSubTopic(w(), 6);
    EXPECT_FLOAT_EQ(w().DecimalValue, 1.25f);
}

TEST_F(FractionsTest, IntegersAreRoundedHalfToEvenAndAValueBeyondSixteenBitsIsLimited)
{
    const struct {
        QString typed;
        int16_t stored;
        QString label;
    } cases[] = {
        // Rounded: the label shows the whole number held.
        { "7.5", 8, "8" },
        { "6.5", 6, "6" },
        { "-3", -3, "-3" },
        // Past an Integer: limited to its edge, with the range message.
        { "40000", 32767, "32767" },
        { "abc", 0, "abc" },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), 2);
        typeValue(w(), 0, c.typed);
        EXPECT_EQ(w().Numerator1, c.stored) << c.typed.toStdString();
        EXPECT_EQ(label(w(), 0), c.label) << c.typed.toStdString();
        EXPECT_TRUE(Shared.SuppressInput);
    }
    // Only one message is raised across the five cases, so only 40000 gives one. The rounded
    // values, -3 and the unreadable "abc" (stored as 0, label left as typed) give none.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
        QStringLiteral("Your input value is out of range and has been restricted to 32767"));
    // The list is emptied so the decimal check below starts from no messages.
    messages.clear();
    // The decimal is taken as typed: no rounding, no range check.
    openSubTopic(w(), 1);
    typeValue(w(), 0, QStringLiteral("-0.375"));
    EXPECT_FLOAT_EQ(w().DecimalValue, -0.375f);
    EXPECT_TRUE(messages.messages().empty());
}

// Entering a value is enough to redraw: numerator 3 with the default denominator 5 shows "= 3 ÷ 5"
// without a separate results() call.
TEST_F(FractionsTest, TypedValueRedrawsAtOnce)
{
    openSubTopic(w(), 6);
    enterValue(w(), 0, QStringLiteral("3"));
    EXPECT_EQ(w().Numerator1, 3);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 3 ") + QChar(0x00F7) + QStringLiteral(" 5")));
}

TEST_F(FractionsTest, TheoryFollowsTheSubTopic)
{
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
        EXPECT_FALSE(Shared.TheoryText1.isEmpty()) << subTopic;
        EXPECT_FALSE(Shared.TheoryText3.isEmpty()) << subTopic;
        // TheoryText4 must be empty for sub-topics 3, 6 and 7, and must be filled for every other
        // sub-topic.
        const bool threeParagraphs = subTopic == 3 || subTopic == 6 || subTopic == 7;
        EXPECT_EQ(Shared.TheoryText4.isEmpty(), threeParagraphs) << subTopic;
    }
    openSubTopic(w(), 5);
    w().TheoryButton();
    EXPECT_EQ(Shared.TheoryText4, QStringLiteral("Multiply and simplify as necessary."));
    openSubTopic(w(), 6);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("FRACTIONS:   Fractions to Decimals."));
}

TEST_F(FractionsTest, EquationEditorButtonOpensTheEditorWithoutARedrawOrTheCalculationsPanel)
{
    openSubTopic(w(), 4);
    // The picture's log size is taken before the button is pressed, so an equal size afterwards
    // shows that nothing was drawn.
    const size_t drawnOps = pic()->log().size();
    (*w().Trigger())(0).Value();
    EXPECT_TRUE(EquationEditor::instance().isLoaded());
    EXPECT_TRUE(EquationEditor::instance().Visible());
    EXPECT_EQ(pic()->log().size(), drawnOps);
    EXPECT_TRUE(w().Calcbox()->ops(Kind::Text).empty());
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
}

} // namespace

} // namespace TEST_FILE
