#pragma once
// The number work of the Number Conversion window, without drawing: rounding
// to decimal places, correcting to significant figures on the figures of the
// number's text, and bringing an ordinary number into standard form one
// factor of ten at a time. Numbers are written as the window's texts are,
// with a leading blank in place of the sign and no zero before the point, but
// always in decimal digits: a number a Single writes in exponent form (below
// 0.0001, or beyond seven figures) is worked on its digits, never on the
// letters of the exponent.

#include <QString>
#include <cstdint>

namespace conversion {

// The number text of a value to the given significant digits, in decimal
// digits only: " 1.2345", " .00005", " 12345680", "-2.5".
QString decimalText(double value, int significantDigits);
// The same for a Single (seven digits) and for a Double (fifteen).
QString singleText(float value);
QString doubleText(double value);

// Rounding to a number of decimal places.
struct RoundedToPlaces {
    QString number; // the number's text, with its leading blank
    int placesInNumber = 0; // the characters after its point
    bool whole = false; // a whole number cannot be rounded
    bool tooManyPlaces = false; // more places asked for than the number has
    QString result; // without the leading blank
    int resultPlaces = 0; // the places the result shows (its trailing zeros drop out)
};
// Halves round upwards as judged on the Single's value.
RoundedToPlaces roundToPlaces(float number, int16_t places);

// Correcting to significant figures.
struct CorrectedFigures {
    QString number; // the number's text, with its leading blank
    QString lowest; // the range of values the number as written stands for
    QString highest;
    QString result;
};
// figuresText: the count as its value label shows it ("3"); a count whose
// rounding carries into a new leading figure gives the next power of ten.
CorrectedFigures correctToFigures(float number, const QString& figuresText);

// An ordinary number in standard form: the mantissa's plain text and the index.
struct StandardForm {
    QString mantissa;
    int index = 0;
};
// Divided by ten while its whole part is 10 or more (from above 1), or
// multiplied while its whole part is 0 (from between -1 and 1), each step
// written back as plain text; at most 101 steps.
StandardForm toStandardForm(const QString& plainText);

} // namespace conversion
