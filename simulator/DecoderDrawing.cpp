/*
 * Draws the instruction decoder picture in layers: the fixed decoder, 2-4 line decoder and logic
 * unit boxes, then the B and A input names placed by the zoom, then the wiring, output cells and
 * code box, then the two op-code digits, and last the chosen operation. operationRow turns the
 * window's OperationCode into one row. That row both lights the matching output cell and label and
 * marks the code table; with no row, only the unmarked table is drawn.
 */
#include "simulator/ControlDrawings.h"

#include "common/ElectricalFigures.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "simulator/Instructions.h"
#include "simulator/core/ControlLogic.h"

namespace {

using DS = PieceKind;

constexpr FigurePiece DecoderFigure[] = {
    { DS::ShadowBox, 100, 50, 200, 150, 12, "", 8, false, false, 4 },
    { DS::Text, 110, 53, 0, 0, 11, "Instruction Decoder.", 10, true },
    { DS::ShadowBox, 400, 75, 175, 100, 11, "", 8, false, false, 8 },
    { DS::Text, 440, 90, 0, 0, 4, "Arithmetic", 8, true },
    { DS::Text, 460, 110, 0, 0, 4, "and", 8, true },
    { DS::Text, 440, 130, 0, 0, 4, "Logic Unit.", 8, true },
    { DS::ShadowBox, 180, 70, 100, 120, 9, "", 8, false, false, 1 },
    { DS::Text, 200, 90, 0, 0, 15, "2 - 4", 8, true },
    { DS::Text, 200, 110, 0, 0, 15, "Line", 8, true },
    { DS::Text, 200, 130, 0, 0, 15, "Decoder.", 8, true },
};

// After the input names, which move with the zoom.
constexpr FigurePiece DecoderWiring[] = {
    { DS::Commands, 125, 255, 0, 0, 0, "c1 u140 r55 bd25 l30 d115 " },
    { DS::Commands, 281, 100, 0, 0, 0, "c4 r119 bd20 l119 bd20 r119 bd20 l119" },
    { DS::Commands, 460, 176, 0, 0, 0, "c6 d30 r40 u5 f14 g14 u5 l65 u48 r25" },
    { DS::Text, 520, 207, 0, 0, 6, "Resultant.", 8, true },
    { DS::Commands, 420, 44, 0, 0, 0, "c3 d20 l5 f10 r10 e10 l5 u20 l20" },
    { DS::Text, 410, 30, 0, 0, 3, "Word A", 8, true },
    { DS::Commands, 520, 44, 0, 0, 0, "c5 d20 l5 f10 r10 e10 l5 u20 l20" },
    { DS::Text, 510, 30, 0, 0, 5, "Word B", 8, true },
    { DS::BitCellZero, 325, 85, 0, 0, 1 },
    { DS::BitCellZero, 325, 105, 0, 0, 1 },
    { DS::BitCellZero, 325, 125, 0, 0, 1 },
    { DS::BitCellZero, 325, 145, 0, 0, 1 },
    { DS::ShadowBox, 245, 215, 110, 85, 2 },
    { DS::Text, 251, 220, 0, 0, 11, "Operation Codes." },
    { DS::Text, 365, 85, 0, 0, 4, "AND" },
    { DS::Text, 365, 105, 0, 0, 4, "OR" },
    { DS::Text, 365, 125, 0, 0, 4, "XOR" },
    { DS::Text, 365, 145, 0, 0, 4, "NOT" },
    { DS::ShadowBox, 110, 280, 50, 18, 13 },
};

constexpr const char* OutputNames[] = { "AND", "OR", "XOR", "NOT" };
constexpr CodeTableLayout DecoderCodeTable { 255, 234, 73, 13, 260, 290, 11 };

} // namespace

void DrawInstructionDecoder(Instructions& window)
{
    drawEachPiece(0, 0, DecoderFigure);
    // Both input names shift together by two units per zoom step and stay 33 apart: a zoom of 3
    // puts B at 118 and A at 151.
    const double zoomStep = 2 * Shared.DisplayZoom;
    printTextAt(vb::roundHalfEven(zoomStep + 112), 260, QStringLiteral("B"), 1, 10, true);
    printTextAt(vb::roundHalfEven(zoomStep + 145), 260, QStringLiteral("A"), 1, 10, true);
    drawEachPiece(0, 0, DecoderWiring);
    vb::skip([&] {
        // The code's digits move one blank further apart per zoom step.
        const int blanks = int(vb::roundHalfEven(2 + double(Shared.DisplayZoom)));
        // Only the first two characters of OperationCode are printed, each on its own, and a
        // shorter code yields empty pieces. A zoom of 1 gives 3 blanks between them; a zoom low
        // enough to round the count below zero is held at zero blanks.
        const QString code = window.OperationCode.mid(0, 1) + QString(std::max(blanks, 0), QLatin1Char(' '))
            + window.OperationCode.mid(1, 1);
        printPlain(120, 282, code, 14, 10, true);
    });
    const std::optional<int> row = operationRow(window.OperationCode);
    if (row) {
        // Rows are 20 apart, starting from the AND cell at 85: row 2 gives 125, the XOR cell and
        // label already drawn plain by DecoderWiring, which are now drawn over.
        const float y = 85 + 20 * float(*row);
        vb::skip([&] { DrawBitCellOne(325, y, 1); });
        // OutputNames keeps the AND, OR, XOR, NOT order of the wiring labels, so the same row
        // indexes both.
        printTextAt(365, y, QString::fromLatin1(OutputNames[*row]), 1, 8);
    }
    drawCodeTable(DecoderCodeTable, row);
}
