#include "editors/GraphPlotWatch.h"

#include "platform/ResetHooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <memory>

namespace {

GraphPlotWatch::Clock g_plotClock;
int g_plotBudgetMs = GraphPlotWatch::defaultBudgetMs;

const vb::ResetRegistration kPlotWatchReset("graph plot watch", [] {
    g_plotClock = nullptr;
    g_plotBudgetMs = GraphPlotWatch::defaultBudgetMs;
});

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

void GraphPlotWatch::setClock(Clock clock)
{
    g_plotClock = std::move(clock);
}

void GraphPlotWatch::setBudgetMs(int budget)
{
    g_plotBudgetMs = budget;
}

GraphPlotWatch::GraphPlotWatch()
{
    if (g_plotClock) {
        clock_ = g_plotClock;
    } else {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock_ = [timer] { return timer->elapsed(); };
    }
    lastEvents_ = clock_();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

GraphPlotWatch::~GraphPlotWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool GraphPlotWatch::carryOn()
{
    if (escaped_ || overBudget_)
        return false;
    const qint64 now = clock_();
    if (now >= g_plotBudgetMs) {
        overBudget_ = true;
        return false;
    }
    if (now - lastEvents_ >= eventPeriodMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        lastEvents_ = now;
    }
    return !escaped_;
}

bool GraphPlotWatch::eventFilter(QObject* watched, QEvent* event)
{
    (void)watched;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escaped_ = true;
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The window goes only once the plot has unwound: the student closes it again.
        escaped_ = true;
        event->ignore();
        return true;
    }
    return isUserInput(event->type());
}
