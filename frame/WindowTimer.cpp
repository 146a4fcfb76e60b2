/*
 * Makes a timer that the form owns, with the given object name, interval and Tick handler,
 * disabled unless TimerAtLoad::Running is passed.
 */
#include "frame/WindowTimer.h"

#include "platform/Controls.h"

#include <QWidget>

vb::Timer* makeWindowTimer(
    QWidget* form, const char* name, int intervalMs, std::function<void()> tick, TimerAtLoad atLoad)
{
    auto* timer = new vb::Timer(form);
    timer->setObjectName(QString::fromLatin1(name));
    if (atLoad == TimerAtLoad::Stopped)
        timer->setEnabled(false);
    timer->setInterval(intervalMs);
    timer->Tick = std::move(tick);
    return timer;
}
