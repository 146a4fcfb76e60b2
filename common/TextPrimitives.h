#pragma once
// One line of text on Shared.CurrentPicture at a position in drawing
// coordinates: x = X + Shared.DrawOffsetX, y = Y x Shared.DrawScale rounded
// half to even. Widths are never scaled. Texts are trimmed before they are
// measured and printed.
//
// The by-reference Bold argument of PrintText and its kin carries a bold flag
// in (any nonzero value) and the printed width out, so a variable passed again
// without being reset prints the next text bold. Callers continue a line by
// reading CurrentX after PrintText.
//
// Every procedure leaves the pen black; 16-bit overflow of a position, size or
// width is the overflow error, raised before anything is printed.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

constexpr int16_t TextStylePlain = 0;
constexpr int16_t TextStyleUnderline = 1;
constexpr int16_t TextStyleBar = 2;
constexpr int16_t TextStyleDoubleBar = 3;

// Left-aligned text at (X, Y) in "Verdana" at Size + zoom + 1 points; the bar
// styles draw in the basic-palette colour Colour under the text. Afterwards
// Bold holds the width and CurrentX is X + width (drawing coordinates).
void PrintText(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size,
    vb::ByRef<int16_t> Bold, vb::Integer Style);
// The same with its bar one unit further up and left and the full width long;
// no double bar.
void PrintTextStyled(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size,
    vb::ByRef<int16_t> Bold, vb::Integer Style);

// Right-aligned text ending at X; CurrentX is X + DrawOffsetX afterwards.
void PrintTextRight(
    vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size, vb::ByRef<int16_t> Bold);
// The same in "Arial".
void PrintTextArial(
    vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size, vb::ByRef<int16_t> Bold);

// Text centred on X (Bold is a flag only); CurrentX is X + DrawOffsetX afterwards.
void PrintTextCentred(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size,
    vb::Integer Bold, vb::Integer Style);

// Small plain text at zoom + 7 points in the basic-palette colour; Width gets
// the printed width and CurrentX is X + DrawOffsetX + width.
void PrintSmallText(vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::ByRef<int16_t> Width);

// One character under the other, 9 units apart, at size 8; Y is advanced by
// 9 for every character.
void PrintTextDownwards(vb::Integer X, vb::ByRef<int16_t> Y, const QString& Text, int32_t Colour, vb::Integer Bold);

// Characters into columns Size units wide, right to left, the last column
// ending at X. Width is the bold flag in and the sum of (width + 2) out.
void PrintDigitsRightToLeft(vb::Integer X, vb::Integer Y, const QString& Digits, vb::Integer Colour, vb::Integer Size,
    vb::ByRef<int16_t> Width, vb::Integer Spare = 0);
