#pragma once
// The drawings on the wide grids: a line y = n or x = n on the value grid, and
// a day's journey with a chord between two of its points on the distance/time
// grid.

class Graphing;

void DrawHorizontalGraph(Graphing& window);
void DrawVerticalGraph(Graphing& window);
void DrawDistanceTimeGraph(Graphing& window);
