/*
 * Checks that makeWindowTimer gives its timer a name and an interval, makes it a child of the
 * form, and starts it only when asked to run at load. The ticks reach the handler only while the
 * timer is enabled, and destroying the form deletes the timer.
 */
#include "frame/WindowTimer.h"

#include "platform/Controls.h"
#include "tests/support/TestSupport.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace TEST_FILE {

using WindowTimerTest = ProgramTest;

TEST_F(WindowTimerTest, ATimerIsNamedTimedAndTicksIntoItsHandlerStoppedUnlessRunningAtLoad)
{
    auto form = std::make_unique<QWidget>();
    int ticks = 0;
    vb::Timer* stopped = makeWindowTimer(form.get(), "Timer1", 300, [&] { ++ticks; });
    vb::Timer* running = makeWindowTimer(
        form.get(), "Timer2", 1000, [&] { ticks += 10; }, TimerAtLoad::Running);

    EXPECT_EQ(stopped->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(stopped->Interval(), 300);
    EXPECT_FALSE(stopped->Enabled());
    EXPECT_EQ(running->objectName(), QStringLiteral("Timer2"));
    EXPECT_EQ(running->Interval(), 1000);
    EXPECT_TRUE(running->Enabled());
    EXPECT_EQ(form->findChild<vb::Timer*>(QStringLiteral("Timer1")), stopped);

    EXPECT_EQ(stopped->fireWhileEnabled(3), 0);
    EXPECT_EQ(running->fireWhileEnabled(2), 2);
    stopped->setEnabled(true);
    EXPECT_EQ(stopped->fireWhileEnabled(1), 1);
    // 21 = 0 from the three fires of the disabled timer, plus 2 × 10 from the running one, plus 1
    // after enabling.
    EXPECT_EQ(ticks, 21);

    // Unloading the form ends its timers.
    const QPointer<vb::Timer> gone = running;
    form.reset();
    EXPECT_TRUE(gone.isNull());
}

} // namespace TEST_FILE
