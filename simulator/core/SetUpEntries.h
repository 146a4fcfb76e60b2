#pragma once
// The set-up entries of the example programs: loading a register or a memory
// cell directly and choosing the address the memory view shows. Each takes the
// typed text and returns what to draw again.

#include "simulator/core/Redraw.h"

#include <QString>

class Machine;

// "LDA data": A takes the last two digits and is settled; the counter moves
// on by 2 but is not drawn again (its box shows the count at the next redraw).
Redraws SimLoadAccumulator(Machine& machine, const QString& typed);
// X or Y takes the last two digits and is settled; the counter stays.
Redraws SimLoadX(Machine& machine, const QString& typed);
Redraws SimLoadY(Machine& machine, const QString& typed);
// The cell at the effective address takes the last two digits; outside the
// memory nothing is written and nothing drawn.
Redraws SimWriteMemory(Machine& machine, const QString& typed);
// The four-digit address becomes the effective address and stays in the
// operand, where an immediate instruction run next finds it.
Redraws SimSetViewAddress(Machine& machine, const QString& typed);
