/*
 * Installs an application-wide event filter for the life of the watch, so every event in the
 * program passes eventFilter first. Held-back input is cloned into held_ and reposted in arrival
 * order by the destructor. carryOn asks answerEventsAt, which runs processEvents only when
 * eventPeriodMs has passed since the last run; during that run the filter sets escaped_ on Esc or
 * a close. Each watch copies the shared test clock set by setClock, or otherwise starts its own
 * QElapsedTimer.
 */
#include "editors/EvaluationWatch.h"

#include "platform/ResetHooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <memory>

namespace {

// The clock each new watch copies. When it is empty, each watch times itself.
EvaluationWatch::Clock g_evaluationClock;

// A reset clears any test clock, so later watches use the real timer.
const vb::ResetRegistration kEvaluationWatchReset("evaluation watch", [] { g_evaluationClock = nullptr; });

// Input the student gives while the work runs: delivered after it.
bool isHeldBack(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool isEscape(QEvent* event)
{
    // Both the press and the release of Esc are swallowed, so no window sees half of the key.
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

void EvaluationWatch::setClock(Clock clock)
{
    g_evaluationClock = std::move(clock);
}

EvaluationWatch::EvaluationWatch()
{
    // The clock is copied here, so a setClock call after construction does not reach this watch.
    if (g_evaluationClock) {
        clock_ = g_evaluationClock;
    } else {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock_ = [timer] { return timer->elapsed(); };
    }
    // Starting from now delays the first processEvents by a full period. For example, a clock at 0
    // first lets events in at 15.
    lastEvents_ = clock_();
    // Without an application no filter is installed, and nothing is held back or escaped.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

EvaluationWatch::~EvaluationWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // Posted, not sent: they reach their windows from the event loop, after
    // the work's handler has returned, as if typed then.
    for (HeldEvent& held : held_)
        if (held.receiver)
            QCoreApplication::postEvent(held.receiver, held.event.release());
}

bool EvaluationWatch::answerEventsAt(qint64 now)
{
    // With lastEvents_ 0, now 14 does nothing and now 15 processes events and moves lastEvents_ to
    // 15.
    if (now - lastEvents_ >= eventPeriodMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        lastEvents_ = now;
    }
    // escaped_ may have been set by the filter inside processEvents just above, so an Esc taken in
    // this batch already stops the work.
    return !escaped_;
}

bool EvaluationWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (isEscape(event)) {
        if (event->type() == QEvent::KeyPress)
            escaped_ = true;
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The window goes only once the work has unwound: the student closes it again.
        escaped_ = true;
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        event->ignore();
        return true;
    }
    if (!isHeldBack(event->type()))
        return false;
    // The event is cloned because the original goes back to Qt after filtering. The QPointer turns
    // null if the receiver is destroyed first, and the destructor then drops the clone unposted.
    held_.push_back({ watched, std::unique_ptr<QEvent>(event->clone()) });
    return true;
}
