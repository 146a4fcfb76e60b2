#pragma once
// How every number appears in a worked example, a value label or the value
// entry: results with two decimals (whole numbers without, small values with
// three, negatives as (-x)), general numbers, angles, money and simple measures.
// No state and no widgets. Every procedure but FormatResult writes its text
// into its last parameter `Out`, replacing what it held; a number is never
// separated from its unit by a blank.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// The result text. `Full` is accepted for the callers' sake and has no effect:
// every caller passes 0.
QString FormatResult(float Value, vb::Integer Full = 0);

// Whole values as FormatResult; others as FormatResult when `Rounded` is set
// (non-zero), else with up to eight decimals ("0.0#######"). Negatives as (-x).
void FormatNumber(float Value, QString& Out, vb::Integer Rounded);

// " 30°" (the blank stands for the sign), "-30°", "45.50°"; never bracketed.
void FormatAngle(float Angle, QString& Out);
// "1.23E+03", "-5.00E+00".
void FormatScientific(float Value, QString& Out);
// "£12.50", "£-3.00"; exactly 0 gives the empty text.
void FormatCurrency(float Amount, QString& Out);

// Measures through FormatResult; negatives stay in the smallest unit.
void FormatArea(float Area, QString& Out); // cm² below 10000, else m²
void FormatLength(float Length, QString& Out); // cm below 100, m below 100000, else km
void FormatVolume(float Volume, QString& Out); // cm³
void FormatDensity(float Density, QString& Out); // g/cm³
void FormatSpeedMph(float Speed, QString& Out); // mph
void FormatMiles(float Distance, QString& Out); // miles
