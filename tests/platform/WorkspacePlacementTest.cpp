#include "platform/WorkspacePlacement.h"
#include "tests/support/TestSupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace TEST_FILE {

namespace {

TEST(WorkspacePlacementTest, ATitleBarOutsideTheWorkspaceComesInsideAndALargeWindowGoesToTheStart)
{
    QMdiArea area;
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(800, 600);
    area.show();
    const QSize room = area.viewport()->size();
    const int title = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area);
    const struct {
        const char* what;
        QRect before;
        QPoint after;
    } cases[] = {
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
    };
    for (const auto& c : cases) {
        auto* sub = area.addSubWindow(new QWidget);
        sub->show();
        sub->setGeometry(c.before);
        vb::keepTitleBarInWorkspace(sub);
        EXPECT_EQ(sub->pos(), c.after) << c.what;
        EXPECT_EQ(sub->size(), c.before.size()) << c.what;
        area.removeSubWindow(sub);
        delete sub;
    }
}

} // namespace

} // namespace TEST_FILE
