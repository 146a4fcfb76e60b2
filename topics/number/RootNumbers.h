#pragma once
// The number work of the Roots examples, without widgets. A negative number
// has no real root: the root is the invalid-call error, which the drawing
// skips as it skips any failing statement.

#include <QString>

namespace roots {

// The square root of n as a Single.
float squareRoot(float n);
// The square root of a × b × c, the product taken in double precision.
double squareRootOfProduct(float a, float b, float c);
// The cube root of n, formed in double precision and held as a Single.
float cubeRoot(float n);

// "a × b × c" of three texts.
QString productText(const QString& a, const QString& b, const QString& c);
// The cube number's text, as its value label and heading show it: "2.54cm³".
QString cubeNumberText(float n);

} // namespace roots
