#pragma once
// The eight rows of an instruction's op-code table: the operand label and
// mode name each addressing mode prints, its byte columns, and which row a
// screen marks as current.

#include "simulator/core/Instruction.h"

#include <QString>
#include <cstdint>

constexpr int32_t ModeRowCount = 8;

struct ModeRow {
    QString operandLabel; // "addr, X"; the example program's first line
    QString modeName; // "Absolute, X"
    QString byte2; // "Low", "zpage", "data"
    QString byte3; // "High" or empty
};

// The row of `mode` (1 to 8) for the instruction, whether or not the
// instruction has that mode; STX's row 8 is zero page, Y. Empty outside 1 to 8.
ModeRow modeRow(Instruction instruction, int32_t mode);

// The mode a screen marks: above 8 (and, since no row lies there, below 1)
// it starts again at 1; a mode the instruction lacks gives way to the next
// present one, after 8 to 1. Every instruction has mode 1.
int32_t validatedMode(Instruction instruction, int32_t mode);
