#pragma once
// Matrix addition (Number Systems): two shops' sales over three days as random
// 3 × 3 matrices, added and shown as sales tables, as bracketed matrices and
// as worked sums in the calculations panel. New numbers on every drawing.

class NumberSystems;

void DrawMatrixAddition(NumberSystems& window);
