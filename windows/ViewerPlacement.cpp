#include "windows/ViewerPlacement.h"

#include "platform/Window.h"
#include "windows/MainWindowLink.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize screenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->availableSize() : QSize(1024, 768);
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
    window.setTop(int(std::lround((mainWindowHeight() - window.Height()) / 2.0)));
    window.setLeft(int(std::lround((mainWindowWidth() - window.Width()) / 2.0)));
}
