#pragma once
// The working steps the fraction drawings share, drawn on the current picture:
// the problem line with its common-multiple search, the conversion to a common
// denominator, the result line, the simplified mixed form, and a fraction as a
// pie. Each ends at its first failing statement (it throws the runtime error);
// the drawing that called it goes on, and what was drawn stays.

#include <QString>
#include <cstdint>
#include <optional>

// The result text of a working number: a whole number exactly, to fifteen
// digits (a common denominator may be beyond what a Single holds), others as
// FormatResult writes them.
QString resultText(double value);

// The values list beside a drawing: "n1 = ", "d1 = ", "n2 = ", "d2 = " and the
// rounded values, at x 450 from y, 20 apart.
void printValuesList(double y, double n1, double d1, double n2, double d2, int32_t colour);

// Working numbers are whole numbers held exactly: the lowest common
// denominator of two 16-bit denominators, and the products of two numerators,
// reach beyond the 24 bits of a Single.

// Step 1: both fractions with the operator between them at (200, 30), and a
// common multiple of the denominators (the lowest, whatever the multipliers,
// for positive ones).
struct CommonDenominator {
    double a = 0; // the multiple of d1 (the common denominator when found)
    double b = 0; // the multiple of d2
    QString d1Text;
    QString d2Text;
};
CommonDenominator FindLowestCommonMultiple(double n1, double n2, double d1, double d2, const QString& op);

// Both fractions over the common denominator, written at y 70 with their
// multipliers at (20, 70). A subtraction whose result would be negative is
// refused with the "Input error." box and "Calculation error.": nullopt.
struct ConvertedFractions {
    double n1 = 0;
    double n2 = 0;
    QString commonText;
};
std::optional<ConvertedFractions> ConvertToCommonDenominator(
    double common, double n1, double n2, double d1, double d2, const QString& op);

// " = " and sum over denText at (200, 115); the numbers the two texts show.
struct ResultFraction {
    double n = 0;
    double d = 0;
    QString sumText;
};
ResultFraction PrintResultFraction(double sum, const QString& denText);

// N / D as a whole part and remainder, cancelled by its highest common factor
// (up to 1000), written at x 200 and 350 from y 120 to 160.
void SimplifyFraction(double n, double d);

// N / D as a pie of D parts with N coloured, centred on (x + 35, y); the whole
// part of an improper fraction written left of it. Returns x moved right past
// that whole part.
int16_t DrawFractionPie(int16_t x, int16_t y, int16_t n, int16_t d, int32_t colour1, int32_t colour2);
