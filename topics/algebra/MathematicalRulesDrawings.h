#pragma once
// The six drawings of the Mathematical Rules window. Answers show only while
// the show-calculations command has revealed them; the inequalities draw their
// number line only then.

class MathematicalRules;

void DrawSignRules(const MathematicalRules& window);
void DrawIdentityAddition(const MathematicalRules& window);
void DrawIdentityMultiplication(const MathematicalRules& window);
void DrawInverseAddition(const MathematicalRules& window);
void DrawInverseMultiplication(const MathematicalRules& window);
void DrawInequalities(const MathematicalRules& window);
