#pragma once
// The arithmetic of the right-angled triangle examples, widget-free. Lengths
// and angles are Singles: each result is worked in double and stored as a
// Single, as the window's values are. Degrees become radians by the Single
// constant of the drawings, and an arctangent becomes degrees by dividing by
// that same constant, so that an angle that comes out whole is whole. A
// division by zero, the square root of a negative number and a result beyond
// the Single range are errors (the statement computing it fails), never an
// infinity or NaN.

namespace triangles {

// The degree in radians as the drawings hold it (a Single), read as a double.
inline constexpr double DegreeInRadians = double(0.017453292f);

// Degrees to radians by that constant.
double radians(double degrees);
// The square root; a negative radicand is the invalid-call error.
double squareRoot(double value);
// A value squared, stored as a Single.
float squared(float value);

// The angle at the end of the adjacent side, in degrees; an adjacent side of
// 0 is the division-by-zero error.
float angleOfLegs(float opposite, float adjacent);
// The hypotenuse of two legs, and a leg from the hypotenuse and the other leg.
float hypotenuseOfLegs(float opposite, float adjacent);
float legOfHypotenuse(float hypotenuse, float otherLeg);

// A side from one side and the angle. At exactly 90 degrees the adjacent side
// is exactly 0, whichever function finds it.
float oppositeBySine(float hypotenuse, float angle);
float adjacentBySine(float hypotenuse, float opposite, float angle);
float adjacentByCosine(float hypotenuse, float angle);
float oppositeByTangent(float adjacent, float angle);

// The distance from a circle's centre to the point where two tangents meet,
// the tangents touching the circle at `angle` degrees either side of that line.
float tangentDistance(float radius, float angle);

} // namespace triangles
