#pragma once
// Compound interest, appreciation and depreciation (sub-topics 5 to 7 of
// Percentages): one plan drawn from each sub-topic's row of settings, a table
// of years with its total, an explanation, and the worked formula in the
// calculations panel.

class Percentages;

void DrawCompoundInterest(Percentages& window);
void DrawAppreciation(Percentages& window);
void DrawDepreciation(Percentages& window);
