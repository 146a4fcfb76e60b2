#pragma once
// The six compound-measure drawings, one frame filled from one table: the
// formula, the formula triangle with the result covered, the two given values,
// the result, examples for the equation editor, the travel relations, and the
// calculation on Calcbox. A statement that fails is skipped; a result that
// cannot be worked out (a zero divisor, beyond a Single) reads "?".

class CompoundMeasures;

// Sub-topic 0 to 5: density, mass, volume, speed, distance, time.
void DrawCompoundMeasure(CompoundMeasures& window, int subTopic);
