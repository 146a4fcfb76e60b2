#pragma once
// The ring of eight coloured balls that the addition law draws and the
// pointer game spins over: where each ball sits, the pointer angle that picks
// it, the ball itself, and the line that shows a count of eighths.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

struct RingBall {
    int16_t dx, dy; // from the ring's centre
    int16_t pointerAngle; // degrees anticlockwise from pointing right
};

inline constexpr int16_t RingCentreX = 250;
inline constexpr int16_t RingCentreY = 125;
inline constexpr int RingBallCount = 8;
// Balls 1 to 8.
inline constexpr RingBall RingBalls[RingBallCount] = {
    { -115, 0, 180 },
    { 115, 0, 0 },
    { 0, -90, 90 },
    { 0, 90, 270 },
    { -85, 65, 225 },
    { -85, -65, 135 },
    { 85, 65, 315 },
    { 85, -65, 45 },
};

// The ball the pointer picks at an angle, 1 to 8; 0 for an angle that picks none.
int ringBallAt(int16_t pointerAngle);

// A ball of radius 20 centred at (X, Y) with four white highlight arcs.
void DrawBall(vb::Integer X, vb::Integer Y, vb::Integer Colour);

// Label (and " = " when LabelEquals), N over 8, the reduced fraction 10 on
// when it shows, then " = " and N / 8 at Gap after it; bold, size 8.
void printEighths(int16_t x, int16_t y, const QString& label, bool labelEquals, int16_t n, int32_t colour, int16_t gap);
