#pragma once
// The probability tree of one, two or three tossed coins (the window's
// CycleStep): a large coin per toss with a freshly tossed face, the forks of
// the tree with their halves, the combinations, and two worked examples that
// are always those of three coins.

#include "platform/ByRef.h"

class DataAnalysis;

void ShowProbabilityTree(DataAnalysis& window);

// A large coin centred at (X, Y) with its shadow, tossed after a reseed: Face
// is 1 for heads ("H" in blue), 0 for tails ("T" in red).
void DrawCoin(vb::Integer X, vb::Integer Y, vb::ByRef<int16_t> Face);
// One fork from (X, Y): a heads branch Spread up and a tails branch Spread
// down, each 70 across and ending in a small lettered coin, with a half beside it.
void DrawTreeBranch(vb::Integer X, vb::Integer Y, vb::Integer Spread);
