/*
 * Works the compound-measure formulas for the drawings: three density, mass and volume relations,
 * and the speed, distance and time relations with times converted through hours. Every result
 * passes through toSingle before it is returned.
 */
#include "topics/unlisted/CompoundArithmetic.h"

#include "common/Arithmetic.h"

namespace {

// A single constant used both ways: hoursOf divides by it, so 12560 s becomes about 3.489 hours,
// and travelSeconds multiplies by it.
constexpr double SecondsPerHour = 3600;

} // namespace

float densityOf(float mass, float volume)
{
    return toSingle(divide(mass, volume));
}

float massOf(float density, float volume)
{
    // Both factors are widened to double first, so the product is formed in double and only the
    // returned result is narrowed.
    return toSingle(double(density) * double(volume));
}

float volumeOf(float mass, float density)
{
    return toSingle(divide(mass, density));
}

float hoursOf(float seconds)
{
    return toSingle(divide(seconds, SecondsPerHour));
}

float speedOf(float distance, float hours)
{
    return toSingle(divide(distance, hours));
}

float distanceOf(float speed, float hours)
{
    return toSingle(double(hours) * double(speed));
}

float travelHours(float distance, float speed)
{
    return toSingle(divide(distance, speed));
}

float travelSeconds(float distance, float speed)
{
    // The hours quotient is scaled to seconds before narrowing, so 40 miles at 25 mph gives 1.6 ×
    // 3600 = 5760 seconds.
    return toSingle(divide(distance, speed) * SecondsPerHour);
}
