/*
 * Executes one instruction on the machine through a table with one row per instruction. The row's
 * effect loads, stores, combines or compares the operand byte. Then each listed redraw is settled
 * in order, and the list is returned for drawing. The effect runs only when the op-code table has
 * the machine's mode.
 */
#include "simulator/core/Instructions.h"

#include "simulator/core/Machine.h"
#include "simulator/core/OpCodeTable.h"
#include "simulator/core/Steps.h"

#include <optional>

namespace {

constexpr int32_t ImmediateMode = 3;

bool immediate(const Machine& machine)
{
    return machine.ModeNumber == ImmediateMode;
}

// Returns nothing when the effective address is no cell, so loads and compares then do nothing.
std::optional<QString> operandByte(const Machine& machine)
{
    if (immediate(machine))
        return machine.SimOperand;
    return machine.cellText(machine.SimEffectiveAddress);
}

void load(Machine& machine, QString Machine::*reg)
{
    if (const std::optional<QString> m = operandByte(machine))
        machine.*reg = *m;
}

void store(Machine& machine, QString Machine::*reg)
{
    // writeCell stores nothing outside the memory, and the false it returns there is dropped.
    machine.writeCell(machine.SimEffectiveAddress, machine.*reg);
}

// The add, subtract and logic steps take the machine's operand in immediate
// mode and an empty text otherwise, which the empty-operand rule fills.
void accumulate(Machine& machine, bool (*step)(Machine&, QString&))
{
    QString memoryOperand;
    // The step receives the machine's own operand text by reference in mode 3, and a local empty
    // text in every other mode.
    step(machine, immediate(machine) ? machine.SimOperand : memoryOperand);
}

void compare(Machine& machine)
{
    if (const std::optional<QString> m = operandByte(machine))
        SimCompare(machine, *m);
}

struct InstructionRow {
    void (*effect)(Machine&);
    Redraws redraws;
    // SBC settles the accumulator inside its step: a second settle would
    // clear the carry that a borrow sets.
    bool stepSettlesAccumulator = false;
};

const InstructionRow& rowOf(Instruction instruction)
{
    using R = Redraw;
    // The table is indexed by the Instruction value, so the rows follow the enum's order. CMP, STX
    // and STY list no register, so execute settles none for them and their flags stay as they
    // were.
    static const InstructionRow rows[] = {
        { [](Machine& m) { load(m, &Machine::SimAccumulator); }, { R::MemoryView, R::Accumulator } },
        { [](Machine& m) { store(m, &Machine::SimAccumulator); }, { R::Accumulator, R::MemoryView } },
        { [](Machine& m) { accumulate(m, SimAddWithCarry); }, { R::Accumulator, R::MemoryView } },
        { [](Machine& m) { accumulate(m, ANDcalc); }, { R::Accumulator, R::MemoryView } },
        { [](Machine& m) { accumulate(m, ORcalc); }, { R::Accumulator, R::MemoryView } },
        { [](Machine& m) { accumulate(m, EORcalc); }, { R::Accumulator, R::MemoryView } },
        { compare, { R::MemoryView } },
        { [](Machine& m) { accumulate(m, SimSubtractWithCarry); }, { R::Accumulator, R::MemoryView }, true },
        { [](Machine& m) { load(m, &Machine::SimXRegister); }, { R::MemoryView, R::XRegister } },
        { [](Machine& m) { load(m, &Machine::SimYRegister); }, { R::YRegister, R::MemoryView } },
        { [](Machine& m) { store(m, &Machine::SimXRegister); }, { R::MemoryView } },
        { [](Machine& m) { store(m, &Machine::SimYRegister); }, { R::MemoryView } },
    };
    return rows[int(instruction)];
}

} // namespace

Redraws execute(Machine& machine, Instruction instruction)
{
    const InstructionRow& row = rowOf(instruction);
    // An empty op-code means the mode is absent: the effect is skipped but the settles below still
    // run, so STA in mode 3 only settles A.
    if (!opCode(instruction, machine.ModeNumber).isEmpty())
        row.effect(machine);
    for (Redraw part : row.redraws)
        if (!(part == Redraw::Accumulator && row.stepSettlesAccumulator))
            settle(machine, part);
    return row.redraws;
}
