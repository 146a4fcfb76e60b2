#pragma once
// Conversions between decimals, fractions and percentages: a decimal as a
// proper or improper fraction and as a mixed number (both cancelled by their
// highest common factor), and the fraction n/d as a decimal and as a
// percentage beside its pie.

class Fractions;

void DrawProperImproperFractions(Fractions& window);
void DrawMixedNumbers(Fractions& window);
void DrawFractionToDecimal(Fractions& window);
void DrawFractionToPercentage(Fractions& window);
