#pragma once
// The five drawings of the Laws window: each law stated, worked on the
// student's a, b and c line by line, with the answers hidden behind "?" until
// the show-calculations command reveals them for one drawing.

class Laws;

void DrawAssociativeLaws(const Laws& window);
void DrawNonAssociativeLaws(const Laws& window);
void DrawCommutativeLaws(const Laws& window);
void DrawNonCommutativeLaws(const Laws& window);
void DrawDistributiveLaws(const Laws& window);
