/*
 * Right-triangle arithmetic for the Triangle Ratios drawings. Each function works in double and
 * rounds its result to a Single through toSingle, converting degrees with the Single-valued
 * DegreeInRadians.
 */
#include "topics/triangles/TriangleArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <cmath>

namespace triangles {

double radians(double degrees)
{
    return degrees * DegreeInRadians;
}

double squareRoot(double value)
{
    // NaN is rejected along with negative values, so the error is thrown and no NaN is returned.
    if (std::isnan(value) || value < 0)
        throw vb::VbError(vb::InvalidCall);
    return std::sqrt(value);
}

float squared(float value)
{
    return toSingle(double(value) * double(value));
}

float angleOfLegs(float opposite, float adjacent)
{
    return toSingle(std::atan(divide(opposite, adjacent)) / DegreeInRadians);
}

float hypotenuseOfLegs(float opposite, float adjacent)
{
    // Legs of 3 and 4 give the square root of 25, which is 5.
    return toSingle(squareRoot(double(opposite) * opposite + double(adjacent) * adjacent));
}

float legOfHypotenuse(float hypotenuse, float otherLeg)
{
    return toSingle(squareRoot(double(hypotenuse) * hypotenuse - double(otherLeg) * otherLeg));
}

float oppositeBySine(float hypotenuse, float angle)
{
    return toSingle(hypotenuse * std::sin(radians(angle)));
}

float adjacentBySine(float hypotenuse, float opposite, float angle)
{
    // At 90 degrees the opposite side equals the hypotenuse, and 0 is returned without taking the
    // square root.
    return angle == 90 ? 0.0f : legOfHypotenuse(hypotenuse, opposite);
}

float adjacentByCosine(float hypotenuse, float angle)
{
    // 90 x the constant is a little short of a right angle: its cosine is a
    // residue, not the 0 the angle means.
    return angle == 90 ? 0.0f : toSingle(hypotenuse * std::cos(radians(angle)));
}

float oppositeByTangent(float adjacent, float angle)
{
    return toSingle(adjacent * std::tan(radians(angle)));
}

float tangentDistance(float radius, float angle)
{
    // sin(90 − angle) is the cosine of angle. A radius of 80 at 60 degrees gives 80 / 0.5 = 160,
    // to within the constant's rounding.
    return toSingle(divide(radius, std::sin(radians(90.0 - double(angle)))));
}

} // namespace triangles
