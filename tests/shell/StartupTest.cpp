/*
 * Runs the tutor while the single-instance lock is already held, which must show one message,
 * return 0 and load no window.
 */
#include "shell/Startup.h"

#include "platform/SingleInstance.h"
#include "platform/Window.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLockFile>

namespace TEST_FILE {

namespace {

using StartupTest = ProgramTest;

TEST_F(StartupTest, SecondCopyEndsBeforeTheEventLoop)
{
    QLockFile firstCopy(vb::SingleInstance::lockFilePath());
    ASSERT_TRUE(firstCopy.tryLock(0));
    MessageRecorder messages;
    // Saved and put back around runTutor so that later tests keep the value.
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    EXPECT_EQ(runTutor(*qApp), 0); // returns at once: no event loop ran
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Your program is already running"));
    EXPECT_EQ(vb::Windows::loadedCount(), 0);
}

} // namespace

} // namespace TEST_FILE
