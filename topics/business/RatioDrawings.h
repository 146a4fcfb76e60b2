#pragma once
// The drawings of the ratio window. Each follows one frame: the calculations
// panel's height, two wide rules, the given figures right-aligned as input
// lines, the formula in words with its result, notes and a footer naming the
// kind of analysis, then the same working with the numbers on the panel. A
// zero divisor leaves out only the texts that hold the result it spoils.

class RatioAnalysis;

// Sub-topics 0 (mark-up and margin) to 12 (dividend yield).
void DrawRatio(RatioAnalysis& window, int subTopic);
