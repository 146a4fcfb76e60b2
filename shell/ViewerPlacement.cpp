/*
 * Gives the main window's size in twips. While the main window is not loaded, it falls back to the
 * primary screen's available area, or to 1024 by 768 pixels when there is no screen. It also
 * centres a window within that size.
 */
#include "shell/ViewerPlacement.h"

#include "platform/Window.h"
#include "shell/MDIForm1.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize screenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->availableSize() : QSize(1024, 768);
    return px * vb::TwipsPerPixel;
}

bool mainWindowOpen()
{
    return vb::Windows::exists<MDIForm1>() && MDIForm1::instance().isLoaded();
}
} // namespace

int mainWindowWidth()
{
    return mainWindowOpen() ? MDIForm1::instance().Width() : screenTwips().width();
}

int mainWindowHeight()
{
    return mainWindowOpen() ? MDIForm1::instance().Height() : screenTwips().height();
}

void centreOnMainWindow(vb::Window& window)
{
    // For example, a main height of 9000 and a window height of 3000 give a top of 3000.
    window.setTop(int(std::lround((mainWindowHeight() - window.Height()) / 2.0)));
    window.setLeft(int(std::lround((mainWindowWidth() - window.Width()) / 2.0)));
}
