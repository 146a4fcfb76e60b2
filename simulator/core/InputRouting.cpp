/*
 * Decides where a value typed at a prompt goes and hands it on. inputRoute picks a route kind from
 * the prompt, and for prompts 1 and 2 also from the instruction and mode. enterTypedValue looks
 * the route up with the machine's current mode and calls the matching operand entry or register,
 * view address or memory step. promptDigitCount tells the entry box how many digits the route
 * keeps.
 */
#include "simulator/core/InputRouting.h"

#include "simulator/core/Machine.h"
#include "simulator/core/SetUpEntries.h"

namespace {

using RouteKind = InputRoute::Kind;

// These are the six instructions that combine A with the operand byte; their indexed examples load
// A first, then the index register.
bool arithmetic(Instruction instruction)
{
    switch (instruction) {
    case Instruction::ADC:
    case Instruction::AND:
    case Instruction::ORA:
    case Instruction::EOR:
    case Instruction::CMP:
    case Instruction::SBC:
        return true;
    default:
        return false;
    }
}

// Modes 4, 6 and 8 take X as the index. STX's mode 8 is zero page, Y, yet it stays in this group,
// and the set-up rules below treat STX on its own.
bool indexedByXColumn(int32_t mode)
{
    return mode == 4 || mode == 6 || mode == 8;
}
bool indexedByYColumn(int32_t mode)
{
    return mode == 5 || mode == 7;
}

RouteKind operandRoute(int32_t mode)
{
    return mode >= 1 && mode <= 8 ? RouteKind::Operand : RouteKind::Nothing;
}

// The first set-up step of the example program.
RouteKind firstSetUpRoute(Instruction instruction, int32_t mode)
{
    const Instruction i = instruction;
    // In modes 1 to 3 the first step loads the register the instruction stores (X for STX, Y for
    // STY), and A for every other instruction.
    if (mode >= 1 && mode <= 3) {
        if (i == Instruction::STX)
            return RouteKind::LoadX;
        if (i == Instruction::STY)
            return RouteKind::LoadY;
        return RouteKind::LoadAccumulator;
    }
    if (arithmetic(i) && (indexedByXColumn(mode) || indexedByYColumn(mode)))
        return RouteKind::LoadAccumulator;
    // In the X column, LDA, STA, LDY and STX load X first and STY loads Y; in the second step STX
    // then loads Y and STY loads X.
    if (indexedByXColumn(mode)) {
        if (i == Instruction::LDA || i == Instruction::STA || i == Instruction::LDY || i == Instruction::STX)
            return RouteKind::LoadX;
        if (i == Instruction::STY)
            return RouteKind::LoadY;
    }
    if (indexedByYColumn(mode) && (i == Instruction::LDA || i == Instruction::STA || i == Instruction::LDX))
        return RouteKind::LoadY;
    return RouteKind::Nothing;
}

// The second set-up step.
RouteKind secondSetUpRoute(Instruction instruction, int32_t mode)
{
    if (indexedByXColumn(mode)) {
        if (arithmetic(instruction) || instruction == Instruction::STY)
            return RouteKind::LoadX;
        if (instruction == Instruction::STX)
            return RouteKind::LoadY;
    }
    if (indexedByYColumn(mode) && arithmetic(instruction))
        return RouteKind::LoadY;
    return RouteKind::Nothing;
}

// Maps the mode number onto its entry (mode 4 to SimModeAbsoluteX); only STX in mode 8 gets zero
// page, Y.
ModeEntry operandEntry(Instruction instruction, int32_t mode)
{
    if (mode == 8 && instruction == Instruction::STX)
        return ModeEntry::SimModeZeroPageY;
    return ModeEntry(mode);
}

} // namespace

InputRoute inputRoute(Instruction instruction, int prompt, int32_t mode)
{
    switch (prompt) {
    case 0:
        if (operandRoute(mode) == RouteKind::Operand)
            return { RouteKind::Operand, operandEntry(instruction, mode) };
        return {};
    case 1:
        return { firstSetUpRoute(instruction, mode) };
    case 2:
        return { secondSetUpRoute(instruction, mode) };
    case 3:
        return { RouteKind::SetViewAddress };
    case 4:
        return { RouteKind::WriteMemory };
    default:
        return {};
    }
}

Redraws enterTypedValue(Machine& machine, Instruction instruction, int prompt, const QString& typed)
{
    // The mode is read from the machine at the moment of typing, so the same prompt routes
    // differently once the mode changes.
    const InputRoute route = inputRoute(instruction, prompt, machine.ModeNumber);
    switch (route.kind) {
    case RouteKind::Nothing:
        return {};
    case RouteKind::Operand: {
        Redraws redraws = enterOperand(machine, route.entry, typed);
        // The rows for modes 1 and 2 list no memory view, so it is appended here after the
        // counter.
        if (route.entry == ModeEntry::SimModeAbsolute || route.entry == ModeEntry::SimModeZeroPage)
            redraws.push_back(Redraw::MemoryView);
        return redraws;
    }
    case RouteKind::LoadAccumulator:
        return SimLoadAccumulator(machine, typed);
    case RouteKind::LoadX:
        return SimLoadX(machine, typed);
    case RouteKind::LoadY:
        return SimLoadY(machine, typed);
    case RouteKind::SetViewAddress:
        return SimSetViewAddress(machine, typed);
    case RouteKind::WriteMemory:
        return SimWriteMemory(machine, typed);
    }
    return {};
}

int32_t promptDigitCount(int prompt, int32_t mode)
{
    const bool absoluteOperand = prompt == 0 && (mode == 1 || mode == 4 || mode == 5);
    // Prompt 0 in mode 5 keeps 4 digits; prompt 0 in mode 7 and prompts 1, 2 and 4 keep 2.
    return absoluteOperand || prompt == 3 ? 4 : 2;
}
