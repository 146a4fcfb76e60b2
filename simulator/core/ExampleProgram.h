#pragma once
// The lines of the small example program a screen offers on its first three
// prompt buttons, by instruction and addressing mode: the operand of the mode
// first, then the set-up steps ("LDA data", "LDX ??h", ...). "??h" is shown as
// it stands.

#include "simulator/core/Instruction.h"

#include <QString>
#include <array>
#include <cstdint>

using ExampleLines = std::array<QString, 3>;

// Empty texts for the buttons that carry no line (all three for LDA in
// absolute mode, whose address comes from the memory view's own prompt).
// Meant for the modes the instruction has (validatedMode).
ExampleLines exampleLines(Instruction instruction, int32_t mode);
