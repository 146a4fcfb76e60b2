#pragma once
// The flowchart figures the system-flowcharting pages draw wherever they
// occur, each at its point in one colour.

#include <cstdint>

// A terminal (start or end) centred on (X, Y): two half circles joined top and bottom.
void DrawTerminalFigure(int16_t X, int16_t Y, int32_t Colour);
// A document whose top left corner is (X - 34, Y): its wavy bottom edge
// drawn point to point from its own first point, then its top and sides.
void DrawDocumentFigure(int16_t X, int16_t Y, int32_t Colour);
// A disk centred on (X, Y): its top, the rim of its first platter, its
// bottom Depth further down and its sides Depth long.
void DrawDiskFigure(int16_t X, int16_t Y, int16_t Radius, int16_t Depth, int32_t Colour);
// A display screen about its reference point (X, Y).
void DrawDisplayFigure(int16_t X, int16_t Y, int32_t Colour);
