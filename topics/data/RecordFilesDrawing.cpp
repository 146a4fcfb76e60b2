/*
 * Draws the three data-file pictures: a fixed-length vehicle record with its record file, a
 * sequential search that steps along a strip of records, and an indexed-sequential lookup on a
 * disk pack. DrawSequentialFile prepares the search: it sets Timer2 and resets
 * window.SearchPosition to -1. Each later DrawSearchStep call then advances SearchPosition by one
 * and redraws the strip from that key. Stepping stops when the position equals window.SearchKey or
 * passes DataFiles::LastSearchPosition. DrawIndexedSequentialFile works out cylinder, surface and
 * sector for window.IndexKey through indexedLocation and marks each index level with a pointer
 * line.
 */
#include "common/Colours.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/data/DataFiles.h"
#include "topics/data/DataFilesDrawings.h"
#include "topics/data/FileOrganisation.h"

#include <array>

namespace {

// The fields of the company transport record: label, width in characters,
// colour and place.
struct RecordFieldRow {
    const char* label;
    // A count of character cells; DrawRecordField makes each cell 20 units wide, so a width of 8
    // gives a 160-unit box.
    int16_t width;
    int32_t colour;
    int16_t x;
    int16_t y;
};

// The widths add to 8 + 10 + 6 + 15 + 12 + 6 = 57, the record length written out in
// RecordFileTexts and in the file-length line, so changing a width means changing both texts.
constexpr RecordFieldRow VehicleRecordFields[] = {
    { "Vehicle Reg. No.", 8, 2, 50, 40 },
    { "Model.", 10, 3, 50, 80 },
    { "Colour.", 6, 4, 50, 120 },
    { "Chassis No.", 15, 5, 50, 160 },
    { "Employee No.", 12, 1, 250, 210 },
    { "Mileage.", 6, 9, 350, 105 },
};

constexpr PlacedText RecordTexts[] = {
    { 390, 30, "Company Transport Record.", 0, 10, true, true },
    { 220, 25, "Record key.", 8, 8 },
};

constexpr PlacedText RecordFileTexts[] = {
    { 50, 280, "Record File.", 0, 8, true },
    { 250, 260, "Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters.", 8, 8 },
};

// A line from a point by a distance, in a colour: the raised and sunken edges.
struct EdgeLine {
    // dx and dy are offsets from x and y, not an end point. The panel gives its top and left edges
    // colour 15 and its bottom and right colour 0; the strips swap these colours.
    int16_t x, y, dx, dy;
    int32_t colour;
};

// The raised panel of the record.
constexpr EdgeLine RecordPanelEdges[] = {
    { 30, 20, 640, 0, 15 },
    { 30, 20, 0, 255, 15 },
    { 30, 275, 640, 0, 0 },
    { 670, 20, 0, 255, 0 },
};

// The sunken edges of the record file strip and of the search strip.
constexpr EdgeLine RecordStripEdges[] = {
    { 10, 295, 680, 0, 0 },
    { 10, 295, 0, 20, 0 },
    { 10, 315, 680, 0, 15 },
    { 690, 295, 0, 20, 15 },
};
// Lies on the edges of the 680 by 20 inner box that DrawSearchStrip fills at 10, 95.
constexpr EdgeLine SearchStripEdges[] = {
    { 10, 95, 680, 0, 0 },
    { 10, 95, 0, 20, 0 },
    { 10, 115, 680, 0, 15 },
    { 690, 95, 0, 20, 15 },
};

void drawEdges(std::span<const EdgeLine> edges)
{
    for (const EdgeLine& e : edges)
        lineBy(e.x, e.y, e.dx, e.dy, e.colour);
}

constexpr PlacedText SequentialTexts[] = {
    { 20, 50, "Search Direction.", 0, 8, true },
};

constexpr PlacedText IndexedPackLabels[] = {
    { 210, 280, "Sector \u00D7 8", 1, 8 },
    { 190, 230, "Surfaces \u00D7 10", 2, 8 },
    { 420, 175, "Cylinders \u00D7 10", 4, 8 },
    { 340, 290, "Hard Disk Pack", 0, 8 },
};

// Heights of the surface pointer for the surfaces 0 to 9.
constexpr int16_t SurfacePointerY[IndexedSurfaces] = { 28, 40, 52, 64, 76, 88, 100, 112, 124, 137 };

QString keyRange(int first, int last)
{
    return QStringLiteral("Keys ") + vb::Str(first) + QStringLiteral(" to ") + vb::Str(last);
}

// Used right after lineBy to extend the same polyline to an absolute point.
void continueLineTo(float x, float y, int32_t colour)
{
    vb::skip(DrawBox, BoxLineTo, 0.0f, 0.0f, BoxRelative, x, y, colour, QString());
}

// Extends the polyline by an offset from where the last segment ended.
void continueLineBy(float dx, float dy, int32_t colour)
{
    vb::skip(DrawBox, BoxLineBy, 0.0f, 0.0f, BoxRelative, dx, dy, colour, QString());
}

} // namespace

