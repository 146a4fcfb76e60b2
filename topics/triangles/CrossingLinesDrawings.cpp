/*
 * Draws four Angles and Parallels sub-topics. The vertically opposite angles are drawn at a single
 * crossing. The alternate, corresponding and supplementary diagrams share drawParallelDiagram and
 * differ only in a ParallelDiagram record. Each drawing reads the slider through readSlider, which
 * sets the panel height first. It then prints the angle values and instruction, draws lines, arcs
 * and letters about the centre (340, 200), and ends with endAnglesParallelDrawing. Points on the
 * parallel lines are found by drawing a line in colour 15 and reading back the picture's current
 * point.
 */
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/triangles/AngleFigureParts.h"
#include "topics/triangles/AnglesParallel.h"
#include "topics/triangles/AnglesParallelDrawings.h"

#include <span>

namespace {

constexpr int16_t CrossingX = 340, CrossingY = 200;
constexpr int16_t CrossingLineLength = 180;
constexpr int16_t ParallelOffset = 80; // from the centre to each parallel line, along the transversal
// The colour of the line drawn only to move the current point to a crossing.
constexpr int32_t HiddenColour = 15;
constexpr int CrossingCalcboxHeight = 100;

QString crossingDegrees(float value)
{
    QString text;
    FormatAngle(value, text);
    return text;
}

// Prints the label followed by the angle text at x 50, colour as given, size 10 bold.
void printValueLine(int16_t y, const char* label, float value, int32_t colour)
{
    vb::skip(PrintText, 50, y, QString::fromUtf8(label) + crossingDegrees(value), colour, 10, vb::True, TextStylePlain);
}

// Sets the panel height before reading the slider, the order every drawing of this file keeps.
int16_t readSlider(AnglesParallel& window)
{
    window.setCalcboxHeight(CrossingCalcboxHeight);
    int16_t s = 0;
    vb::skip([&] { s = window.sliderValue(); });
    return s;
}

// A letter at a point offset from a crossing point.
struct LetterMark {
    const char* letter;
    int16_t dx, dy;
    int32_t colour;
};

// An arc about a crossing point, its ends given as the slider angle plus an
// offset (`fromS`/`toS` true) or as fixed degrees.
struct ArcMark {
    int32_t colour;
    bool fromS;
    int from;
    bool toS;
    int to;
    // For example, AlternateDiagram's upperArc {2, true, 180, false, 1} at s = 50 runs from 230 to
    // 1 degrees.
    float startAt(int16_t s) const { return float(fromS ? s + from : from); }
    float endAt(int16_t s) const { return float(toS ? s + to : to); }
};

// What differs between the three diagrams of a transversal across two parallel lines.
struct ParallelDiagram {
    bool shownIsSupplement; // the shown angle is 180 - s rather than s
    const char* valueLabel;
    int32_t valueColour;
    const char* instruction;
    int32_t upperLineColour, lowerLineColour, transversalColour;
    LetterMark upperLabel;
    ArcMark upperArc, lowerArc;
    LetterMark lowerLabel;
    const char* secondValueLabel; // written after the lower label, with s; null for none
    std::span<const PlacedText> closingTexts;
};

constexpr PlacedText AlternateClosing[] = {
    { .x = 30, .y = 365, .text = "Alternate angles 'a' will always be the same." },
    { .x = 30, .y = 382, .text = "Parallel Lines are the same distance apart along their length." },
};
constexpr PlacedText CorrespondingClosing[] = {
    { .x = 30, .y = 380, .text = "Corresponding angles 'a' will be equal." },
};
constexpr PlacedText SupplementaryClosing[] = {
    { .x = 30, .y = 380, .text = "Supplementary angles 'a' and 'b' when added equal 180°." },
};

// The shown angle is 180 - s, so the slider's 10..90 range gives 170° down to 90°, which matches
// the instruction.
const ParallelDiagram AlternateDiagram {
    .shownIsSupplement = true,
    .valueLabel = "Alternate angles 'a' = ",
    .valueColour = 2,
    .instruction = "Decrease angle 'a' from 170° to 90°",
    .upperLineColour = 12,
    .lowerLineColour = 9,
    .transversalColour = 0,
    .upperLabel = { "a", 5, 5, 2 },
    .upperArc = { 2, true, 180, false, 1 },
    .lowerArc = { 2, true, 0, false, 180 },
    .lowerLabel = { "a", -10, -18, 2 },
    .secondValueLabel = nullptr,
    .closingTexts = AlternateClosing,
};
// Both arcs run from 1° to s, so the two marked angles both equal the slider value; the
// instruction's 10° to 90° is the slider's own range.
const ParallelDiagram CorrespondingDiagram {
    .shownIsSupplement = false,
    .valueLabel = "Corresponding angles 'a' = ",
    .valueColour = 1,
    .instruction = "Increase angle 'a' from 10° to 90°",
    .upperLineColour = 6,
    .lowerLineColour = 5,
    .transversalColour = 2,
    .upperLabel = { "a", 15, -15, 1 },
    .upperArc = { 1, false, 1, true, 0 },
    .lowerArc = { 2, false, 1, true, 0 },
    .lowerLabel = { "a", 15, -15, 1 },
    .secondValueLabel = nullptr,
    .closingTexts = CorrespondingClosing,
};
// The upper arc is the one above the line, s + 180 to 1, and is shown as 180 - s. The lower arc, 1
// to s, is b, printed as s at y 75. For example, s = 60 gives a = 120 and b = 60.
const ParallelDiagram SupplementaryDiagram {
    .shownIsSupplement = true,
    .valueLabel = "Angle 'a' = ",
    .valueColour = 1,
    .instruction = "Adjust angle 'a' between 170° and 90°",
    .upperLineColour = 5,
    .lowerLineColour = 4,
    .transversalColour = 9,
    .upperLabel = { "a", 5, 5, 1 },
    .upperArc = { 1, true, 180, false, 1 },
    .lowerArc = { 2, false, 1, true, 0 },
    .lowerLabel = { "b", 15, -15, 1 },
    .secondValueLabel = "Angle 'b' = ",
    .closingTexts = SupplementaryClosing,
};

// The letter is printed at the crossing point plus its offset, size 8, not bold.
void printLetter(const LetterMark& mark, int16_t x, int16_t y)
{
    vb::skip(
        PrintText, x + mark.dx, y + mark.dy, QString::fromUtf8(mark.letter), mark.colour, 8, vb::False, TextStylePlain);
}

// Where a transversal at `angle` degrees meets a parallel line: the end of a
// hidden line from the centre, read back from the picture and rounded.
struct CrossingPoint {
    int16_t x = 0, y = 0;
};
CrossingPoint crossingPointAt(int angle)
{
    // The point stays at (0, 0) when there is no current picture.
    CrossingPoint point;
    vb::skip(DrawPolarLine, 0, CrossingX, CrossingY, ParallelOffset, float(angle), HiddenColour, 0);
    vb::PictureBox* picture = Shared.CurrentPicture;
    if (!picture)
        return point;
    // CInt rounds the read-back position, so letters and lines start on whole units.
    vb::skip([&] { point.x = vb::CInt(double(picture->CurrentX())); });
    vb::skip([&] { point.y = vb::CInt(double(picture->CurrentY())); });
    return point;
}

void drawParallelDiagram(AnglesParallel& window, const ParallelDiagram& diagram)
{
    const int16_t s = readSlider(window);
    // For example, s = 50 shows 130 in the alternate and supplementary diagrams and 50 in the
    // corresponding one.
    const float shown = diagram.shownIsSupplement ? float(180 - s) : float(s);
    printValueLine(50, diagram.valueLabel, shown, diagram.valueColour);
    vb::skip([&] { window.setInstruction(QString::fromUtf8(diagram.instruction)); });

    // The upper point is 80 along the transversal at s, and the lower one 80 along it at s + 180.
    // The two parallel lines therefore lie symmetric about the centre.
    const CrossingPoint upper = crossingPointAt(s);
    // Each parallel line runs from x 50 across 550 to x 600, where its arrowhead is drawn.
    lineBy(50, upper.y, 550, 0, diagram.upperLineColour, 12);
    // The transversal is drawn as two 180-long halves from the centre, at s and at s + 180.
    vb::skip(DrawPolarLine, 12, CrossingX, CrossingY, CrossingLineLength, float(s), diagram.transversalColour, 1);
    vb::skip(DrawArrowheadRight, 600, upper.y, diagram.upperLineColour, 9);
    printLetter(diagram.upperLabel, upper.x, upper.y);
    drawAngleArc(upper.x, upper.y, diagram.upperArc.startAt(s), diagram.upperArc.endAt(s), diagram.upperArc.colour);

    const CrossingPoint lower = crossingPointAt(s + 180);
    lineBy(50, lower.y, 550, 0, diagram.lowerLineColour, 12);
    vb::skip(DrawPolarLine, 12, CrossingX, CrossingY, CrossingLineLength, float(s + 180), diagram.transversalColour, 0);
    vb::skip(DrawArrowheadRight, 600, lower.y, diagram.lowerLineColour, 9);
    drawAngleArc(lower.x, lower.y, diagram.lowerArc.startAt(s), diagram.lowerArc.endAt(s), diagram.lowerArc.colour);
    printLetter(diagram.lowerLabel, lower.x, lower.y);
    // Only the supplementary diagram has a second value line.
    if (diagram.secondValueLabel)
        printValueLine(75, diagram.secondValueLabel, float(s), 2);

    printPlacedTexts(diagram.closingTexts);
    endAnglesParallelDrawing(window);
}

} // namespace

