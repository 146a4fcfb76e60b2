// Where the child windows open in the workspace on a real desktop: every
// title bar inside it, the scroll bars reaching the rest of a large editor,
// the sponsor window inside at start-up, and the main window on the screen's
// available area.
#include "editors/Programming.h"
#include "shell/SponsorWebSite.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/CloseBox.h"
#include "tests/support/ClosedWindowKinds.h"
#include "tests/support/ContentsNodes.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <functional>
#include <ostream>

namespace TEST_FILE {

namespace {

class WorkspacePlacementDesktopTest : public DesktopTest {
protected:
    static bool scrollBarsOnShow()
    {
        return workspace()->horizontalScrollBar()->isVisible() || workspace()->verticalScrollBar()->isVisible();
    }
    // Every kind of child window but the graph editor, opened one after the other.
    void openTheOtherWindows()
    {
        for (const closed_windows::Kind& kind : closed_windows::kinds) {
            if (std::string(kind.name) == "GraphEditor" || std::string(kind.name) == "TopicWithValueEntryOpen")
                continue;
            vb::Window& window = kind.open();
            ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); })) << kind.name;
            settle();
            // Each, placed among the others, lies inside where it fits.
            expectFrameInside(window);
        }
    }
};

TEST_F(WorkspacePlacementDesktopTest, TheContentsAndTheSponsorWindowStartInsideTheWorkspace)
{
    startUp();
    expectTitleBarInside(BrelmarkTreeIndex::instance());
    // The sponsor window lies wholly inside: its close box and its text in reach.
    QWidget* sponsor = SponsorWebSite::instance().frame();
    EXPECT_TRUE(workspace()->viewport()->rect().contains(sponsor->geometry()))
        << sponsor->geometry().right() << " " << workspace()->viewport()->width();
}

// Each on a fresh start, as a new student opens one window.
class ChildWindowPlacementDesktopTest : public WorkspacePlacementDesktopTest,
                                        public ::testing::WithParamInterface<closed_windows::Kind> { };

TEST_P(ChildWindowPlacementDesktopTest, OpensWithItsFrameInsideTheWorkspace)
{
    startUp();
    vb::Window& window = GetParam().open();
    ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); }));
    settle();
    expectTitleBarInside(window);
    expectFrameInside(window);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChildWindowPlacementDesktopTest, ::testing::ValuesIn(closed_windows::kinds),
    [](const ::testing::TestParamInfo<closed_windows::Kind>& info) { return std::string(info.param.name); });

TEST_F(WorkspacePlacementDesktopTest, TheProgrammingWindowOpensWithItsFrameInsideTheWorkspace)
{
    startUp();
    vb::Window& programming = closed_windows::openEditor(closed_windows::ProgrammingEntry, Programming::instance());
    ASSERT_TRUE(waitFor([&] { return activeChild() == programming.frame(); }));
    settle();
    expectTitleBarInside(programming);
    expectFrameInside(programming);
}

TEST_F(WorkspacePlacementDesktopTest, TheScrollBarsReachALargeEditorsBottomRowAndRightEdge)
{
    startUp();
    vb::Window& editor = closed_windows::openEditor(closed_windows::GraphEditorEntry, GraphEditor::instance());
    ASSERT_TRUE(waitFor([&] { return activeChild() == editor.frame(); }));
    settle();
    QMdiArea* area = workspace();
    QWidget* sub = editor.frame();
    QScrollBar* vertical = area->verticalScrollBar();
    QScrollBar* horizontal = area->horizontalScrollBar();
    vertical->setValue(vertical->maximum());
    horizontal->setValue(horizontal->maximum());
    settle();
    // Scrolled to the end, the editor's last row and right edge are on show.
    const QRect room = area->viewport()->rect();
    EXPECT_LE(sub->geometry().bottom(), room.bottom()) << sub->height() << " in " << room.height();
    EXPECT_LE(sub->geometry().right(), room.right()) << sub->width() << " in " << room.width();
    vertical->setValue(0);
    horizontal->setValue(0);
    settle();
    expectTitleBarInside(editor);
}

