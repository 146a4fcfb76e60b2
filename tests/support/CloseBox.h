#pragma once
// The close box (×) of a child window's title bar. QMdiSubWindow draws its
// own title bar, so the box's place is the style's, and a click on it runs
// Qt's own mouse handlers as a student's click does.

#include <QRect>
#include <QStyle>

class QMdiSubWindow;

// The close box in the sub-window's own coordinates.
QRect closeBoxRect(QMdiSubWindow* sub);
// A button of the title bar (SC_TitleBarMaxButton and the like) there; empty
// where the title bar offers none.
QRect titleBarButtonRect(QMdiSubWindow* sub, QStyle::SubControl button);
// Scrolls the workspace, as a student would, until the close box of a window
// larger than the workspace is on show.
void scrollCloseBoxIntoView(QMdiSubWindow* sub);
// Brings the close box into view, moves the mouse over it, presses and
// releases it (no display needed).
void clickCloseBox(QMdiSubWindow* sub);
// Runs what the events queued (an unload asked for by a close, the deletion
// of unloaded widgets) as the event loop would.
void runQueuedEvents();
