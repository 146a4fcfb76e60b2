#pragma once
// Where a value typed for one of the simulator's five prompts goes, by the
// prompt, the addressing mode and the instruction on screen: prompt 0 takes
// the operand of the mode, prompts 1 and 2 the set-up steps of the example
// program, prompt 3 the address the memory view shows, prompt 4 the content
// written at the effective address.

#include "simulator/core/Instruction.h"
#include "simulator/core/ModeEntries.h"
#include "simulator/core/Redraw.h"

#include <QString>
#include <cstdint>

struct InputRoute {
    enum class Kind { Nothing, Operand, LoadAccumulator, LoadX, LoadY, SetViewAddress, WriteMemory };
    Kind kind = Kind::Nothing;
    ModeEntry entry = ModeEntry::SimModeAbsolute; // for Operand
    bool operator==(const InputRoute&) const = default;
};

InputRoute inputRoute(Instruction instruction, int prompt, int32_t mode);

// Hands the typed text to the routed entry in the machine's mode and returns
// what to draw again; an operand in mode 1 or 2 also redraws the memory view.
Redraws enterTypedValue(Machine& machine, Instruction instruction, int prompt, const QString& typed);

// How many hexadecimal digits the prompt's entry keeps: 4 for the operand of
// the absolute modes (1, 4, 5) and for the view address, else 2.
int32_t promptDigitCount(int prompt, int32_t mode);
