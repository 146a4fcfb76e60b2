// The Percentages window: its sub-topic table, value handling, buttons and notes.
#include "tests/support/TopicTestSupport.h"

#include "editors/EquationEditor.h"
#include "platform/PictureBox.h"
#include "topics/percent/Percentages.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

// Restricted is the start of the range message; the tests append the limit that the message names.
const QString Pound = QStringLiteral("\u00A3");
const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");

class PercentagesTest : public TopicsTest {
protected:
    static Percentages& w() { return Percentages::instance(); }
};

// The prompts and default labels for each sub-topic, in row order, and the value that
// Shared.ToolbarMask(60) holds afterwards: 7 for sub-topics 0 to 4, and 15 for 5 to 8.
struct SetUpCase {
    int subTopic;
    std::vector<QString> prompts;
    std::vector<QString> labels;
    int mask;
};

class PercentagesSetUp : public PercentagesTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(PercentagesSetUp, PromptsLabelsAndToolbar)
{
    const SetUpCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    expectPromptRow(w(), textList(c.prompts), textList(c.labels));
    // The mask is read at index 60, the index this window's tests use; RatioTest reads index 61.
    EXPECT_EQ(Shared.ToolbarMask(60), c.mask);
    // Only the equation editor button, whatever the sub-topic.
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_TRUE((*w().Trigger())(1).isHidden());
    EXPECT_TRUE((*w().Trigger())(2).isHidden());
}

INSTANTIATE_TEST_SUITE_P(Table, PercentagesSetUp,
    ::testing::Values(SetUpCase { 0, { "Decimal Value" }, { "14.0625" }, 7 },
        SetUpCase { 1, { "Percentage" }, { "14.06" }, 7 },
        SetUpCase { 2, { "Measure 1.", "Measure 2." }, { "12.56cm", "13cm" }, 7 },
        SetUpCase { 3, { "Amount", "Change %" }, { "24.69", "16.50%" }, 7 },
        SetUpCase { 4, { "Actual Value", "Correct Value" }, { "13.59cm", "13.50cm" }, 7 },
        SetUpCase { 5, { "Principal " + Pound, "Interest %", "Period years" }, { "1000", "5.50", "5" }, 15 },
        SetUpCase { 6, { "Initial Cost " + Pound, "Appreciation %", "Period years" }, { "1000", "5.50", "5" }, 15 },
        SetUpCase { 7, { "Initial Cost " + Pound, "Depreciation %", "Period years" }, { "1000", "5.50", "5" }, 15 },
        SetUpCase { 8, { "Monitor", "Base Unit", "Keyboard", "Printer" }, { "0.80", "0.95", "0.75", "0.89" }, 15 }));

// index is the input row, and field is the member the value must land in. expected is the stored
// value; label is the shown text, checked only when not empty; limit is the limit the message
// names, or empty when no message may appear.
struct EntryCase {
    int subTopic;
    int index;
    QString typed;
    float Percentages::*field;
    float expected;
    QString label; // empty: not checked
    QString limit; // the limit the message names; empty: no message
};

class PercentagesEntry : public PercentagesTest, public ::testing::WithParamInterface<EntryCase> { };

TEST_P(PercentagesEntry, TypedValueIsStoredCheckedAndShown)
{
    const EntryCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    typeValue(w(), c.index, c.typed);
    EXPECT_FLOAT_EQ(w().*c.field, c.expected);
    if (!c.label.isEmpty()) {
        EXPECT_EQ(label(w(), c.index), c.label);
    }
    if (c.limit.isEmpty()) {
        EXPECT_TRUE(messages.messages().empty());
    } else {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, Restricted + c.limit);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    }
    // Every entry, whether it is limited or not, leaves Shared.SuppressInput set.
    EXPECT_TRUE(Shared.SuppressInput);
}

// Every value but the change is stored as its magnitude; the change keeps its
// sign although its keys offer no minus.
INSTANTIATE_TEST_SUITE_P(Table, PercentagesEntry,
    ::testing::Values(EntryCase { 0, 0, "300", &Percentages::ConversionValue, 250, "250", "250" },
        EntryCase { 0, 0, "-2.5", &Percentages::ConversionValue, 2.5f, "", "" },
        EntryCase { 1, 0, "120", &Percentages::ConversionValue, 100, "100", "100" },
        EntryCase { 1, 0, "100", &Percentages::ConversionValue, 100, "", "" },
        EntryCase { 2, 1, "-250", &Percentages::Measurement2, 250, "", "" },
        EntryCase { 3, 0, "-30", &Percentages::Amount, 30, "", "" },
        EntryCase { 3, 1, "-10", &Percentages::ChangePercent, -10, "", "" },
        EntryCase { 3, 1, "-150", &Percentages::ChangePercent, -100, "(-100)", "(-100)" },
        EntryCase { 5, 0, "1e30", &Percentages::Principal, 1e30f, "", "" },
        EntryCase { 5, 2, "9", &Percentages::Years, 8, "8", "8" },
        EntryCase { 7, 1, "150", &Percentages::RatePercent, 150, "", "" },
        EntryCase { 8, 3, "1.2", &Percentages::PrinterFactor, 1, "1", "1" },
        EntryCase { 8, 0, "1", &Percentages::MonitorFactor, 1, "", "" }));