TEST_F(WorkspacePlacementDesktopTest, ALargeEditorOpenedAfterOtherWindowsLiesInsideTheWorkspace)
{
    startUp();
    openTheOtherWindows();
    vb::Window& editor = closed_windows::openEditor(closed_windows::GraphEditorEntry, GraphEditor::instance());
    ASSERT_TRUE(waitFor([&] { return activeChild() == editor.frame(); }));
    settle();
    expectTitleBarInside(editor);
    expectFrameInside(editor);
}

TEST_F(WorkspacePlacementDesktopTest, TheScrollBarsGoWhenTheLargeEditorCloses)
{
    startUp();
    settle();
    ASSERT_FALSE(scrollBarsOnShow());
    vb::Window& editor = closed_windows::openEditor(closed_windows::GraphEditorEntry, GraphEditor::instance());
    ASSERT_TRUE(waitFor([&] { return activeChild() == editor.frame(); }));
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(editor.frame());
    const QSize room = workspace()->maximumViewportSize();
    // Where the editor does not fit the bars are on show while it is open.
    if (sub->width() > room.width() || sub->height() > room.height()) {
        EXPECT_TRUE(scrollBarsOnShow());
    }
    clickCloseBox(sub);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitFor([&] { return !editor.isLoaded(); }));
    settle();
    EXPECT_FALSE(scrollBarsOnShow()) << "viewport " << workspace()->viewport()->width() << "x"
                                     << workspace()->viewport()->height() << " children to "
                                     << workspace()->viewport()->childrenRect().right() << ","
                                     << workspace()->viewport()->childrenRect().bottom();
    // The sponsor window, docked while the bars were up, lies inside.
    QWidget* sponsor = SponsorWebSite::instance().frame();
    EXPECT_TRUE(workspace()->viewport()->rect().contains(sponsor->geometry()));
}

// The windows a student has open when the contents command cascades them.
struct CascadedWindows {
    const char* name;
    std::function<void()> open;
};

// The test framework names a case by its windows.
void PrintTo(const CascadedWindows& windows, std::ostream* out)
{
    *out << windows.name;
}

const CascadedWindows kCascades[] = {
    { "ThreeLargeEditors",
        [] {
            MDIForm1& main = MDIForm1::instance();
            main.editor_Click(closed_windows::GraphEditorEntry);
            main.editor_Click(closed_windows::StatsEditorEntry);
            main.editor_Click(closed_windows::ProgrammingEntry);
        } },
    { "ElevenTopics",
        [] {
            // With the contents and the sponsor window, thirteen in the staircase.
            for (int chapter = 1; chapter <= 11; ++chapter)
                BrelmarkTreeIndex::instance().TreeView1_NodeClick(contentsNode(chapter, 0));
        } },
};

class CascadePlacementDesktopTest : public WorkspacePlacementDesktopTest,
                                    public ::testing::WithParamInterface<CascadedWindows> { };

