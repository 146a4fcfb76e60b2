#pragma once
// A construction line: a line of a given on-screen length from (X, Y) in the
// direction Angle (degrees counterclockwise from 3 o'clock), an optional
// arrowhead at its end, and a label placed beside the end by the angle.

#include "common/DrawnTextClearance.h"
#include "platform/ByRef.h"

#include <QPoint>
#include <QString>
#include <cstdint>

// Style is the line style of DrawBox (0 solid, 2 dotted, above 10 a pen
// width); style 20 draws the line in bright white. A negative Length runs the
// other way. The label is printed in Colour, size 8, plain; Bold is handed to
// the text primitive (which writes the printed width into it) except for the
// centred labels at exactly 90 and 270 degrees. Afterwards the current point
// is the line's end in whole drawing units (neither offset nor scaled). A
// failing statement is skipped.
void DrawLabelledPolarLine(vb::Integer Style, vb::Integer X, vb::Integer Y, vb::Integer Length, float Angle,
    int32_t Colour, vb::Integer ArrowHead, const QString& Label, vb::ByRef<int16_t> Bold);

// Where DrawLabelledPolarLine leaves the current point for that line (its end
// in whole drawing units), not drawn.
QPoint LabelledPolarLineEnd(int X, int Y, int Length, float Angle);

// The label DrawLabelledPolarLine would print for that line, placed as it
// would print it (the text's left end), not printed: a figure asks where its
// labels will stand before it draws them.
PlannedText LabelledPolarLineLabel(int X, int Y, int Length, float Angle, const QString& Label, bool Bold);
