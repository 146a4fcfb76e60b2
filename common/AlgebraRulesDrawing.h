#pragma once
// The twelve rules of algebraic shorthand on the current picture: rules 1 to
// lastShown + 1, each a label and its shorthand expanded step by step and,
// while `reveal` holds, the same worked with a and b; the student's a and b
// at the top right and three notes below. Both windows that step through the
// rules draw them with this.

inline constexpr int AlgebraRuleCount = 12;

void DrawAlgebraRules(float a, float b, int lastShown, bool reveal);
