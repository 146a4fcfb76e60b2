#pragma once
// The formula triangle of a compound measure: the quantity on top is the
// product of the two below, so covering one letter leaves its formula in view.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// Which letter the yellow disc covers.
inline constexpr int16_t RingTop = 0;
inline constexpr int16_t RingLeft = 1;
inline constexpr int16_t RingRight = 2;

// The triangle with its apex at (X, Y), 120 wide and 75 high, split by a bar at
// Y + 45; the sign × between the two lower letters and TopText above the bar,
// all size 20 and bold, moved down by DisplayZoom; then a disc of radius 10
// over the letter Ring names (any other value: none), the lower discs moved up
// by DisplayZoom. Positions are worked in 16 bits: a sum beyond that range is
// the overflow error, and the triangle ends there.
void DrawFormulaTriangle(vb::Integer X, vb::Integer Y, const QString& TopText, const QString& LeftText,
    const QString& RightText, int32_t TopColour, int32_t LeftColour, int32_t RightColour, vb::Integer Ring);
