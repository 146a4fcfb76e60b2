/*
 * Each entry takes the last two digits of the typed text into a register or a memory cell and
 * returns the set of boxes to draw again. The register entries settle what they wrote, while the
 * memory entry draws nothing when the cell cannot be written. The view-address entry reads the
 * typed word first and then turns the machine's operand into the effective address.
 */
#include "simulator/core/SetUpEntries.h"

#include "simulator/core/HexText.h"
#include "simulator/core/Machine.h"
#include "simulator/core/ModeEntries.h"

#include <limits>

Redraws SimLoadAccumulator(Machine& machine, const QString& typed)
{
    machine.SimAccumulator = lastDigits(typed, 2);
    machine.settleAccumulator();
    // The guard keeps the addition inside int32_t, so at a count above max - 2 the counter stays
    // where it is.
    if (machine.SimProgramCounter <= std::numeric_limits<int32_t>::max() - 2)
        machine.SimProgramCounter += 2;
    return { Redraw::Accumulator };
}

Redraws SimLoadX(Machine& machine, const QString& typed)
{
    machine.SimXRegister = lastDigits(typed, 2);
    machine.settleXRegister();
    return { Redraw::XRegister };
}

Redraws SimLoadY(Machine& machine, const QString& typed)
{
    machine.SimYRegister = lastDigits(typed, 2);
    machine.settleYRegister();
    return { Redraw::YRegister };
}

Redraws SimWriteMemory(Machine& machine, const QString& typed)
{
    // An empty Redraws means no box is drawn again.
    if (!machine.writeCell(machine.SimEffectiveAddress, lastDigits(typed, 2)))
        return {};
    return { Redraw::MemoryView };
}

Redraws SimSetViewAddress(Machine& machine, const QString& typed)
{
    // This must run first, because the effective address comes from the operand that SimReadWord
    // leaves.
    SimReadWord(machine, typed);
    machine.SimEffectiveAddress = int32_t(hexValue(machine.SimOperand));
    return { Redraw::MemoryView };
}
