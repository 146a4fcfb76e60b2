#pragma once
// The lowest drawing layer: pen colour, lines, boxes (outlined, filled,
// shadowed), circles, arcs, discs, pie slices and arrowheads on
// Shared.CurrentPicture.
//
// Placement: every absolute x gets Shared.DrawOffsetX added and every y
// (absolute or relative) is multiplied by Shared.DrawScale; horizontal lengths
// and radii are used as given, so circles stay round.
//
// What each procedure leaves on the picture (pen colour, width, line style,
// fill) is part of its contract: the next drawing starts from it.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// DrawBox modes (the Mode argument) and the line modes chosen by Style with Mode 0.
constexpr int16_t BoxAbsolute = -1;
constexpr int16_t BoxRelative = 0;
constexpr int16_t BoxLineTo = -3;
constexpr int16_t BoxLineBy = -2;
constexpr int16_t BoxStepBoth = -1;

// DrawCircle codes (the Style argument); 0 to 6 are line styles, above 10 a pen width + 10.
constexpr int16_t CircleStep = -1;
constexpr int16_t CircleDisc = -2;
constexpr int16_t CircleDiscOutlined = -3;
constexpr int16_t CirclePie = -4;
constexpr int16_t CircleFillOutlined = -5;
constexpr int16_t CircleStepWide = -6;
constexpr int16_t CirclePieOutlined = -7;
constexpr int16_t CircleStepWide2 = -8;
constexpr int16_t CircleBlack = -9;

// Degrees to radians as the drawings compute it (pi/180 in single precision).
constexpr float DegreesToRadians = 0.017453292f;

// Sets the pen (ForeColor) of the current picture by the colour-number rule.
void SetPenColour(int32_t Colour);

// Line, box outline ("B"), filled box ("BF") or shadowed box ("BS", "BFS",
// relative mode only). Style 0..6 is the line style, above 10 a pen width
// (Style - 10); -3, -2, -1 with Mode 0 are the line-to, line-by and
// step-both modes. Flags are compared exactly.
void DrawBox(int16_t Style, float X1, float Y1, int16_t Mode, float X2, float Y2, int32_t Colour, const QString& Flags);

// Circle, arc, disc or pie slice by Style (see the Circle* codes). Angles in
// radians; Aspect 0 is taken as 1 and written back.
void DrawCircle(float Style, float X, float Y, float Radius, int32_t Colour, float StartAngle, float EndAngle,
    vb::ByRef<float> Aspect);

// A disc of radius 3, and a small one of radius 2, in the colour.
void DrawDot(vb::Integer X, vb::Integer Y, int32_t Colour);
void DrawSmallDot(vb::Integer X, vb::Integer Y, int32_t Colour);

// A filled 45-degree wedge with its point at (X, Y), starting at Angle degrees.
void DrawArrowheadAt(vb::Integer X, vb::Integer Y, float Angle, int32_t Colour, vb::Integer Size);
// Filled 40-degree wedges with the tip at (X, Y), pointing up, down, left, right.
void DrawArrowheadUp(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size);
void DrawArrowheadDown(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size);
void DrawArrowheadLeft(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size);
void DrawArrowheadRight(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size);

// A line from (X, Y) by (DX, -DY): a positive DY goes up.
void DrawLineRel(vb::Integer X, vb::Integer Y, vb::Integer DX, vb::Integer DY, int32_t Colour);
