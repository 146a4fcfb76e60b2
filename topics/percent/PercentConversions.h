#pragma once
// Decimals and percentages converted both ways, each with a bar of the
// fractional part (sub-topics 0 and 1 of Percentages).

class Percentages;

// d x 100, the fractional part as a bar of 400 units per whole and, for a d
// of 1 or more, the whole part as a bar divided into its units.
void DrawDecimalToPercentage(const Percentages& window);
// p / 100 on a bar from 0 to 1.
void DrawPercentageToDecimal(const Percentages& window);
