#pragma once
// Fixed figures of the control pictures as rows of data, drawn in order by one
// loop through the common library. Positions are drawing coordinates (the
// primitives add the offset and scale); a box is its top-left corner and its
// width and height.

#include <QString>
#include <cstdint>
#include <span>

enum class FigureShape {
    ShadowBox, // filled with a shadow, then outlined in `outline` unless it is -1
    FilledBox,
    OutlineBox,
    Line, // from (x, y) by (width, height)
    Text,
    StyledText,
    Commands, // drawing commands `text` from (x, y)
    Arc, // centre (x, y), radius `width`, from `height` degrees to `size` degrees
    Circle, // whole circle, centre (x, y), radius `width`
    SmallDot,
    BitCellZero
};

struct FigurePart {
    FigureShape shape;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int32_t colour = 0;
    const char* text = "";
    int16_t size = 8;
    bool bold = false;
    bool underlined = false;
    int32_t outline = -1;
};

// Each part is drawn on its own: one that fails is skipped and the rest drawn.
void drawFigure(std::span<const FigurePart> parts);

// A text at size 8 (or the given size), plain unless asked, through PrintText.
void printPlain(float x, float y, const QString& text, int32_t colour, int16_t size = 8, bool bold = false);
// The same through PrintTextStyled.
void printStyled(float x, float y, const QString& text, int32_t colour, int16_t size = 8, bool bold = false);
// A filled box ("BF") at (x, y), width by height.
void fillBox(float x, float y, float width, float height, int32_t colour);
// A straight line from (x, y) by (dx, dy).
void drawLine(float x, float y, float dx, float dy, int32_t colour);
