/*
 * Draws the picture that sets one key code's serial frame beside the same data bits on eight
 * parallel cables. DrawSerialParallelTransfer sets the tool tip and hands code 'A' to the window's
 * key-press handler, as a typed key would be. ShowKeyOnSerialParallelTransfer clears the picture
 * and redraws all of it from the code, so each call replaces the last. It shows the code's
 * character and binary text, then the frame as a wide trace with its digits and bit boundaries,
 * then the labels, the data bits over the cables, and the parallel marks and labels.
 */
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "topics/hardware/CharacterCodes.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/HardwareTexts.h"
#include "topics/hardware/KeyboardDrawings.h"
#include "topics/hardware/SignalTrace.h"

namespace {

constexpr PlacedText SerialLabels[] = {
    { 390, 155, "Period = ten clock pulses.", 0, 8 },
    { 295, 35, "Stop bit (HIGH)", 1, 8 },
    { 560, 65, "Start bit (LOW)", 4, 8 },
    { 528, 83, "LSB", 2, 8 },
    { 385, 83, "MSB", 2, 8 },
};

constexpr PlacedText ParallelLabels[] = {
    { 220, 120, "LSB", 2, 8 },
    { 115, 260, "MSB", 2, 8 },
    { 150, 185, "Period = one clock pulse.", 0, 8 },
    { 180, 210, "Physical Cable Link.", 6, 8 },
};

constexpr FigurePiece ParallelMarks[] = {
    { PieceKind::DottedLine, 215, 100, 0, 55, 0 },
    { PieceKind::DottedLine, 110, 240, 0, 55, 0 },
};

constexpr int Cables = 8;

// Cable k (1 to 8) carries data bit k; they step up to the right.
int cableY(int k)
{
    // k = 1 gives y 229 and k = 8 gives y 89, so each higher bit sits 20 higher.
    return 249 - 20 * k;
}

void drawCables()
{
    // The cables are drawn thicker as the picture is zoomed.
    const int16_t cableStyle = vb::CInt(27.0f + Shared.DisplayZoom);
    // Cable k runs 50 to the right from x 15k + 10. A disc sits at its end, x 15k + 60, and a
    // 15-long stub leaves the disc. For k = 1 that is a line from 25 to 75, a disc at 75 and a
    // stub from 75 to 90.
    for (int k = 1; k <= Cables; ++k)
        vb::skip(DrawBox, cableStyle, float(15 * k + 10), float(cableY(k)), BoxRelative, 50.0f, 0.0f, 6, QString());
    for (int k = 1; k <= Cables; ++k)
        vb::skip(
            DrawCircle, float(CircleDiscOutlined), float(15 * k + 60), float(cableY(k)), 8.0f, 14, 0.0f, 0.0f, 1.0f);
    for (int k = 1; k <= Cables; ++k)
        vb::skip(DrawBox, 13, float(15 * k + 60), float(cableY(k)), BoxRelative, 15.0f, 0.0f, 4, QString());
}

} // namespace

void DrawSerialParallelTransfer(ComputerHardware& window)
{
    vb::skip([&] { drawingPicture().setToolTip(QString::fromLatin1(TypeKeysTip)); });
    int code = 'A';
    window.Picture1_KeyPress(code);
}

void ShowKeyOnSerialParallelTransfer(int code)
{
    vb::skip([] { drawingPicture().SetFocus(); });
    vb::skip([] { drawingPicture().Cls(); });
    const QString binary = codeBinaryText(code);
    printTextAt(300, 250,
        QStringLiteral("Key press = Character '") + codeCharacterText(code) + QStringLiteral("' = '") + binary, 12, 10,
        true);
    printTextAt(300, 10, QStringLiteral("Serial Data Format one start bit, '8 data bits', one stop bit'"), 0, 8);
    const QString frame = drawnSerialFrame(binary);
    // The trace starts at x 350, and each bit of WideSerialTrace is 20 wide.
    vb::skip(drawTrace, 350.0f, 30.0f, WideSerialTrace, frame);
    // White over the lead-in, so the trace starts at the stop bit.
    vb::skip(DrawCommands, 350.0f, 30.0f, QStringLiteral("c15 r20 d50"));
    // Digit i goes at x 365 + 20i, one per 20-wide bit of the trace. The first and last characters
    // of the frame are the framing bits, drawn in colour 9; the rest are drawn in colour 12.
    for (int i = 1; i <= int(frame.size()); ++i) {
        const bool framing = i == 1 || i == int(frame.size());
        printHardwareTextRight(365 + 20 * i, 95, frame.mid(i - 1, 1), framing ? 9 : 12, 10, true);
    }
    // Eleven ticks at x 370 to 570, 20 apart, each rising 25 from y 145, mark the edges between
    // the bits.
    for (int i = 1; i <= 11; ++i)
        vb::skip(DrawBox, 2, float(350 + 20 * i), 145.0f, BoxRelative, 0.0f, -25.0f, 0, QString());
    printPlacedTexts(SerialLabels);
    // The data bits side by side, most significant at the bottom left.
    for (int i = 2; i <= 9; ++i)
        printHardwareTextRight(15 * i + 80, 265 - 20 * i, frame.mid(i - 1, 1), 5, 10, true);
    // The parallel half comes next: the heading, then the cables, then the dotted marks and
    // labels.
    printTextAt(30, 55, QStringLiteral("Eight Parallel Data Cables."), 0, 8);
    drawCables();
    vb::skip([&] { drawPieces(0, 0, ParallelMarks); });
    printPlacedTexts(ParallelLabels);
}
