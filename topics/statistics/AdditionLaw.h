#pragma once
// The addition law: a ring of eight balls coloured at random with at least one
// red, the probability of picking a red one, and one eighth per red ball
// added up on the calculations panel. The pointer game spins over the ring.

class DataAnalysis;

// Rings drawn at most in one drawing while none holds a red ball: a source
// that never gives red cannot hang the window. The last ring stays as drawn.
inline constexpr int MostBallRings = 10000;

void ShowAdditionLaw(DataAnalysis& window);

// One press of "Pointer": after eight spins it only shows both buttons;
// otherwise the pointer spun onto a ball, "Hit." or "Miss." down the left,
// the next angle drawn, and the score. Drawn straight onto the picture at
// offset 0 (the ring's centre at 315, 125).
void spinAdditionPointer(DataAnalysis& window);
