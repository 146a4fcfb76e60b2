#pragma once
// A computed text of the hardware pictures: PrintText (or PrintTextRight)
// with the width not wanted back; a failing statement is skipped.

#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <QString>
#include <cstdint>

inline void printHardwareText(int x, int y, const QString& text, int32_t colour, int size = 8, bool bold = false)
{
    vb::skip(PrintText, x, y, text, colour, size, bold ? vb::True : vb::False, TextStylePlain);
}

inline void printHardwareTextRight(int x, int y, const QString& text, int32_t colour, int size, bool bold)
{
    vb::skip(PrintTextRight, x, y, text, colour, size, bold ? vb::True : vb::False);
}
