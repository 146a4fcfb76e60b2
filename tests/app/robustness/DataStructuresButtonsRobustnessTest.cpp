// The data-structures window's buttons pressed again and again past a full
// stack and queue, an empty one, the last free row and the last tree step:
// the structures stay inside their tables and the window keeps redrawing.
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/data/DataStructures.h"

#include <QTest>

namespace TEST_FILE {

namespace {

class DataStructuresButtonsRobustnessTest : public TopicsTest { };

TEST_F(DataStructuresButtonsRobustnessTest, EveryEnabledButtonClickedPastEveryLimit)
{
    DataStructures& w = DataStructures::instance();
    for (int subTopic = 3; subTopic < int(w.subTopics().size()); ++subTopic) {
        openSubTopic(w, subTopic);
        // Each button alone (25 pushes fill a stack of 16 and go on), then in turn.
        for (int only = 0; only <= TopicForm::TriggerCount; ++only) {
            for (int click = 0; click < 25; ++click) {
                for (int i = 0; i < TopicForm::TriggerCount; ++i) {
                    vb::CommandButton& button = (*w.Trigger())(i);
                    if ((only < TopicForm::TriggerCount && i != only) || button.isHidden() || !button.isEnabled())
                        continue;
                    QTest::mouseClick(&button, Qt::LeftButton);
                }
            }
            SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << " pass " << only);
            EXPECT_TRUE(stillAnswers(w));
            EXPECT_TRUE(brokenNumberTexts(w, messages.messages()).isEmpty());
            messages.clear();
            EXPECT_GE(w.StackCount, 0);
            EXPECT_LE(w.StackCount, 21);
            EXPECT_GE(w.QueueCount, 0);
            EXPECT_LE(w.QueueCount, 21);
            EXPECT_GE(w.FreePointer, 1);
            EXPECT_LE(w.FreePointer, 13);
            EXPECT_GE(w.BuildStep, 0);
            EXPECT_LE(w.BuildStep, 10);
            EXPECT_GE(w.TraverseStep, 0);
            EXPECT_LE(w.TraverseStep, 11);
            // The first pass fills the structure, the second empties it.
            if (only == 0 && subTopic == 4) {
                EXPECT_EQ(w.StackCount, 16);
            }
            if (only == 0 && subTopic == 5) {
                EXPECT_EQ(w.QueueCount, 15);
            }
            if (only == 1 && (subTopic == 4 || subTopic == 5)) {
                EXPECT_EQ(w.StackCount + w.QueueCount, 0);
            }
            if (only == 1 && subTopic == 7) {
                EXPECT_EQ(w.BuildStep, 10);
            }
        }
    }
}

} // namespace

} // namespace TEST_FILE