TEST_P(CascadePlacementDesktopTest, AfterTheContentsCommandEveryWindowLiesInsideWhereItFits)
{
    MDIForm1& main = startUp();
    GetParam().open();
    settle();
    clickMenu(main.mainWindow()->findChild<QAction*>(QStringLiteral("ContentsMenu")));
    ASSERT_TRUE(waitFor([] { return activeChild() == BrelmarkTreeIndex::instance().frame(); }));
    settle();
    // Along each side where a window fits it lies inside, and the close box of
    // one that fits across is in view. The sponsor window is docked after the
    // cascade by its own rule.
    const QRect room = workspace()->viewport()->rect();
    int placed = 0;
    for (vb::Window* window : vb::Windows::loaded()) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window->frame());
        if (!sub || !sub->isVisible() || window == &SponsorWebSite::instance())
            continue;
        ++placed;
        SCOPED_TRACE(qPrintable(window->name()));
        const QRect frame = sub->geometry();
        if (frame.height() <= room.height()) {
            EXPECT_GE(frame.top(), 0);
            EXPECT_LE(frame.bottom(), room.bottom()) << frame.height() << " high in " << room.height();
        }
        if (frame.width() <= room.width()) {
            EXPECT_GE(frame.left(), 0);
            EXPECT_LE(frame.right(), room.right()) << frame.width() << " wide in " << room.width();
            const QRect closeBox = closeBoxRect(sub).translated(frame.topLeft());
            EXPECT_TRUE(room.contains(closeBox)) << "close box to " << closeBox.right() << " in " << room.width();
        }
    }
    EXPECT_GE(placed, 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, CascadePlacementDesktopTest, ::testing::ValuesIn(kCascades),
    [](const ::testing::TestParamInfo<CascadedWindows>& info) { return std::string(info.param.name); });

// A window opened, or brought forward again, while the workspace is scrolled
// lies in view, its close box in reach: with every chapter's window open and
// the graph editor (which takes the workspace past its edges), the scroll
// bars at their ends, as a student leaves them.
class ScrolledWorkspaceDesktopTest : public WorkspacePlacementDesktopTest,
                                     public ::testing::WithParamInterface<bool> { };

TEST_P(ScrolledWorkspaceDesktopTest, TheChartOpenedFromTheMenuLiesInView)
{
    const bool openBefore = GetParam();
    MDIForm1& main = startUp();
    vb::Window& chart = *vb::registeredWindow(QStringLiteral("SupplyDemand"));
    QMenu* charts = main.mainWindow()->findChild<QMenu*>(QStringLiteral("ChartSubMenu"));
    ASSERT_NE(charts, nullptr);
    const auto openTheChart = [&] {
        clickMenu(charts->menuAction(), main.ChartSubMenu().get(0));
        ASSERT_TRUE(waitFor([&] { return chart.isLoaded() && activeChild() == chart.frame(); }));
        settle();
    };
    if (openBefore)
        openTheChart();
    for (int chapter = 1; chapter <= int(contentsChapters().size()); ++chapter)
        if (const int node = contentsNode(chapter, 0))
            BrelmarkTreeIndex::instance().TreeView1_NodeClick(node);
    vb::Window& editor = closed_windows::openEditor(closed_windows::GraphEditorEntry, GraphEditor::instance());
    ASSERT_TRUE(waitFor([&] { return activeChild() == editor.frame(); }));
    settle();
    QScrollBar* across = workspace()->horizontalScrollBar();
    QScrollBar* down = workspace()->verticalScrollBar();
    ASSERT_TRUE(scrollBarsOnShow());
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    settle();
    ASSERT_GT(across->value(), 0);
    ASSERT_GT(down->value(), 0);
    openTheChart();
    if (HasFatalFailure())
        return;
    expectFrameInside(chart);
}

INSTANTIATE_TEST_SUITE_P(Chart, ScrolledWorkspaceDesktopTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "OpenBefore" : "NotOpen"); });

TEST_F(WorkspacePlacementDesktopTest, TheMainWindowTakesTheScreensAvailableArea)
{
    MDIForm1& main = startUp();
    ASSERT_TRUE(waitFor([&] { return !main.form()->windowHandle()->frameMargins().isNull(); }));
    settle();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = main.form()->frameGeometry();
    EXPECT_TRUE(avail.contains(frame));
    // Within a pixel or two of rounding at each edge.
    EXPECT_GE(frame.width(), avail.width() - 4) << frame.width() << " of " << avail.width();
    EXPECT_GE(frame.height(), avail.height() - 4) << frame.height() << " of " << avail.height();
}

} // namespace

} // namespace TEST_FILE
