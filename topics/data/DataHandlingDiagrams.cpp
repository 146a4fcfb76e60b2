#include "common/BrokenResultLine.h"
#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/EquipmentFigures.h"
#include "common/FigurePieces.h"
#include "common/FlowchartSymbols.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "topics/data/DataHandling.h"
#include "topics/data/DataHandlingDrawings.h"
#include "topics/data/DataHandlingPieces.h"

#include <algorithm>
#include <cmath>

namespace {

// ---- the clerk's desk, from above ----

// The desk and its objects, each on its black shadow; a later box covers an
// earlier one, so the objects lie on the desk.
constexpr FigurePiece DeskPieces[] = {
    { PieceKind::Filled, 177, 52, 350, 200, 0 }, { PieceKind::Filled, 175, 50, 350, 200, 2 },
    { PieceKind::Filled, 202, 62, 75, 75, 0 }, { PieceKind::Filled, 302, 157, 60, 60, 0 },
    { PieceKind::Filled, 37, 102, 75, 75, 0 }, { PieceKind::Filled, 577, 62, 75, 75, 0 },
    { PieceKind::Filled, 577, 162, 75, 75, 0 }, { PieceKind::Filled, 402, 142, 45, 55, 0 },
    { PieceKind::Filled, 407, 147, 35, 5, 0 }, { PieceKind::Filled, 200, 60, 75, 75, 5 }, // company manual
    { PieceKind::Filled, 300, 155, 60, 60, 11 }, // notepad
    { PieceKind::Filled, 35, 100, 75, 75, 9 }, // in tray
    { PieceKind::Filled, 575, 60, 75, 75, 13 }, // filing cabinet
    { PieceKind::Filled, 575, 160, 75, 75, 14 }, // out tray
    { PieceKind::Filled, 400, 140, 45, 55, 8 }, // calculator
    { PieceKind::Filled, 405, 145, 35, 5, 7 }, // its display
};

constexpr PlacedText DeskLabels[] = {
    { 340, 60, "Desktop", 15, 8, true },
    { 210, 75, "Company", 15, 8 },
    { 215, 90, "manual", 15, 8 },
    { 305, 175, "Notepad", 9, 8 },
    { 50, 120, "In tray", 15, 8, true },
    { 590, 80, "Filing", 1, 8, true },
    { 585, 95, "cabinet", 1, 8, true },
    { 585, 180, "Out tray", 9, 8, true },
};

constexpr LineRow DeskFlowLines[] = {
    { 12, 112, 137, LineEnd::By, 60, 0, 0 },
    { 12, 528, 98, LineEnd::By, 45, 0, 0 },
    { 12, 528, 198, LineEnd::By, 45, 0, 0 },
    { 2, 175, 260, LineEnd::By, 0, 50, 8 },
    { 2, 525, 260, LineEnd::By, 0, 50, 8 },
};

constexpr ArrowheadRow DeskFlowArrowheads[] = {
    { ArrowheadKind::Right, 170, 137, 0, 10 },
    { ArrowheadKind::Right, 573, 97, 0, 10 },
    { ArrowheadKind::Right, 573, 197, 0, 10 },
};

constexpr PlacedText StageLabels[] = {
    { 60, 300, "Input", 12, 9, true },
    { 315, 300, "Processing", 6, 9, true },
    { 580, 300, "Output", 1, 9, true },
};

constexpr ArrowheadRow StageArrowheads[] = {
    { ArrowheadKind::Right, 175, 308, 12, 8 },
    { ArrowheadKind::Left, 175, 308, 6, 8 },
    { ArrowheadKind::Right, 525, 308, 6, 8 },
    { ArrowheadKind::Right, 675, 308, 1, 8 },
};

// ---- the computer installation ----

constexpr LineRow InstallationLines[] = {
    { 12, 165, 115, LineEnd::By, 128, 0, 0 },
    { 12, 410, 105, LineEnd::By, 125, 0, 0 },
    { 12, 430, 180, LineEnd::By, 104, 84, 0 },
    { 12, 165, 200, LineEnd::By, 125, -45, 0 },
    { 12, 280, 195, LineEnd::By, 40, -25, 0 },
    { 12, 300, 275, LineEnd::By, 40, -88, 0 },
    { 12, 402, 275, LineEnd::By, -20, -70, 0 },
    { 12, 240, 60, LineEnd::By, 50, 30, 0 },
    { 12, 390, 85, LineEnd::By, 50, -25, 0 },
};

constexpr ArrowheadRow InstallationArrowheads[] = {
    { ArrowheadKind::Left, 165, 115, 0, 10 },
    { ArrowheadKind::Right, 293, 115, 0, 10 },
    { ArrowheadKind::Left, 410, 105, 0, 10 },
    { ArrowheadKind::Right, 535, 105, 0, 10 },
};

constexpr AngledArrowhead InstallationAngledArrowheads[] = {
    { 430, 180, 290 },
    { 535, 264, 110 },
    { 165, 200, 5 },
    { 290, 155, 180 },
    { 280, 195, 15 },
    { 320, 170, 200 },
    { 300, 275, 44 },
    { 402, 275, 80 },
    { 240, 60, 295 },
    { 290, 90, 120 },
    { 390, 85, 3 },
    { 445, 57, 190 },
};

constexpr PlacedText InstallationTexts[] = {
    // Raised a little from the bottom so that the second line stays whole.
    { 20, 298, "Typical Data Processing", 0, 8, true, true },
    { 20, 318, "Hardware Configuration.", 0, 8, true, true },
};

// ---- data and information ----

constexpr LineRow InformationLines[] = {
    { 12, 150, 80, LineEnd::By, 400, 0, 0 },
    { 12, 150, 220, LineEnd::By, 400, 0, 0 },
};

constexpr ArrowheadRow InformationArrowheads[] = {
    { ArrowheadKind::Right, 280, 80, 0, 10 },
    { ArrowheadKind::Right, 480, 80, 0, 10 },
    { ArrowheadKind::Right, 280, 220, 0, 10 },
    { ArrowheadKind::Right, 480, 220, 0, 10 },
};

// A flowchart symbol of the two systems: parallelogram or process box.
struct SystemSymbol {
    bool process;
    int16_t x, y;
    int16_t fill, line;
    const char* caption;
};

constexpr SystemSymbol ComputerSystemSymbols[] = {
    { false, 100, 50, 7, 8, "INPUT" },
    { true, 282, 50, 7, 8, "PROCESSING" },
    { false, 500, 50, 7, 8, "OUTPUT" },
};

constexpr SystemSymbol InformationSystemSymbols[] = {
    { false, 100, 190, 11, 1, "DATA" },
    { true, 282, 190, 12, 14, "PROCESSING" },
    { false, 500, 190, 14, 4, "INFORMATION" },
};

constexpr PlacedText InformationTexts[] = {
    { 250, 130, "A Computer System.", 0, 10, true },
    { 240, 280, "An Information System.", 0, 10, true },
};

void drawSystemSymbols(std::span<const SystemSymbol> symbols)
{
    for (const SystemSymbol& s : symbols) {
        const QString caption = QString::fromLatin1(s.caption);
        if (s.process)
            vb::skip(DrawProcessSymbol, s.x, s.y, s.fill, s.line, caption);
        else
            vb::skip(DrawParallelogramSymbol, s.x, s.y, s.fill, s.line, caption);
    }
}

// ---- data entry and verification ----

// The verification panel's pale green.
constexpr int32_t PanelGreen = 220 | (255 << 8) | (220 << 16);

constexpr PlacedText DataEntryTexts[] = {
    { 50, 10, "A supermarket data entry system.", 1, 8, true },
    { 500, 50, "Verified data to head office.", 12, 8 },
    { 60, 150, "Manual methods prone to errors.", 0, 8 },
    { 70, 280, "Bar code scanner error free.", 0, 8 },
};

// The store's label stands under its table (drawn at x 430), between the
// legs; where the zoom makes it too wide to end before the right leg (at
// x 605), it moves left just so it does.
constexpr PlacedText StoreLabel = { 445, 200, "Local store mini-computer.", 0, 8 };
constexpr double StoreRightLeg = 605;

void printStoreLabel()
{
    PlacedText label = StoreLabel;
    const double width = PrintedLineWidth(QString::fromUtf8(label.text), label.size, label.bold);
    label.x = int16_t(std::min(double(label.x), std::floor(StoreRightLeg - width)));
    printPlacedTexts({ label });
}

constexpr ArrowheadRow StoreArrowheads[] = {
    { ArrowheadKind::Right, 428, 139, 1, 7 },
    { ArrowheadKind::Right, 428, 175, 4, 7 },
};

// The verification panel, and its texts a few units inside its left border.
constexpr int16_t VerificationPanelX = 355;
constexpr int16_t VerificationPanelWidth = 340;
constexpr int16_t VerificationTextX = VerificationPanelX + 7;

constexpr PlacedText VerificationTexts[] = {
    // Inside the panel, clear of its borders: the longest line ends inside
    // it one step larger too, where bold text grows more than the picture.
    { VerificationTextX, 240, "Types of data verification.", 4, 10, true, true },
    { VerificationTextX, 265, "Visually double checking.", 0, 8, true },
    { VerificationTextX, 280, "Compare with second operator input.", 0, 8, true },
    { VerificationTextX, 295, "Echo inputs back to operator for confirmation.", 0, 8, true },
};

} // namespace

