#pragma once
// The rounding drawings of the Number Conversion window: a number rounded to
// decimal places, and corrected to significant figures with the range of
// values it stands for. Both show the number they drew in value label 0.

class NumberConversion;

void DrawRounding(NumberConversion& window);
void DrawSignificantFigures(NumberConversion& window);
