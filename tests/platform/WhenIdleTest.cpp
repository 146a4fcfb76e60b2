#include "platform/WhenIdle.h"

#include "tests/support/EventLoopWait.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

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
