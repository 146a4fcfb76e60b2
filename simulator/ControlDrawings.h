#pragma once
// The pictures of the instructions-and-control window, one procedure per
// sub-topic, and the partial steps its buttons and timers draw over them.
// They read and write the window's members and draw on the current picture.

#include "common/Drawing.h"
#include "common/TextPrimitives.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Instructions;

// Unguarded forms of a text, a filled box and a line, for statements inside a
// block that fails as a whole (the chip-select blink, the address-bus labels);
// a statement that may fail on its own goes through common/GuardedDrawing.h.
// printStyled (PrintTextStyled) has no guarded twin in common/.

// A text at size 8 (or the given size), plain unless asked, through PrintText.
inline void printPlain(float x, float y, const QString& text, int32_t colour, int16_t size = 8, bool bold = false)
{
    int16_t boldFlag = bold ? 1 : 0;
    PrintText(x, y, text, colour, size, boldFlag, TextStylePlain);
}

// The same through PrintTextStyled.
inline void printStyled(float x, float y, const QString& text, int32_t colour, int16_t size = 8, bool bold = false)
{
    int16_t boldFlag = bold ? 1 : 0;
    PrintTextStyled(x, y, text, colour, size, boldFlag, TextStylePlain);
}

// A filled box ("BF") at (x, y), width by height.
inline void fillBox(float x, float y, float width, float height, int32_t colour)
{
    DrawBox(0, x, y, BoxRelative, width, height, colour, QStringLiteral("BF"));
}

// A straight line from (x, y) by (dx, dy).
inline void drawLine(float x, float y, float dx, float dy, int32_t colour)
{
    DrawBox(0, x, y, BoxRelative, dx, dy, colour, QString());
}

// Where the pictures stand: every one at offset 50, at scale 1.28 but the
// chip-select picture at 1.21.
constexpr int16_t ControlOffsetX = 50;
constexpr float ControlScale = 1.28f;
constexpr float ChipSelectScale = 1.21f;

void DrawInstructionRegister(Instructions& window);
void DrawInstructionDecoder(Instructions& window);
void DrawControlSignals(Instructions& window);
void DrawChipSelect(Instructions& window);

// The code table with the row of the current code highlighted (none for any
// other code): its bar, the codes and the operation names.
struct CodeTableLayout {
    float barX, barTop, barWidth, barHeight;
    float codeX, nameX;
    int32_t colour;
};
void drawCodeTable(const CodeTableLayout& layout, std::optional<int> row);

// The control-signal step of a Timer2 tick: the clock, and on the falling
// edge the selections carried out.
void drawClockStep(Instructions& window);
// What the "Clock" button draws: two white lines over the figure.
void drawClockButtonLines();

// The bit cells of an address, A7 to A0, with A7 and A6 at their gates.
void drawAddressBitCells(const std::array<QString, 8>& bits);
// The chip-select blink: the chosen device's legend highlighted and its
// indicator hidden; then every legend and indicator as the bits choose.
void highlightChosenDevice(const std::array<QString, 8>& bits);
void restoreDevices(const std::array<QString, 8>& bits);
