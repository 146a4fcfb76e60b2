/*
 * Draws the chip-select picture and the partial redraws of its blink. DrawChipSelect lays down the
 * address bus, the address taps and the four device figures from constant piece tables. It then
 * prints the legends, asks the window for its address bits, shows the held address and starts
 * Timer1. The blink steps share the Devices table. highlightChosenDevice paints over the chosen
 * device's legend and indicator. restoreDevices redraws all four legends and indicators from the
 * top two address bits, bits[7] and bits[6].
 */
#include "simulator/ControlDrawings.h"

#include "common/DrawingTarget.h"
#include "common/ElectricalFigures.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "simulator/Instructions.h"
#include "simulator/core/ControlLogic.h"

namespace {

using CH = PieceKind;

// The gate bodies and inverters, the same at every gate.
constexpr const char* AndGate = "c2 d10 l8 d15 br30 u15 l8 u10 d10 l20";
constexpr const char* Inverter = "c2 d15 l10 f10 bd5 d10 bu15 e10 l20";

// Holds the RAM: its shaded box and labels, its AND gate with the arc that rounds the gate body,
// and the wiring from the address lines to that gate.
constexpr FigurePiece RamFigure[] = {
    { CH::ShadowBox, 30, 170, 70, 100, 12, "", 8, false, false, 8 },
    { CH::Text, 45, 210, 0, 0, 15, "RAM", 8, true },
    { CH::Text, 75, 230, 0, 0, 2, "C/S" },
    { CH::Text, 45, 172, 0, 0, 9, "A5 - A0" },
    { CH::Text, 45, 255, 0, 0, 4, "D3 - D0" },
    { CH::Commands, 130, 170, 0, 0, 0, AndGate },
    { .kind = CH::Arc, .x = 137, .y = 195, .w = 15, .h = 180, .colour = 2, .endAngle = 1 },
    { CH::Commands, 130, 50, 0, 0, 0, "c9 d120 br7 bd36 c2 d9 d20 l35 br42 bu65 c9 u112" },
};

// Holds the ROM: it matches the RAM but adds an inverter with its bubble on one gate input. It
// also holds the junction dots where every device's gate inputs meet A7 and A6, including those at
// x 315 and 355 that feed the register gates.
constexpr FigurePiece RomFigure[] = {
    { CH::ShadowBox, 230, 170, 70, 100, 11, "", 8, false, false, 8 },
    { CH::Text, 245, 210, 0, 0, 9, "ROM", 8, true },
    { CH::Text, 235, 230, 0, 0, 2, "C/S" },
    { CH::Text, 245, 172, 0, 0, 1, "A5 - A0" },
    { CH::Text, 245, 255, 0, 0, 4, "D3 - D0" },
    { CH::Commands, 187, 170, 0, 0, 0, AndGate },
    { .kind = CH::Arc, .x = 194, .y = 195, .w = 15, .h = 180, .colour = 2, .endAngle = 1 },
    { CH::Commands, 187, 50, 0, 0, 0, "c9 d80 bd40 br7 bd36 c2 d9 d20 r35 bl28 bu65 c9 u110" },
    { CH::Commands, 187, 130, 0, 0, 0, Inverter },
    { CH::Circle, 187, 158, 3, 0, 2 },
    // The gate inputs' junctions on A7 and A6.
    { CH::SmallDot, 130, 50, 0, 0, 9 },
    { CH::SmallDot, 187, 50, 0, 0, 9 },
    { CH::SmallDot, 315, 50, 0, 0, 9 },
    { CH::SmallDot, 355, 50, 0, 0, 9 },
    { CH::SmallDot, 144, 60, 0, 0, 9 },
    { CH::SmallDot, 201, 60, 0, 0, 9 },
    { CH::SmallDot, 330, 60, 0, 0, 9 },
    { CH::SmallDot, 370, 60, 0, 0, 9 },
};

// Holds the input register: its box, labels, gate and inverter. It also holds the data bus
// junction dots for both the memory column and the register column.
constexpr FigurePiece InputRegisterFigure[] = {
    { CH::ShadowBox, 450, 160, 135, 40, 13, "", 8, false, false, 8 },
    { CH::Text, 480, 175, 0, 0, 0, "Input Register." },
    { CH::Text, 452, 185, 0, 0, 2, "C/S" },
    { CH::Text, 470, 161, 0, 0, 9, "A5 - A0" },
    { CH::Text, 540, 189, 0, 0, 4, "D3 - D0" },
    { .kind = CH::Arc, .x = 410, .y = 191, .w = 15, .h = 270, .colour = 2, .endAngle = 90 },
    { CH::Commands, 410, 179, 0, 0, 0, "c2 L20 D24.5 R20 BL20 BU7 L20 BU12 R20" },
    { CH::Commands, 370, 130, 0, 0, 0, Inverter },
    { CH::Circle, 370, 158, 3, 0, 2 },
    { CH::Commands, 370, 60, 0, 0, 0, "c9 d70 bd40 c2 d15 bd11 c9 l15 u145" },
    { CH::Commands, 428, 191, 0, 0, 0, "c2 r20 bd60 l40" },
    // The data bus junctions.
    { CH::SmallDot, 280, 278, 0, 0, 4 },
    { CH::SmallDot, 270, 288, 0, 0, 4 },
    { CH::SmallDot, 260, 298, 0, 0, 4 },
    { CH::SmallDot, 250, 308, 0, 0, 4 },
    { CH::SmallDot, 570, 278, 0, 0, 4 },
    { CH::SmallDot, 560, 288, 0, 0, 4 },
    { CH::SmallDot, 550, 298, 0, 0, 4 },
    { CH::SmallDot, 540, 308, 0, 0, 4 },
};

// Holds the output register with its two inverters. It also holds the four D0 to D3 lines from the
// RAM to the right-hand devices, their labels, and the caption of the address strip at y 312.
constexpr FigurePiece OutputRegisterFigure[] = {
    { CH::ShadowBox, 450, 220, 135, 40, 14, "", 8, false, false, 8 },
    { CH::Text, 480, 235, 0, 0, 6, "Output Register." },
    { CH::Text, 452, 245, 0, 0, 2, "C/S" },
    { CH::Text, 470, 221, 0, 0, 9, "A5 - A0" },
    { CH::Text, 540, 249, 0, 0, 4, "D3 - D0" },
    { .kind = CH::Arc, .x = 391, .y = 251, .w = 15, .h = 270, .colour = 2, .endAngle = 90 },
    { CH::Commands, 391, 239, 0, 0, 0, "c2 L22 D25 R22 BL22 BU8 L20 BU11 R20" },
    { CH::Commands, 315, 145, 0, 0, 0, Inverter },
    { CH::Circle, 315, 173, 3, 0, 2 },
    { CH::Commands, 330, 205, 0, 0, 0, Inverter },
    { CH::Circle, 330, 233, 3, 0, 2 },
    { CH::Commands, 315, 50, 0, 0, 0, "c9 d95 bd40 c2 d71 r35 bu11 l20 bu40 c9 u145" },
    // D0 to D3 from the RAM to the devices on the right.
    { CH::Commands, 80, 270, 0, 0, 0, "c4 d8 r200 u8 d8 r295 l5 u18 bu40 u20" },
    { CH::Commands, 70, 270, 0, 0, 0, "c4 d18 r200 u18 d18 r305 l15 u28 bu40 u20" },
    { CH::Commands, 60, 270, 0, 0, 0, "c4 d28 r200 u28 d28 r315 l25 u38 bu40 u20" },
    { CH::Commands, 50, 270, 0, 0, 0, "c4 d38 r200 u38 d38 r325 l35 u48 bu40 u20" },
    { CH::Text, 585, 270, 0, 0, 4, "D0" },
    { CH::Text, 585, 280, 0, 0, 4, "D1" },
    { CH::Text, 585, 290, 0, 0, 4, "D2" },
    { CH::Text, 585, 300, 0, 0, 4, "D3" },
    { CH::Text, 35, 312, 0, 0, 1, "Addresses of the four devices above." },
};

constexpr FigurePiece LegendFigure[] = {
    { CH::Text, 30, 10, 0, 0, 2, "A7 A6 Chip", 8, true },
    { CH::Text, 30, 25, 0, 0, 2, "Select Modes.", 8, true },
    { CH::Commands, 135, 5, 0, 0, 0, "c2 m5,5 d10 m5,5 m-5,5 d10 m-5,5" },
};

// The four devices in the order of their codes (A7 A6 = 00, 01, 10, 11).
struct ChipDeviceRow {
    ChipDevice device;
    const char* legend;
    // Where the legend text starts; the highlight box is drawn 5 units left of it and 2 units
    // above it.
    float legendX, legendY;
    float cellX, cellY; // the indicator cell
    // For the ROM and RAM the blank box covers the indicator cell itself; for the registers it
    // starts 5 units to the left.
    float blankX, blankY; // the box that hides the indicator's digit
};
// deviceRow indexes this table by int(device), so each row must sit at the position of its
// device's enum value.
constexpr ChipDeviceRow Devices[] = {
    { ChipDevice::OutputRegister, "0  0 = Output Register.", 160, 10, 430, 235, 425, 235 },
    { ChipDevice::Rom, "0  1 = Read Only Memory.", 160, 25, 200, 220, 200, 220 },
    { ChipDevice::InputRegister, "1  0 = Input Register.", 370, 10, 430, 175, 425, 175 },
    { ChipDevice::Ram, "1  1 = Random Access Memory.", 370, 25, 110, 220, 110, 220 },
};
// The order the indicators are drawn in.
constexpr ChipDevice IndicatorOrder[]
    = { ChipDevice::Ram, ChipDevice::Rom, ChipDevice::InputRegister, ChipDevice::OutputRegister };

const ChipDeviceRow& deviceRow(ChipDevice device)
{
    return Devices[int(device)];
}

// These colour numbers go straight to the drawing calls: legends in 6, the highlighted legend and
// chosen indicator in 12, unchosen indicators in 2.
constexpr int32_t LegendColour = 6;
constexpr int32_t ChosenColour = 12;
constexpr int32_t UnchosenColour = 2;

// Prints all four legends in the normal colour, bold at size 8; restoreDevices relies on this to
// undo a highlight's colour.
void drawLegends()
{
    for (const ChipDeviceRow& row : Devices)
        printTextAt(row.legendX, row.legendY, QString::fromLatin1(row.legend), LegendColour, 8, true);
}

// A small dot on each of A0 to A5 and a line down from it: the first tap at
// (firstX, 120), each next one 10 left and 10 up, the lines `firstLength`
// long and each next one `lengthStep` longer.
void drawAddressTaps(float firstX, float firstLength, float lengthStep)
{
    // Bit 0 (A0) lands on the lowest bus line at y 120 and A5 on y 70, matching drawAddressBus.
    // For the registers' call (520, 120, 10) the taps run from (520, 120) to (470, 70) with
    // lengths 120 to 170, so all six lines end at y 240.
    for (int bit = 0; bit < 6; ++bit) {
        const float x = firstX - 10 * float(bit);
        const float y = 120 - 10 * float(bit);
        vb::skip([&] { DrawSmallDot(x, y, 9); });
        lineBy(x, y, 0, firstLength + lengthStep * float(bit), 9);
    }
}

// A7 to A0 across the picture, each labelled 15 units after its end and 5
// picture units above it.
void drawAddressBus()
{
    for (int line = 0; line < 8; ++line) {
        const float y = 50 + 10 * float(line);
        vb::skip([&] {
            drawLine(30, y, 530, 0, 9);
            const vb::PictureBox& picture = drawingPicture();
            // The label follows where the line actually ended. The x is the pen's CurrentX plus 15
            // less Shared.DrawOffsetX, and the y is CurrentY less 5 divided by Shared.DrawScale,
            // each rounded half to even.
            const double labelX = vb::roundHalfEven(double(picture.CurrentX()) + 15 - Shared.DrawOffsetX);
            const double labelY = vb::roundHalfEven((double(picture.CurrentY()) - 5) / double(Shared.DrawScale));
            printPlain(float(labelX), float(labelY), QStringLiteral("A%1").arg(7 - line), 9);
        });
    }
}

// Any text other than "1", including an empty string, draws a zero cell.
void drawBitCell(float x, float y, const QString& bit)
{
    vb::skip([&] {
        if (bit == QLatin1String("1"))
            DrawBitCellOne(x, y, 1);
        else
            DrawBitCellZero(x, y, 1);
    });
}

// Copies of A7 and A6 shown at each device's gate inputs; each pair is one cell's x and y.
constexpr float A7GateCells[][2] = { { 110, 130 }, { 168, 130 }, { 297, 130 }, { 355, 200 } };
constexpr float A6GateCells[][2] = { { 148, 130 }, { 205, 130 }, { 335, 130 }, { 375, 130 } };

} // namespace

