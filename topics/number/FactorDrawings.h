#pragma once
// The factor drawings of the Number Types window: the factors of N beside a
// table of the factorisations of 2 to 20, the prime test by counting factors,
// and the prime factors of N. They read the window's ValueN.

class NumberTypes;

void DrawFactorsOfN(NumberTypes& window);
void DrawPrimeNumbers(NumberTypes& window);
void DrawPrimeFactors(NumberTypes& window);
