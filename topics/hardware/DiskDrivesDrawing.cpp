/*
 * Draws the disk pack and two tables of working, with figures that diskResults computes from the
 * window's six disk values. drawPack lays down the six platters from the bottom up, then the
 * labels with their leader lines, the cylinder and the seek arrow. DrawDiskDrives then prints the
 * general formulas with the results filled in, calls useValueVersion, and prints the same formulas
 * again with the window's own numbers. The rate and capacity texts are formatted once and used in
 * both tables. A disk with a speed of 0 shows "(no rotation)" where the delay and access time
 * would go.
 */
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/UnitTexts.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/hardware/ComputerHardware.h"
#include "topics/hardware/DeviceDrawings.h"
#include "topics/hardware/DiskTimings.h"

namespace {

// DrawDiskDrives gives the window's Calcbox this height before it draws anything.
constexpr int DiskCalcboxHeight = 148;
// Every platter circle and every cylinder disc is drawn with this aspect, which flattens the round
// platters into ellipses.
constexpr float PlatterAspect = 0.28f;
// drawPlatter adds 120 to each offset to get the platter's centre: the first offset gives y 240
// and the last gives y 140. Each higher platter is therefore drawn over the ones below it.
constexpr int16_t PlatterOffsets[] = { 120, 100, 80, 60, 40, 20 }; // bottom platter first
// Ten gap starts, 37 degrees apart. Each gap is a 5-degree pie from its start, so the first runs
// from 1 to 6 degrees.
constexpr int16_t SectorGapStarts[] = { 1, 38, 75, 112, 149, 186, 223, 260, 297, 334 };

// What a disk that does not turn shows for its delay and access time.
const char* const NoRotationText = "(no rotation)";

// A label and the leader line from it.
struct LeaderLabel {
    PlacedText label;
    // The leader line starts at (lineX, lineY) and runs by (lineDx, lineDy), drawn in the label's
    // own colour.
    int16_t lineX, lineY, lineDx, lineDy;
};

constexpr LeaderLabel PackLabels[] = {
    { { 150, 72, "Read/write head (both surfaces)", 12 }, 270, 85, 80, 50 },
    { { 20, 90, "Sector", 1 }, 35, 104, 80, 30 },
    { { 470, 270, "Gap", 3 }, 468, 275, -30, -20 },
    { { 80, 70, "Tracks", 2 }, 95, 84, 80, 30 },
};

// Each braced name, such as {delay}, is filled from the ValueTexts that DrawDiskDrives passes with
// this table.
constexpr PlacedText DiskWorking[] = {
    { 380, 10, "0.5 = delay time averaging factor.", 8 },
    { .x = -10,
        .y = 10,
        .text = "Average rotaton delay ",
        .colour = 4,
        .numerator = "0.5 \u00d7 60 (seconds)",
        .denominator = "rotation speed r.p.m.",
        .addEquals = true },
    { .x = 10, .y = 10, .text = " = {delay}", .colour = 4, .afterPrevious = true },
    { -10, 32, "Data Access Time = Average rotation delay + seek time = {access}", 4 },
    { -10, 55, "Data Transfer Rate = bytes per sector \u00d7 Sectors \u00d7", 1 },
    { .x = 1,
        .y = 55,
        .text = "",
        .colour = 1,
        .numerator = "rotation speed r.p.m",
        .denominator = "60",
        .afterPrevious = true },
    { .x = 10, .y = 55, .text = " = {rate}/sec", .colour = 1, .afterPrevious = true },
    { 30, 290, "Disk Capacity = Surfaces \u00d7 Sectors \u00d7 Tracks \u00d7 Bytes/Sector = {capacity}", 0 },
    { 170, 305, "In practice top and bottom surfaces of disk pack are not used for data.", 8 },
};

// The same three formulas as the working, plus the capacity, but here every input is a placeholder
// for the window's own value.
constexpr PlacedText DiskCalculations[] = {
    { .x = 10,
        .y = 30,
        .text = "Data Access Time ",
        .colour = 9,
        .numerator = "0.5 \u00d7 60",
        .denominator = "{speed}",
        .addEquals = true },
    { .x = 10, .y = 30, .text = " + {seek} = {accessValue}", .colour = 9, .afterPrevious = true },
    { 10, 65, "Data Transfer Rate = {bytes} \u00d7 {sectors} \u00d7", 9 },
    { .x = 1, .y = 65, .text = "", .colour = 9, .numerator = "{speed}", .denominator = "60", .afterPrevious = true },
    { .x = 10, .y = 65, .text = " = {rate}/sec", .colour = 9, .afterPrevious = true },
    { 10, 95, "Disk Capacity = {surfaces} \u00d7 {sectors} \u00d7 {tracks} \u00d7 {bytes} = {capacity}", 9 },
};

float gapRadians(int degrees)
{
    return float(degrees) * DegreesToRadians;
}

void drawPlatter(int16_t y)
{
    // The centre lies 120 below the platter's offset, so offset 20 puts the centre at y 140.
    const float centreY = float(y + 120);
    vb::skip(DrawCircle, float(CircleDiscOutlined), 260.0f, centreY, 200.0f, 11, 0.0f, 0.0f, PlatterAspect);
    // Eight track rings, with radii 50, 70 and so on up to 190, all inside the 200 outline.
    for (int radius = 50; radius <= 190; radius += 20)
        vb::skip(DrawCircle, 4.0f, 260.0f, centreY, float(radius), 1, 0.0f, 0.0f, PlatterAspect);
    // Each gap is a pie drawn from its start angle to 5 degrees past it.
    for (int16_t a : SectorGapStarts)
        vb::skip(
            DrawCircle, float(CirclePie), 260.0f, centreY, 200.0f, 3, gapRadians(a), gapRadians(a + 5), PlatterAspect);
    boxAt(350, y + 120, 150, 2, 5, "BF");
    // Three lines, each one pixel further right and one pixel higher than the last, alongside the
    // bar.
    for (int k = 1; k <= 3; ++k)
        lineBy(350 + k, y + 120 - k, 150, 2, 7);
}

void drawPack()
{
    // Drawn in array order, bottom platter first.
    for (int16_t y : PlatterOffsets)
        drawPlatter(y);
    boxAt(350, 140, 10, 3, 12, "BF");
    // Each label is printed first and its leader line drawn after it.
    for (const LeaderLabel& l : PackLabels) {
        printPlacedTexts({ l.label });
        lineBy(l.lineX, l.lineY, l.lineDx, l.lineDy, l.label.colour);
    }
    printPlacedTexts({ PlacedText { 10, 190, "Cylinder", 4 } });
    vb::skip(DrawCommands, 70.0f, 140.0f, QStringLiteral("y1 c4 u10 l40 d60 bd15 d60 r40 u10"));
    // 124 small flat discs, one pixel apart from y 130 to 253, stack into a solid column at x 500.
    for (int y = 130; y <= 253; ++y)
        vb::skip(DrawCircle, float(CircleDisc), 500.0f, float(y), 4.0f, 9, 0.0f, 0.0f, PlatterAspect);
    printPlacedTexts({ PlacedText { 430, 100, "Head positioning (seek)", 9 } });
    // A 40-wide line from x 515 to 555 with an arrowhead at each end.
    lineBy(515, 190, 40, 0, 9);
    vb::skip(DrawArrowheadLeft, 515, 190, 9, 7);
    vb::skip(DrawArrowheadRight, 555, 190, 9, 7);
}

// An empty value means the disk does not turn, so the shared "(no rotation)" text replaces the
// time.
QString timeText(std::optional<float> seconds)
{
    if (!seconds)
        return QString::fromLatin1(NoRotationText);
    QString out;
    FormatTime(*seconds, out);
    return out;
}

QString bytesText(float bytes)
{
    QString out;
    FormatBytes(bytes, out);
    return out;
}

} // namespace

