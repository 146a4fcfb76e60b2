#pragma once
// Click-over explanations on a drawing: a rectangle placed like the figure
// under it, and the hot-spot text window when the click falls inside.

#include "platform/ByRef.h"

#include <QString>

// Tests (MouseX, MouseY) against a rectangle given in figure units; the
// caller's Top, Width and Height become the placed top, right and bottom edges.
// On a hit the hot-spot text window shows the title in capitals, two blanks,
// Para1, a paragraph break and Para2, under the current window's caption.
void ShowHotspotText(vb::Integer Left, vb::ByRef<int16_t> Top, vb::ByRef<int16_t> Width, vb::ByRef<int16_t> Height,
    const QString& Title, const QString& Para1, const QString& Para2, float MouseX, float MouseY);