// Prints the label 2 units down, then draws a filled box of width × 20 units whose edges look
// sunken. It labels the box "× width" and divides it into one cell per character.
void DrawRecordField(int16_t x, int16_t y, const QString& label, int16_t width, int32_t colour)
{
    printTextAt(x, y + 2, label, 0, 8, true);
    // The box starts 8 units per label character to the right of x. For example, "Model." at x =
    // 50 gives 50 + 48 = 98, and a width of 10 makes the box 200 wide, ending at 298.
    const int boxLeft = x + 8 * int(label.size());
    const int boxWidth = width * 20;
    boxAt(float(boxLeft), y, float(boxWidth), 20, colour, "BF");
    lineBy(float(boxLeft), y, float(boxWidth), 0, 0);
    lineBy(float(boxLeft), y, 0, 20, 0);
    lineBy(float(boxLeft), float(y + 20), float(boxWidth), 0, 15);
    // 21 tall rather than 20, so the right edge reaches the bottom edge's row and closes the
    // corner.
    lineBy(float(boxLeft + boxWidth), y, 0, 21, 15);
    printTextAt(
        boxLeft + boxWidth + 10, y + 2, QString(Symbol::Times) + QStringLiteral(" ") + vb::Str(int(width)), 0, 8, true);
    // Draws width - 1 cell dividers; a width of 1 or less draws none.
    for (int k = 1; k < width; ++k)
        lineBy(float(boxLeft + 20 * k), y, 0, 20, 7);
}

void DrawFixedLengthRecord(DataFiles& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    vb::skip([] { drawingPicture().setBackColor(penColour(ColourNumber::ButtonFace)); });
    drawEdges(RecordPanelEdges);
    printPlacedTexts(RecordTexts);
    for (const RecordFieldRow& f : VehicleRecordFields)
        DrawRecordField(f.x, f.y, QString::fromLatin1(f.label), f.width, f.colour);
    printPlacedTexts(RecordFileTexts);

    boxAt(10, 295, 680, 20, 12, "BF");
    printTextAt(30, 299, QStringLiteral("BOF"), 15, 8);
    printTextAt(642, 299, QStringLiteral("EOF"), 15, 8);
    // Dividers at 75, 185, 295, 405, 515 and 625. The five record labels sit between them at 90 to
    // 530, BOF sits left of the first divider and EOF right of the last.
    for (int i = 1; i <= 6; ++i)
        lineBy(float(110 * i - 35), 295, 0, 20, 8);
    for (int i = 1; i <= 5; ++i)
        printTextAt(110 * i - 20, 299, QStringLiteral("Record key.") + vb::Str(i), 15, 8);
    drawEdges(RecordStripEdges);

    // The file-length line goes to the calculations box, so the switch must come before it is
    // printed.
    useFilesCalcbox(window);
    printTextAt(10, 25,
        QStringLiteral("File Length = 57 characters ") + QString(Symbol::Times) + QStringLiteral(" No. Records."), 9,
        8);
}

