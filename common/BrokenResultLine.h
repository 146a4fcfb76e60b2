#pragma once
// A line of working ("Total = a + b + c = 500"): where it would pass the
// current picture's right edge, it goes on over further lines, broken before a
// " + " or " = ", so long values never cut it.

#include <QString>
#include <cstdint>

// Prints Text at (X, Y) (PrintText, not bold); a part that does not fit on a
// line starts the next one, Step lower, at X + Indent.
void PrintResultLine(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent = 20);
