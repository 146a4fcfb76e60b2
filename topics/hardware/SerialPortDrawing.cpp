/*
 * Draws the RS232 picture for one key code. It shows the odd-parity frame as a logic-level trace
 * twice, at the output and as received, each with digits coloured by their role. It also shows the
 * inverted frame at the line's levels, the labels and pointers, the driver, the cable and the
 * receiver, and the pattern the receiver searches for. DrawSerialPort hands code 'A' to the
 * window's key-press handler and then sets the tool tip. ShowKeyOnSerialPort clears the picture
 * and redraws everything from the code in a fixed order, so later pieces paint over earlier ones.
 */
#include "common/DrawCommands.h"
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
#include "topics/hardware/SignalTrace.h"

namespace {

// A path of drawing commands from a start point.
struct CommandPath {
    int16_t x, y;
    const char* commands;
};

constexpr PlacedText SerialPortLabels[] = {
    { 285, 10, "Previous stop bit", 1, 8 },
    { 485, 42, "Stop bit (HIGH)", 1, 8 },
    { 262, 70, "Start bit (LOW)", 4, 8 },
    { 470, 70, "Parity bit", 9, 8 },
    { 340, 90, "LSB", 2, 8 },
    { 465, 90, "MSB", 2, 8 },
    { 382, 80, "8-data bits", 2, 8 },
};

// Each path begins with a colour command followed by its moves. The last path is the brace, and
// the others are pointers from the labels to the trace.
constexpr CommandPath SerialPortPointers[] = {
    { 320, 22, "c1 d20 r35 u9" }, { 355, 76, "c4 r9 u9" }, { 465, 76, "c9 l9 u9" }, { 365, 95, "c2 r9 u19" },
    { 455, 95, "c2 l9 u19" }, { 375, 70, "c2 f5 r25 f5 e5 r25 e6" }, // the brace over the data bits
};

constexpr FigurePiece LevelLines[] = {
    { PieceKind::Line, 472, 57, 12, -10, 1 }, // pointer to the stop bit
    { PieceKind::DottedLine, 480, 30, 100, 0, 3 },
    { PieceKind::DottedLine, 480, 55, 100, 0, 3 },
    { PieceKind::DottedLine, 140, 260, 65, 0, 3 },
    { PieceKind::DottedLine, 140, 285, 65, 0, 3 },
    { PieceKind::DottedLine, 220, 140, 15, 0, 5 },
    { PieceKind::DottedLine, 220, 190, 25, 0, 5 },
};

constexpr PlacedText LevelLabels[] = {
    { 585, 25, "5V", 3, 8 },
    { 120, 255, "5V", 3, 8 },
    { 585, 50, "0V", 3, 8 },
    { 120, 280, "0V", 3, 8 },
    { 140, 135, "+12V logic 0", 5, 8 },
    { 140, 185, "-12V logic 1", 5, 8 },
};

// The dark box is offset 2 up and to the left. The box filled over it leaves only a 2-wide edge of
// it showing along the top and left, and the outline goes last.
constexpr FigurePiece DriverBox[] = {
    { PieceKind::Filled, 123, 73, 100, 50, 0 },
    { PieceKind::Filled, 125, 75, 100, 50, 11 },
    { PieceKind::Outline, 125, 75, 100, 50, 1 },
};

constexpr FigurePiece ReceiverBox[] = {
    { PieceKind::Filled, 423, 176, 100, 50, 0 },
    { PieceKind::Filled, 425, 178, 100, 50, 14 },
    { PieceKind::Outline, 425, 178, 100, 50, 12 },
};

constexpr PlacedText SearchPatternLabels[] = {
    { 475, 115, "Start HIGH to LOW", 4, 8 },
    { 595, 115, "Stop HIGH", 1, 8 },
    { 538, 135, "Don't care", 8, 8 },
    { 495, 160, "Character search pattern", 0, 8 },
};

// An arc of the cable: centre, radius, from and to in degrees, line style.
struct CableArc {
    // The style comes first here, ahead of the centre and radius that the comment above lists.
    int16_t style;
    int16_t x, y, radius;
    int16_t fromDegrees, toDegrees;
};

// The one colour used by every piece of the cable, including its arrowheads.
constexpr int32_t CableColour = 6;

// The last arc runs from 270 to 90 degrees, so it passes through 0 rather than through 180.
constexpr CableArc CableArcs[] = {
    { 0, 286, 76, 30, 90, 180 },
    { 0, 226, 75, 30, 270, 360 },
    { 12, 123, 150, 70, 90, 270 },
    { 0, 525, 237, 40, 270, 90 },
};

void drawCableArc(const CableArc& arc)
{
    vb::skip(DrawCircle, float(arc.style), float(arc.x), float(arc.y), float(arc.radius), CableColour,
        float(arc.fromDegrees) * DegreesToRadians, float(arc.toDegrees) * DegreesToRadians, 1.0f);
}

// The pieces are drawn in order along the cable: a 30-long run from (286, 52), three arcs, and a
// 300-long run at y 205 from x 122. Then come the fourth arc, a run 200 to the left from (525,
// 269), and an arrowhead at each end.
void drawCable()
{
    vb::skip(DrawBox, 0, 286.0f, 52.0f, BoxRelative, 30.0f, 0.0f, CableColour, QString());
    drawCableArc(CableArcs[0]);
    drawCableArc(CableArcs[1]);
    drawCableArc(CableArcs[2]);
    vb::skip(DrawBox, 12, 122.0f, 205.0f, BoxRelative, 300.0f, 0.0f, CableColour, QString());
    drawCableArc(CableArcs[3]);
    vb::skip(DrawBox, 0, 525.0f, 269.0f, BoxRelative, -200.0f, 0.0f, CableColour, QString());
    vb::skip(DrawArrowheadLeft, 325, 269, CableColour, 7);
    // At (423, 205) this arrowhead meets the left edge of the receiver's box, which starts at x
    // 423.
    vb::skip(DrawArrowheadRight, 423, 205, CableColour, 10);
}

// The colour of bit i (1 to 11) of the frame: start, data, parity, stop.
int32_t frameBitColour(int i)
{
    if (i == 1)
        return 4;
    if (i == 10)
        return 9;
    if (i == 11)
        return 1;
    return 2;
}

void printFrameDigits(int x0, int y, const QString& frame)
{
    // Digit i goes at x0 + 10i, one per 10-wide bit of LogicLevelTrace. With x0 = 352 the first
    // digit lands at x 362.
    for (int i = 1; i <= int(frame.size()); ++i)
        printTextAt(x0 + 10 * i, y, frame.mid(i - 1, 1), frameBitColour(i), 8);
}

} // namespace

