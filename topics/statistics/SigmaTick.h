#pragma once
// The sigma mark of the statistics drawings: a dimension line labelled
// "±" Count "σ" between two upright ticks.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// The left tick at X from 15 above Y to 5 below it, the dimension line from
// (X, Y) with HalfLength either side of its label and arrowheads at both ends,
// and the right tick where the line ends.
void DrawSigmaTick(vb::Integer X, vb::Integer Y, vb::Integer HalfLength, int32_t Colour, const QString& Count);

// The one, two and three sigma marks under a normal curve, the first at
// height Y, each next one 15 lower and wider.
void DrawSigmaMarks(int16_t Y);