// Two crossing lines: the opposite angles a, and b = 180 - a, twice each.
void DrawVerticallyOppositeAngles(AnglesParallel& window)
{
    // The slider runs from 20 to 75 here, so a stays acute and b obtuse.
    const int16_t a = readSlider(window);
    // For example, a = 60 gives b = 120.
    const int b = 180 - a;
    printValueLine(50, "Opposite angles 'a' = ", float(a), 6);
    vb::skip([&] { window.setInstruction(QStringLiteral("Adjust angle 'a' between 20° and 75°")); });
    // A level line from x 100 to 600 through the crossing, with its arrowhead at the right end.
    vb::skip(DrawBox, 12, 100.0f, float(CrossingY), BoxRelative, 500.0f, 0.0f, 0, QString());
    vb::skip(DrawArrowheadRight, 600, CrossingY, 0, 10);
    vb::skip(DrawPolarLine, 12, CrossingX, CrossingY, CrossingLineLength, float(a), 12, 1);
    vb::skip(DrawPolarLine, 12, CrossingX, CrossingY, CrossingLineLength, float(a + 180), 12, 0);

    constexpr float OppositeArcRadius = 40, SupplementArcRadius = 30;
    // Radius-40 arcs mark the a pair (1 to a, and 180 to a + 180), and radius-30 arcs mark the b
    // pair (a to 180, and a + 180 to 1). Nested this way, the two pairs stay apart.
    drawArc(CrossingX, CrossingY, OppositeArcRadius, 1, float(a), 6);
    drawArc(CrossingX, CrossingY, OppositeArcRadius, 180, float(a + 180), 6);
    constexpr LetterMark OppositeLetters[] = { { "a", 25, -15, 6 }, { "a", -27, 0, 6 } };
    for (const LetterMark& letter : OppositeLetters)
        printLetter(letter, CrossingX, CrossingY);
    drawArc(CrossingX, CrossingY, SupplementArcRadius, float(a), 180, 2);
    drawArc(CrossingX, CrossingY, SupplementArcRadius, float(a + 180), 1, 2);
    constexpr LetterMark SupplementLetters[] = { { "b", 5, 5, 2 }, { "b", -9, -20, 2 } };
    for (const LetterMark& letter : SupplementLetters)
        printLetter(letter, CrossingX, CrossingY);
    printValueLine(75, "Opposite angles 'b' = ", float(b), 2);
    vb::skip(PrintText, 30, 380, QStringLiteral("Where two lines cross, the opposite angles will always be the same."),
        0, 8, vb::False, TextStylePlain);
    endAnglesParallelDrawing(window);
}

// The three transversal sub-topics only choose their record.
void DrawAlternateAngles(AnglesParallel& window)
{
    drawParallelDiagram(window, AlternateDiagram);
}

void DrawCorrespondingAngles(AnglesParallel& window)
{
    drawParallelDiagram(window, CorrespondingDiagram);
}

void DrawSupplementaryAngles(AnglesParallel& window)
{
    drawParallelDiagram(window, SupplementaryDiagram);
}
