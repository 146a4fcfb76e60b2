// The break-even window, opened from the Charts menu, under hostile values by
// every road of the value entry into all seven prompts and its three toolbar
// buttons after each: no text reads as a broken number, every label shows the
// value held, the units stay within their limit and the window still redraws.
#include "tests/app/robustness/ChartWindowRobustness.h"

#include "shell/MDIForm1.h"
#include "topics/business/BreakEven.h"

#include <cstdlib>

namespace TEST_FILE {

namespace {

class BreakEvenRobustnessTest : public ChartWindowRobustnessTest<BreakEven> {
protected:
    void checkLimits() override
    {
        EXPECT_LE(std::abs(int(w().UnitsOfOutput)), 1000);
        EXPECT_FLOAT_EQ(float(w().UnitsOfOutput), w().UnitsEntered);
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
        values += enterEveryStep(QString(), i, ordinal++);
        pressEveryToolbarButton(QStringLiteral("prompt %1").arg(i));
    }
    EXPECT_GT(values, 7);
    EXPECT_TRUE(stillAnswers(w()));
    std::printf("BreakEven (Charts menu): %d values into 7 prompts, 3 toolbar buttons\n", values);
}

} // namespace

} // namespace TEST_FILE
