#pragma once
// The three drawings of the Roots window.

class Roots;

// A number under the root sign and its square root, with the check in the
// calculations panel.
void DrawSquareRoot(Roots& window);
// The square root of a × b × c as √a × √b × √c and as the root of the
// product, with the check in the calculations panel.
void DrawSquareRootOfProduct(Roots& window);
// A cube number, its cube root as the side, and a cube with its measures
// (drawn the same size for every number).
void DrawCubeRoot(Roots& window);
