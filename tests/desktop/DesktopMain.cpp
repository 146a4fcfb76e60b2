// Test main of the desktop suite: the windows run on the xcb platform of a
// private X server with a window manager (see XSession), not offscreen, so
// that stacking, activation and placement are the window manager's.
#include "platform/Fonts.h"
#include "platform/RuntimeFolder.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/MessageCheck.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
// The resolution the help text recommends; BRELMARK_DESKTOP_SCREEN (such as
// "1280x1024") runs the suite on another.
QSize screenSize()
{
    const QStringList parts = qEnvironmentVariable("BRELMARK_DESKTOP_SCREEN").split(QLatin1Char('x'));
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
        return QSize(parts[0].toInt(), parts[1].toInt());
    return QSize(1024, 768);
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    XSession session;
    QString error;
    if (!session.start(screenSize(), error)) {
        std::fprintf(stderr, "desktop tests: %s\n", qPrintable(error));
        return 1;
    }
    // This process alone uses the display; the ctest environment and CI ask
    // for the offscreen platform, which this suite replaces.
    qputenv("DISPLAY", session.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("BRELMARK_SPONSOR_URL", "http://127.0.0.1:9/SponsorsV10.htm");
    installMessageCheck();
    vb::provideRuntimeFolder();
    int result = 1;
    {
        QApplication app(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        vb::installFontSubstitutes();
        DesktopTest::setSession(&session);
        setUpTestRun();
        result = RUN_ALL_TESTS();
        tearDownTestRun();
        DesktopTest::setSession(nullptr);
    }
    session.stop();
    return noMessagesLeft() ? result : 1;
}
