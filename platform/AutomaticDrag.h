#pragma once
// Automatic drag of a control, with widget events only (no system drag and
// drop, so it works offscreen too): pressing the control and moving the
// pointer starts a drag, and an outline of the control follows the pointer.
// Releasing it over a picture box raises that box's DragDrop handler with the
// control and the release point in the box's scale; a release anywhere else,
// over the control itself, or Escape during the drag, drops nothing.

class QWidget;

namespace vb {

class PictureBox;

// Gives `control` automatic drag; the filter lives as long as the control.
void setAutomaticDrag(QWidget* control);

// Whether `control` drags automatically.
bool hasAutomaticDrag(const QWidget* control);

// True while `control` is being dragged.
bool isDragging(const QWidget* control);

// What a release of `source` at (x, y) in `target`'s scale raises, behind the
// event boundary (tests drop through this; so does the drag itself).
void dropOnto(PictureBox& target, QWidget* source, float x, float y);

} // namespace vb
