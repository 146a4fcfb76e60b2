#pragma once
// Electrical and digital symbols: phasor arrows, bit cells, capacitors,
// inductors, resistors and a switch, with their labels ("C1", "L2", "R") and
// values written with the unit texts. Positions are drawing coordinates.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// An arrow from (X, Y), Magnitude x Scale long at AngleDegrees, with dotted
// projections onto both axes and the labels "(RealLabel)" and "(ImagLabel)".
void DrawPhasor(vb::Integer X, vb::Integer Y, float Scale, float Magnitude, float AngleDegrees,
    const QString& RealLabel, const QString& ImagLabel, int32_t Colour);

// Where DrawPhasor writes its two labels (their top left), and the labels as
// written: the real one beside the tip's projection on the r axis (ending at
// the picture's edge where it would pass it), the imaginary one beside the j
// axis, level with the tip. tipX is where the real projection stands.
struct PhasorLabelPlaces {
    QString real, imag;
    double realX, realY, imagX, imagY;
    double tipX;
};
PhasorLabelPlaces phasorLabelPlaces(vb::Integer X, vb::Integer Y, float Scale, float Magnitude, float AngleDegrees,
    const QString& RealLabel, const QString& ImagLabel);
// DrawPhasor with its labels at the places given.
void DrawPhasorLabelledAt(vb::Integer X, vb::Integer Y, float Scale, float Magnitude, float AngleDegrees,
    const PhasorLabelPlaces& Labels, int32_t Colour);

// White cells with a bold digit: 16 by 10 for "0" and "1", 10 by 12 for a bit.
void DrawBitCellZero(vb::Integer X, vb::Integer Y, int32_t Colour);
void DrawBitCellOne(vb::Integer X, vb::Integer Y, int32_t Colour);
void DrawBitBox(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Bit);

// Horizontal capacitor, 51 long; from 1 microfarad up drawn as electrolytic,
// its "+" on the left when PlusOnLeft is non-zero.
void DrawCapacitor(
    vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value, vb::Integer PlusOnLeft);
// Vertical capacitor from (X, Y) down, 56 long.
void DrawCapacitorAlt(vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value);

// Horizontal inductor of three humps, 76 long. A Suffix that reads as 0 is
// emptied, in the caller's variable too.
void DrawInductor(vb::Integer X, vb::Integer Y, QString& Suffix, int32_t Colour, float Value);

// Resistors, horizontal (70 long) and vertical (56 long).
void DrawResistor(vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value);
void DrawResistorAlt(vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value);

// A blade hinged at (X, Y), raised when Closed is 0; the other position is
// erased first, so redrawing in place leaves no trace.
void DrawSwitch(vb::Integer X, vb::Integer Y, vb::Integer Closed);
