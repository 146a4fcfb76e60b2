#include "windows/HotspotText.h"

#include "common/SharedState.h"
#include "tests/support/TestSupport.h"
#include "windows/SubText.h"

namespace TEST_FILE {

class HotspotTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Shared.DrawScale = 1.28f;
        Shared.DrawOffsetX = 0;
    }
    // One call as the mouse-down handlers make it; returns whether the window shows the text.
    bool click(float x, float y, int16_t offset = 0)
    {
        Shared.DrawOffsetX = offset;
        top = 15, width = 156, height = 50;
        SubText::instance().SubTextLabel()->setCaption(QString());
        ShowHotspotText(280, top, width, height, QStringLiteral("External Memory (Hard Disk)"), QStringLiteral("P"),
            QStringLiteral("Q"), x, y);
        return !SubText::instance().SubTextLabel()->Caption().isEmpty();
    }
    int16_t top = 0, width = 0, height = 0;
};

TEST_F(HotspotTest, WritesThePlacedEdgesBackAndShowsOnlyStrictlyInside)
{
    EXPECT_FALSE(click(280, 50)); // on the left edge
    EXPECT_EQ(top, 19);
    EXPECT_EQ(width, 436);
    EXPECT_EQ(height, 83);
    EXPECT_FALSE(click(300, 83)); // on the bottom edge
    EXPECT_TRUE(click(300, 50));
    EXPECT_EQ(SubText::instance().SubTextLabel()->Caption(), QStringLiteral("EXTERNAL MEMORY (HARD DISK)  P\n\nQ"));
    EXPECT_TRUE(SubText::instance().Visible());
    EXPECT_EQ(Shared.ParaBreak, QStringLiteral("\n\n"));
}

TEST_F(HotspotTest, AnOffsetLeftByAnotherWindowWidensTheRectangleToTheRight)
{
    EXPECT_TRUE(click(285, 50, 30)); // the left edge stays where the figure is
    EXPECT_EQ(width, 466);
    EXPECT_TRUE(click(320, 50, 30));
    EXPECT_FALSE(click(470, 50, 30));
}

} // namespace TEST_FILE
