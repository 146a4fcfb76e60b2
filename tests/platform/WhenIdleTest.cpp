#include "platform/WhenIdle.h"

#include "tests/support/EventLoopWait.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace TEST_FILE {

namespace {

// Start-up handles its events without waiting for more: put-off work waits
// until the loop is about to block, then runs once.
TEST(WhenIdle, RunsOnceTheLoopWaitsNotWhileEventsAreHandled)
{
    QObject context;
    int runs = 0;
    vb::whenIdle(&context, [&] { ++runs; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(waitInEventLoop([&] { return runs > 0; }, 2000));
    // Once only, however often the loop waits afterwards.
    waitInEventLoop([] { return false; }, 50);
    EXPECT_EQ(runs, 1);
}

// What was queued before the loop went idle (a window's paint) comes first.
TEST(WhenIdle, RunsAfterWhatWasQueuedBefore)
{
    QObject context;
    std::vector<int> order;
    vb::whenIdle(&context, [&] { order.push_back(2); });
    QTimer::singleShot(0, &context, [&] { order.push_back(1); });
    waitInEventLoop([&] { return order.size() == 2; }, 2000);
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
}

// A window just shown is painted when the window system first exposes it: the
// put-off work must not hold that paint back.
TEST(WhenIdle, RunsAfterAWindowJustShownIsExposed)
{
    QWidget window;
    window.resize(200, 100);
    std::optional<bool> exposedWhenRun;
    vb::whenIdle(&window, [&] { exposedWhenRun = window.windowHandle()->isExposed(); });
    window.show();
    ASSERT_FALSE(window.windowHandle()->isExposed());
    EXPECT_TRUE(waitInEventLoop([&] { return exposedWhenRun.has_value(); }, 2000));
    EXPECT_EQ(exposedWhenRun, true);
}

// A minimised window is not exposed until restored: it holds nothing back.
TEST(WhenIdle, AMinimisedWindowDoesNotHoldTheWorkBack)
{
    QWidget window;
    window.showMinimized();
    int runs = 0;
    vb::whenIdle(&window, [&] { ++runs; });
    EXPECT_TRUE(waitInEventLoop([&] { return runs > 0; }, vb::longestWaitForPaintMs / 2));
}

TEST(WhenIdle, ContextGoneBeforeTheLoopWaitsRunsNothing)
{
    int runs = 0;
    auto context = std::make_unique<QObject>();
    vb::whenIdle(context.get(), [&] { ++runs; });
    context.reset();
    waitInEventLoop([] { return false; }, 50);
    EXPECT_EQ(runs, 0);
}

} // namespace

} // namespace TEST_FILE