void DrawManualDataHandling()
{
    setClickOverTip();
    drawPieces(0, 0, DeskPieces);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            vb::skip(DrawBox, 0, 399 + 7 * i, 150 + 7 * j, BoxRelative, 4, 4, 15, QStringLiteral("BF"));
    printPlacedTexts(DeskLabels);
    drawLines(DeskFlowLines);
    drawArrowheads(DeskFlowArrowheads);
    printPlacedTexts(StageLabels);
    drawArrowheads(StageArrowheads);
    vb::skip(DrawCommands, 25, 308, QStringLiteral("w2 c12 r30 br48 r70 c6 r133 br100 r116 c1 r54 br60 r30"));
}

void DrawComputerDataHandling()
{
    setClickOverTip();
    vb::skip(DrawMainframe, 300, 80);
    vb::skip(DrawMainframe, 325, 100);
    vb::skip(DrawMainframe, 350, 120);
    vb::skip(DrawWorkstation, 40, 20, QStringLiteral("Operator 1."));
    vb::skip(DrawWorkstation, 40, 180, QStringLiteral("Operator 2."));
    vb::skip(DrawWorkstation, 545, 20, QStringLiteral("Operator 3."));
    vb::skip(DrawDesktopPc, 545, 180, QStringLiteral("Administrator."));
    vb::skip(DrawPrinterIcon, 230, 250);
    vb::skip(DrawPrinterIcon, 412, 250);
    vb::skip(DrawModemIcon, 230, 200);
    vb::skip(DrawHardDisk, 240, -15, 1.0f);
    vb::skip(DrawTapeUnit, 450, 15);
    drawLines(InstallationLines);
    drawArrowheads(InstallationArrowheads);
    drawAngledArrowheads(InstallationAngledArrowheads, 0, 12);
    printPlacedTexts(InstallationTexts);
}

