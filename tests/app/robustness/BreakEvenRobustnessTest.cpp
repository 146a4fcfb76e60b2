// The break-even window, opened from the Charts menu, under hostile values by
// every road of the value entry into all seven prompts and its three toolbar
// buttons after each: no text reads as a broken number, every label shows the
// value held, the units stay within their limit and the window still redraws.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "shell/MDIForm1.h"
#include "topics/business/BreakEven.h"
#include "windows/InputForm.h"

#include <QAction>
#include <QToolBar>
#include <cstdlib>

namespace TEST_FILE {

namespace {

class BreakEvenRobustnessTest : public TopicsTest {
protected:
    static BreakEven& w() { return BreakEven::instance(); }

    void check(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        EXPECT_EQ(brokenNumberTexts(w(), messages.messages()), QStringList());
        EXPECT_TRUE(labelsShowHeldValues(w()));
        EXPECT_TRUE(rangeMessagesTitled(messages.messages()));
        EXPECT_TRUE(controlsInsideWindow(w()));
        EXPECT_LE(std::abs(int(w().UnitsOfOutput)), 1000);
        EXPECT_FLOAT_EQ(float(w().UnitsOfOutput), w().UnitsEntered);
        messages.clear();
    }

    void pressEveryToolbarButton(const QString& step)
    {
        for (QAction* action : w().Toolbar1()->actions()) {
            action->trigger();
            check(step + QStringLiteral(", toolbar ") + action->toolTip());
        }
    }
};

TEST_F(BreakEvenRobustnessTest, HostileValuesInEveryPromptAndEveryView)
{
    MDIForm1::instance().Load();
    Shared.SubTopic(0) = 0;
    MDIForm1::instance().ChartSubMenu_Click(2);
    ASSERT_TRUE(w().isLoaded());
    check(QStringLiteral("opened"));
    pressEveryToolbarButton(QStringLiteral("opened"));

    int ordinal = 0;
    int values = 0;
    for (int i = 0; i < 7; ++i) {
        for (const EntryStep& step : stepsForPrompt(ordinal++)) {
            const QString name = QStringLiteral("prompt %1, \"%2\" by %3").arg(i).arg(step.text, roadName(step.road));
            if (!enterByRoad(w(), i, step.text, step.road, step.multiplier))
                continue;
            if (InputForm::instance().isLoaded())
                InputForm::instance().Unload();
            ++values;
            check(name);
        }
        pressEveryToolbarButton(QStringLiteral("prompt %1").arg(i));
    }
    EXPECT_GT(values, 7);
    EXPECT_TRUE(stillAnswers(w()));
    std::printf("BreakEven (Charts menu): %d values into 7 prompts, 3 toolbar buttons\n", values);
}

} // namespace

} // namespace TEST_FILE
