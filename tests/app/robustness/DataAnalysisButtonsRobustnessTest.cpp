// The Data Analysis window's buttons pressed again and again in every
// sub-topic: the data stay in their tables and the window keeps redrawing.
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/statistics/DataAnalysis.h"

#include <QTest>

namespace TEST_FILE {

namespace {

class DataAnalysisButtonsRobustnessTest : public TopicsTest { };

TEST_F(DataAnalysisButtonsRobustnessTest, EveryShownButtonClickedADozenTimes)
{
    DataAnalysis& w = DataAnalysis::instance();
    for (int subTopic = 0; subTopic < int(w.subTopics().size()); ++subTopic) {
        openSubTopic(w, subTopic);
        for (int i = 0; i < TopicForm::TriggerCount; ++i) {
            vb::CommandButton& button = (*w.Trigger())(i);
            if (button.isHidden())
                continue;
            for (int click = 0; click < 12; ++click) {
                QTest::mouseClick(&button, Qt::LeftButton);
                if (button.isHidden())
                    break; // a button may hide itself ("New Balls")
            }
            SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << " button " << i);
            EXPECT_TRUE(stillAnswers(w));
            EXPECT_TRUE(brokenNumberTexts(w, messages.messages()).isEmpty());
            EXPECT_GE(w.CycleStep, 0);
            EXPECT_LE(w.CycleStep, 3);
        }
    }
    int total = 0;
    for (int c = 0; c <= 9; ++c)
        total += w.Frequency(c);
    EXPECT_EQ(total, 100);
}

} // namespace

} // namespace TEST_FILE
