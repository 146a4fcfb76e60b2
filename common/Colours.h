#pragma once
// Colour numbers as the program writes them.
//
// The pen colour rule: 0 to 15 pick the basic sixteen-colour palette, except 7,
// which is the system's button-face colour; any other value is a colour of its
// own (red in the low byte, green in the second, blue in the third), and a
// value with the top bit set names a system colour by its low byte
// (hexadecimal 8000000F is the button face). The text bars, small text and a
// few figures use the basic palette alone, where 7 is light grey.

#include <QColor>
#include <cstdint>

// The basic palette, numbers 0 to 15 (7 is light grey (192, 192, 192)).
// Above 32767 or below -32768 is the overflow error, else outside 0 to 15 the
// invalid-call error.
QColor paletteColour(int32_t number);

// The pen colour rule (see above). A value that names no colour (bits above
// the blue byte, or an unknown system colour) is the invalid-call error.
QColor penColour(int32_t number);

// A system colour by its index (15 is the button face).
QColor systemColour(int index);

// The button face that colour 7 gives: deliberately not the palette's grey.
QColor buttonFaceColour();

// A colour back into the number form (red in the low byte).
int32_t colourNumber(const QColor& colour);

// Colour numbers with names, for readable callers.
namespace ColourNumber {
constexpr int32_t Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, ButtonFace = 7, Grey = 8,
                  LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13, Yellow = 14,
                  White = 15;
}
