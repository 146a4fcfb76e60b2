// The contents opening a real topic window end to end.
#include "app/RegisterWindows.h"
#include "platform/PictureBox.h"
#include "tests/shell/ContentsTestSupport.h"

#include <QAction>
#include <QPixmap>

namespace TEST_FILE {

namespace {

class ContentsWithTopicsTest : public ContentsTest {
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        registerWindows();
    }
    void TearDown() override
    {
        for (const QString& name : registeredTopicWindows())
            unregisterTopicWindow(name);
        ContentsTest::TearDown();
    }
};

TEST_F(ContentsWithTopicsTest, NodeOpensTheRegisteredWindowLaidOutWithItsToolbar)
{
    contents().Show();
    contents().TreeView1_NodeClick(37); // "Number Systems" : "Addition", topic index 38
    ASSERT_NE(Shared.CurrentForm, nullptr);
    TopicWindow& w = *Shared.CurrentForm;
    EXPECT_EQ(w.name(), QStringLiteral("NumberSystems"));
    EXPECT_EQ(Shared.SubTopic(51), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(w.Width(), 10875);
    EXPECT_EQ(w.Height(), 8055);
    ASSERT_NE(w.Picture1(), nullptr);
    EXPECT_EQ(w.Picture1()->ScaleWidth(), 701);
    EXPECT_TRUE(MDIForm1::instance().Toolbar1Button(6)->isVisible());
    EXPECT_TRUE(MDIForm1::instance().Toolbar1Button(7)->isVisible());
    EXPECT_EQ(Shared.ToolbarMask(51) & 31, Shared.ToolbarMask(51));
    // For people to look at: the main window with the contents and the topic.
    contents().ZOrder();
    MDIForm1::instance().form()->grab().save(testOutputDir() + QStringLiteral("/contents-number-systems.png"));
}

} // namespace

} // namespace TEST_FILE
