/*
 * Steps forward and back through the topics of the contents window's book with SearchForward_Click
 * and SearchBack_Click. It checks the index reached, the chapter window run and its sub-topic.
 * Steps skip chapter indexes, a forward step wraps from the last topic to the first, and a back
 * step stops at the first. A step that crosses into another chapter unloads the window it leaves.
 * SetUp shows and activates the contents window first, because activation sets Book 8 and so the
 * range 4 to 282 that the steps cover.
 */
#include "shell/ContentsStepping.h"

#include "shell/ContentsPosition.h"
#include "shell/SponsorWebSite.h"
#include "tests/shell/ContentsTestSupport.h"

namespace TEST_FILE {

namespace {

class ContentsSteppingTest : public ContentsTest {
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        contents().Show();
        contents().activate(); // sets the book the steps run over
    }
    // Returns an empty name when no window is current, so comparisons need no null check.
    static QString current() { return Shared.CurrentForm ? Shared.CurrentForm->name() : QString(); }
};

TEST_F(ContentsSteppingTest, ForwardFromTheLastTopicWrapsToTheFirst)
{
    ContentsPosition.CurrentIndex = 282;
    SearchForward_Click();
    EXPECT_EQ(ContentsPosition.CurrentIndex, 6);
    EXPECT_EQ(current(), QStringLiteral("Accounts"));
    EXPECT_EQ(Shared.SubTopic(130), 0);
    EXPECT_TRUE(SponsorWebSite::instance().isLoaded()); // docked after the step
}

// 103 is a chapter, so one step from 102 lands on 104, Ratio's first topic at slot 61, sub-topic
// 0.
TEST_F(ContentsSteppingTest, ForwardStepsOverChaptersAndRunsTheTopic)
{
    ContentsPosition.CurrentIndex = 102; // last topic of "Percentages"
    SearchForward_Click();
    EXPECT_EQ(ContentsPosition.CurrentIndex, 104);
    EXPECT_EQ(Shared.CurrentForm, &ratio());
    EXPECT_EQ(Shared.SubTopic(61), 0);
    EXPECT_EQ(ratio().proc1Calls, 1);
}

TEST_F(ContentsSteppingTest, BackAcrossAChapterClosesTheWindowLeft)
{
    int16_t index = 104;
    bool result = false, show = true;
    contents().Contents(index, result, show);
    ASSERT_TRUE(ratio().isLoaded());
    SearchBack_Click();
    EXPECT_FALSE(ratio().isLoaded());
    EXPECT_EQ(ContentsPosition.CurrentIndex, 102);
    EXPECT_EQ(Shared.CurrentForm, &percentages());
    EXPECT_EQ(Shared.SubTopic(60), 8);
    EXPECT_EQ(percentages().proc1Calls, 1);
    EXPECT_EQ(percentages().Left(), 0);
    EXPECT_EQ(percentages().Top(), 0);
}

// Index 6 is the first topic: a back step keeps it, and its window stays loaded.
TEST_F(ContentsSteppingTest, BackFromTheFirstTopicStaysOnIt)
{
    int16_t index = 6;
    bool result = false, show = true;
    contents().Contents(index, result, show);
    SearchBack_Click();
    EXPECT_EQ(ContentsPosition.CurrentIndex, 6);
    EXPECT_EQ(current(), QStringLiteral("Accounts"));
    EXPECT_TRUE(Shared.CurrentForm->isLoaded());
    EXPECT_EQ(Shared.SubTopic(130), 0);
}

TEST_F(ContentsSteppingTest, BeforeAnyTopicEitherDirectionOpensTheFirst)
{
    for (auto step : { &SearchForward_Click, &SearchBack_Click }) {
        ContentsPosition.CurrentIndex = 0;
        Shared.CurrentForm = nullptr;
        step();
        EXPECT_EQ(ContentsPosition.CurrentIndex, 6);
        EXPECT_EQ(current(), QStringLiteral("Accounts"));
    }
}

// The tree click sets index 97 with one Proc1 run, and each of the three steps runs Proc1 again,
// giving 4. The forward step reaches 98 at sub-topic 4; the two back steps reach 96 at sub-topic
// 2.
TEST_F(ContentsSteppingTest, ATopicOpenedFromTheTreeIsWhereStepsStart)
{
    contents().TreeView1_NodeClick(96); // index 97
    SearchForward_Click();
    EXPECT_EQ(ContentsPosition.CurrentIndex, 98);
    EXPECT_EQ(Shared.SubTopic(60), 4);
    SearchBack_Click();
    SearchBack_Click();
    EXPECT_EQ(ContentsPosition.CurrentIndex, 96);
    EXPECT_EQ(Shared.SubTopic(60), 2);
    EXPECT_EQ(percentages().proc1Calls, 4);
}

// Without the contents window's book the range holds no topic: the steps
// must end and open nothing.
TEST_F(ContentsSteppingTest, WithoutTheBookStepsEndAndOpenNothing)
{
    // Book 0 gives an empty range, so both steps must stop rather than loop, and the window opened
    // from the tree stays current.
    ContentsPosition.Book = 0;
    contents().TreeView1_NodeClick(96);
    const int before = percentages().proc1Calls;
    ContentsPosition.CurrentIndex = 0;
    SearchForward_Click();
    SearchBack_Click();
    EXPECT_EQ(percentages().proc1Calls, before);
    EXPECT_TRUE(percentages().isLoaded());
    EXPECT_EQ(Shared.CurrentForm, &percentages());
}

} // namespace

} // namespace TEST_FILE
