// The template's room for the data windows: a range limit computed when the
// check runs, checks chosen by conditions read before any check runs, a quiet
// minimum before the checks, and a step after the extra buttons are shown.
#include "frame/TopicRows.h"

#include "common/SharedState.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

namespace TEST_FILE {

namespace {

class LimitedTopic : public TopicWindowOf<LimitedTopic, "LimitedTopic", 104> {
public:
    LimitedTopic()
        : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("LIMITED") })
    {
        // The upper limit Size − Start is read through the lambda each time the check runs (10 − 8
        // = 2 at first); values under the quiet minimum of 1 are raised to it with no message.
        PromptSpec location = prompt("Location", InputKinds::PositiveInteger, Location, 5,
            { atMost(ComputedLimit([this] { return double(Size) - double(Start); })) });
        location.quietMinimum = 1;
        setSubTopics({
            {
                .heading = QStringLiteral("Limits."),
                .prompts = { prompt("Count", InputKinds::PositiveInteger, Count, 3,
                                 { atLeastOrEqual(1, [this] { return Count < 1; }),
                                     atMost(ComputedLimit([this] { return double(Size) - double(Start); }),
                                         [this] { return Count >= 1; }) }),
                    location },
                .extras = { ExtraButtonSpec { .caption = QStringLiteral("First") },
                    ExtraButtonSpec { .caption = QStringLiteral("Second") } },
                .afterButtons = [this] { (*Trigger())(0).setEnabled(false); },
            },
        });
    }

    // Size and Start feed both computed limits, so changing them between entries changes the
    // limit.
    float Size = 10;
    float Start = 8;
    float Count = 0;
    float Location = 0;
};

class TopicTemplateLimitsTest : public ProgramTest {
protected:
    static LimitedTopic& w() { return LimitedTopic::instance(); }
    void SetUp() override
    {
        ProgramTest::SetUp();
        Shared.SubTopic(w().TopicSlot()) = 0;
        Shared.CurrentForm = &w();
        w().Proc_1();
    }
    static void type(int index, const QString& text)
    {
        // Opens the entry for the prompt at index, then puts the text both in the entry box and in
        // the target label's caption.
        w().SelectButton_Click(index);
        InputForm::instance().InputValue().setText(text);
        Shared.InputTarget->setCaption(text);
    }
    MessageRecorder messages;
};

TEST_F(TopicTemplateLimitsTest, AComputedLimitIsReadWhenTheCheckRuns)
{
    type(0, QStringLiteral("5"));
    // The limit 10 − 8 = 2 cuts 5 to 2 with one message; after Start = 2 the limit reads 8, so 5
    // stays and no message is shown.
    EXPECT_FLOAT_EQ(w().Count, 2);
    ASSERT_EQ(messages.messages().size(), 1u);
    w().Start = 2;
    messages.clear();
    type(0, QStringLiteral("5"));
    EXPECT_FLOAT_EQ(w().Count, 5);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TopicTemplateLimitsTest, ConditionsAreReadBeforeAnyCheckRuns)
{
    // Raised to 1, the value is not cut again by the limit of the other condition (0).
    w().Start = 10;
    type(0, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(w().Count, 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    // The single message comes from the lower bound, because Count was 0 when the conditions were
    // read.
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("greater than or equal to 1")));
}

TEST_F(TopicTemplateLimitsTest, AQuietMinimumRaisesTheValueWithoutAMessage)
{
    type(1, QStringLiteral("0"));
    // 0 is under the quiet minimum, so Location becomes 1 and the label shows 1 with no message.
    EXPECT_FLOAT_EQ(w().Location, 1);
    EXPECT_EQ((*w().InputLabel())(1).Caption(), QStringLiteral("1"));
    EXPECT_TRUE(messages.messages().empty());
    type(1, QStringLiteral("7"));
    // 7 is above 10 − 8 = 2, so the range check cuts it to 2 and reports it.
    EXPECT_FLOAT_EQ(w().Location, 2);
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST_F(TopicTemplateLimitsTest, TheStepAfterTheButtonsMayDisableOne)
{
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_FALSE((*w().Trigger())(0).isEnabled());
    EXPECT_TRUE((*w().Trigger())(1).isEnabled());
}

} // namespace

} // namespace TEST_FILE
