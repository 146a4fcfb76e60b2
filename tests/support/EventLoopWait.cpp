/*
 * Runs a real event loop, checked every 5 ms, until a condition holds or a deadline passes.
 */
#include "tests/support/EventLoopWait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

bool waitInEventLoop(const std::function<bool()>& done, int timeoutMs)
{
    // Already done: no loop is run.
    if (done())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start(5);
    loop.exec();
    return done();
}
