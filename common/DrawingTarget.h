#pragma once
// Where the drawing primitives draw: Shared.CurrentPicture, with every y
// multiplied by Shared.DrawScale and every x moved by Shared.DrawOffsetX.
// Drawings and windows change the three only through these helpers, so each
// change is named where it happens. A change stays until the next one: a
// window chooses its picture and placement again before each drawing.

#include <cstdint>

namespace vb {
class PictureBox;
}
class TopicWindow;

// The picture the primitives draw on; without one, the invalid-call error.
vb::PictureBox& drawingPicture();

// Where a chained text starts: the current picture's current x (the right
// end of the text, fraction or root sign drawn last) plus Gap, rounded to the
// nearest unit, halves to even. 0 plus Gap without a picture.
double afterCurrentX(double gap);

// Draws on Picture from now on; the scale and offset stay as they are.
void usePicture(vb::PictureBox* picture);
// Draws on Picture with Scale and OffsetX from now on.
void usePicture(vb::PictureBox* picture, float scale, int16_t offsetX);
// Keeps the picture and offset; only the scale changes.
void useDrawScale(float scale);
// The window's calculations box, unscaled, at offset 0: the working printed
// under a drawing. The drawing goes on there.
void useCalculationsBox(TopicWindow& window);
