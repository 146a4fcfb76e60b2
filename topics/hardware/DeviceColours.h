#pragma once
// Colours and bits of the device pictures, free of widgets.

#include <cstdint>

// A colour of its own by its red, green and blue parts (0 to 255), in the
// number form the drawing primitives take. Red 1 to 15 with green and blue 0
// comes out as a standard colour number, which the pen rule reads as such.
constexpr int32_t rgbNumber(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// The next random value as a bit: below a half 0, above 1, a half itself 0
// (ties go to the even number).
int16_t randomBit();

// The colour of a shade v (0 to 255) in colour scheme 1 to 7 of the intensity
// picture; scheme 4 keeps green at 1 so the colour never reads as a standard one.
int32_t shadeColour(int32_t scheme, int v);
