#pragma once
// Matrix multiplication (Number Systems): a random 3 × 2 matrix times a random
// 2 × 3 matrix, with a table naming the entries that make each product entry,
// the equation between brackets, and every product entry worked out in the
// calculations panel. New numbers on every drawing.

class NumberSystems;

void DrawMatrixMultiplication(NumberSystems& window);
