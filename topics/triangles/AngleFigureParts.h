#pragma once
// The pieces the random-figure drawings of "Triangle Angles" share: the
// figure made by random attempts until one stands, angle arcs, texts at
// computed positions, and the lists of sides and angles.

#include "topics/triangles/RandomShapeArithmetic.h"

#include <QString>
#include <cstdint>
#include <span>

class TriangleAngles;

// Attempts a figure may take before a stuck random source gives up: the
// drawing then ends with what the last attempt drew. A real generator never
// comes near it.
constexpr int MostFigureAttempts = 10000;

// The random triangle as drawn: the attempt that stood (or the last one) and
// its apex, read back from the picture after side 2 was drawn.
struct RandomTriangle : triangles::TriangleAttempt {
    float apexX = 0, apexY = 0;
};

// Clears the picture and makes attempts (a reseed, the draws for s1 and s2; a
// reseed, the draw for a) until one stands, then draws its sides 1 and 2 in
// the background colour 15 from the first vertex, which find the apex.
RandomTriangle makeRandomTriangle(const triangles::TriangleRule& rule);

// Clears the picture and makes attempts (a reseed, three lengths; a reseed,
// a; a reseed, b) until one stands. The last attempt stands or is rejected.
triangles::QuadrilateralAttempt makeRandomQuadrilateral();

// An arc at (x, y) from `from` to `to` degrees (counter-clockwise on the
// screen), solid, width 1; the arcs that mark angles have radius 30.
void drawArc(float x, float y, float radius, float from, float to, int32_t colour);
void drawAngleArc(float x, float y, float from, float to, int32_t colour);

// One line of a list: its label, value and line.
struct ListedValue {
    const char* label;
    QString value;
    int16_t y;
    int32_t colour;
};
// Each value at x, size 8, bold, as label & value & unit.
void printList(int16_t x, std::span<const ListedValue> lines, const QString& unit);

// The whole-number text of a value, as the drawings print numbers.
QString numberText(double value);
// A whole number of degrees and the degree sign.
QString degreesText(int value);

// The "New Angles" caption of the window's first extra button.
void captionNewAngles(TriangleAngles& window);
