// The template's handlers on a small window of its own: what runs when, and
// what the SuppressInput and sub-topic guards keep from running.
#include "tests/support/TopicTestSupport.h"

#include "frame/TopicFrame.h"
#include "frame/TopicRows.h"
#include "topics/number/NumberSystems.h"

namespace TEST_FILE {

namespace {

// Two sub-topics: 0 with two prompts and an extra button, 1 with none.
class SampleTopic : public TopicWindowOf<SampleTopic, "SampleTopic", 100> {
public:
    // The 100 given to the template is the index this window's entries use in Shared.SubTopic and
    // Shared.ToolbarMask, as the tests below read them.
    SampleTopic()
        : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("SAMPLE"), .calcFlag = false })
    {
        // Sub-topic 0 has P as a decimal defaulting to 2 under atMost(10), Q as a positive integer
        // defaulting to 3 rounded half to even, and an "Again" button counting presses; sub-topic
        // 1 has no prompts and sets calcFlag.
        setSubTopics({
            {
                .heading = QStringLiteral("First."),
                .prompts = { prompt("Value p", InputKinds::Decimal, P, 2, { atMost(10) }),
                    PromptSpec { .caption = "Count q",
                        .kind = InputKinds::PositiveInteger,
                        .field = Q,
                        .defaultValue = 3,
                        .conversion = InputConversion::RoundHalfEven } },
                .extras = { ExtraButtonSpec { QStringLiteral("Again"), [this] { ++triggered; } } },
                .draw = [this] { ++draws; },
                .theory = { QStringLiteral("one"), QStringLiteral("two"), QString(), QString() },
            },
            {
                .heading = QStringLiteral("Second."),
                .calcFlag = true,
                .draw = [this] { ++draws; },
            },
        });
    }
    // answerDisplay returns a plain field, so a test can switch the display mode between redraws.
    AnswerDisplay answerDisplay() const override { return answers; }

    float P = 0;
    int16_t Q = 0;
    int draws = 0;
    int triggered = 0;
    // The calculations-window mode is the default, which leaves RevealAnswers to the toolbar.
    AnswerDisplay answers = AnswerDisplay::CalculationsWindow;
};

class TopicTemplateTest : public TopicsTest { };

TEST_F(TopicTemplateTest, SetUpCaptionsPromptsAndDrawsOnceMoreAfterLoad)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    EXPECT_EQ(w.TopicTitle, QStringLiteral("SAMPLE"));
    // The caption joins title and heading with a colon and three spaces.
    EXPECT_EQ(w.Caption(), QStringLiteral("SAMPLE:   First."));
    EXPECT_EQ(w.SSPanel1()->Caption(), QStringLiteral("SAMPLE:   First."));
    EXPECT_EQ(prompt(w, 0), QStringLiteral("Value p"));
    EXPECT_EQ(label(w, 0), QStringLiteral("2"));
    EXPECT_EQ(label(w, 1), QStringLiteral("3"));
    EXPECT_EQ((*w.Trigger())(0).Caption(), QStringLiteral("Again"));
    // Set-up leaves SuppressInput set, so caption changes made while setting up are not taken as
    // input.
    EXPECT_TRUE(Shared.SuppressInput);
    EXPECT_EQ(Shared.CurrentForm, &w);
    EXPECT_EQ(Shared.CurrentPicture, w.Picture1());
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    EXPECT_EQ(Shared.DrawOffsetX, 0);
    // Form_Load's nested Proc_1 drew, then the caller's Proc_1 drew again.
    EXPECT_GE(w.draws, 2);
}

TEST_F(TopicTemplateTest, LabelChangeWhileSuppressedChangesNothing)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    const int draws = w.draws;
    ASSERT_TRUE(Shared.SuppressInput);
    // Both the input form's text and the label caption read 7, as a real entry would leave them,
    // yet with SuppressInput set P keeps its default 2 and no redraw runs.
    InputForm::instance().InputValue().setText(QStringLiteral("7"));
    (*w.InputLabel())(0).setCaption(QStringLiteral("7"));
    EXPECT_FLOAT_EQ(w.P, 2.0f);
    EXPECT_EQ(w.draws, draws);
}

TEST_F(TopicTemplateTest, TypedValueIsStoredCheckedAndRedrawn)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    const int draws = w.draws;
    typeValue(w, 0, QStringLiteral("7.5"));
    EXPECT_FLOAT_EQ(w.P, 7.5f);
    EXPECT_EQ(w.draws, draws + 1);
    EXPECT_TRUE(messages.messages().empty());
    // Typing into prompt 0 records its Decimal kind as the input type text.
    EXPECT_EQ(Shared.InputType, QStringLiteral("Decimal No."));

    typeValue(w, 0, QStringLiteral("-40"));
    // The message count is 1 because the 7.5 entry raised none, and the range check turns −40 into
    // −10 here.
    EXPECT_FLOAT_EQ(w.P, -10.0f);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));

    // A 16-bit field rounds half to even; a value beyond its range is limited
    // to the field's edge with the range message.
    typeValue(w, 1, QStringLiteral("2.5"));
    // Half to even: 2.5 becomes 2, where 3.5 would become 4.
    EXPECT_EQ(w.Q, 2);
    // Cleared so the next check counts only the message for 40000.
    messages.clear();
    typeValue(w, 1, QStringLiteral("40000"));
    // 40000 exceeds the int16_t maximum, so Q takes the edge 32767.
    EXPECT_EQ(w.Q, 32767);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    // A text that does not begin with a number is read as 0.
    typeValue(w, 1, QStringLiteral("abc"));
    EXPECT_EQ(w.Q, 0);
}

