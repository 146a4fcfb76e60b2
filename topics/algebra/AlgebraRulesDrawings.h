#pragma once
// The drawing of the Algebra Rules window: rules 1 to the counter's rule, each
// a label, its shorthand expanded step by step and, while the answers are
// revealed, the same worked with the student's a and b.

class AlgebraRules;

void DrawAlgebraRules(const AlgebraRules& window);
