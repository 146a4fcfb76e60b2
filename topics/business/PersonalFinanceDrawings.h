#pragma once
// The six drawings of the personal finance window. Each follows one frame:
// the calculations panel's height, rules in the drawing's colour, the given
// values with their names, the formula in words and each result on the
// picture, then the same working with the numbers on the panel (colour 9,
// size 8, not bold). A result that cannot be worked out leaves out only the
// texts that print it.

class PersonalFinance;

// Sub-topics 0 (wages and salaries) to 5 (income tax).
void DrawPersonalFinance(PersonalFinance& window, int subTopic);
