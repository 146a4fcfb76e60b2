#include "platform/WhenIdle.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace vb {

namespace {

// The loop is about to block before it has handled the window system's first
// expose of a window just shown: that expose paints the window, and is what
// the student waits for.
bool shownWindowsExposed()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && !window->isExposed() && !(window->windowStates() & Qt::WindowMinimized))
            return false;
    return true;
}

struct IdleWait {
    QMetaObject::Connection connection;
    QElapsedTimer since;
    std::function<void()> work;
};

} // namespace

void whenIdle(QObject* context, std::function<void()> work)
{
    // The work is queued rather than run inside the dispatcher's notice, so it
    // runs as any other event (timers and sockets may be made in it), and
    // after what was queued before the loop went idle.
    auto queue = [context](std::function<void()> work) {
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    };
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(context->thread());
    if (!dispatcher) {
        queue(std::move(work));
        return;
    }
    auto wait = std::make_shared<IdleWait>();
    wait->work = std::move(work);
    wait->connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, [=] {
        if (!wait->since.isValid()) {
            wait->since.start();
            // Wakes the loop once the longest wait is over, should nothing else.
            QTimer::singleShot(longestWaitForPaintMs, context, [] {});
        }
        if (!shownWindowsExposed() && !wait->since.hasExpired(longestWaitForPaintMs))
            return;
        QObject::disconnect(wait->connection);
        queue(std::move(wait->work));
    });
}

} // namespace vb
