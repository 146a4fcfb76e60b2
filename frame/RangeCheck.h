#pragma once
// The one range check of entered values. A topic window's value-label change
// handler passes the variable it will go on to use; an out-of-range value is
// moved to the limit, written back into the value label (InputTarget) formatted
// for the input kind, with SuppressInput set so the nested label change is
// ignored, and then reported under "Input range limited." (not in the quiet mode).

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>
#include <functional>

// Range modes (the Mode argument).
constexpr int16_t RangeMaxMagnitudeNegative = -1; // the same rule as RangeMaxMagnitude
constexpr int16_t RangeMinMagnitude = 0;
constexpr int16_t RangeMaxMagnitude = 1;
constexpr int16_t RangeMinMagnitudeOrEqual = 2;
constexpr int16_t RangeAboveQuiet = 4;

// Value: read and written (a correction is converted to the variable's type;
// a 16-bit value beyond range is the overflow error). Limit and Mode: read only.
void CheckInputRange(float& Value, double Limit, vb::Integer Mode);
void CheckInputRange(int16_t& Value, double Limit, vb::Integer Mode);
void CheckInputRange(double& Value, double Limit, vb::Integer Mode);
// A number held as text, compared by its leading numeric value. A text that
// does not start with a number passes unchanged. The corrected number goes
// back as text in the entered text's form: exponent form ("1E+11") when the
// text held an exponent, the plain number otherwise.
void CheckInputRange(QString& Value, double Limit, vb::Integer Mode);

// The corrected value's text for an input kind, as the value label shows it.
QString formatForInputKind(const QString& kind, double value);

// The input kind the value was entered under: the value-entry window's heading
// while it is open, else Shared.InputType. Tests may install their own reader.
using InputKindReader = std::function<QString()>;
void setInputKindReader(InputKindReader reader);
QString currentInputKind();