void DrawDataAndInformation()
{
    setClickOverTip();
    // The flow lines run under the symbols, the arrowheads over them.
    drawLines(InformationLines);
    drawSystemSymbols(ComputerSystemSymbols);
    drawSystemSymbols(InformationSystemSymbols);
    drawArrowheads(InformationArrowheads);
    printPlacedTexts(InformationTexts);
}

void DrawDataEntryVerification(DataHandling& window)
{
    setClickOverTip();
    vb::skip(DrawCommands, 207, 90, QStringLiteral("w2 c1 r120 d50 r120 bd35 c4 l120 d50 l120"));
    vb::skip(DrawCommands, 480, 120, QStringLiteral("w2 c12 m50,-20 m-30,-10 m50,-20"));
    vb::skip(DrawArrowheadAt, 550, 70, 190.0f, 12, 10);
    vb::skip(DrawWorkstation, 85, 50, QStringLiteral("Keyboard Input"));
    vb::skip(DrawBarcodeScanner, 85, 200, QStringLiteral("Scanned Input"));
    // The scanner flickers from here on, once a second.
    vb::skip([&] { window.Timer1().setEnabled(true); });
    vb::skip(DrawMinicomputerFigure, 430, 120);
    drawArrowheads(StoreArrowheads);
    // Each text stands beside or under the figure drawn before it.
    printPlacedTexts(DataEntryTexts);
    printStoreLabel();
    vb::skip(
        DrawBox, 0, VerificationPanelX, 235, BoxRelative, VerificationPanelWidth, 79, PanelGreen, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, VerificationPanelX, 235, BoxRelative, VerificationPanelWidth, 79, 8, QStringLiteral("B"));
    printPlacedTexts(VerificationTexts);
}
