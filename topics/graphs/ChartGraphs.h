#pragma once
// The drawings on the chart: each fills the chart with its equation's values
// for every whole x from -R to R and works the calculations in Calcbox.

class Graphing;

void DrawDiagonalsGraph(Graphing& window);
void DrawStraightLineGraph(Graphing& window);
void DrawQuadraticGraph(Graphing& window);
void DrawFullQuadraticGraph(Graphing& window);
void DrawSimultaneousEquations(Graphing& window);