void DrawChipSelect(Instructions& window)
{
    drawAddressBus();
    drawAddressTaps(90, 100, 0);
    drawEachPiece(0, 0, RamFigure);
    drawAddressTaps(290, 100, 0);
    drawEachPiece(0, 0, RomFigure);
    drawAddressTaps(520, 120, 10);
    drawEachPiece(0, 0, InputRegisterFigure);
    drawEachPiece(0, 0, OutputRegisterFigure);
    // The four sample addresses continue the caption line at y 312, 10 units after the pen. Their
    // top two bits run 00 to 11 over the same lower six bits.
    vb::skip([&] {
        const float x = float(afterCurrentX(10));
        printStyled(x, 312, QStringLiteral("00110101 : 01110101 : 10110101 :11110101"), 1);
    });
    drawEachPiece(0, 0, LegendFigure);
    drawLegends();
    vb::skip([&] { window.DrawAddressBits(); });
    // The label shows the address held (a longer typed text keeps its last eight digits).
    window.showDrawnValue(0, window.ChipAddress);
    // Timer1 is enabled only after the whole picture and the address label are in place.
    vb::skip([&] { window.Timer1().setEnabled(true); });
}

void drawAddressBitCells(const std::array<QString, 8>& bits)
{
    for (int line = 0; line < 8; ++line)
        drawBitCell(15, 43 + 10 * float(line), bits[size_t(7 - line)]);
    for (const auto& cell : A7GateCells)
        drawBitCell(cell[0], cell[1], bits[7]);
    for (const auto& cell : A6GateCells)
        drawBitCell(cell[0], cell[1], bits[6]);
}

