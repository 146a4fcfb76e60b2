#pragma once
// A right-aligned computed text of the hardware pictures: PrintTextRight with
// the width not wanted back; a failing statement is skipped.

#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <QString>
#include <cstdint>

inline void printHardwareTextRight(int x, int y, const QString& text, int32_t colour, int size, bool bold)
{
    vb::skip(PrintTextRight, x, y, text, colour, size, bold ? vb::True : vb::False);
}
