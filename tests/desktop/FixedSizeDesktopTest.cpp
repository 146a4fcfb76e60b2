// A window of one fixed size (the business charts' kind) dragged by a corner
// under a real window manager: it keeps its size, is not redrawn, and the
// resize handler returns rather than running into itself.
#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"

#include <QMdiSubWindow>

namespace TEST_FILE {

namespace {

// A chart-like window, of one size or not.
template <class Self, WindowName Name, int16_t Slot, bool Fixed>
class DraggedWindow : public TopicWindowOf<Self, Name, Slot> {
public:
    DraggedWindow()
        : TopicWindowOf<Self, Name, Slot>(TopicTemplateSpec { .title = QStringLiteral("DRAGGED"), .scale = 1.0f })
    {
        this->setSubTopics({ { .heading = QStringLiteral("Chart."), .draw = [this] { ++draws; } } });
    }
    std::optional<QSize> fixedSizeTwips() const override
    {
        return Fixed ? std::optional<QSize>(QSize(14235, 11025)) : std::nullopt;
    }
    FrameWindow::Activation activation() const override { return FrameWindow::Activation::CurrentFormOnly; }
    int draws = 0;

protected:
    bool offersToolbar() const override { return false; }
};
class FixedSizeWindow : public DraggedWindow<FixedSizeWindow, "FixedSizeWindow", 108, true> { };
class FreeSizeWindow : public DraggedWindow<FreeSizeWindow, "FreeSizeWindow", 109, false> { };

class FixedSizeDesktopTest : public DesktopTest {
protected:
    // Opens the window, drags its frame's top left corner inwards, and tells
    // whether its size and its drawings stayed as they were.
    template <class W> void dragCorner(W& w, bool keeps)
    {
        Shared.SubTopic(w.TopicSlot()) = 0;
        Shared.CurrentForm = &w;
        w.Proc_1();
        w.ZOrder();
        ASSERT_TRUE(waitFor([&] { return activeChild() == w.frame(); }));
        settle();
        const QSize before = w.frame()->size();
        const int draws = w.draws;
        const QPoint corner = w.frame()->mapToGlobal(QPoint(2, 2));
        ASSERT_TRUE(x().drag(corner, corner + QPoint(80, 60)));
        settle();
        EXPECT_EQ(w.frame()->size() == before, keeps) << qPrintable(w.name());
        EXPECT_EQ(w.draws == draws, keeps) << qPrintable(w.name());
        w.Unload();
    }
};

TEST_F(FixedSizeDesktopTest, ADraggedCornerLeavesTheSizeAndThePictureOfAWindowOfOneSize)
{
    startUp();
    FixedSizeWindow& fixed = FixedSizeWindow::instance();
    dragCorner(fixed, true);
    fixed.Show();
    EXPECT_EQ(fixed.Width(), 14235);
    EXPECT_EQ(fixed.Height(), 11025);
    // The same drag resizes and redraws a window that is not of one size.
    dragCorner(FreeSizeWindow::instance(), false);
}

} // namespace

} // namespace TEST_FILE