void highlightChosenDevice(const std::array<QString, 8>& bits)
{
    // With no device chosen by the two top bits, nothing is highlighted.
    const std::optional<ChipDevice> chosen = chosenDevice(bits[7], bits[6]);
    if (!chosen)
        return;
    const ChipDeviceRow& row = deviceRow(*chosen);
    // A colour-15 box 200 by 17 clears the legend's background before the legend is reprinted in
    // the chosen colour. The 15 by 10 box then hides the indicator's digit.
    fillBox(row.legendX - 5, row.legendY - 2, 200, 17, 15);
    printPlain(row.legendX, row.legendY, QString::fromLatin1(row.legend), ChosenColour, 8, true);
    fillBox(row.blankX, row.blankY, 15, 10, 15);
}

void restoreDevices(const std::array<QString, 8>& bits)
{
    drawLegends();
    const std::optional<ChipDevice> chosen = chosenDevice(bits[7], bits[6]);
    for (ChipDevice device : IndicatorOrder) {
        const ChipDeviceRow& row = deviceRow(device);
        // Comparing the optional with a device is false when nothing is chosen, so then every
        // indicator is drawn as a zero in colour 2.
        if (device == chosen)
            DrawBitCellOne(row.cellX, row.cellY, ChosenColour);
        else
            DrawBitCellZero(row.cellX, row.cellY, UnchosenColour);
    }
}
