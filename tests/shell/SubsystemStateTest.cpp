// The frame's and the contents' own state, kept outside the shared-state
// header, is reset with the shared state: every test starts from a fresh program.
#include "common/SharedState.h"
#include "frame/FrameState.h"
#include "shell/ContentsPosition.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

TEST(SubsystemState, ResetsWithTheSharedState)
{
    Frame.TopicWindowWidth = 13050;
    Frame.TopicWindowHeight = 9505;
    ContentsPosition.CurrentIndex = 97;
    ContentsPosition.Book = 8;
    ContentsPosition.IndexEnd(8) = 282;
    resetProgramState();
    EXPECT_EQ(Frame.TopicWindowWidth, 0);
    EXPECT_EQ(Frame.TopicWindowHeight, 0);
    EXPECT_EQ(ContentsPosition.CurrentIndex, 0);
    EXPECT_EQ(ContentsPosition.Book, 0);
    EXPECT_EQ(ContentsPosition.IndexEnd(8), 0);
}

} // namespace

} // namespace TEST_FILE
