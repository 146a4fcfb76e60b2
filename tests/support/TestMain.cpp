// Test main: an offscreen QApplication, the Fusion style (so frame sizes are
// the same everywhere), and message boxes that answer at once.
#include "platform/Runtime.h"
#include "platform/Window.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbOK); });
    const int result = RUN_ALL_TESTS();
    vb::Windows::destroyAll();
    return result;
}