// Six slots show keys firstKey to firstKey + 5, and a key of 0 is shown as BOF. For example,
// firstKey 0 gives BOF, then records 1 to 5. The shadowed box is used only for the opening
// picture.
void DrawSearchStrip(int firstKey, bool shadowed)
{
    boxAt(5, 90, 690, 30, 14, shadowed ? "BFS" : "BF");
    boxAt(10, 95, 680, 20, 12, "BF");
    for (int i = 1; i <= 6; ++i)
        lineBy(float(115 * i), 95, 0, 20, 8);
    for (int i = 1; i <= 6; ++i) {
        const int key = firstKey + i - 1;
        const QString text = key == 0 ? QStringLiteral("Record BOF") : QStringLiteral("Record key.") + vb::Str(key);
        printTextAt(115 * i - 95, 99, text, 15, 8);
    }
    drawEdges(SearchStripEdges);
}

void DrawSequentialFile(DataFiles& window)
{
    vb::skip([] { drawingPicture().setBackColor(Qt::white); });
    vb::skip([&] { window.Timer2().setInterval(DataFiles::SearchIntervalMs); });
    vb::skip([&] { window.Timer2().setEnabled(false); });
    // Starting at -1 makes the first DrawSearchStep land on position 0, the BOF slot.
    window.SearchPosition = -1;
    printPlacedTexts(SequentialTexts);
    lineBy(20, 70, 100, 0, 0);
    vb::skip(DrawArrowheadRight, 120, 70, 0, 7);

    // -1 + 1 = 0, so the opening strip shows the same keys as the first step.
    DrawSearchStrip(window.SearchPosition + 1, true);

    boxAt(250, 140, 200, 50, 10, "BFS");
    boxAt(250, 140, 200, 50, 2, "B");
    printTextAt(288, 158, QStringLiteral("Compare keys."), 2, 10, true);
    vb::skip(DrawCommands, 569.0f, 330.0f, QStringLiteral("C9 u162 l117 bl202 c12 l165 u45"));
    vb::skip(DrawArrowheadLeft, 452, 168, 9, 7);
    vb::skip(DrawArrowheadRight, 248, 168, 12, 7);
    DrawSearchKey(window);
}

void DrawSearchKey(DataFiles& window)
{
    vb::skip([] { DrawCircle(CircleDisc, 570, 240, 80, 9, 0, 0, 0.4f); });
    printTextAt(510, 230, QStringLiteral("Search for record key."), 15, 8);
    // A key below 1 becomes 1, so the search, which starts at 0, always has a record position to
    // stop on. The change is stored in the window.
    if (window.SearchKey < 1)
        window.SearchKey = 1;
    vb::skip(PrintTextCentred, 570, 245, vb::Str(int(window.SearchKey)), 15, 8, vb::False, TextStylePlain);
}

// Paints over the band at y 220 to 245 that holds the "found" line printed by DrawSearchStep.
void ClearSearchResult()
{
    boxAt(230, 220, 200, 25, 15, "BF");
}

void DrawSearchStep(DataFiles& window)
{
    // The position stops at the largest Integer, as the old counter's
    // overflow ended the tick there.
    if (window.SearchPosition == INT16_MAX)
        return;
    // One tick moves the strip one record, so the left slot always shows SearchPosition.
    ++window.SearchPosition;
    // Passing the last position turns the timer off, but this final step is still drawn.
    if (window.SearchPosition > DataFiles::LastSearchPosition)
        vb::skip([&] { window.Timer2().setEnabled(false); });
    DrawSearchStrip(window.SearchPosition, false);
    // The result is drawn only on the step where the position equals the key.
    if (window.SearchPosition != window.SearchKey)
        return;
    vb::skip([&] { window.Timer2().setEnabled(false); });
    // Blanks the area under the compare box before drawing the down arrow and the found line.
    boxAt(260, 194, 180, 60, 15, "BF");
    lineBy(350, 194, 0, 25, 6);
    vb::skip(DrawArrowheadDown, 350, 219, 6, 7);
    printTextAt(280, 225, QStringLiteral("Record ") + vb::Str(int(window.SearchPosition)) + QStringLiteral(" found."),
        6, 10, true);
}

