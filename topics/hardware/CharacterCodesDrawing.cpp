/*
 * Draws the character-codes picture and answers each key typed into it. DrawCharacterCodes lays
 * down the fixed parts: the encoder with its row and column lines, the VDU screen and the labels.
 * ShowKeyOnCharacterCodes then takes one key at a time. It reprints the code's binary on the
 * serial line and pushes the code through the window's KeyBuffer so listKeys can reprint the last
 * seven keys. It then hands the character to writeOnMonitor, whose cursor stays in the window's
 * VduColumn and VduRow between keys.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "platform/PictureBox.h"
#include "topics/hardware/CharacterCodes.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/HardwareTexts.h"
#include "topics/hardware/KeyboardDrawings.h"

namespace {

constexpr PlacedText CharacterCodesTexts[] = {
    { 145, 68, "Keyboard Encoder", 0, 8 },
    { 230, 120, "Type a simple message.", 5, 10, true },
    { 40, 65, "Rows", 0, 8 },
    { 165, 15, "Columns", 0, 8 },
    { 370, 80, "Serial interface.", 0, 8 },
    { 575, 25, "VDU", 0, 8 },
    { 70, 180, "Binary from Key Encoder", 12, 7, true },
    { 250, 180, "Hexadecimal Equivalent", 9, 7, true },
    { 420, 180, "Character Generated", 2, 7, true },
    { 570, 180, "ASCII Code", 5, 7, true },
};

constexpr FigurePiece VduScreenPieces[] = {
    { PieceKind::Filled, 0, 0, 120, 75, 7 },
    { PieceKind::Outline, 0, 0, 120, 75, 0 },
    { PieceKind::Filled, 5, 5, 110, 65, 3 },
    // The screen's sunken edge: dark above and left, light below and right.
    { PieceKind::Line, 6, 5, 109, 0, 0 },
    { PieceKind::Line, 5, 6, 0, 64, 0 },
    { PieceKind::Line, 5, 70, 110, 0, 15 },
    { PieceKind::Line, 115, 5, 0, 65, 15 },
    { PieceKind::Filled, 35, 76, 50, 5, 7 },
};

// Where the listing rows, the monitor's characters and the pointer to the
// newest row stand.
constexpr int ListingTop = 189;
constexpr int ListingRowHeight = 12;
constexpr int ListedRows = 7;
constexpr int MonitorColumnStep = 11;
constexpr int MonitorLastColumn = 99;
constexpr int MonitorRowStep = 12;
constexpr int MonitorLastRow = 36;

// Four row strokes 30 long (y 60 to 90) and fourteen column strokes 20 high (x 130 to 260) meet
// the encoder box; the long stroke and its arrowhead end at x 530, where DrawCharacterCodes places
// the screen.
void drawEncoder()
{
    vb::skip(DrawBox, 0, 120.0f, 50.0f, BoxRelative, 150.0f, 50.0f, 0, QStringLiteral("B"));
    for (int y = 60; y <= 90; y += 10)
        vb::skip(DrawBox, 0, 90.0f, float(y), BoxRelative, 30.0f, 0.0f, 0, QString());
    for (int x = 130; x <= 260; x += 10)
        vb::skip(DrawBox, 0, float(x), 30.0f, BoxRelative, 0.0f, 20.0f, 0, QString());
    vb::skip(DrawBox, 0, 270.0f, 75.0f, BoxRelative, 260.0f, 0.0f, 0, QString());
    vb::skip(DrawArrowheadRight, 530, 75, 0, 7);
}

void listKeys(const ComputerHardware& window)
{
    // Only cells 1 to 7 are printed. Row 7 stands at 189 + 12 × 7 = 273, the top of the yellow bar
    // that ShowKeyOnCharacterCodes paints, and that is where the newest key lands after the shift.
    for (int row = 1; row <= ListedRows; ++row) {
        const int code = window.KeyBuffer[size_t(row)];
        // An empty cell leaves its row blank, so after a clear the listing fills from the bottom
        // row upwards.
        if (code == 0)
            continue;
        const int y = ListingTop + ListingRowHeight * row;
        printTextAt(145, y, codeBinaryText(code), 12, 8);
        printTextAt(300, y, codeHexText(code), 9, 8);
        printTextAt(460, y, codeCharacterText(code), 2, 8);
        printTextAt(560, y, codeDecimalText(code), 5, 8);
    }
}

// The next place on the monitor: nine characters a row, four rows; the 37th
// clears the screen and starts again at the top left.
void writeOnMonitor(ComputerHardware& window, int code)
{
    // The column moves before printing, so the first key after a reset (column 0, row 0) lands at
    // column 11, x 541, and the ninth lands at column 99.
    window.VduColumn = int16_t(window.VduColumn + MonitorColumnStep);
    if (window.VduColumn > MonitorLastColumn) {
        window.VduColumn = MonitorColumnStep;
        window.VduRow = int16_t(window.VduRow + MonitorRowStep);
        if (window.VduRow > MonitorLastRow) {
            window.VduRow = 0;
            // Fills the inside of the screen with colour 3, the inner fill of VduScreenPieces,
            // wiping the four old rows before the 37th character is printed at the top.
            vb::skip(DrawBox, 0, 537.0f, 47.0f, BoxRelative, 105.0f, 62.0f, 3, QStringLiteral("BF"));
        }
    }
    printTextAt(530 + window.VduColumn, 50 + window.VduRow, codeCharacterText(code), 15, 8);
}

} // namespace

void DrawVduScreen(int16_t X, int16_t Y)
{
    vb::skip([&] { drawPieces(X, Y, VduScreenPieces); });
}

void DrawCharacterCodes(ComputerHardware& window)
{
    // The picture needs keyboard focus for typed keys to reach Picture1_KeyPress and, through it,
    // ShowKeyOnCharacterCodes.
    vb::skip([&] { window.Picture1()->SetFocus(); });
    vb::skip([&] { drawingPicture().setToolTip(QString::fromLatin1(TypeKeysTip)); });
    drawEncoder();
    DrawVduScreen(530, 40);
    printPlacedTexts(CharacterCodesTexts);
}

void ShowKeyOnCharacterCodes(ComputerHardware& window, int code)
{
    // The flag is set by resetValues and by the Clear Screen button; the cursor goes back to the
    // top left only when the next key arrives, not when the flag is set.
    if (window.ClearPending) {
        window.VduColumn = 0;
        window.VduRow = 0;
        window.ClearPending = false;
    }
    // The new code goes into cell 8. The shift below moves it to cell 7, the newest listed row,
    // and moves every older code one row up. Cell 8 is then cleared again, so it never holds a
    // listed code.
    window.KeyBuffer[8] = int16_t(code);
    // The binary text on the serial line, over the last one.
    vb::skip(DrawBox, 0, 345.0f, 58.0f, BoxRelative, 100.0f, 14.0f, 15, QStringLiteral("BF"));
    printTextAt(350, 60, codeBinaryText(code), 12, 8);
    // The listing, with a yellow bar under the newest row.
    vb::skip(DrawBox, 0, 95.0f, 200.0f, BoxRelative, 600.0f, 140.0f, 15, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 105.0f, 273.0f, BoxRelative, 500.0f, 12.0f, 14, QStringLiteral("BF"));
    for (size_t j = 0; j + 1 < window.KeyBuffer.size(); ++j)
        window.KeyBuffer[j] = window.KeyBuffer[j + 1];
    window.KeyBuffer[8] = 0;
    listKeys(window);
    writeOnMonitor(window, code);
    printTextAt(10, 260, QStringLiteral("Last key press."), 0, 8);
    vb::skip(DrawBox, 0, 10.0f, 278.0f, BoxRelative, 80.0f, 0.0f, 0, QString());
    vb::skip(DrawArrowheadRight, 90, 278, 0, 7);
}
