#pragma once
// The two drawings of the Ratio window.

class Ratio;

// a : b : c as one bar of a + b + c parts, with the parts' fractions of the
// whole adding up to one in the calculations panel.
void DrawRatioParts(Ratio& window);
// A quantity divided in the ratio a : b : c, as three bars of the shares.
void DrawQuantityDivision(Ratio& window);
