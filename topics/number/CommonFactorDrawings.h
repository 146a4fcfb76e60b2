#pragma once
// The drawings of the Number Types window that work with two numbers: a
// fraction simplified by its common divisor and written as a decimal, the
// lowest common multiple checked by division and broken into prime factors,
// and the highest common factor from the lists of factors.

class NumberTypes;

void DrawRationalIrrational(NumberTypes& window);
void DrawLowestCommonMultiple(NumberTypes& window);
void DrawHighestCommonFactor(NumberTypes& window);
