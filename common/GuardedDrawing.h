#pragma once
// The drawing statements the pictures repeat most, each one statement the old
// code let fail and go on from (run under vb::skip): a failing box, line or
// text is left out and the drawing carries on with the next statement.
// Positions are drawing coordinates as DrawBox and PrintText take them.

#include <QString>
#include <cstdint>

// A box `width` by `height` from (x, y): outlined ("B"), filled ("BF") or with
// its shadow ("BS", "BFS"); `style` is the outline's line style or width + 10.
void boxAt(float x, float y, float width, float height, int32_t colour, const QString& flags, int16_t style = 0);

// A filled box with its black shadow two units right and down.
void shadowedBox(float x, float y, float width, float height, int32_t colour);

// A line from (x, y) by (dx, dy) (a positive dy goes down), in a line style
// 0 to 6 or a width + 10.
void lineBy(float x, float y, float dx, float dy, int32_t colour, int16_t style = 0);

// A line from (x1, y1) to (x2, y2).
void lineBetween(float x1, float y1, float x2, float y2, int32_t colour, int16_t style = 0);

// Left-aligned text at (x, y) in a size, plain or bold, in a PrintText style
// (underlined...); a position or size beyond 16 bits leaves it out.
void printTextAt(
    double x, double y, const QString& text, int32_t colour, int size, bool bold = false, int16_t style = 0);

// Text ending at x (PrintTextRight).
void printTextRightAt(double x, double y, const QString& text, int32_t colour, int size = 8, bool bold = false);

// Text centred on x (PrintTextCentred), in a PrintText style.
void printTextCentredAt(
    double x, double y, const QString& text, int32_t colour, int size = 8, bool bold = false, int16_t style = 0);

// A circle's outline, and a disc filled in its colour, of `radius` around (x, y).
void circleAt(float x, float y, float radius, int32_t colour);
void discAt(float x, float y, float radius, int32_t colour);
