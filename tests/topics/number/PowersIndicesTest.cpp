// The Powers and Indices window: its sub-topic table, both sets of prompts of
// the different-bases sub-topic, value handling and the base label its
// drawings rewrite.
#include "tests/support/TopicTestSupport.h"

#include "topics/number/PowersIndices.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <optional>
#include <vector>

namespace TEST_FILE {

namespace {

// Tests the Powers and Indices window's set-up and value handling rather than its drawings. The
// fixture reaches the extra buttons through Trigger(). showBases opens the different-bases
// sub-topic and clicks the second extra button only when ShowBases differs from the wanted state,
// since each click toggles it. Table cases check each sub-topic's prompts, labels and buttons, and
// how typed values are rounded, limited, stored and reported. Other tests cover the base/index
// switch, which outlasts other sub-topics and unloading, the return of start values on every
// set-up, the input kinds, and the base label the drawing writes back.
class PowersIndicesTest : public TopicsTest {
protected:
    static PowersIndices& w() { return PowersIndices::instance(); }
    static vb::CommandButton& extra(int index) { return (*w().Trigger())(index); }
    void showBases(bool shown)
    {
        openSubTopic(w(), 4);
        if ((w().ShowBases == vb::True) != shown)
            extra(1).Value();
    }
};

// secondExtra is unset where the second extra button must be hidden; when set, its caption names
// the set of prompts a click would switch to.
struct SetUpCase {
    int subTopic;
    bool showBases;
    std::vector<QString> prompts;
    std::vector<QString> labels;
    std::optional<QString> secondExtra; // Trigger(1), when shown
};

class PowersIndicesSetUp : public PowersIndicesTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(PowersIndicesSetUp, PromptsLabelsAndButtons)
{
    const SetUpCase& c = GetParam();
    showBases(c.showBases);
    openSubTopic(w(), c.subTopic);
    expectPromptRow(w(), textList(c.prompts), textList(c.labels));
    EXPECT_EQ(extra(0).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_FALSE(extra(0).isHidden());
    EXPECT_EQ(!extra(1).isHidden(), c.secondExtra.has_value());
    if (c.secondExtra) {
        EXPECT_EQ(extra(1).Caption(), *c.secondExtra);
    }
    EXPECT_TRUE(extra(2).isHidden());
    EXPECT_EQ(Shared.ToolbarMask(70), 7);
    // Sub-topic 3 keeps its usual prompts with ShowBases on, so the flag only changes the prompts
    // of sub-topic 4.
    EXPECT_EQ(w().ShowBases == vb::True, c.showBases);
}

INSTANTIATE_TEST_SUITE_P(Table, PowersIndicesSetUp,
    ::testing::Values(SetUpCase { 0, false, { "Base Number", "Index" }, { "7", "4" }, std::nullopt },
        SetUpCase { 1, false, { "Base", "Index 1/i" }, { "7", "4" }, std::nullopt },
        SetUpCase {
            2, false, { "Base Number", "Index i1", "Index i2", "Index i3" }, { "7", "4", "2", "5" }, std::nullopt },
        SetUpCase {
            3, true, { "Base Number", "Index i1", "Index i2", "Index i3" }, { "7", "4", "2", "5" }, std::nullopt },
        SetUpCase { 4, false, { "Index i1", "Index i2", "Index i3", "Index i4" }, { "4", "2", "5", "(-3)" },
            QStringLiteral("Base Values") },
        SetUpCase { 4, true, { "Base n1", "Base n2", "Base n3", "Base n4" }, { "3", "5", "8", "6" },
            QStringLiteral("Index Values") }));

// label and message are checked only when set, and expected is compared within one part in a
// million of its size.
struct InputCase {
    int subTopic;
    bool showBases;
    int index;
    const char* typed;
    double expected;
    std::optional<QString> label; // the value label afterwards, where it is settled
    std::optional<QString> message; // the range message, if any
};

// Reads the field a case names.
double fieldOf(int subTopic, bool showBases, int index)
{
    PowersIndices& w = PowersIndices::instance();
    // In sub-topics 0 to 3, prompt 0 is the base and the indices start at prompt 1, so sub-topic
    // 2, index 3 reads Index3. In sub-topic 4 every prompt is an index, or a base when bases are
    // shown, so the index maps straight across.
    if (index == 0 && subTopic < 4)
        return w.BaseNumber;
    if (subTopic == 4 && showBases) {
        const float bases[] = { w.Base1, w.Base2, w.Base3, w.Base4 };
        return bases[index];
    }
    const int16_t all[] = { w.Index1, w.Index2, w.Index3, w.Index4 };
    return all[subTopic == 4 ? index : index - 1];
}

class PowersIndicesInput : public PowersIndicesTest, public ::testing::WithParamInterface<InputCase> { };

TEST_P(PowersIndicesInput, StoredValueLabelAndMessage)
{
    const InputCase& c = GetParam();
    showBases(c.showBases);
    openSubTopic(w(), c.subTopic);
    typeValue(w(), c.index, QString::fromUtf8(c.typed));
    EXPECT_NEAR(fieldOf(c.subTopic, c.showBases, c.index), c.expected, std::abs(c.expected) * 1e-6);
    if (c.label) {
        EXPECT_EQ(label(w(), c.index), *c.label);
    }
    if (c.message) {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, *c.message);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    } else {
        EXPECT_TRUE(messages.messages().empty());
    }
}

const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");

// Indices are limited to -9..9 with a message, and halves round to the even neighbour (2.5 to 2,
// 3.5 to 4). A negative base in sub-topics 0 to 3 is stored as positive and labelled to two places
// without a message. Sub-topic 4's bases keep their sign and accept 1E20.
INSTANTIATE_TEST_SUITE_P(Table, PowersIndicesInput,
    ::testing::Values(InputCase { 0, false, 1, "12", 9, QStringLiteral("9"), Restricted + "9" },
        InputCase { 0, false, 1, "-12", -9, QStringLiteral("(-9)"), Restricted + "(-9)" },
        InputCase { 0, false, 1, "2.5", 2, std::nullopt, std::nullopt },
        InputCase { 0, false, 1, "3.5", 4, std::nullopt, std::nullopt },
        // Beyond 16 bits: limited as any value past its limit.
        InputCase { 0, false, 1, "40000", 9, QStringLiteral("9"), Restricted + "9" },
        InputCase { 0, false, 0, "-4.7", 4.7, QStringLiteral("4.70"), std::nullopt },
        InputCase { 1, false, 0, "-4.7", 4.7, QStringLiteral("4.70"), std::nullopt },
        InputCase { 3, false, 0, "-1.5", 1.5, QStringLiteral("1.50"), std::nullopt },
        InputCase { 2, false, 3, "-12", -9, QStringLiteral("(-9)"), Restricted + "(-9)" },
        InputCase { 4, false, 3, "12", 9, QStringLiteral("9"), Restricted + "9" },
        InputCase { 4, true, 0, "-2.375", -2.375, std::nullopt, std::nullopt },
        InputCase { 4, true, 2, "1E20", 1e20, std::nullopt, std::nullopt }));

// Switching puts back the values of the set being shown. The typed 7 in Index1 is 4 again after
// the first click, and the typed -12.5 in Base2 is 5 again after the second, with the label (-3)
// restored.
TEST_F(PowersIndicesTest, BaseValuesButtonSwitchesPromptsAndPutsValuesBack)
{
    openSubTopic(w(), 4);
    ASSERT_EQ(w().ShowBases, vb::False);
    typeValue(w(), 0, QStringLiteral("7"));
    ASSERT_EQ(w().Index1, 7);
    extra(1).Value();
    EXPECT_EQ(w().ShowBases, vb::True);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Base n1"));
    EXPECT_EQ(extra(1).Caption(), QStringLiteral("Index Values"));
    EXPECT_EQ(w().Index1, 4);
    typeValue(w(), 1, QStringLiteral("-12.5"));
    ASSERT_FLOAT_EQ(w().Base2, -12.5f);
    EXPECT_TRUE(messages.messages().empty());
    extra(1).Value();
    EXPECT_EQ(w().ShowBases, vb::False);
    EXPECT_EQ(prompt(w(), 3), QStringLiteral("Index i4"));
    EXPECT_EQ(extra(1).Caption(), QStringLiteral("Base Values"));
    EXPECT_FLOAT_EQ(w().Base2, 5);
    EXPECT_EQ(label(w(), 3), QStringLiteral("(-3)"));
}

// ShowBases outlasts opening another sub-topic and unloading the window, and the base prompts then
// ask for a positive decimal.
TEST_F(PowersIndicesTest, ShowingTheBasesOutlastsOtherSubTopicsAndClosing)
{
    showBases(true);
    openSubTopic(w(), 0);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Base Number"));
    w().Unload();
    openSubTopic(w(), 4);
    EXPECT_EQ(w().ShowBases, vb::True);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Base n1"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("3"));
    w().SelectButton_Click(2);
    EXPECT_EQ(InputForm::instance().Heading().Caption(), QStringLiteral("Positive Decimal No."));
}

// Each changed value, including Base3 set directly, must be back at its start value after opening
// any sub-topic.
TEST_F(PowersIndicesTest, EverySetUpPutsTheStartValuesBack)
{
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("3"));
    enterValue(w(), 2, QStringLiteral("-1"));
    w().Base3 = 99;
    openSubTopic(w(), 0);
    EXPECT_FLOAT_EQ(w().BaseNumber, 7);
    EXPECT_EQ(w().Index1, 4);
    EXPECT_EQ(w().Index2, 2);
    EXPECT_EQ(w().Index3, 5);
    EXPECT_EQ(w().Index4, -3);
    EXPECT_FLOAT_EQ(w().Base1, 3);
    EXPECT_FLOAT_EQ(w().Base3, 8);
    EXPECT_FLOAT_EQ(w().Base4, 6);
}

TEST_F(PowersIndicesTest, InputKindsOfThePrompts)
{
    struct Kind {
        int subTopic;
        bool showBases;
        int index;
        const char* kind;
    };
    const Kind kinds[] = { { 0, false, 0, "Positive Decimal No." }, { 0, false, 1, "Integer No." },
        { 1, false, 1, "Positive Integer No." }, { 3, false, 3, "Integer No." }, { 4, false, 0, "Integer No." },
        { 4, true, 3, "Positive Decimal No." } };
    // showBases reopens sub-topic 4 on each pass, so the following openSubTopic sets up the case's
    // own sub-topic afresh.
    for (const Kind& k : kinds) {
        showBases(k.showBases);
        openSubTopic(w(), k.subTopic);
        w().SelectButton_Click(k.index);
        EXPECT_EQ(Shared.InputType, QString::fromLatin1(k.kind)) << k.subTopic << " " << k.index;
        EXPECT_EQ(InputForm::instance().Heading().Caption(), QString::fromLatin1(k.kind));
    }
}

// The drawing writes the base back into its label in the rounded form. That
// write is no typed value: a later redraw (zoom, print) neither reads the
// closed value entry as 0 nor changes the field.
TEST_F(PowersIndicesTest, BaseLabelWrittenByTheDrawingIsNoNewValue)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("2.5"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("2.50"));
    EXPECT_FLOAT_EQ(w().BaseNumber, 2.5f);
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Base number = 2.50")));
    InputForm::instance().Unload();
    // BaseNumber is set directly, with no entry open, so only the drawing can rewrite the label to
    // "3".
    w().BaseNumber = 3;
    w().results();
    EXPECT_FLOAT_EQ(w().BaseNumber, 3);
    EXPECT_EQ(label(w(), 0), QStringLiteral("3"));
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Base number = 3")));
    // A second redraw must still leave the field at 3.
    w().results();
    EXPECT_FLOAT_EQ(w().BaseNumber, 3);
}

TEST_F(PowersIndicesTest, EquationEditorButtonDoesNotRedraw)
{
    openSubTopic(w(), 0);
    // Clearing first means any text operation afterwards could only come from a redraw.
    w().Picture1()->Cls();
    extra(0).Value();
    EXPECT_TRUE(w().Picture1()->ops(vb::PictureOp::Kind::Text).empty());
}

TEST_F(PowersIndicesTest, NotesFollowTheCaption)
{
    openSubTopic(w(), 4);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(),
        QStringLiteral("POWERS AND INDICES:   Multiplying and Dividing Standard Form or Index (SI) Numbers."));
    EXPECT_FALSE(Shared.TheoryText2.isEmpty());
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    // Counts the non-empty theory paragraphs over every row of the window's sub-topic table.
    int paragraphs = 0;
    for (const SubTopicSpec& row : w().subTopics())
        for (const QString& paragraph : row.theory)
            paragraphs += paragraph.isEmpty() ? 0 : 1;
    EXPECT_EQ(paragraphs, 11);
    openSubTopic(w(), 0);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("as a simplified fraction")));
}

} // namespace

} // namespace TEST_FILE