void DrawIndexedSequentialFile(DataFiles& window)
{
    DrawDiskPack(380, 200, IndexedPackLabels);
    lineBy(245, 280, 40, -10, 1);
    vb::skip(DrawCommands, 465.0f, 200.0f, QStringLiteral("y2 c4 u10 r30 d90 l30 u10"));

    // Holds the cylinder, the surface, the sector, the cylinder's first key and each sector's key
    // range for IndexKey.
    const IndexedLocation at = indexedLocation(window.IndexKey);

    printTextAt(20, 20, QStringLiteral("Cylinder Index."), 4, 8, false, TextStyleUnderline);
    // Row i stands at y = 24i + 20 and lists keys KeysPerCylinder × (i - 1) + 1 to KeysPerCylinder
    // × i. Row 2, for example, holds the second block of keys.
    for (int i = 1; i <= IndexedCylinders; ++i) {
        printTextAt(20, 24 * i + 20, vb::Str(i - 1), 4, 8);
        printTextAt(40, 24 * i + 20, keyRange(KeysPerCylinder * (i - 1) + 1, KeysPerCylinder * i), 4, 8);
    }
    // Starts at y = 50 + 24 × cylinder, 6 below the text top of that cylinder's row (24 ×
    // (cylinder + 1) + 20). The line then bends up to y = 85 and runs right to 205, into the
    // bracket.
    lineBy(155, float(50 + 24 * at.cylinder), 25, 0, 9);
    continueLineTo(180, 85, 9);
    continueLineBy(25, 0, 9);
    vb::skip(DrawCommands, 220.0f, 25.0f, QStringLiteral("c9 g5 d49 g5 f5 d49 f5"));

    printTextAt(250, 5, QStringLiteral("Surface Index."), 2, 8, false, TextStyleUnderline);
    for (int j = 1; j <= IndexedSurfaces; ++j) {
        // The surface ranges divide the chosen cylinder's keys, starting from its first key.
        const int first = at.cylinderFirstKey + KeysPerSurface * (j - 1);
        printTextAt(230, 12 * j + 10, vb::Str(j - 1), 2, 8);
        printTextAt(250, 12 * j + 10, keyRange(first, first + KeysPerSurface - 1), 2, 8);
    }
    lineBy(370, SurfacePointerY[at.surface], 15, 0, 6);
    continueLineTo(385, 74, 6);
    continueLineBy(13, 0, 6);
    vb::skip(DrawCommands, 410.0f, 25.0f, QStringLiteral("c6 g5 d38 g5 f5 d38 f5"));

    printTextAt(440, 5, QStringLiteral("Sector Index."), 1, 8, false, TextStyleUnderline);
    for (int t = 1; t <= IndexedSectors; ++t) {
        // The sector ranges come ready-made from the location, not from a formula here.
        const SectorKeys& keys = at.sectors[size_t(t - 1)];
        printTextAt(420, 12 * t + 10, vb::Str(t - 1), 1, 8);
        printTextAt(440, 12 * t + 10, keyRange(keys.first, keys.last), 1, 8);
    }
    printTextAt(210, 155,
        QStringLiteral("Record '") + vb::Str(window.IndexKey) + QStringLiteral(" ' found in cylinder ")
            + vb::Str(at.cylinder) + QStringLiteral(", surface ") + vb::Str(at.surface) + QStringLiteral(", sector ")
            + vb::Str(at.sector) + QStringLiteral("."),
        12, 8);
}
