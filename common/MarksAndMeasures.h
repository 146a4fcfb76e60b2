#pragma once
// Small standard marks of the worked examples: a summation sign, a curly brace
// with up to three lines beside it, a full-width rule, a fanned arrowhead, a
// line by length and direction, and dimension lines with a label in a gap.
// Angles are degrees counterclockwise from 3 o'clock. Positions are drawing
// coordinates unless a procedure says otherwise.

#include "common/DrawnTextClearance.h"
#include "platform/ByRef.h"

#include <QString>
#include <cstdint>
#include <span>

// An 8 by 10 sigma whose top right serif is at (X, Y); thicker at zoom step 2.
void DrawSigmaSign(vb::Integer X, vb::Integer Y, int32_t Colour);

// A brace opening to the left from (X, Y) down, its point HalfLength + 10 below
// the top, with three lines of size-8 text to its right (bold when Bold is
// set; Bold is not changed).
void DrawCurlyBrace(vb::Integer X, vb::Integer Y, vb::Integer HalfLength, int32_t Colour, const QString& Text1,
    const QString& Text2, const QString& Text3, vb::Integer Bold);

// A rule three pixels wide from x 30 to 670 of the picture at height Y,
// whatever DrawOffsetX is.
void DrawRule(vb::Integer Y, int32_t Colour);

// 21 lines fanned from the picture's current point (already a picture point),
// pointing along Angle, Size + 3 long; Colour is a palette number 0 to 15.
void DrawArrowheadFan(float Angle, int32_t Colour, vb::Integer Size);

// A line Length long on the picture from (X, Y) in the direction Angle, with
// an arrowhead at its far end when ArrowHead is non-zero. Afterwards the
// current point is the line's end: x on the picture, y unscaled. A failing
// statement is skipped.
void DrawPolarLine(vb::Integer Style, vb::Integer X, vb::Integer Y, vb::Integer Length, float Angle, int32_t Colour,
    vb::Integer ArrowHead);

// Dimension line from (X, Y) to the right, about 2 x HalfLength + 2 long, the
// label in a gap in the middle. CurrentX afterwards is the right end in
// drawing units.
void DrawHorizontalMeasure(float X, float Y, vb::Integer HalfLength, int32_t Colour, const QString& Label,
    vb::Integer ArrowLeft, vb::Integer ArrowRight);

// The label DrawHorizontalMeasure would print for that measure, placed as it
// would print it, not printed: a figure asks whether it would lie over a
// letter still to come before it draws the measure.
PlannedText HorizontalMeasureLabel(float X, float Y, int HalfLength, const QString& Label);

// One of the measures side by side along a bar, as DrawHorizontalMeasure
// draws it with both arrowheads.
struct MeasureAlong {
    float x;
    int16_t halfLength;
    int32_t colour;
    QString label;
};
// The measures along the line at Y; one whose label would lie over the label
// of one before it goes Step further (a negative Step: higher), to the first
// line where its label stands clear. Each is one statement.
void DrawMeasuresAlong(std::span<const MeasureAlong> Measures, float Y, int16_t Step);

// Dimension line from (X, Y) upwards, 2 x HalfLength + 15 long, the label in
// the 15-unit gap (centred on X only when LabelCentred is -1). CurrentY
// afterwards is the top end on the picture.
void DrawVerticalMeasure(float X, float Y, float HalfLength, int32_t Colour, vb::Integer LabelCentred,
    const QString& Label, vb::Integer ArrowBottom, vb::Integer ArrowTop);
// The same with a bold label when Bold is set; Bold gets the label's width.
void DrawVerticalMeasureAlt(float X, float Y, float HalfLength, int32_t Colour, vb::Integer LabelCentred,
    const QString& Label, vb::Integer ArrowBottom, vb::Integer ArrowTop, vb::ByRef<int16_t> Bold);
