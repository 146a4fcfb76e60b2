#pragma once
// One measurement as a percentage of another, an amount changed by a
// percentage, and the percentage error of a measurement (sub-topics 2 to 4 of
// Percentages).

class Percentages;

// m1 / m2 x 100, then the increase or decrease from m1 to m2 as a percentage of m1.
void DrawMeasurementPercentage(const Percentages& window);
// A + (c / 100) x A, the change added with its sign.
void DrawPercentageChange(const Percentages& window);
// (a - b) / b x 100. With a correct measurement of 0 the error cannot be formed
// and its line is left out.
void DrawPercentageError(const Percentages& window);
