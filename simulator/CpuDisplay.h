#pragma once
// Drawing the simulated machine: each register routine first settles its
// register in the machine (which decides the flags) and then paints it, so
// every change of a register is followed by its drawing.

#include "simulator/core/Redraw.h"

// X, Y, the accumulator, the status register and the program counter, in
// that order, at drawing offset 30: afterwards C, Z, N and V describe the
// accumulator.
void DrawCpuState();
// Settles A (C, Z, V, N) and draws its box and those cells.
void DrawAccumulator();
// Settle X or Y (Z, N) and draw the box and those cells.
void DrawXRegister();
void DrawYRegister();
void DrawProgramCounter();

// Paints what an entry or instruction listed, already settled by the
// machine, then the seven flag cells (the compare sets N, Z and C without
// any register being drawn). A failing part is skipped; an empty list paints
// nothing.
void paintRedraws(const Redraws& redraws);
