#include "platform/WorkspacePlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace vb {

namespace {
// The start of a side along which the window is `length` long in a room `room` long.
int placeAlong(int at, int length, int room)
{
    if (length >= room)
        return 0;
    return std::clamp(at, 0, room - length);
}

// The workspace a child window may be placed in now: none while the workspace
// is not on show (it has no size yet), nor for a maximised or minimised window.
// A scrolled workspace is no exception: its viewport is what the student sees,
// and a window placed by it is in view.
QMdiArea* placeableArea(QMdiSubWindow* sub)
{
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !area->isVisible() || sub->isMaximized() || sub->isMinimized())
        return nullptr;
    return area;
}

// The workspace's viewport as it will be with `sub` in it: a scroll bar that
// the window's own height (or width) brings, not on show yet, narrows the room
// along the other side, and a window that fits only beside that bar is placed
// there rather than under it.
QRect roomFor(QMdiArea* area, QMdiSubWindow* sub)
{
    QSize room = area->viewport()->size();
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        QScrollBar* vertical = area->verticalScrollBar();
        if (!down && sub->height() > room.height() && !vertical->isVisible()
            && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            room.rwidth() -= vertical->sizeHint().width();
            down = true;
        }
        QScrollBar* horizontal = area->horizontalScrollBar();
        if (!across && sub->width() > room.width() && !horizontal->isVisible()
            && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            room.rheight() -= horizontal->sizeHint().height();
            across = true;
        }
    }
    return QRect(QPoint(), room);
}

void moveInside(QMdiSubWindow* sub, const QRect& room)
{
    sub->move(placeAlong(sub->x(), sub->width(), room.width()), placeAlong(sub->y(), sub->height(), room.height()));
}
} // namespace

void keepTitleBarInWorkspace(QMdiSubWindow* sub)
{
    QMdiArea* area = placeableArea(sub);
    if (!area)
        return;
    const QRect room = roomFor(area, sub);
    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    const QRect titleBar(sub->pos(), QSize(sub->width(), titleHeight));
    if (!room.contains(titleBar))
        moveInside(sub, room);
}

void placeLargeWindow(QMdiSubWindow* sub)
{
    QMdiArea* area = placeableArea(sub);
    if (!area)
        return;
    const QRect room = roomFor(area, sub);
    if (sub->width() > room.width() || sub->height() > room.height())
        moveInside(sub, room);
}

void placeAppearingWindow(QMdiSubWindow* sub)
{
    QMdiArea* area = placeableArea(sub);
    if (!area)
        return;
    const QRect room = roomFor(area, sub);
    if (!room.contains(sub->geometry()))
        moveInside(sub, room);
}

void keepWindowsInWorkspace(QMdiArea* area)
{
    if (!area || !area->isVisible())
        return;
    QList<QMdiSubWindow*> placed;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->isVisible() && !sub->isMaximized() && !sub->isMinimized())
            placed.append(sub);
    // The room beside the scroll bars: a bar is there for a window longer
    // than the room along its side.
    QSize room = area->maximumViewportSize();
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass)
        for (QMdiSubWindow* sub : placed) {
            if (!down && sub->height() > room.height() && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                room.rwidth() -= area->verticalScrollBar()->sizeHint().width();
                down = true;
            }
            if (!across && sub->width() > room.width() && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                room.rheight() -= area->horizontalScrollBar()->sizeHint().height();
                across = true;
            }
        }
    // Along a side where it is longer than the room a window stays where the
    // command put it (the bars reach the rest).
    const auto along = [](int at, int length, int roomLength) {
        return length > roomLength ? at : std::clamp(at, 0, roomLength - length);
    };
    for (QMdiSubWindow* sub : placed)
        sub->move(along(sub->x(), sub->width(), room.width()), along(sub->y(), sub->height(), room.height()));
}

void dockInWorkspace(QMdiSubWindow* sub)
{
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !area->isVisible() || sub->isMaximized() || sub->isMinimized())
        return;
    const QRect room(QPoint(), area->maximumViewportSize());
    sub->resize(sub->size().boundedTo(room.size()));
    moveInside(sub, room);
}

} // namespace vb
