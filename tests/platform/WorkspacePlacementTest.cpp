#include "platform/WorkspacePlacement.h"
#include "tests/support/PlacedInside.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

namespace TEST_FILE {

namespace {

// A workspace without scroll bars, 800 by 600, as the placement tables assume.
class FixedWorkspace {
public:
    FixedWorkspace()
    {
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.resize(800, 600);
        area.show();
    }
    QSize room() const { return area.viewport()->size(); }
    QMdiArea area;
};

struct PlacementCase {
    const char* what;
    QRect before;
    QPoint after;
};

// Each window of the table is put where `before` says, placed, and must end at
// `after` with its size unchanged.
void expectPlaced(QMdiArea& area, std::initializer_list<PlacementCase> cases, void (*place)(QMdiSubWindow*))
{
    for (const PlacementCase& c : cases) {
        auto* sub = area.addSubWindow(new QWidget);
        sub->show();
        sub->setGeometry(c.before);
        place(sub);
        EXPECT_EQ(sub->pos(), c.after) << c.what;
        EXPECT_EQ(sub->size(), c.before.size()) << c.what;
        area.removeSubWindow(sub);
        delete sub;
    }
}

TEST(WorkspacePlacementTest, ATitleBarOutsideTheWorkspaceComesInsideAndALargeWindowGoesToTheStart)
{
    FixedWorkspace workspace;
    const QSize room = workspace.room();
    const int title = workspace.area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &workspace.area);
    expectPlaced(workspace.area,
        {
            { "inside stays", QRect(100, 50, 300, 200), QPoint(100, 50) },
            { "title bar below the bottom", QRect(100, room.height() - title / 2, 300, 200),
                QPoint(100, room.height() - 200) },
            { "above the top", QRect(100, -5, 300, 200), QPoint(100, 0) },
            { "past the right edge", QRect(room.width() - 100, 50, 300, 200), QPoint(room.width() - 300, 50) },
            { "left of the start", QRect(-4, 50, 300, 200), QPoint(0, 50) },
            { "taller than the workspace", QRect(100, room.height() - 5, 300, room.height() + 135), QPoint(100, 0) },
            { "larger both ways", QRect(200, 400, room.width() + 149, room.height() + 135), QPoint(0, 0) },
            // A large window whose title bar is already inside is left where the student put it.
            { "large with title bar inside", QRect(0, 20, 300, room.height() + 135), QPoint(0, 20) },
        },
        vb::keepTitleBarInWorkspace);
}

TEST(WorkspacePlacementTest, AnAppearingWindowLiesWhollyInsideWhereItFitsAndAtTheStartWhereItDoesNot)
{
    FixedWorkspace workspace;
    const QSize room = workspace.room();
    expectPlaced(workspace.area,
        {
            { "inside stays", QRect(100, 50, 300, 200), QPoint(100, 50) },
            { "touching the corner stays", QRect(room.width() - 300, room.height() - 200, 300, 200),
                QPoint(room.width() - 300, room.height() - 200) },
            // Only the title bar on show at the bottom: up until the bottom row shows.
            { "title bar at the bottom", QRect(120, room.height() - 40, 300, 200), QPoint(120, room.height() - 200) },
            { "bottom row cut", QRect(40, 300, 300, room.height() - 250), QPoint(40, 250) },
            { "past the right edge", QRect(room.width() - 100, 50, 300, 200), QPoint(room.width() - 300, 50) },
            { "past both", QRect(room.width() - 10, room.height() - 10, 300, 200),
                QPoint(room.width() - 300, room.height() - 200) },
            { "above and left", QRect(-30, -20, 300, 200), QPoint(0, 0) },
            { "taller, bottom cut", QRect(150, 60, 300, room.height() + 135), QPoint(150, 0) },
            { "larger both ways", QRect(200, 400, room.width() + 149, room.height() + 135), QPoint(0, 0) },
        },
        vb::placeAppearingWindow);
}

// The scroll bar that a window's own height (or width) brings narrows the
// workspace along the other side: where the window fits there it lies wholly
// inside the narrowed workspace, its right edge and close box clear of the bar.
TEST(WorkspacePlacementTest, AWindowLargerOneWayLiesInsideBesideTheScrollBarItBrings)
{
    struct Case {
        const char* what;
        QSize workspace;
        QRect before;
    };
    const Case cases[] = {
        { "taller, centred on a small screen", QSize(1020, 640), QRect(37, 0, 949, 700) },
        { "taller, at the right edge", QSize(1020, 640), QRect(71, 0, 949, 700) },
        { "taller, right edge under the bar", QSize(1020, 640), QRect(60, 0, 949, 700) },
        { "wider, bottom row under the bar", QSize(1020, 640), QRect(0, 35, 1100, 600) },
        { "taller on a large screen, flush right", QSize(1900, 980), QRect(951, 0, 949, 1000) },
        { "fits both ways, touching the corner", QSize(1020, 640), QRect(71, 40, 949, 600) },
    };
    for (void (*place)(QMdiSubWindow*) : { vb::keepTitleBarInWorkspace, vb::placeAppearingWindow }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QMdiArea area;
            area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            area.resize(c.workspace);
            area.show();
            auto* sub = area.addSubWindow(new QWidget);
            sub->show();
            sub->setGeometry(c.before);
            place(sub);
            QCoreApplication::processEvents();
            const QRect room = area.viewport()->rect();
            const QRect frame = sub->geometry();
            EXPECT_EQ(frame.size(), c.before.size());
            expectPlacedInside(frame, room);
        }
    }
}

TEST(WorkspacePlacementTest, AWindowDockedWhileTheScrollBarsAreUpLetsThemGoWithTheLargeWindow)
{
    QMdiArea area;
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.resize(800, 600);
    area.show();
    const QSize room = area.maximumViewportSize();
    auto* large = area.addSubWindow(new QWidget);
    large->show();
    large->setGeometry(0, 0, room.width() + 149, room.height() + 135);
    ASSERT_GT(area.verticalScrollBar()->maximum(), 0);
    // Docked as the main window asks: a little above and left of the start, larger than the workspace.
    auto* docked = area.addSubWindow(new QWidget);
    docked->show();
    docked->setGeometry(-4, -4, room.width() + 40, room.height() + 60);
    vb::dockInWorkspace(docked);
    EXPECT_EQ(docked->geometry(), QRect(QPoint(), room));
    delete large;
    // Nothing left to scroll to either way.
    for (QScrollBar* bar : { area.horizontalScrollBar(), area.verticalScrollBar() })
        EXPECT_EQ(bar->minimum(), bar->maximum());
}

} // namespace

} // namespace TEST_FILE
