#pragma once
// The parts of a labelled diagram as rows of constant data, each kind drawn
// by one loop through the drawing primitives: shadowed label boxes, lines,
// arrowheads and columns of texts. A row that fails is skipped and the next
// one drawn, as a failing statement of a drawing is.

#include <cstdint>
#include <initializer_list>
#include <span>

// DrawShadowedLabelBox at (x, y); missing lines are empty.
struct LabelBoxRow {
    int16_t x, y;
    int16_t fill, textColour;
    const char* line1;
    const char* line2 = "";
    const char* line3 = "";
};

// A DrawBox line: from (x, y) by (x2, y2) or to the point (x2, y2).
enum class LineEnd { By, To };
struct LineRow {
    int16_t style; // 0 to 10 a line style, above 10 a pen width + 10
    int16_t x, y;
    LineEnd end;
    int16_t x2, y2;
    int32_t colour;
};

enum class ArrowheadKind { Up, Down, Left, Right };
struct ArrowheadRow {
    ArrowheadKind kind;
    int16_t x, y; // the tip
    int32_t colour;
    int16_t size;
};

// Lines of text one under the other: the first at (x, y), each next `step`
// further down, plain and not bold.
struct TextColumn {
    int16_t x, y, step;
    int32_t colour;
    int16_t size;
};

// Label boxes with their left edge at x, or centred on it.
enum class LabelBoxPlacement { AtLeft, Centred };
void drawLabelBoxes(std::span<const LabelBoxRow> rows, LabelBoxPlacement placement = LabelBoxPlacement::AtLeft);
void drawLines(std::span<const LineRow> rows);
void drawArrowheads(std::span<const ArrowheadRow> rows);
void printTextColumn(const TextColumn& column, std::span<const char* const> lines);
void printTextColumn(const TextColumn& column, std::initializer_list<const char*> lines);
