// An animated window stops its animation when the student clicks another
// window's title bar, and coming back to it does not start it again.
#include "editors/AlgebraEditor.h"
#include "platform/Controls.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ContentsNodes.h"
#include "topics/data/DataHandling.h"
#include "topics/hardware/ComputerHardware.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <optional>
#include <string>

namespace TEST_FILE {

namespace {

// One animated sub-topic: a name for the test, the window whose chapter holds it, the sub-topic
// index, and a getter that reaches the timer through the window's instance only when it is called.
struct AnimatedCase {
    const char* name;
    const char* window;
    int subTopic;
    std::function<vb::Timer&()> timer;
};

const AnimatedCase kAnimations[] = {
    { "RasterScan", "ComputerHardware", 3, []() -> vb::Timer& { return ComputerHardware::instance().Timer1(); } },
    { "CdRom", "ComputerHardware", 8, []() -> vb::Timer& { return ComputerHardware::instance().Timer2(); } },
    { "BarCodeScanner", "DataHandling", 3, []() -> vb::Timer& { return DataHandling::instance().Timer1(); } },
};

class ActivationDesktopTest : public DesktopTest, public ::testing::WithParamInterface<AnimatedCase> {
protected:
    // A point of the window's title bar that no other window covers.
    static std::optional<QPoint> uncoveredTitleBarPoint(vb::Window& window)
    {
        const QRect bar = titleBar(window);
        // Steps 8 pixels at a time along the bar's middle row, stopping 60 pixels short of its
        // right end.
        for (int x = bar.left() + 8; x < bar.right() - 60; x += 8) {
            const QPoint at = workspace()->viewport()->mapToGlobal(QPoint(x, bar.center().y()));
            // The name of the window on top at that screen point must match, so the point is not
            // under another window.
            if (windowAt(at) == window.name())
                return at;
        }
        return std::nullopt;
    }
    void clickTitleBarOf(vb::Window& window)
    {
        const std::optional<QPoint> at = uncoveredTitleBarPoint(window);
        ASSERT_TRUE(at) << qPrintable(window.name()) << "'s title bar is wholly covered";
        ASSERT_TRUE(clickOnScreen(*at));
        ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); }));
        settle();
    }
};

TEST_P(ActivationDesktopTest, AClickOnAnotherWindowsTitleBarStopsTheAnimation)
{
    const AnimatedCase& c = GetParam();
    startUp();
    // The algebra editor is opened first so there is another window whose title bar can be
    // clicked.
    MDIForm1::instance().editor_Click(6);
    vb::Window& other = AlgebraEditor::instance();
    ASSERT_TRUE(waitFor([&] { return activeChild() == other.frame(); }));
    settle();
    TopicWindow& animated = openTopic(contentsNode(chapterOf(c.window), c.subTopic));
    ASSERT_TRUE(c.timer().Enabled());

    clickTitleBarOf(other);
    EXPECT_FALSE(c.timer().Enabled());
    vb::PictureBox* picture = animated.Picture1();
    // The draw log is counted after the timer stops; if it grows while events settle, something
    // still draws.
    const size_t drawn = picture->log().size();
    settle();
    EXPECT_EQ(picture->log().size(), drawn) << "the animation still draws";

    // Bringing the animated window back to the front must leave its timer off.
    clickTitleBarOf(animated);
    EXPECT_FALSE(c.timer().Enabled());
}

INSTANTIATE_TEST_SUITE_P(Animations, ActivationDesktopTest, ::testing::ValuesIn(kAnimations),
    [](const ::testing::TestParamInfo<AnimatedCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace TEST_FILE
