#pragma once
// The arithmetic of the Vectors drawings, without widgets. A step that fails
// (a division by zero, a value beyond its type) leaves its value at 0.

#include <cstdint>

namespace vectors {

// Two lines from O, each by length and angle (degrees anticlockwise from the
// right), and their resultant.
struct Resultant {
    float horizontal = 0; // H; exactly 0 becomes 1 after the length is found
    float vertical = 0; // V, upwards
    float length = 0; // R
    float phase = 0; // degrees, -90 to 270
    float scale = 0; // the three lines drawn 300 units long together
};
Resultant resultant(float lengthA, float angleA, float lengthB, float angleB);

// A journey A, B, C: its legs and their sum as 16-bit column vectors, and the
// lengths rounded half to even into 16 bits.
struct Journey {
    int16_t abX = 0, abY = 0;
    int16_t bcX = 0, bcY = 0;
    int16_t sumX = 0, sumY = 0;
    int16_t ab = 0, bc = 0, ca = 0;
};
Journey journey(int16_t ax, int16_t ay, int16_t bx, int16_t by, int16_t cx, int16_t cy);

} // namespace vectors
