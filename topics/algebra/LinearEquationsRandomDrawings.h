#pragma once
// The three equations of the Linear Equations window solved on whole numbers
// from 1 to 9 drawn afresh at every redraw. Nothing of one example survives
// the next; the drawings read no window value.

// n1x + n2 = n3x - n4, drawn again until n1 > n3.
void DrawLinearEquation5();
// n1x - x ÷ n2 = n3, with n3 worked out from a random x.
void DrawLinearEquation6();
// x ÷ n1 = n2 ÷ n3, multiplied by the lowest common multiple of n1 and n3.
void DrawLinearEquation7();
