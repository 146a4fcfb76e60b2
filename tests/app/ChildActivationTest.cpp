// Another child window made active by the workspace stops an animated
// window's timers; making the animated window active again leaves them off.
#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/AlgebraEditor.h"
#include "platform/Controls.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/support/CloseBox.h"
#include "tests/support/ContentsNodes.h"
#include "tests/support/TestSupport.h"
#include "topics/data/DataHandling.h"
#include "topics/hardware/ComputerHardware.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

namespace TEST_FILE {

namespace {

struct AnimatedCase {
    const char* what;
    const char* window;
    int subTopic;
    std::function<vb::Timer&()> timer;
};

class ChildActivationTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        MDIForm1::instance().Load();
        runQueuedEvents();
    }
    static QMdiArea& workspace() { return *MDIForm1::instance().mdiArea(); }
    static TopicWindow& openThroughTheContents(const AnimatedCase& c)
    {
        BrelmarkTreeIndex::instance().TreeView1_NodeClick(contentsNode(chapterOf(c.window), c.subTopic));
        runQueuedEvents();
        return *Shared.CurrentForm;
    }
};

TEST_F(ChildActivationTest, AnotherActiveChildStopsTheAnimationAndComingBackLeavesItOff)
{
    const AnimatedCase cases[] = {
        { "raster scan", "ComputerHardware", 3, []() -> vb::Timer& { return ComputerHardware::instance().Timer1(); } },
        { "CD-ROM", "ComputerHardware", 8, []() -> vb::Timer& { return ComputerHardware::instance().Timer2(); } },
        { "bar-code scanner", "DataHandling", 3, []() -> vb::Timer& { return DataHandling::instance().Timer1(); } },
    };
    for (const AnimatedCase& c : cases) {
        SCOPED_TRACE(c.what);
        TopicWindow& animated = openThroughTheContents(c);
        ASSERT_EQ(animated.name(), QString::fromLatin1(c.window));
        ASSERT_EQ(workspace().activeSubWindow(), animated.frame());
        ASSERT_TRUE(c.timer().Enabled());

        // The menu opens another child window, which the workspace makes active.
        MDIForm1::instance().editor_Click(6);
        runQueuedEvents();
        ASSERT_EQ(workspace().activeSubWindow(), AlgebraEditor::instance().frame());
        EXPECT_FALSE(c.timer().Enabled());

        workspace().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(animated.frame()));
        runQueuedEvents();
        EXPECT_FALSE(c.timer().Enabled());
        // None active in the workspace while the tutor's own window is: the
        // animation set up again stops as well.
        BrelmarkTreeIndex::instance().TreeView1_NodeClick(contentsNode(chapterOf(c.window), c.subTopic));
        ASSERT_TRUE(c.timer().Enabled());
        workspace().setActiveSubWindow(nullptr);
        EXPECT_FALSE(c.timer().Enabled());
    }
}

} // namespace

} // namespace TEST_FILE
