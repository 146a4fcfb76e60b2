#pragma once
// The text steps the binary-number drawings share: a line of text, right-
// aligned text, where the last text ended, and the number texts (signed: a
// blank or minus in front; trimmed; plain: a 0 before the point).

#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <QString>

namespace binarytext {

inline void at(int x, int y, const QString& text, int colour, int size, bool bold)
{
    int16_t b = bold ? vb::True : vb::False;
    vb::skip([&] { PrintText(x, y, text, colour, size, b, TextStylePlain); });
}

inline void right(int x, int y, const QString& text, int colour, int size, bool bold)
{
    int16_t b = bold ? vb::True : vb::False;
    vb::skip([&] { PrintTextRight(x, y, text, colour, size, b); });
}

// The x where the text drawn last ended, plus `gap`.
inline int after(int gap = 0)
{
    return int(afterCurrentX(gap));
}

inline QString signedText(float v)
{
    return vb::Str(v);
}
inline QString signedText(double v)
{
    return vb::Str(v);
}
inline QString trimmedText(float v)
{
    return vb::Trim(vb::Str(v));
}
inline QString trimmedText(double v)
{
    return vb::Trim(vb::Str(v));
}

} // namespace binarytext
