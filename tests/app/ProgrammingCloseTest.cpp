// Closing the tutor while a student's program runs: the program is stopped
// first, and the tutor closes once the run has unwound.
#include "app/RegisterWindows.h"
#include "editors/ProgramPane.h"
#include "editors/Programming.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QTimer>

namespace TEST_FILE {

namespace {

class ProgrammingCloseTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
    }
    MessageRecorder messages;
};

TEST_F(ProgrammingCloseTest, ClosingTheTutorStopsTheRunThenCloses)
{
    MDIForm1& main = MDIForm1::instance();
    main.Load();
    main.editor_Click(10);
    Programming& window = Programming::instance();
    ASSERT_TRUE(window.Visible());
    window.Program().setTextValue(QStringLiteral("START\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH"));

    bool endedDuringRun = true;
    bool running = false;
    QTimer::singleShot(30, qApp, [&] {
        running = window.isRunning();
        main.form()->close();
        endedDuringRun = main.endRequested();
    });
    window.RunButton_Click();
    EXPECT_TRUE(running);
    EXPECT_FALSE(endedDuringRun); // the engine still ran: the tutor waited
    EXPECT_FALSE(window.isRunning());
    EXPECT_TRUE(messages.messages().empty());
    QTRY_VERIFY(main.endRequested());
}

} // namespace

} // namespace TEST_FILE
