#pragma once
// The result text of a number held in double precision: FormatResult's rules
// (two decimals, whole numbers without, small values with three, negatives as
// (-x)) with every digit the Double holds kept, 123456789 rather than the
// Single's 123456792. A Single passed in gives FormatResult's own text.

#include <QString>

QString resultTextOfDouble(double value);
