/*
 * Animates a CD-ROM read-out: DrawCdRom sets up Timer2 and the Start/Stop captions, and each
 * DrawDiscStep redraws the whole picture one step on. The disc surface is a 20-cell bit pattern
 * kept in the window's DiscBits, which scrolls one cell left per step with a fresh random bit at
 * the right end. The cell under the laser decides whether the beam is drawn reflecting back to the
 * detector, and each cell is labelled 1 where its level differs from the previous cell's and 0
 * elsewhere.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/DeviceColours.h"
#include "topics/hardware/DeviceDrawings.h"
#include "topics/hardware/HardwareTexts.h"

namespace {

constexpr int ReadOutIntervalMs = 200;
constexpr int DiscCells = 20;
// The laser reads cell 6, so a bit entering at cell 20 reaches it 14 steps later.
constexpr int LaserCell = 6;

constexpr PlacedText DiscNotes[] = {
    { 250, 20, "CD-ROM/DVD (label side).", 2, 10, true },
    { 20, 110, "Laser light is reflected back to", 0 },
    { 20, 125, "mirror surface from a pit.", 0 },
    { 20, 140, "Light falling on the land", 0 },
    { 20, 155, "is dispersed.", 0 },
    { 320, 110, "Focused laser light passes", 12 },
    { 320, 125, "through the mirror.", 12 },
};

constexpr FigurePiece LensLeaders[] = {
    { PieceKind::Line, 415, 148, -120, 0, 8 },
    { PieceKind::Line, 185, 238, 40, 0, 8 },
    { PieceKind::Line, 415, 155, -40, 20, 8 },
};

// A lens: an ellipse filled in colour 7 and outlined in colour 8.
struct Lens {
    int16_t x, y;
    float aspect;
};

constexpr Lens Lenses[] = { { 260, 150, 0.2f }, { 260, 240, 0.2f }, { 360, 195, 4.0f } };

constexpr FigurePiece DetectorPieces[] = {
    { PieceKind::Filled, 440, 170, 80, 50, 11 },
    { PieceKind::Outline, 440, 170, 80, 50, 1 },
    { PieceKind::Line, 480, 220, 0, 30, 1 },
};

constexpr PlacedText DetectorTexts[] = {
    { 140, 182, "Two way mirror", 0 },
    { 450, 180, "Transition", 1 },
    { 455, 195, "detector", 1 },
    { 500, 240, "Output data", 1 },
    { 140, 230, "lens", 8, 8, true },
    { 420, 140, "lens", 8, 8, true },
};

constexpr FigurePiece LaserDiodePieces[] = {
    { PieceKind::Filled, 245, 280, 30, 30, 4 },
    { PieceKind::Line, 260, 285, 0, 20, 15 },
};

constexpr PlacedText LaserDiodeTexts[] = {
    { 290, 290, "Laser Diode", 4 },
    { 290, 300, "light source.", 4 },
};

float discRadians(int degrees)
{
    return float(degrees) * DegreesToRadians;
}

void beamSector(int x, int y, float radius, int fromDegrees, int toDegrees, int32_t colour)
{
    vb::skip(DrawCircle, float(CirclePie), float(x), float(y), radius, colour, discRadians(fromDegrees),
        discRadians(toDegrees), 1.0f);
}

void drawDiscSurface(const std::array<int16_t, 21>& bits)
{
    lineBy(40, 40, 650, 0, 14, 13);
    for (int i = 1; i <= DiscCells; ++i) {
        // Cell i spans x 40i to 40i + 40: a 1 is drawn raised at y 70, a 0 at y 90.
        if (bits[size_t(i)] == 1)
            lineBy(40 * i, 70, 40, 0, 7, 13);
        else
            lineBy(40 * i, 90, 40, 0, 0);
        // Cell 1 compares with bits[0], which the shift in DrawDiscStep leaves as it is.
        const bool edge = bits[size_t(i - 1)] != bits[size_t(i)];
        if (edge)
            lineBy(40 * i, 90, 0, -20, 0);
        printTextAt(40 * i - 5, 50, edge ? QStringLiteral("1") : QStringLiteral("0"), 0, 8);
    }
    // The raw bits are printed again as a row from x 385, 10 apart, as the output data.
    for (int i = 1; i <= DiscCells; ++i)
        printTextAt(375 + 10 * i, 255, QString::number(bits[size_t(i)]), 1, 8);
}

void drawLightPath(bool pit)
{
    beamSector(260, 280, 55, 65, 115, 12);
    // The upper sector's radius grows with the shared display zoom.
    beamSector(260, 70, 100 + 2 * Shared.DisplayZoom, 255, 285, 12);
    boxAt(235, 148, 50, 92, 12, "BF");
    if (pit) {
        beamSector(440, 195, 80, 175, 185, 14);
        boxAt(257, 70, 7, 125, 14, "BF");
    } else {
        boxAt(250, 70, 20, 19, 15, "BF");
    }
    for (const Lens& lens : Lenses) {
        vb::skip(DrawCircle, float(CircleDisc), float(lens.x), float(lens.y), 30.0f, 7, 0.0f, 0.0f, lens.aspect);
        vb::skip(DrawCircle, 0.0f, float(lens.x), float(lens.y), 30.0f, 8, 0.0f, 0.0f, lens.aspect);
    }
    drawPieces(0, 0, LensLeaders);
    if (pit) {
        boxAt(257, 70, 7, 80, 14, "BF");
        boxAt(257, 192, 100, 7, 14, "BF");
    }
}

void drawReadOutParts()
{
    // The first detector text is printed before the mirror line; subspan(1) then prints the rest
    // after the detector box.
    printPlacedTexts({ DetectorTexts[0] });
    lineBy(230, 180, 60, 45, 8, 13);
    drawPieces(0, 0, DetectorPieces);
    vb::skip(DrawArrowheadDown, 480, 250, 1, 7);
    printPlacedTexts(std::span(DetectorTexts).subspan(1));
    drawPieces(0, 0, LaserDiodePieces);
    vb::skip(DrawArrowheadUp, 260, 285, 15, 8);
    printPlacedTexts(LaserDiodeTexts);
}

} // namespace

void DrawCdRom(ComputerHardware& window)
{
    vb::skip([&] { window.Timer2().setInterval(ReadOutIntervalMs); });
    vb::skip([&] { window.Timer2().setEnabled(true); });
    vb::skip([&] { (*window.Trigger())(0).setCaption(QStringLiteral("Start")); });
    vb::skip([&] { (*window.Trigger())(1).setCaption(QStringLiteral("Stop")); });
}

void DrawDiscStep(ComputerHardware& window)
{
    drawingPicture().Cls();
    Shared.DrawScale = 1.28f;
    printPlacedTexts(DiscNotes);
    auto& bits = window.DiscBits;
    // The shift must come before the new bit is stored at cell 20, or that bit would also be
    // copied into cell 19.
    for (int i = 1; i < DiscCells; ++i)
        bits[size_t(i)] = bits[size_t(i + 1)];
    bits[DiscCells] = randomBit();
    drawDiscSurface(bits);
    // A bit above 0 under the laser is a pit, and the light path then includes the beam back to
    // the detector.
    drawLightPath(bits[LaserCell] > 0);
    drawReadOutParts();
}
