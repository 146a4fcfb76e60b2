#pragma once
// The topic notes of the instruction screens, four paragraphs at most per
// instruction (unused ones empty).

#include "simulator/core/Instruction.h"

#include <QString>
#include <array>

std::array<QString, 4> instructionTheory(Instruction instruction);
