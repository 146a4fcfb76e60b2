#pragma once
// A press on a child window's frame, its title-bar button found first.

class QMdiSubWindow;
class QMouseEvent;

namespace vb {

// The toolkit's child-window frame finds the title-bar button under the
// mouse only on a motion while no move or resize of the frame is under way,
// and after a drag by the title bar one stays under way while the mouse rests
// there: the first motion onto the close box only ends it. A press after a
// single such motion (a quick hand's) went to the part the mouse had left,
// and the first click on the close box closed nothing. Before the frame
// takes a left press: two motions without buttons to its place, the first
// ending such an operation, the second finding the button.
void findTitleBarButtonBeforePress(QMdiSubWindow* sub, const QMouseEvent& press);

} // namespace vb
