/*
 * Gives the label texts of an instruction's mode rows and the mode a screen marks, using the
 * op-code table to find which modes an instruction has.
 */
#include "simulator/core/ModeRows.h"

#include "simulator/core/OpCodeTable.h"

namespace {

struct ModeRowTexts {
    const char* operandLabel;
    const char* modeName;
    const char* byte2;
    const char* byte3;
};

constexpr ModeRowTexts ModeRowTable[ModeRowCount] = {
    { "addr", "Absolute", "Low", "High" },
    { "zpage", "Zero page", "zpage", "" },
    { "data", "Immediate", "data", "" },
    { "addr, X", "Absolute, X", "Low", "High" },
    { "addr, Y", "Absolute, Y", "Low", "High" },
    { "(zpage, X)", "(Indirect, X)", "zpage", "" },
    { "(zpage), Y", "(Indirect), Y", "zpage", "" },
    { "zpage, X", "Zero Page, X", "zpage", "" },
};
constexpr ModeRowTexts StoreXRowEight = { "zpage, Y", "Zero Page, Y", "zpage", "" };

} // namespace

ModeRow modeRow(Instruction instruction, int32_t mode)
{
    // Outside 1 to 8, every text of the row is empty.
    if (mode < 1 || mode > ModeRowCount)
        return {};
    const ModeRowTexts& texts
        = instruction == Instruction::STX && mode == ModeRowCount ? StoreXRowEight : ModeRowTable[mode - 1];
    return { QString::fromLatin1(texts.operandLabel), QString::fromLatin1(texts.modeName),
        QString::fromLatin1(texts.byte2), QString::fromLatin1(texts.byte3) };
}

int32_t validatedMode(Instruction instruction, int32_t mode)
{
    if (mode < 1 || mode > ModeRowCount)
        mode = 1;
    // At most one turn: mode 1 is present for every instruction.
    for (int step = 0; step < ModeRowCount && opCode(instruction, mode).isEmpty(); ++step)
        mode = mode == ModeRowCount ? 1 : mode + 1;
    return mode;
}
