/*
 * Finds the close box from the style's title-bar geometry in the sub-window's own coordinates,
 * scrolls the workspace until it is on show, then moves the mouse, presses and releases at its
 * centre. runQueuedEvents afterwards runs what that close queued.
 */
#include "tests/support/CloseBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

QRect closeBoxRect(QMdiSubWindow* sub)
{
    return titleBarButtonRect(sub, QStyle::SC_TitleBarCloseButton);
}

QRect titleBarButtonRect(QMdiSubWindow* sub, QStyle::SubControl button)
{
    // The options QMdiSubWindow paints its title bar with: a 4-pixel border
    // around a bar of the style's title-bar height.
    QStyleOptionTitleBar options;
    options.initFrom(sub);
    options.subControls = QStyle::SC_All;
    options.titleBarFlags = sub->windowFlags();
    options.titleBarState = sub->windowState();
    constexpr int border = 4;
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, sub);
    // The bar starts inside the 4-pixel border and is the width less both borders; a title-bar
    // height of 22 gives an 18-pixel bar at (4, 4).
    options.rect = QRect(border, border, sub->width() - 2 * border, height - border);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &options, button, sub);
}

void scrollCloseBoxIntoView(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    if (!area)
        return;
    // One pixel narrower and shorter than the viewport's rectangle, so a box scrolled in ends
    // inside its edge.
    const QRect room = area->viewport()->rect().adjusted(0, 0, -1, -1);
    const QRect box(sub->mapTo(area->viewport(), closeBoxRect(sub).topLeft()), closeBoxRect(sub).size());
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    // Each scroll moves by the overshoot: a box 30 pixels past the right moves the bar 30 on.
    if (box.right() > room.right())
        across->setValue(across->value() + box.right() - room.right());
    if (box.left() < room.left())
        across->setValue(across->value() + box.left() - room.left());
    if (box.top() < room.top())
        down->setValue(down->value() + box.top() - room.top());
    if (box.bottom() > room.bottom())
        down->setValue(down->value() + box.bottom() - room.bottom());
}

void clickCloseBox(QMdiSubWindow* sub)
{
    scrollCloseBoxIntoView(sub);
    const QPoint centre = closeBoxRect(sub).center();
    // The mouse arrives from elsewhere, as a hand's does: a window opened
    // under a resting mouse has not seen it arrive.
    QTest::mouseMove(sub->window(), QPoint(1, 1));
    QTest::mouseMove(sub, centre);
    QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, centre);
}

void runQueuedEvents()
{
    // Three rounds let events posted while earlier ones ran (a close, its unload, their deletions)
    // run too. Deletions are sent explicitly because processEvents alone leaves them waiting
    // outside a running loop.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
