#pragma once
// Drawing from a handler that is no redraw: a typed key, a button that draws
// over the picture, a spin-button arrow, a timer tick. Such a handler must
// draw on its own window's picture, wherever the student worked last: the
// window that was redrawn last may be another one, and activation alone does
// not make this window's picture current.
//
// Both helpers do nothing unless the window's controls are loaded (they never
// load a closed window). They make the window's Picture1 current with offset 0
// and the scale its redraw leaves, then run the handler.

#include <functional>

class TopicWindow;

// For the student's own keys and buttons: what the handler leaves current
// stays current, as after the old handlers.
void drawFromHandler(TopicWindow& window, float scale, const std::function<void()>& handler);

// For a timer tick, which comes between the student's actions: the current
// picture, offset and scale are put back as the tick found them.
void drawFromTimerTick(TopicWindow& window, float scale, const std::function<void()>& handler);
