#pragma once
// The reliability of a four-unit system as the product of its units'
// percentages (sub-topic 8 of Percentages), with the same working in the
// calculations panel.

class Percentages;

void DrawProductOfPercentages(Percentages& window);
