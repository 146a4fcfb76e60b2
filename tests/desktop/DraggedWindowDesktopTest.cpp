// A child window dragged by its title bar with the mouse through the X
// server, as a student moves it, then closed by one click on its close box.
#include "tests/desktop/DesktopTest.h"
#include "tests/support/CloseBox.h"
#include "tests/support/ClosedWindowKinds.h"

#include <QMdiSubWindow>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TEST_FILE {

namespace {

closed_windows::Kind kindNamed(std::string_view name)
{
    for (const closed_windows::Kind& kind : closed_windows::kinds)
        if (kind.name == name)
            return kind;
    throw std::logic_error("no window kind " + std::string(name));
}

class DraggedWindowDesktopTest : public DesktopTest, public ::testing::WithParamInterface<closed_windows::Kind> { };

TEST_P(DraggedWindowDesktopTest, OneClickOnTheCloseBoxClosesAWindowMovedByItsTitleBar)
{
    startUp();
    vb::Window& window = GetParam().open();
    ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); }));
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(window.frame());
    ASSERT_NE(sub, nullptr);
    // The caption's part of the title bar, well left of its buttons.
    const QPoint grip = sub->mapToGlobal(QPoint(60, closeBoxRect(sub).center().y()));
    const QPoint from = sub->pos();
    const QPoint by(60, 40);
    ASSERT_TRUE(x().drag(grip, grip + by));
    ASSERT_TRUE(waitFor([&] { return sub->pos() == from + by; })) << sub->pos().x() << "," << sub->pos().y();
    settle();
    clickCloseBox(sub);
    EXPECT_TRUE(waitFor([&] { return !window.isLoaded(); })) << "the first click on the close box closed nothing";
}

INSTANTIATE_TEST_SUITE_P(Windows, DraggedWindowDesktopTest,
    ::testing::Values(kindNamed("Topic"), kindNamed("Notes"), kindNamed("AlgebraEditor"), kindNamed("Contents")),
    [](const ::testing::TestParamInfo<closed_windows::Kind>& info) { return std::string(info.param.name); });

} // namespace

} // namespace TEST_FILE
