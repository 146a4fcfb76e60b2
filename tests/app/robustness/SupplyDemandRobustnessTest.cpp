// The supply-and-demand window, opened from the Charts menu, under hostile
// values by every road of the value entry into every prompt each list entry
// shows, both sliders moved to their ends, and its three toolbar buttons after
// each: no text reads as a broken number, every label shows the value held,
// every value stays within its limit and the window still redraws.
#include "tests/app/robustness/ChartWindowRobustness.h"

#include "shell/MDIForm1.h"
#include "topics/business/SupplyDemand.h"

#include <cmath>

namespace TEST_FILE {

namespace {

class SupplyDemandRobustnessTest : public ChartWindowRobustnessTest<SupplyDemand> {
protected:
    void checkLimits() override
    {
        // Prices are entered (or slid) everywhere but on the elasticity curve.
        if (Shared.SubTopic(0) != 0) {
            for (float price : { w().PriceP1, w().PriceP2 })
                EXPECT_LE(std::fabs(price), 270.0f);
        }
        for (float quantity : { w().QuantityQ1, w().QuantityQ2 })
            EXPECT_LE(std::fabs(quantity), 340.0f);
        EXPECT_LE(std::fabs(w().DemandShift), 50.0f);
        EXPECT_LE(std::fabs(w().SupplyShift), 50.0f);
    }
};

TEST_F(SupplyDemandRobustnessTest, HostileValuesInEveryPromptSliderAndView)
{
    MDIForm1::instance().Load();
    MDIForm1::instance().ChartSubMenu_Click(0);
    ASSERT_TRUE(w().isLoaded());
    check(QStringLiteral("opened"));

    int ordinal = 0;
    int values = 0;
    for (int entry = 0; entry < SupplyDemand::DiagramCount; ++entry) {
        w().Combo1()->setCurrentIndex(entry);
        Q_EMIT w().Combo1()->activated(entry);
        const QString name = QStringLiteral("entry %1").arg(entry);
        check(name);
        pressEveryToolbarButton(name);
        for (int i = 0; i < TopicForm::PromptCount; ++i) {
            if (!offered(w().SelectButton(), i))
                continue;
            values += enterEveryStep(name + QStringLiteral(", "), i, ordinal++);
            pressEveryToolbarButton(QStringLiteral("%1, prompt %2").arg(name).arg(i));
        }
    }
    // The market diagram is the last entry: its sliders to both ends.
    for (vb::Slider* slider : { w().Slider1(), w().Slider2() })
        for (int value : { slider->minimum(), slider->maximum(), slider->minimum() }) {
            slider->setValue(value);
            check(QStringLiteral("%1 at %2").arg(slider->objectName()).arg(value));
        }
    pressEveryToolbarButton(QStringLiteral("sliders"));
    EXPECT_GT(values, 10);
    EXPECT_TRUE(stillAnswers(w()));
    std::printf(
        "SupplyDemand (Charts menu): %d values into 10 prompts of 5 diagrams, 2 sliders, 3 toolbar buttons\n", values);
}

} // namespace

} // namespace TEST_FILE
