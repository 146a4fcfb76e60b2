#pragma once
// The timers a topic window adds in its createControls: children of the form,
// so that unloading the window ends them and no tick reaches a closed window.

#include <functional>

class QWidget;
namespace vb {
class Timer;
}

enum class TimerAtLoad { Stopped, Running };

// A timer named `name` that runs `tick` every `intervalMs`: stopped until a
// handler starts it, or running as created where the set-up that follows
// stops it before it can tick.
vb::Timer* makeWindowTimer(QWidget* form, const char* name, int intervalMs, std::function<void()> tick,
    TimerAtLoad atLoad = TimerAtLoad::Stopped);