TEST_F(PercentagesTest, EverySetUpStartsFromTheDefaultsAgain)
{
    // Sub-topic 6 stores its initial cost in Principal, so the 2500 entered here is what opening
    // sub-topic 5 must replace.
    openSubTopic(w(), 6);
    enterValue(w(), 0, QStringLiteral("2500"));
    enterValue(w(), 1, QStringLiteral("7"));
    enterValue(w(), 2, QStringLiteral("3"));
    EXPECT_FLOAT_EQ(w().Principal, 2500);
    openSubTopic(w(), 5);
    EXPECT_FLOAT_EQ(w().Principal, 1000);
    EXPECT_FLOAT_EQ(w().RatePercent, 5.5f);
    EXPECT_FLOAT_EQ(w().Years, 5);
    // The labels are also redrawn from the defaults, with the rate shown to two decimals as 5.50.
    EXPECT_EQ(label(w(), 0), QStringLiteral("1000"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("5.50"));
    EXPECT_EQ(label(w(), 2), QStringLiteral("5"));
}

// A value label shows the whole value entered: fifteen digits go in a smaller
// font rather than being cut at both ends; a short value is back at the full size.
TEST_F(PercentagesTest, AValueLabelShowsTheLongestValueWhole)
{
    openSubTopic(w(), 5);
    vb::Label& principal = *w().InputLabel()->get(0);
    // The full point size is read before any entry, so the last check can prove that the short
    // value brings the font back.
    const qreal full = principal.font().pointSizeF();
    for (const char* typed : { "999999999999999", "9999999.9999999", "2500" }) {
        SCOPED_TRACE(typed);
        enterValue(w(), 0, QString::fromLatin1(typed));
        EXPECT_FALSE(label(w(), 0).isEmpty());
        // sizeHint no wider than the label means all fifteen characters fit without being cut.
        EXPECT_LE(principal.sizeHint().width(), principal.width()) << label(w(), 0).toStdString();
    }
    EXPECT_EQ(principal.font().pointSizeF(), full);
}

TEST_F(PercentagesTest, EveryPromptAsksForItsInputKind)
{
    struct Kind {
        int subTopic, index;
        const char* kind;
    };
    // Rows that are not listed are not checked. Only the years ask for an integer; the lengths ask
    // for "Length.".
    const Kind kinds[] = { { 0, 0, "Positive Decimal No." }, { 1, 0, "Positive Decimal No." }, { 2, 0, "Length." },
        { 2, 1, "Length." }, { 3, 1, "Positive Decimal No." }, { 4, 1, "Length." }, { 5, 1, "Positive Decimal No." },
        { 5, 2, "Positive Integer No." }, { 6, 2, "Positive Integer No." }, { 7, 0, "Positive Decimal No." },
        { 8, 3, "Positive Decimal No." } };
    for (const Kind& k : kinds) {
        openSubTopic(w(), k.subTopic);
        // In this window the click itself writes the kind into Shared.InputType; RatioTest shows
        // that Ratio leaves it unchanged.
        w().SelectButton_Click(k.index);
        EXPECT_EQ(Shared.InputType, QString::fromLatin1(k.kind)) << k.subTopic << "/" << k.index;
    }
}

TEST_F(PercentagesTest, EquationEditorButtonShowsTheEditorWithoutRedrawing)
{
    openSubTopic(w(), 3);
    // The log is cleared first, so any drawing caused by the button would show up below.
    w().Picture1()->clearLog();
    (*w().Trigger())(0).Value();
    EXPECT_TRUE(EquationEditor::instance().isLoaded());
    EXPECT_TRUE(EquationEditor::instance().Visible());
    EXPECT_TRUE(w().Picture1()->log().empty());
}

TEST_F(PercentagesTest, NotesFollowTheDrawnCaption)
{
    openSubTopic(w(), 2);
    w().TheoryButton();
    EXPECT_EQ(
        Theory::instance().Caption(), QStringLiteral("PERCENTAGES:   Measurement 1 as a Percentage of Measurement 2"));
    // TheoryText4 is filled for this sub-topic, whereas for Ratio's sub-topic 1 it stays empty.
    EXPECT_FALSE(Shared.TheoryText4.isEmpty());
    openSubTopic(w(), 7);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("PERCENTAGES:   Depreciation."));
    EXPECT_TRUE(Shared.TheoryText1.startsWith(QStringLiteral("Depreciation results in a reduction in value.")));
}

TEST_F(PercentagesTest, NotesHaveTheirParagraphsAndQuotedSentences)
{
    // Empty paragraphs are skipped, so 32 counts only the paragraphs that hold text, across all
    // nine rows.
    int paragraphs = 0;
    QString all;
    for (const SubTopicSpec& row : w().subTopics())
        for (const QString& paragraph : row.theory)
            if (!paragraph.isEmpty()) {
                ++paragraphs;
                all += paragraph + QLatin1Char('\n');
            }
    EXPECT_EQ(paragraphs, 32);
    for (const char* quoted : { "try 0.36", "10% improvement", "To convert, simply divide the percentage by 100.",
             "Appreciating in value means increasing.", "Depreciation results in a reduction in value." })
        EXPECT_TRUE(all.contains(QString::fromUtf8(quoted))) << quoted;
    EXPECT_TRUE(all.contains(QStringLiteral("\u00B1")));
    EXPECT_TRUE(all.contains(QStringLiteral("\u00D7")));
}

TEST_F(PercentagesTest, EveryRedrawClearsBothPictures)
{
    openSubTopic(w(), 8);
    // Sub-topic 8 writes its reliability working into Calcbox.
    EXPECT_FALSE(w().Calcbox()->ops(vb::PictureOp::Kind::Text).empty());
    openSubTopic(w(), 0);
    // Sub-topic 0 writes nothing into Calcbox, so any text left from sub-topic 8 would fail here;
    // the mask also returns to 7.
    EXPECT_TRUE(w().Calcbox()->ops(vb::PictureOp::Kind::Text).empty());
    EXPECT_EQ(Shared.ToolbarMask(60), 7);
}

} // namespace

} // namespace TEST_FILE
