#pragma once
// Work put off until the program next waits for the user: the event loop has
// handled what was queued and every window shown has been exposed and painted,
// and the loop is about to block. Start-up uses it for work no window needs to
// appear, such as a page fetched from the network. A loop that only polls for
// events (one that never waits) does not run the work.

#include <functional>

class QObject;

namespace vb {

// Runs `work` once, on `context`'s thread, after the next time that thread's
// event loop is about to wait with every shown window painted; not at all when
// `context` is destroyed first. A window the window system never exposes holds
// the work back for at most `longestWaitForPaintMs`.
void whenIdle(QObject* context, std::function<void()> work);

inline constexpr int longestWaitForPaintMs = 2000;

} // namespace vb
