#pragma once
// A message box is at least as wide as its title needs beside the window
// manager's icon and buttons: the box sizes itself by its text alone, and a
// short text under a long title left the title cut.

class QMessageBox;

namespace vb {

// The width, in pixels, the box's title needs (with room for the frame's icon
// and its three buttons).
int messageBoxWidthForTitle(const QMessageBox& box);
// Widens the box's layout to that width at least.
void fitMessageBoxToTitle(QMessageBox& box);

} // namespace vb
