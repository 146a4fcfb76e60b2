// Test main: an offscreen QApplication, the Fusion style (so frame sizes are
// the same everywhere), message boxes that answer at once, and a test that
// fails on any warning printed while it ran. Timers tick only when a test
// fires them.
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/RuntimeFolder.h"
#include "tests/support/MessageCheck.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sponsor page is fetched from this machine only: nothing the test run
    // does may reach another host. (Port 9 refuses at once.)
    qputenv("BRELMARK_SPONSOR_URL", "http://127.0.0.1:9/SponsorsV10.htm");
    ::testing::InitGoogleTest(&argc, argv);
    installMessageCheck();
    vb::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    vb::installFontSubstitutes();
    vb::Timer::setManualTicks(true);
    setUpTestRun();
    const int result = RUN_ALL_TESTS();
    tearDownTestRun();
    // Closing the last windows must be as quiet as the tests were.
    return noMessagesLeft() ? result : 1;
}