// The picture is drawn before any values are read, so the pack appears whatever the values are.
void DrawDiskDrives(ComputerHardware& window)
{
    window.setCalcboxHeight(DiskCalcboxHeight);
    drawPack();
    // Fields are taken in the order DiskValues declares them.
    const DiskValues disk { window.DiskRotationSpeed, window.DiskSeekTime, window.DiskSurfaces, window.DiskSectors,
        window.DiskTracks, window.DiskBytesPerSector };
    // At 3600 r.p.m. with a seek time of 0.01, the delay is 0.5 × 60 / 3600 ≈ 0.00833 s and the
    // access time ≈ 0.01833 s.
    const DiskResults r = diskResults(disk);
    // Formatted once here and reused by both tables.
    const QString rate = bytesText(r.rate);
    const QString capacity = bytesText(r.capacity);
    printPlacedTexts(DiskWorking,
        ValueTexts { { "delay", timeText(r.delay) }, { "access", timeText(r.access) }, { "rate", rate },
            { "capacity", capacity } });

    useValueVersion(window);
    // The access time as a number and as a time, or the one text of a disk that does not turn.
    const QString accessValue = r.access ? FormatResult(*r.access) + QStringLiteral(" = ") + timeText(r.access)
                                         : QString::fromLatin1(NoRotationText);
    // The second table reads the inputs back from disk rather than from the window, so both tables
    // show the same values.
    printPlacedTexts(DiskCalculations,
        ValueTexts { { "speed", FormatResult(disk.rotationSpeed) }, { "seek", FormatResult(disk.seekTime) },
            { "accessValue", accessValue }, { "bytes", FormatResult(disk.bytesPerSector) },
            { "sectors", FormatResult(disk.sectors) }, { "surfaces", FormatResult(disk.surfaces) },
            { "tracks", FormatResult(disk.tracks) }, { "rate", rate }, { "capacity", capacity } });
}
