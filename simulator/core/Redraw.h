#pragma once
// What an entry or an instruction asks the window to draw again, in the order
// it is drawn. Drawing a register is where its flags are decided, so the
// machine applies the settle of each register part in this same order before
// handing the list back: after LDX the flags N and Z describe X.

#include <vector>

class Machine;

enum class Redraw { ProgramCounter, MemoryView, Accumulator, XRegister, YRegister };
using Redraws = std::vector<Redraw>;

// The logic half of drawing one part: the accumulator, X and Y settle; the
// program counter and the memory view decide nothing.
void settle(Machine& machine, Redraw part);
