#pragma once
// The drawings of the "Triangle Angles" window, one per sub-topic, called only
// by its redraw. Each reads the window's values, draws on Picture1 and ends on
// the window's Calcbox.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

class TriangleAngles;

void DrawTriangleInteriorAngles(TriangleAngles& window);
void DrawCongruentTriangles(TriangleAngles& window);
void DrawQuadrilateralAngles(TriangleAngles& window);
void DrawExteriorAngles(TriangleAngles& window);
void DrawOctagonalAngles(TriangleAngles& window);
void DrawLocus(TriangleAngles& window);
void DrawEnlargement(TriangleAngles& window);
void DrawNegativeScaleFactor(TriangleAngles& window);

// The distance from the object's centre to the centre of enlargement at a
// scale factor: 250 / (factor + 1), rounded half to even.
int16_t objectDistance(int16_t scaleFactor);

// A line of Length from (X, Y) at Angle degrees counter-clockwise from the
// direction of increasing x (exactly vertical at 90 and 270), in Colour, with
// Label printed bold at size 8 just right of and above its end. It has no
// error handling of its own: a failure ends it.
void DrawAngledLine(vb::Integer X, vb::Integer Y, float Length, int16_t Angle, int32_t Colour, const QString& Label);
