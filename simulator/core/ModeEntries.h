#pragma once
// Operand entry: the student types the operand of the current addressing
// mode; its entry stores the operand text, works out the effective address
// and moves the program counter on by the instruction's length.

#include "simulator/core/Redraw.h"

#include <QString>

class Machine;

// One entry per addressing mode (the number is the mode), and zero page, Y,
// which takes mode 8's place for STX.
enum class ModeEntry {
    SimModeAbsolute = 1,
    SimModeZeroPage,
    SimModeImmediate,
    SimModeAbsoluteX,
    SimModeAbsoluteY,
    SimModeIndirectX,
    SimModeIndirectY,
    SimModeZeroPageX,
    SimModeZeroPageY,
};

// The operand readers: the last two or four characters of "0000" and the
// typed text become the operand.
void SimReadByte(Machine& machine, const QString& typed);
void SimReadWord(Machine& machine, const QString& typed);

// Runs a mode entry on the typed text and returns what to draw again. Only
// zero page, X (and Y) wraps within page zero; the other indexed sums and the
// pointer address of (indirect, X) run past it. An entry whose pointer lies
// outside the memory, or whose address or counter would overflow 32 bits,
// stops there: nothing after is changed and nothing is drawn. The memory view
// that the window draws after modes 1 and 2 is the window's, not the entry's.
Redraws enterOperand(Machine& machine, ModeEntry entry, const QString& typed);
