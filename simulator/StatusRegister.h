#pragma once
// The status register: a box with the letter strip N V _ B D I Z C and a strip
// of cells below it, one per flag, showing the machine's flags.

enum class FlagCell { N, V, B, D, I, Z, C };

// Paints one flag's cell with its digit; the flag itself is the machine's.
void paintFlagCell(FlagCell cell);
// All seven cells, N to C.
void paintFlagCells();

// The box, its strips and every cell ("_" always shows 0).
void DrawStatusRegister();
