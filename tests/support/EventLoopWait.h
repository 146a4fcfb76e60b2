#pragma once
// Waiting in a test as the running program waits.

#include <functional>

// Runs the event loop as the running program does, waiting between events,
// until `done` holds (checked every few milliseconds) or `timeoutMs` passes.
// Unlike QTest::qWaitFor, whose loop only polls, this lets work put off until
// the program is idle run. True when `done` held.
bool waitInEventLoop(const std::function<bool()>& done, int timeoutMs = 5000);