void DrawSerialPort(ComputerHardware& window)
{
    int code = 'A';
    window.Picture1_KeyPress(code);
    vb::skip([&] { drawingPicture().setToolTip(QString::fromLatin1(TypeKeysTip)); });
}

void ShowKeyOnSerialPort(int code)
{
    vb::skip([] { drawingPicture().Cls(); });
    const QString binary = codeBinaryText(code);
    printTextAt(30, 10,
        QStringLiteral("Key-press = Character '") + codeCharacterText(code) + QStringLiteral("' = ") + binary, 12, 8);
    printTextAt(30, 30, QStringLiteral("RS232 Format '8-bits, odd parity, one stop bit'"), 0, 8);
    const QString frame = oddParityFrame(binary);
    // The logic-level output, then the signal as received.
    vb::skip(drawTrace, 350.0f, 30.0f, LogicLevelTrace, frame);
    // The trace is 25 tall from y 30, so digits at y 56 fall just under its low level.
    printFrameDigits(352, 56, frame);
    // The received copy repeats the same trace and digits, shifted to (200, 260).
    vb::skip(drawTrace, 200.0f, 260.0f, LogicLevelTrace, frame);
    printFrameDigits(202, 286, frame);
    // The line signal: inverted and at the line's levels.
    vb::skip(drawTrace, 240.0f, 140.0f, LineLevelTrace, invertedFrame(frame));
    printPlacedTexts(SerialPortLabels);
    for (const CommandPath& pointer : SerialPortPointers)
        vb::skip(DrawCommands, float(pointer.x), float(pointer.y), QString::fromLatin1(pointer.commands));
    vb::skip([&] { drawPieces(0, 0, LevelLines); });
    printPlacedTexts(LevelLabels);
    vb::skip([&] { drawPieces(0, 0, DriverBox); });
    printTextAt(135, 90, QStringLiteral("RS232 Driver"), 1, 8);
    // This arrowhead, drawn in the cable's colour, sits at the driver's right side where the cable
    // begins.
    vb::skip(DrawArrowheadLeft, 226, 98, 6, 7);
    drawCable();
    vb::skip([&] { drawPieces(0, 0, ReceiverBox); });
    printTextAt(430, 193, QStringLiteral("RS232 Receiver"), 12, 8);
    // What the receiver looks for: a falling start edge, nine bits it ignores, a high stop bit.
    vb::skip(DrawBox, 0, 520.0f, 130.0f, BoxRelative, 90.0f, 25.0f, 8, QStringLiteral("B"));
    // The path starts at x 500: 10 high, a drop of 25, and 10 low. It then runs a 90-long stretch
    // in colour 7 that spans the box from x 520 to 610. It ends with a rise of 25 and 10 high, so
    // it ends at x 620.
    vb::skip(DrawCommands, 500.0f, 130.0f, QStringLiteral("c4 r10 d25 r10 c7 r90 c1 u25 r10"));
    printPlacedTexts(SearchPatternLabels);
}
