/*
 * Draws the control-signals picture and the step that each Timer2 tick adds to it.
 * DrawControlSignals lays out the processor box, then one row per Signals entry with its name,
 * meaning, two lines and an arrow, then the bus figures and each row's bit cell. drawClockStep
 * redraws the clock cell, arrow and waveform from clockStep, then flips the window's ClockPhase.
 * When the step carries out an action, it shows the read/write and RAM/port choice in a banner and
 * sets the four selection cells to match.
 */
#include "simulator/ControlDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/ElectricalFigures.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"
#include "simulator/Instructions.h"
#include "simulator/core/ControlLogic.h"

#include <algorithm>

namespace {

using CS = PieceKind;

constexpr FigurePiece ProcessorFigure[] = {
    { CS::Text, 220, 275, 0, 0, 9, "Action clocked on falling" },
    { CS::Text, 220, 290, 0, 0, 9, "edge of waveform." },
    { CS::Commands, 50, 100, 0, 0, 0, "c8 r100 d100 l100" },
};

constexpr FigurePiece ProcessorLabelFigure[] = {
    { CS::Text, 70, 140, 0, 0, 5, "or", 8, true },
    { CS::Text, 60, 155, 0, 0, 5, "CPU.", 8, true },
    { CS::Outline, 350, 111, 105, 77, 1 },
};

constexpr FigurePiece BusFigure[] = {
    { CS::Text, 480, 141, 0, 0, 8, "e.g. RAM", 7 },
    { CS::Text, 480, 155, 0, 0, 8, "e.g. Input/", 7 },
    { CS::Text, 500, 167, 0, 0, 8, "Ouput Port.", 7 },
    { CS::Commands, 220, 105, 0, 0, 0, "c4 f10 d25 f10 g10 d25 g10" },
    { CS::Text, 250, 145, 0, 0, 4, "Control Bus.", 8, true },
    { CS::Line, 385, 200, 50, 0, 1 },
};

constexpr FigurePiece BusTextFigure[] = {
    { CS::Text, 370, 210, 0, 0, 1, "Control Signals" },
    { CS::Text, 370, 220, 0, 0, 1, "to Computer ICs" },
};

// Where the signal names start, inside the processor's box.
constexpr float SignalNameX = 125;

// The processor's name at x 30, or just left of the signal names where a wider
// font would carry it into them.
void printProcessorName()
{
    const QString name = QStringLiteral("Microprocessor");
    // For example, if the bold name measured 100 units, clearX would be 20 and the name would
    // start at 20 instead of 30.
    const double clearX = SignalNameX - 5 - PrintedLineWidth(name, 8, true);
    printTextAt(std::min(30.0, clearX), 125, name, 5, 8, true);
}

// The signal rows, top to bottom, with their cells at x 460.
enum SignalRow { RdRow, WrRow, Ce1Row, Ce2Row, ClockRow };
struct Signal {
    const char* name;
    const char* meaning;
    int32_t cellColour;
    // The cell value a full redraw shows, before any clock step changes it.
    bool oneAfterRedraw;
};
// Indexed by SignalRow, so the entries must stay in the order RdRow, WrRow, Ce1Row, Ce2Row,
// ClockRow.
constexpr Signal Signals[] = {
    { "RD", "Read", 1, true },
    { "WR", "Write", 4, false },
    { "CE1", "Chip Enable 1.", 6, true },
    { "CE2", "Chip Enable 2.", 12, false },
    { "01", "Clock", 9, false },
};

// Row 0 sits at y 114 and the clock row, 4, at y 174.
float signalY(int row)
{
    return 114 + 15 * float(row);
}

void drawSignalCell(int row, bool one)
{
    const Signal& signal = Signals[row];
    vb::skip([&] {
        if (one)
            DrawBitCellOne(460, signalY(row), signal.cellColour);
        else
            DrawBitCellZero(460, signalY(row), signal.cellColour);
    });
}

// Where the clock's pulse starts.
constexpr float WaveformX = 105;
constexpr float WaveformY = 285;

} // namespace

void DrawControlSignals(Instructions& window)
{
    drawEachPiece(0, 0, ProcessorFigure);
    printProcessorName();
    drawEachPiece(0, 0, ProcessorLabelFigure);
    // Each row gets a rule 105 long under its meaning, starting 3 above the row, and a 50-unit
    // line from x 150 that ends in an arrowhead at x 200.
    for (int i = 0; i < int(std::size(Signals)); ++i) {
        const float y = signalY(i);
        printTextAt(SignalNameX, y, QString::fromLatin1(Signals[i].name), 8, 8);
        printTextAt(355, y, QString::fromLatin1(Signals[i].meaning), 8, 8);
        lineBy(350, y - 3, 105, 0, 1);
        lineBy(150, y + 5, 50, 0, 1);
        vb::skip([&] { DrawArrowheadRight(200, y + 5, 1, 7); });
    }
    drawEachPiece(0, 0, BusFigure);
    vb::skip([&] { DrawArrowheadRight(435, 200, 1, 7); });
    drawEachPiece(0, 0, BusTextFigure);
    for (int i = 0; i < int(std::size(Signals)); ++i)
        drawSignalCell(i, Signals[i].oneAfterRedraw);
    // After "Clock" a redraw stops Timer1 (the alternation may stop with it).
    if (window.OperationCode == QLatin1String("C"))
        vb::skip([&] { window.Timer1().setEnabled(false); });
}

void drawClockStep(Instructions& window)
{
    // The step is chosen from the phase before it is flipped below.
    const ClockStep step = clockStep(window.ClockPhase);
    drawSignalCell(ClockRow, step.cellShowsOne);
    vb::skip([&] { DrawArrowheadDown(155, 275, step.arrowColour, 8); });
    vb::skip([&] { DrawCommands(WaveformX, WaveformY, step.waveform); });
    // Flipped after drawing, so the next tick draws the other phase.
    window.ClockPhase = !window.ClockPhase;
    // Only a carrying-out step (the falling edge) changes the read/write and chip-enable cells.
    if (!step.carriesOut)
        return;
    // A colour-11 banner with a colour-4 outline is drawn over any earlier banner text.
    boxAt(40, 13, 350, 30, 11, QStringLiteral("BF"));
    vb::skip([&] { DrawBox(0, 40, 13, 0, 350, 30, 4, QStringLiteral("B")); });
    const bool reading = window.ReadSelected;
    // "Reading" takes colour 1 and "Writing" colour 4, the same colours as the RD and WR cells it
    // sets.
    printTextAt(50, 20, reading ? QStringLiteral("Reading") : QStringLiteral("Writing"), reading ? 1 : 4, 10, true);
    // The second text starts 10 units after the word (before the cells move the pen).
    const float x = float(afterCurrentX(10));
    drawSignalCell(RdRow, reading);
    drawSignalCell(WrRow, !reading);
    const bool ram = window.RamSelected;
    // The device name takes colour 6 or 12, matching the CE1 or CE2 cell it sets.
    printTextAt(x, 20, ram ? QStringLiteral("   Random Access Memory.") : QStringLiteral(" Input/Output Port."),
        ram ? 6 : 12, 10, true);
    drawSignalCell(Ce1Row, ram);
    drawSignalCell(Ce2Row, !ram);
}

void drawClockButtonLines()
{
    // Two white (colour 15) lines meet at (300, 285): one runs 200 to the right and one comes down
    // 50 from y 235.
    lineBy(300, 285, 200, 0, 15);
    lineBy(300, 235, 0, 50, 15);
}
