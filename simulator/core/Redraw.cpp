/*
 * Maps each redraw part onto the machine's settle routine; only the three registers settle.
 */
#include "simulator/core/Redraw.h"

#include "simulator/core/Machine.h"

void settle(Machine& machine, Redraw part)
{
    switch (part) {
    case Redraw::Accumulator:
        machine.settleAccumulator();
        break;
    case Redraw::XRegister:
        machine.settleXRegister();
        break;
    case Redraw::YRegister:
        machine.settleYRegister();
        break;
    // The counter and the view hold no flags, so settling them does nothing.
    case Redraw::ProgramCounter:
    case Redraw::MemoryView:
        break;
    }
}
