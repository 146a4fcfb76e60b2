#pragma once
// The drawings of the Number Conversion window that change a number's written
// form: exponent form written out, standard form written out in ordinary
// form, and an ordinary number brought into standard form, each with one
// multiplication or division by ten per unit of the index.

class NumberConversion;

void DrawExponentToOrdinary(NumberConversion& window);
void DrawStandardToOrdinary(NumberConversion& window);
void DrawOrdinaryToStandard(NumberConversion& window);
