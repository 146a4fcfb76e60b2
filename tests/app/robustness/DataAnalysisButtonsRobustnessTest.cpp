// The Data Analysis window's buttons pressed again and again in every
// sub-topic: the data stay in their tables and the window keeps redrawing.
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/ScriptedRandom.h"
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
        // The frequency data stay whole through their own buttons (the
        // cumulative frequency fills the same table with its classes later).
        if (subTopic == 0) {
            int total = 0;
            for (int c = 0; c <= 9; ++c)
                total += w.Frequency(c);
            EXPECT_EQ(total, 100);
        }
    }
}

// A source stuck at 0 never gives a red ball: every redraw of the ring ends
// all the same, and the games go on.
TEST_F(DataAnalysisButtonsRobustnessTest, ProbabilityGamesUnderASourceStuckAtNothing)
{
    const ScriptedRandom stuck({ 0 });
    DataAnalysis& w = DataAnalysis::instance();
    openSubTopic(w, 4);
    EXPECT_EQ(w.RedBallCount, 0);
    vb::CommandButton& pointer = (*w.Trigger())(0);
    vb::CommandButton& newBalls = (*w.Trigger())(1);
    for (int click = 0; click < 10; ++click)
        QTest::mouseClick(&pointer, Qt::LeftButton);
    EXPECT_EQ(w.PointerSpins, 8);
    EXPECT_EQ(w.PointerHits, 0);
    ASSERT_FALSE(newBalls.isHidden());
    QTest::mouseClick(&newBalls, Qt::LeftButton);
    EXPECT_TRUE(newBalls.isHidden());
    QTest::mouseClick(&pointer, Qt::LeftButton);
    EXPECT_EQ(w.PointerSpins, 1);
    EXPECT_TRUE(stillAnswers(w));
    openSubTopic(w, 5);
    for (int click = 0; click < 5; ++click) {
        QTest::mouseClick(&(*w.Trigger())(0), Qt::LeftButton);
        QTest::mouseClick(&(*w.Trigger())(1), Qt::LeftButton);
    }
    EXPECT_EQ(w.Throws, 0);
    QTest::mouseClick(&(*w.Trigger())(0), Qt::LeftButton);
    EXPECT_EQ(w.Throws, 1);
    EXPECT_TRUE(stillAnswers(w));
    EXPECT_TRUE(brokenNumberTexts(w, messages.messages()).isEmpty());
}

} // namespace

} // namespace TEST_FILE
