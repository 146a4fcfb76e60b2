#pragma once
// Executing an instruction in the machine's addressing mode. The operand byte
// M is the operand text in immediate mode (3) and the cell at the effective
// address in every other mode. In a mode the instruction lacks only the
// redraws run (with their settles). A step that fails (a cell outside the
// memory, a compare operand above 7FFFh) changes nothing, and the redraws
// still run. Execution never moves the program counter; running again repeats
// on the same address.

#include "simulator/core/Instruction.h"
#include "simulator/core/Redraw.h"

class Machine;

Redraws execute(Machine& machine, Instruction instruction);
