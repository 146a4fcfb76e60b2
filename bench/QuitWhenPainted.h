#pragma once
// For the start-up benchmarks: ends the program once its window has been
// shown and painted on screen, as a student first sees it (the first expose of
// a window handled, which paints and flushes it). The bare window and the
// tutor end through this same road. Work queued after that paint is dropped
// unrun.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

namespace bench {

class QuitWhenPainted : public QObject {
public:
    // Made before the window is shown: it watches every window of the program.
    QuitWhenPainted() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType() || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // Runs after the expose is handled, which paints the window.
        QMetaObject::invokeMethod(
            this,
            [] {
                QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
                QCoreApplication::exit(0); // not quit(): that asks the windows first
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace bench
