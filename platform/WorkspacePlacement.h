#pragma once
// Where a child window may stand in the main window's workspace: its title
// bar inside, so that it can be reached, dragged and closed.

class QMdiArea;
class QMdiSubWindow;

namespace vb {

// Moves the child window, when its title bar is not in view, to the nearest
// place where the whole window is in view; along a side where the window is
// larger than the workspace, to the start of the workspace's view (the
// workspace's scroll bars reach the rest). The same in a scrolled workspace:
// what it shows is what the student sees. A maximised or minimised window
// stays where it is.
void keepTitleBarInWorkspace(QMdiSubWindow* sub);
// When a child window grows larger than the workspace: the same place for it,
// rather than where it stood (which may leave only its title bar on show).
void placeLargeWindow(QMdiSubWindow* sub);
// When a child window appears, after the area has placed it by its own rule
// (which, with other windows open, may leave only the title bar on show at the
// bottom edge, or, in a scrolled workspace, a strip at the right edge): moved
// the least way to lie wholly in view, to the start of the view along a side
// where it does not fit.
void placeAppearingWindow(QMdiSubWindow* sub);
// After a command placed every child window (a cascade): along each side where
// a window fits the workspace, beside the scroll bars that the larger windows
// bring, it is moved the least way to lie inside, its close box in view;
// along a side where it does not, and for a maximised or minimised window, it
// stays where the command put it.
void keepWindowsInWorkspace(QMdiArea* area);
// A window docked to the workspace: no larger than the workspace without its
// scroll bars and wholly inside it, whatever the bars show now (so that the
// bars go once the other windows no longer reach past the workspace).
void dockInWorkspace(QMdiSubWindow* sub);

} // namespace vb