TEST_F(TopicTemplateTest, ChangeOfUnusedIndexStoresNothingButRedraws)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 1);
    const int draws = w.draws;
    // Clearing SuppressInput by hand lets the change handler run; sub-topic 1 stores nothing at
    // index 2 but still redraws once.
    Shared.SuppressInput = false;
    InputForm::instance().InputValue().setText(QStringLiteral("9"));
    (*w.InputLabel())(2).setCaption(QStringLiteral("9"));
    EXPECT_FLOAT_EQ(w.P, 0.0f);
    EXPECT_EQ(w.draws, draws + 1);
}

TEST_F(TopicTemplateTest, PromptClickStoresKindOnlyForListedIndex)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    Shared.InputType = QStringLiteral("Angle.");
    // Index 3 is no prompt of sub-topic 0, so InputType keeps "Angle."; SuppressInput is cleared
    // all the same.
    w.SelectButton_Click(3);
    EXPECT_EQ(Shared.InputType, QStringLiteral("Angle."));
    EXPECT_FALSE(Shared.SuppressInput);
    w.SelectButton_Click(1);
    // Prompt 1 is a PositiveInteger prompt, and the target becomes label 1, which the entry will
    // write to.
    EXPECT_EQ(Shared.InputType, QStringLiteral("Positive Integer No."));
    EXPECT_EQ(Shared.InputTarget, w.InputLabel()->get(1));
}

TEST_F(TopicTemplateTest, TheoryFollowsSubTopicAndCaption)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    // A stale third text shows TheoryButton writes all four texts, the empty ones included.
    Shared.TheoryText3 = QStringLiteral("stale");
    w.TheoryButton();
    EXPECT_EQ(Shared.TheoryText1, QStringLiteral("one"));
    EXPECT_EQ(Shared.TheoryText2, QStringLiteral("two"));
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());

    // An unlisted sub-topic leaves all four empty.
    Shared.SubTopic(100) = 7;
    w.TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.isEmpty());
}

TEST_F(TopicTemplateTest, ExtraButtonRunsItsActionWithoutRedrawUnlessTheWindowAsks)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    const int draws = w.draws;
    (*w.Trigger())(0).Value();
    EXPECT_EQ(w.triggered, 1);
    EXPECT_EQ(w.draws, draws);
}

TEST_F(TopicTemplateTest, UnlistedSubTopicDrawsNothingAndKeepsWorking)
{
    SampleTopic& w = SampleTopic::instance();
    // Sub-topic 9 is beyond the two specs, yet set-up still ends with SuppressInput set.
    openSubTopic(w, 9);
    EXPECT_TRUE(Shared.SuppressInput);
    Shared.SubTopic(100) = 0;
    // Click and change handlers on indexes without a spec must return without failing; SUCCEED
    // marks reaching this point as the pass.
    w.Trigger_Click(2);
    w.InputLabel_Change(3);
    SUCCEED();
}

TEST_F(TopicTemplateTest, ProcSavesToolbarMaskPerSubTopic)
{
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    // Sub-topic 0 without calcFlag saves 7; sub-topic 1 with calcFlag adds calculations for 15.
    EXPECT_EQ(Shared.ToolbarMask(100), 7);
    openSubTopic(w, 1);
    EXPECT_EQ(Shared.ToolbarMask(100), 15);
}

// Answers shown in the picture after a set-up last for that one drawing; the
// other windows leave the flag to the toolbar command.
TEST_F(TopicTemplateTest, RedrawEndsRevealedAnswersOfAWindowThatShowsThemAfterSetUp)
{
    using Display = TopicWindow::AnswerDisplay;
    const struct {
        Display display;
        bool revealedAfter;
    } cases[] = { { Display::PictureAfterSetUp, false }, { Display::PictureAfterRedraw, true },
        { Display::CalculationsWindow, true } };
    SampleTopic& w = SampleTopic::instance();
    openSubTopic(w, 0);
    for (const auto& c : cases) {
        w.answers = c.display;
        // Set again before each results() so every case starts with answers revealed.
        Shared.RevealAnswers = true;
        w.results();
        EXPECT_EQ(Shared.RevealAnswers, c.revealedAfter) << int(c.display);
    }
}

TEST_F(TopicTemplateTest, ActivationRestoresEachWindowsOwnToolbar)
{
    SampleTopic& sample = SampleTopic::instance();
    openSubTopic(sample, 0); // print, copy, notes: 7
    NumberSystems& numbers = NumberSystems::instance();
    openSubTopic(numbers, 0); // and calculations: 15
    ASSERT_EQ(Shared.ToolbarMask(100), 7);
    // NumberSystems keeps its mask at index 51, apart from the sample window's 100.
    ASSERT_EQ(Shared.ToolbarMask(51), 15);
    EXPECT_TRUE(Shared.ToolbarFlagCalc);

    // activate() restores the flags from the window's saved mask: the sample's 7 turns
    // calculations off and leaves notes on.
    sample.activate();
    EXPECT_EQ(Shared.CurrentForm, &sample);
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
    EXPECT_TRUE(Shared.ToolbarFlagNotes);
    numbers.activate();
    EXPECT_EQ(Shared.CurrentForm, &numbers);
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
}

} // namespace

} // namespace TEST_FILE
