#pragma once
// The ratio window's two drawings: each sizes the calculations panel, draws on
// the picture, then the working with the student's values in the panel.

class RatioMaths;

void DrawRatioParts(RatioMaths& window);
void DrawQuantityDivision(RatioMaths& window);
