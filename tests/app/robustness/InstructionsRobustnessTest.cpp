// The "INSTRUCTIONS and CONTROL" window on every sub-topic: hostile texts
// through every shown prompt by the student's roads and straight into the
// value labels, every shown extra button pressed again and again, and both
// timers' ticks fired between them, in and out of turn, before and after a
// redraw and after the window was closed. Every stored value stays eight
// characters long, nothing is shown in a message, and the window still redraws.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/Controls.h"
#include "shell/UnlistedTopicWindows.h"
#include "simulator/Instructions.h"

#include <QTest>
#include <cstdio>

namespace TEST_FILE {

namespace {

// Texts a binary prompt meets besides the hostile decimal ones.
const QStringList BinaryTexts = { QStringLiteral("1"), QStringLiteral("11111111111111111111"),
    QStringLiteral("00000000"), QStringLiteral("10"), QStringLiteral("") };

constexpr Road Roads[]
    = { Road::TypedThenOk, Road::Keypad, Road::TypedThenEnter, Road::DeleteThenEnter, Road::Pasted, Road::Cancelled };

class InstructionsRobustnessTest : public TopicsTest {
protected:
    static Instructions& w() { return Instructions::instance(); }

    void check(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        EXPECT_TRUE(messages.messages().empty()) << "the window shows no message";
        messages.clear();
        for (const QString* value : { &w().RegisterA, &w().Operand, &w().Accumulator, &w().ChipAddress })
            EXPECT_EQ(value->size(), 8) << value->toStdString();
        EXPECT_TRUE(w().isLoaded());
    }

    // Both timers' ticks in turn, then each once more out of turn.
    void tick(const QString& after)
    {
        for (int i = 0; i < 3; ++i) {
            w().Timer1().fire();
            w().Timer2().fire();
        }
        w().Timer2().fire();
        w().Timer1().fire();
        ticks += 8;
        check(QStringLiteral("ticks after ") + after);
    }

    void pressExtras(const QString& when)
    {
        for (int i = 0; i < TopicForm::TriggerCount; ++i) {
            for (int press = 0; press < 3 && offered(w().Trigger(), i); ++press) {
                QTest::mouseClick(w().Trigger()->get(i), Qt::LeftButton);
                ++presses;
                tick(QStringLiteral("extra button %1 %2").arg(i).arg(when));
            }
        }
    }

    MessageRecorder messages;
    int ticks = 0;
    int presses = 0;
};

TEST_F(InstructionsRobustnessTest, EverySubTopicTakesAnyTextPressAndTick)
{
    int ordinal = 0;
    int entries = 0;
    for (int subTopic = 0; subTopic < subTopicCount(w()); ++subTopic) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic);
        openOnSubTopic(w(), subTopic);
        w().activate();
        tick(QStringLiteral("opening"));
        pressExtras(QStringLiteral("before values"));
        for (int prompt = 0; prompt < TopicForm::PromptCount; ++prompt) {
            if (!offered(w().SelectButton(), prompt))
                continue;
            for (const QString& text : BinaryTexts + hostileTexts()) {
                const Road road = Roads[ordinal % std::size(Roads)];
                ++ordinal;
                EXPECT_TRUE(enterByRoad(w(), prompt, text, road, 1));
                ++entries;
                tick(QStringLiteral("prompt %1, \"%2\" %3").arg(prompt).arg(text, roadName(road)));
            }
            // Straight into the label, past the entry's keys.
            for (const QString& text : hostileTexts()) {
                w().SelectButton_Click(prompt);
                ASSERT_TRUE(InputForm::instance().isLoaded());
                InputForm::instance().InputValue().setText(text);
                Shared.InputTarget->setCaption(text);
                InputForm::instance().Unload();
                ++entries;
                tick(QStringLiteral("prompt %1, \"%2\" into its label").arg(prompt).arg(text));
            }
        }
        pressExtras(QStringLiteral("after values"));
        w().results();
        tick(QStringLiteral("a redraw"));
        w().deactivate();
        EXPECT_FALSE(w().Timer1().Enabled());
        EXPECT_FALSE(w().Timer2().Enabled());
        EXPECT_TRUE(stillAnswers(w()));
        EXPECT_TRUE(controlsInsideWindow(w()));
        EXPECT_EQ(Shared.SubTopic(w().TopicSlot()), subTopic);
        // Ticks that come after the window has gone do nothing and load nothing.
        w().Unload();
        w().Timer1_Timer();
        w().Timer2_Timer();
        EXPECT_FALSE(w().isLoaded());
    }
    std::printf("Instructions: %d values entered, %d extra presses, %d ticks\n", entries, presses, ticks);
}

} // namespace

} // namespace TEST_FILE
