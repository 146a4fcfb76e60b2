/*
 * Paints the status register: a shadowed box with its title, a strip of flag letters, and below it
 * a strip of cells holding each flag's digit. Each FlagCellLayout ties a Machine flag member to
 * its cell, so paintFlagCell can repaint one cell alone after its flag changes. DrawStatusRegister
 * builds the whole figure and paints all seven cells last.
 */
#include "simulator/StatusRegister.h"

#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "simulator/core/Machine.h"

namespace {

constexpr float StripX = 268;
constexpr float StripWidth = 163;
constexpr float StripHeight = 18;
constexpr float LetterStripY = 116;
constexpr float CellStripY = 136;
constexpr int32_t Fill = 13;
constexpr int32_t Outline = 5;
constexpr int16_t RegisterTextSize = 8;

struct Letter {
    const char* text;
    int16_t x;
};
constexpr Letter Letters[] = {
    { "N", 272 },
    { "V", 292 },
    { "_", 312 },
    { "B", 332 },
    { "D", 352 },
    { "I", 376 },
    { "Z", 392 },
    { "C", 413 },
};

struct FlagCellLayout {
    bool Machine::*flag;
    float cellX;
    float width;
    int16_t bitX;
};
// Seven rows in FlagCell order N, V, B, D, I, Z, C, indexed by the enum value. The cell from 308
// to 328 has no flag and keeps the fixed 0. The last cell is 23 wide so that it reaches the
// strip's right edge at 431.
constexpr FlagCellLayout FlagCells[] = {
    { &Machine::SimFlagN, 268, 20, 273 },
    { &Machine::SimFlagV, 288, 20, 293 },
    { &Machine::SimFlagB, 328, 20, 333 },
    { &Machine::SimFlagD, 348, 20, 353 },
    { &Machine::SimFlagI, 368, 20, 373 },
    { &Machine::SimFlagZ, 388, 20, 393 },
    { &Machine::SimFlagC, 408, 23, 413 },
};

void paintStrip(float y)
{
    DrawBox(0, StripX, y, BoxRelative, StripWidth, StripHeight, Fill, QStringLiteral("BF"));
    DrawBox(0, StripX, y, BoxRelative, StripWidth, StripHeight, Outline, QStringLiteral("B"));
    // Dividers fall at 288, 308 and so on up to 408: seven lines split the 163-wide strip into
    // eight cells.
    for (float x = 288; x <= 408; x += 20)
        DrawBox(0, x, y, BoxRelative, 0, StripHeight, Outline, QString());
}

} // namespace

void paintFlagCell(FlagCell cell)
{
    const FlagCellLayout& l = FlagCells[int(cell)];
    // Repainting the fill first covers the old digit before the new one is printed.
    DrawBox(0, l.cellX, CellStripY, BoxRelative, l.width, StripHeight, Fill, QStringLiteral("BF"));
    DrawBox(0, l.cellX, CellStripY, BoxRelative, l.width, StripHeight, Outline, QStringLiteral("B"));
    const QString bit = simMachine().*l.flag ? QStringLiteral("1") : QStringLiteral("0");
    PrintText(l.bitX, 137, bit, 11, RegisterTextSize, vb::True, TextStylePlain);
}

void paintFlagCells()
{
    for (FlagCell cell : { FlagCell::N, FlagCell::V, FlagCell::B, FlagCell::D, FlagCell::I, FlagCell::Z, FlagCell::C })
        paintFlagCell(cell);
}

void DrawStatusRegister()
{
    DrawBox(0, 260, 100, BoxRelative, 180, 60, Fill, QStringLiteral("BFS"));
    DrawBox(0, 260, 100, BoxRelative, 180, 60, Outline, QStringLiteral("B"));
    PrintText(270, 102, QStringLiteral("Status Register."), Outline, RegisterTextSize, vb::False, TextStylePlain);
    paintStrip(LetterStripY);
    for (const Letter& letter : Letters)
        PrintText(letter.x, 117, QString::fromLatin1(letter.text), 14, RegisterTextSize, vb::True, TextStylePlain);
    paintStrip(CellStripY);
    PrintText(313, 137, QStringLiteral("0"), Outline, RegisterTextSize, vb::True, TextStylePlain);
    paintFlagCells();
}
