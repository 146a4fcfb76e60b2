#pragma once
// Work put off until the program next waits for the user: the event loop has
// handled what was queued (the windows shown and painted) and is about to
// block. Start-up uses it for work no window needs to appear, such as a page
// fetched from the network. A loop that only polls for events (one that never
// waits) does not run the work.

#include <functional>

class QObject;

namespace vb {

// Runs `work` once, on `context`'s thread, after the next time that thread's
// event loop is about to wait; not at all when `context` is destroyed first.
void whenIdle(QObject* context, std::function<void()> work);

} // namespace vb
