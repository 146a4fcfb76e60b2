#pragma once
// The bold working text the powers, indices and roots drawings print.

#include <QString>
#include <cstdint>

// Bold text at (x, y), one statement: skipped when it fails.
void printBold(double x, double y, const QString& text, int32_t colour, int16_t size);
