#include "editors/EvaluationWatch.h"

#include "platform/ResetHooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <memory>

namespace {

EvaluationWatch::Clock g_evaluationClock;

const vb::ResetRegistration kEvaluationWatchReset("evaluation watch", [] { g_evaluationClock = nullptr; });

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

void EvaluationWatch::setClock(Clock clock)
{
    g_evaluationClock = std::move(clock);
}

EvaluationWatch::EvaluationWatch()
{
    if (g_evaluationClock) {
        clock_ = g_evaluationClock;
    } else {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock_ = [timer] { return timer->elapsed(); };
    }
    lastEvents_ = clock_();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

EvaluationWatch::~EvaluationWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool EvaluationWatch::answerEventsAt(qint64 now)
{
    if (now - lastEvents_ >= eventPeriodMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        lastEvents_ = now;
    }
    return !escaped_;
}

bool EvaluationWatch::eventFilter(QObject* watched, QEvent* event)
{
    (void)watched;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escaped_ = true;
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The window goes only once the work has unwound: the student closes it again.
        escaped_ = true;
        event->ignore();
        return true;
    }
    return isUserInput(event->type());
}
