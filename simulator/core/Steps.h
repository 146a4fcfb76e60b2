#pragma once
// The arithmetic, logic and compare steps of the instructions. Each works on
// the machine's accumulator and returns false when it fails, leaving the
// machine as it was.
//
// The empty-operand rule of the add, subtract and logic steps: an empty
// Operand is first replaced by the cell at the effective address, and the
// caller's text receives that cell's text (so an immediate instruction with
// no operand yet copies the cell into the machine's operand). Outside the
// memory the step fails.

#include <QString>

class Machine;

// A = Operand + A + C, as text: may have three digits; the accumulator's
// settle keeps the low byte and sets C above FFh.
bool SimAddWithCarry(Machine& machine, QString& Operand);
// A = A - Operand - C, with C as the borrow; a negative result leaves the
// eight-digit two's-complement text, which the settle (done here, once) shows
// as its low byte with C = 1 and Z = 0.
bool SimSubtractWithCarry(Machine& machine, QString& Operand);
// A = A and / or / exclusive-or Operand, bit by bit.
bool ANDcalc(Machine& machine, QString& Operand);
bool ORcalc(Machine& machine, QString& Operand);
bool EORcalc(Machine& machine, QString& Operand);
// On 16-bit signed values: Z when equal, C when A >= Memory, N bit 7 of the
// magnitude |A - Memory|. A and V stay. An empty text counts as 0; a value
// above 7FFFh fails the compare and leaves the flags.
bool SimCompare(Machine& machine, const QString& Memory);
