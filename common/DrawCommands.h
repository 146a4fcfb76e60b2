#pragma once
// The drawing-command language: a short text of pen and segment commands
// walked from a start point, e.g. "c0 r100 bd102 l100" (two lines 100 long,
// one 102 below the other).
//
//   u d l r e f g h <n>   segments up, down, left, right and the four diagonals
//                         (h goes one unit less than its number)
//   m<x>,<y>              a segment by (x, y)
//   b / n                 prefixes until the next blank: move without drawing /
//                         draw without moving
//   c<n> w<n> y<n>        pen colour, width and line style
//   s<n>                  multiplier for every later length
//
// Numbers follow the leading-number rule, exponents included, so in "r5d5"
// the r reads 500000; a d or e right after digits needs a blank before it.
// Lengths are picture units; only the start point gets DrawOffsetX, and
// vertical lengths are multiplied by DrawScale.

#include <QString>
#include <cstdint>

// Draws Cmd from (X, Y) on Shared.CurrentPicture. Afterwards CurrentY is the
// final y in unscaled units, CurrentX where the last line drawn ended, and the
// pen black, one pixel wide and solid. A move without a comma, a line style
// outside 0 to 6 or a width below 1 stop it with the error; a line or a move to
// a point the picture cannot hold stops it with the overflow error.
void DrawCommands(float X, float Y, const QString& Cmd);

// The decimal text of N, with a minus sign when negative and no leading blank.
QString NumText(int32_t N);
