#pragma once
// The two drawings of the Vectors window: the journey on its map with the
// column-vector working, and the vector parallelogram.

class Vectors;

void DrawBearings(Vectors& window);
void DrawVectorParallelogram(Vectors& window);
