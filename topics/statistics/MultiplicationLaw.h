#pragma once
// The multiplication law: every redraw but the one after "Reset Score" throws
// one to six dice, counts the throws and the throws in which every die shows
// the chosen number, and sets the actual ratio beside the probability of six
// equal dice; the calculations panel multiplies one sixth per die.

#include "platform/ByRef.h"

class DataAnalysis;

void ShowMultiplicationLaw(DataAnalysis& window);

// A light-cyan die with rounded corners whose body is centred on (X + 20, Y),
// showing Value in light-red pips (none for a value outside 1 to 6).
void DrawDie(vb::Integer X, vb::Integer Y, vb::Integer Value);
