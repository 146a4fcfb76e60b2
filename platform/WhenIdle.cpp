#include "platform/WhenIdle.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>

namespace vb {

void whenIdle(QObject* context, std::function<void()> work)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(context->thread());
    // The work is queued rather than run inside the dispatcher's notice, so it
    // runs as any other event (timers and sockets may be made in it), and
    // after what was queued before the loop went idle.
    auto queue = [context, work = std::move(work)]() mutable {
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    };
    if (!dispatcher) {
        queue();
        return;
    }
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, std::move(queue), Qt::SingleShotConnection);
}

} // namespace vb
