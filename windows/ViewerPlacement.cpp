/*
 * Places viewer windows relative to the main window. Without a main window it uses the primary
 * screen's available area, or 1024 by 768 when there is no screen. centreOnMainWindow works in
 * twips from the main window's size. placeBeside works in screen pixels from frame geometry and
 * converts only its result to twips.
 */
#include "windows/ViewerPlacement.h"

#include "platform/Window.h"
#include "windows/MainWindowLink.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
QSize screenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->availableSize() : QSize(1024, 768);
    // Both sides of the pixel size are scaled by TwipsPerPixel.
    return px * vb::TwipsPerPixel;
}
} // namespace

int mainWindowWidth()
{
    MainWindowLink* main = mainWindowLink();
    return main ? main->mainWidth() : screenTwips().width();
}

int mainWindowHeight()
{
    MainWindowLink* main = mainWindowLink();
    return main ? main->mainHeight() : screenTwips().height();
}

void centreOnMainWindow(vb::Window& window)
{
    // Each axis gets half the leftover space, rounded, so a window larger than the main window
    // gets a negative offset. For example, a main height of 9000 and a window height of 5001 give
    // 3999 / 2.0 = 1999.5, which rounds to 2000.
    window.setTop(int(std::lround((mainWindowHeight() - window.Height()) / 2.0)));
    window.setLeft(int(std::lround((mainWindowWidth() - window.Width()) / 2.0)));
}

void showViewer(vb::Window& viewer)
{
    const bool wasActive = viewer.isActive();
    viewer.Show();
    if (wasActive)
        viewer.activate();
}

namespace {
// The outer size of a window of its own: before the window manager has
// framed it, with room for a frame as common window managers draw it.
QSize outerSize(QWidget* frame)
{
    // These frame margins (left 4, top 28, right 4, bottom 4 pixels) are used until the platform
    // reports nonzero ones.
    QMargins margins(4, 28, 4, 4);
    if (const QWindow* handle = frame->windowHandle(); handle && !handle->frameMargins().isNull())
        margins = handle->frameMargins();
    return frame->size().grownBy(margins);
}

QRect mainWindowArea()
{
    if (MainWindowLink* main = mainWindowLink())
        if (QWidget* w = main->mainWidget())
            return w->frameGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

void placeBeside(vb::Window& window, QWidget* anchor)
{
    QWidget* frame = window.frame();
    const QRect area = mainWindowArea();
    const QSize size = outerSize(frame);
    constexpr int gap = 8;
    QPoint at;
    if (anchor && anchor->isVisible()) {
        const QRect prompt(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        // The window's middle is put level with the anchor's top edge, clamped into the area,
        // where area.bottom() + 1 is the exclusive bottom. For example, with area rows 0 to 767, a
        // height of 200 and an anchor top of 700, the result is min(600, 568) = 568.
        const int top = qBound(area.top(), prompt.top() - size.height() / 2, area.bottom() + 1 - size.height());
        // The right side is tried first, 8 pixels clear of the anchor, and then the left side.
        if (prompt.right() + gap + size.width() <= area.right() + 1)
            at = QPoint(prompt.right() + 1 + gap, top);
        else if (prompt.left() - gap - size.width() >= area.left())
            at = QPoint(prompt.left() - gap - size.width(), top);
    }
    // With no visible anchor, or no room on either side, the window is centred on the area.
    if (at.isNull())
        at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    window.setLeft(vb::pixelsToTwips(at.x()));
    window.setTop(vb::pixelsToTwips(at.y()));
}
