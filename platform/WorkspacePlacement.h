#pragma once
// Where a child window may stand in the main window's workspace: its title
// bar inside, so that it can be reached, dragged and closed.

class QMdiSubWindow;

namespace vb {

// Moves the child window, when its title bar is not inside the workspace, to
// the nearest place where the whole window is inside; along a side where the
// window is larger than the workspace, to the workspace's start (the
// workspace's scroll bars reach the rest). A maximised or minimised window,
// and every window of a scrolled workspace, stays where it is.
void keepTitleBarInWorkspace(QMdiSubWindow* sub);
// When a child window larger than the workspace appears: the same place for
// it, rather than the area's (which may leave only its title bar on show, at
// the bottom edge).
void placeLargeWindow(QMdiSubWindow* sub);

} // namespace vb
