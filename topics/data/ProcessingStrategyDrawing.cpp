/*
 * Draws the four pages of the processing-strategy topic in the system-development window: batch
 * processing, real-time control, a database application and time sharing. Each page is a function
 * that draws from constant tables of placed texts, arrowhead rows, figure pieces, and table and
 * bar records. A layout change is therefore a table edit. DrawProcessingStrategy picks the page
 * from window.PageNumber and captions the trigger button with the next page's name. It then draws
 * the page and, whatever the page, sets the picture's fill colour.
 */
#include "common/Colours.h"
#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/EquipmentFigures.h"
#include "common/FigurePieces.h"
#include "common/FlowchartSymbols.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "topics/data/SystemDevelopment.h"

#include <span>

namespace {

// Explanation lines: black, size 7, 15 apart.
void printExplanation(int16_t x, int16_t y, std::span<const char* const> lines)
{
    printTextColumn({ x, y, 15, 0, 7 }, lines);
}

// ---- batch processing ----

constexpr PlacedText BatchTexts[] = {
    { 250, 10, "Batch Processing.", 12, 10, true, true },
    { 30, 295, "Batched Transaction Jobs.", 9, 10, true },
    { 560, 25, "Batched Output", 3, 10, true },
    { 560, 40, "Documents.", 3, 10, true },
};

// A batch: job i (1 to count) is a token at token + 10i and a document at
// document + 10i; a brace at (180, braceY) names it.
struct JobBatch {
    const char* prefix;
    int32_t count;
    int32_t colour;
    int16_t tokenX, tokenY, documentX, documentY;
    int16_t braceY, braceHalf;
    const char* name;
};

// For job 1 of "xyz", the token is at (110, 30) and the document at (460, 30); that batch's brace
// is at y 20 with braceHalf 15. Batch 4's documents start at y 220, not at its token row of 240.
constexpr JobBatch JobBatches[] = {
    { "xyz", 5, 11, 100, 20, 450, 20, 20, 15, "Batch Job 1." },
    { "abc", 8, 10, 40, 70, 550, 70, 70, 37, "Batch Job 2." },
    { "jkl", 3, 13, 50, 165, 520, 165, 165, 23, "Batch Job 3." },
    { "cde", 2, 14, 90, 240, 650, 220, 230, 15, "Batch Job 4." },
};

constexpr const char* BatchNotes[] = {
    "Processing is carried out in one operation.",
    "All the data must be complete before the run.",
    "Often run overnight to smooth the workload.",
    "Batches may be grouped over minutes, hours, days or weeks.",
    "No amendments are possible during the run.",
    "Errors, unless serious, are dealt with later.",
};

void drawBatchPage()
{
    printPlacedTexts(BatchTexts);
    for (const JobBatch& batch : JobBatches) {
        for (int32_t i = 1; i <= batch.count; ++i) {
            vb::skip([&] {
                // FormatResult's text is trimmed before joining, so a label reads as the prefix
                // with the number right after it.
                DrawJobToken(batch.tokenX + 10 * i, batch.tokenY + 10 * i, batch.colour,
                    QString::fromLatin1(batch.prefix) + FormatResult(float(i)).trimmed());
            });
            vb::skip([&] { DrawDocumentSymbol(batch.documentX + 10 * i, batch.documentY + 10 * i); });
        }
        vb::skip(DrawCurlyBrace, 180, batch.braceY, batch.braceHalf, 0, QString(), QString::fromLatin1(batch.name),
            QString(), vb::True);
    }
    // Two 100-wide arrows run at y 150: the first ends at 300, left of the mainframe stack; the
    // second ends at 550, beside the output documents.
    vb::skip(DrawBox, 12, 200, 150, BoxRelative, 100, 0, 0, QString());
    vb::skip(DrawArrowheadRight, 300, 149, 0, 12);
    vb::skip(DrawBox, 12, 450, 150, BoxRelative, 100, 0, 0, QString());
    vb::skip(DrawArrowheadRight, 550, 149, 0, 12);
    // The mainframes step 15 right and 12 down each, from (315, 72) to (360, 108).
    for (int32_t i = 1; i <= 4; ++i)
        vb::skip([&] { DrawMainframe(300 + 15 * i, 60 + 12 * i); });
    printExplanation(300, 225, BatchNotes);
}

// ---- real-time processing ----

constexpr ArrowheadRow LoopArrowheads[] = {
    { ArrowheadKind::Right, 395, 120, 12, 12 },
    { ArrowheadKind::Left, 535, 270, 9, 12 },
    { ArrowheadKind::Up, 310, 180, 8, 7 },
    { ArrowheadKind::Down, 607, 220, 8, 7 },
};

// The machine tool about its reference point: head, vents, spindle, tool,
// work table, base, stripe, feet, lamps and the workpiece.
constexpr int16_t MachineX = 455;
constexpr int16_t MachineY = 150;
// Each piece's x and y are offsets from (MachineX, MachineY), so the whole tool moves with those
// two constants. For example, the work table at (-110, 82) lands at (345, 232).
constexpr FigurePiece MachineTool[] = {
    { PieceKind::Filled, -20, 0, 40, 50, 7 },
    { PieceKind::Outline, -20, 0, 40, 50, 0 },
    { PieceKind::Line, -15, 5, 30, 0, 0 },
    { PieceKind::Line, -15, 10, 30, 0, 0 },
    { PieceKind::Line, -15, 15, 30, 0, 0 },
    { PieceKind::Filled, -5, 20, 10, 20, 8 },
    { PieceKind::Filled, -3, 50, 6, 20, 1 },
    { PieceKind::Filled, -5, 65, 10, 5, 1 },
    { PieceKind::Filled, -110, 82, 200, 10, 8 },
    { PieceKind::Filled, -80, 95, 160, 40, 7 },
    { PieceKind::Filled, -70, 105, 140, 10, 2 },
    { PieceKind::Filled, -80, 135, 10, 25, 0 },
    { PieceKind::Filled, 70, 135, 10, 25, 0 },
    { PieceKind::Dot, -70, 95, 0, 0, 12 },
    { PieceKind::Dot, 70, 95, 0, 0, 12 },
    { PieceKind::Filled, -70, 65, 60, 17, 4 },
    { PieceKind::Filled, -40, 65, 30, 7, 15 },
};

constexpr PlacedText RealTimeLabels[] = {
    { 280, 80, "Monitoring on ", 12, 8, true },
    { 280, 95, "Serial/USB Port.", 12, 8, true },
    { 240, 280, "Output from", 12, 8, true },
    { 240, 295, "Machine Sensors.", 12, 8, true },
    { 530, 80, "Computer Parallel/", 9, 8, true },
    { 530, 95, "USB Port Output.", 9, 8, true },
    { 560, 280, "Machine Stepper", 9, 8, true },
    { 560, 295, "Motor Drive.", 9, 8, true },
};

constexpr const char* RealTimeNotes[] = {
    "Requires a very fast dedicated computer.",
    "Monitors the operation continually.",
    "Outputs provide corrective action.",
    "Robotics and computer numeric control",
    "machines rely on a closed-loop",
    "control system.",
};
constexpr const char* RealTimeDataNotes[] = {
    "Also used in data processing where an",
    "immediate response is needed, such as",
    "airline or holiday booking.",
};

void drawRealTimePage()
{
    vb::skip(PrintText, 50, 10, QStringLiteral("Real-time Processing."), 2, 10, vb::True, TextStyleUnderline);
    vb::skip(DrawCommands, 520, 120, QStringLiteral("w2 c9 r100 d150 l100 c12 l225 u150 r100"));
    // A 297 by 130 outline from (310, 130) frames the feedback loop, and its label is printed just
    // inside the top-left corner.
    vb::skip(DrawBox, 2, 310, 130, BoxRelative, 297, 130, 8, QStringLiteral("B"));
    vb::skip(PrintText, 320, 140, QStringLiteral("Feedback loop"), 8, 8, vb::False, TextStylePlain);
    drawArrowheads(LoopArrowheads);
    vb::skip(DrawDesktopPc, 400, 20, QStringLiteral("Real-time System"));
    // drawPieces takes the reference point first and places every MachineTool entry relative to
    // it.
    vb::skip([] { drawPieces(MachineX, MachineY, MachineTool); });
    printPlacedTexts(RealTimeLabels);
    printExplanation(20, 100, RealTimeNotes);
    // The data-processing notes start at y 205, clear of the six control notes above them, which
    // end by 100 + 6 × 15 = 190.
    printExplanation(20, 205, RealTimeDataNotes);
}

// ---- database application ----

constexpr ArrowheadRow RelationArrowheads[] = {
    { ArrowheadKind::Up, 209, 85, 1, 6 },
    { ArrowheadKind::Down, 105, 108, 1, 6 },
    { ArrowheadKind::Down, 105, 116, 1, 6 },
    { ArrowheadKind::Down, 387, 108, 1, 6 },
    { ArrowheadKind::Down, 387, 116, 1, 6 },
    { ArrowheadKind::Down, 387, 178, 1, 6 },
    { ArrowheadKind::Down, 387, 186, 1, 6 },
    { ArrowheadKind::Down, 387, 248, 1, 6 },
    { ArrowheadKind::Down, 387, 256, 1, 6 },
    { ArrowheadKind::Down, 586, 186, 1, 6 },
};

// Field x values are absolute, each just right of its table's left edge or of a separator:
// Employee's "Name" at 413 follows the separator at 405.
struct TableField {
    int16_t x;
    const char* name;
};

// A table of the personnel database: its box (30 high), fill, field
// separators and their colour, its title and field names.
struct DatabaseTable {
    int16_t x, y, width;
    int32_t fill;
    // Separator x values are absolute and lie between x and x + width. Each is drawn as a vertical
    // line TableHeight high.
    std::span<const int16_t> separators;
    int32_t separatorColour;
    // Equal to x for every table but Vehicle, whose title starts 5 further right at 525.
    int16_t titleX;
    const char* title;
    std::span<const TableField> fields;
};

constexpr int16_t DepartmentSeparators[] = { 230, 342 };
constexpr int16_t JobSeparators[] = { 140 };
constexpr int16_t EmployeeSeparators[] = { 405, 452, 512, 560, 607 };
constexpr int16_t JobHistorySeparators[] = { 435 };
constexpr int16_t VehicleSeparators[] = { 570, 622 };
constexpr int16_t SalarySeparators[] = { 392 };

constexpr TableField DepartmentFields[] = { { 175, "Dept No." }, { 235, "Department Name" }, { 355, "Manager" } };
constexpr TableField JobFields[] = { { 85, "Job No." }, { 150, "Job-Description" } };
constexpr TableField EmployeeFields[] = { { 327, "Employee No." }, { 413, "Name" }, { 458, "Dept No." },
    { 518, "Salary" }, { 566, "Grade" }, { 613, "Location" } };
constexpr TableField JobHistoryFields[] = { { 325, "Appointment Date" }, { 437, "Title" } };
constexpr TableField VehicleFields[] = { { 530, "Make" }, { 580, "Model" }, { 635, "Reg." } };
constexpr TableField SalaryFields[] = { { 310, "Review Date" }, { 400, "Salary" } };

// Employee spans x 320 to 670 and y 120 to 150. Its title prints at (320, 105) and its field names
// at y 130.
constexpr DatabaseTable DatabaseTables[] = {
    { 170, 50, 240, 3, DepartmentSeparators, 15, 170, "Department", DepartmentFields },
    { 70, 120, 180, 11, JobSeparators, 1, 70, "Job", JobFields },
    { 320, 120, 350, 12, EmployeeSeparators, 11, 320, "Employee", EmployeeFields },
    { 320, 190, 150, 13, JobHistorySeparators, 4, 320, "Job history", JobHistoryFields },
    { 520, 190, 150, 14, VehicleSeparators, 4, 525, "Vehicle", VehicleFields },
    { 300, 260, 150, 6, SalarySeparators, 14, 300, "Salary history", SalaryFields },
};

// Shared by the shadow, fill, separators and outline, so all four stay the same height.
constexpr int16_t TableHeight = 30;

constexpr const char* DatabaseNotes[] = {
    "A single organised collection of data under",
    "the control of a database administrator.",
    "Avoids duplication; common to all users.",
    "Needs large-capacity hard disk storage.",
    "Data organised as linked tables in the file.",
    "Changes to data can affect other users.",
};

void drawDatabasePage()
{
    vb::skip(PrintText, 50, 10, QStringLiteral("Database Application."), 1, 10, vb::True, TextStyleUnderline);
    vb::skip(DrawCommands, 210, 85, QStringLiteral("w2 c1 d10 l105 d30 bu30 r282 d180 br200 bu60 u48 l200"));
    drawArrowheads(RelationArrowheads);
    // Shadows first, 5 right and 5 down, under every table.
    for (const DatabaseTable& table : DatabaseTables)
        vb::skip(DrawBox, 0, table.x + 5, table.y + 5, BoxRelative, table.width, TableHeight, 7, QStringLiteral("BF"));
    // All shadows are finished before the first body is filled, so no shadow is drawn over a
    // neighbouring table's fill.
    for (const DatabaseTable& table : DatabaseTables) {
        vb::skip(DrawBox, 0, table.x, table.y, BoxRelative, table.width, TableHeight, table.fill, QStringLiteral("BF"));
        for (int16_t x : table.separators)
            vb::skip(DrawBox, 0, x, table.y, BoxRelative, 0, TableHeight, table.separatorColour, QString());
    }
    // Titles, outlines and field names come last, so they sit over every fill. The outline redraws
    // each edge over the separators' ends.
    for (const DatabaseTable& table : DatabaseTables) {
        vb::skip(
            PrintText, table.titleX, table.y - 15, QString::fromLatin1(table.title), 0, 7, vb::False, TextStylePlain);
        vb::skip(DrawBox, 0, table.x, table.y, BoxRelative, table.width, TableHeight, 0, QStringLiteral("B"));
        for (const TableField& field : table.fields)
            vb::skip(PrintText, field.x, table.y + 10, QString::fromLatin1(field.name), table.separatorColour, 7,
                vb::False, TextStylePlain);
    }
    printExplanation(15, 200, DatabaseNotes);
}

// ---- time sharing ----

struct TimeSlice {
    int32_t colour;
    int16_t fromDegrees, toDegrees;
};

// One flat ellipse cut into the processor's time slices; the first runs
// through 0 degrees.
constexpr TimeSlice TimeSlices[] = {
    { 2, 310, 95 },
    { 6, 260, 310 },
    { 5, 235, 260 },
    { 4, 160, 235 },
    { 1, 125, 160 },
    { 9, 95, 125 },
};

constexpr int16_t SliceX = 350;
constexpr int16_t SliceY = 290;
constexpr int16_t SliceRadius = 300;
// With an aspect of 0.075, the 300-radius circle draws as an ellipse about 22.5 units high,
// spanning y 267.5 to 312.5 about SliceY.
constexpr float SliceAspect = 0.075f;

struct JobBar {
    int16_t left, top, width;
    int32_t colour;
    const char* label;
    int16_t dropY, dropLength; // the dotted line down from its left end
};

constexpr JobBar JobBars[] = {
    { 75, 195, 180, 1, "Job A. duration", 215, 70 },
    { 325, 145, 350, 2, "Job B. duration", 165, 109 },
    { 175, 55, 220, 4, "Job E. duration", 75, 230 },
    { 300, 195, 140, 5, "Job D. duration", 205, 105 },
    { 525, 195, 170, 6, "Job C. duration", 215, 90 },
    { 185, 105, 200, 9, "Job F. duration", 125, 150 },
};

constexpr const char* TimeSharingNotes[] = {
    "Each job is allocated a time slice, after which",
    "the next job proceeds, finished or not.",
    "Activity is monitored; time is freed as jobs end.",
    "Slices can be very short: milliseconds.",
    "Slow devices, such as keyboard users, seem",
    "to have continuous access.",
    "Designed for multi-user access.",
    "The operating system uses the processor well.",
};

void drawTimeSharingPage()
{
    vb::skip(PrintText, 50, 10, QStringLiteral("Time Sharing."), 4, 10, vb::True, TextStyleUnderline);
    for (const TimeSlice& slice : TimeSlices)
        vb::skip(DrawCircle, CirclePie, SliceX, SliceY, SliceRadius, slice.colour,
            float(slice.fromDegrees) * DegreesToRadians, float(slice.toDegrees) * DegreesToRadians, SliceAspect);
    vb::skip([] { drawingPicture().setFillStyle(1); });
    vb::skip(PrintText, 260, 285, QStringLiteral("Computer Processing Time"), 15, 8, vb::True, TextStylePlain);
    // The plain ellipse is drawn after the pies and their label, with fill style 1 already set.
    vb::skip(DrawCircle, 0, SliceX, SliceY, SliceRadius, 0, 0, 0, SliceAspect);
    vb::skip(DrawArrowheadRight, 360, 273, 0, 10);
    vb::skip(DrawArrowheadLeft, 340, 307, 0, 10);
    for (const JobBar& bar : JobBars) {
        vb::skip(DrawBox, 0, bar.left, bar.top, BoxRelative, bar.width, 20, bar.colour, QStringLiteral("BF"));
        vb::skip(DrawHorizontalMeasure, bar.left, bar.top + 9, bar.width / 2, 15, QString::fromLatin1(bar.label), 1, 1);
    }
    // Drop lines come in a second pass, after all the bars, so they are drawn over any bar they
    // cross: Job E's line at x 175 runs from 75 to 305 through Job A's bar. Each line ends inside
    // the ellipse's band; Job A's runs from 215 to 285.
    for (const JobBar& bar : JobBars)
        vb::skip(DrawBox, 2, bar.left, bar.dropY, BoxRelative, 0, bar.dropLength, 8, QString());
    printExplanation(410, 5, TimeSharingNotes);
}

// One page: the next page's name and its drawing.
struct StrategyPage {
    const char* nextPage;
    void (*draw)();
};

// Each entry holds the name of the page after it: batch's button reads Real-time, and time
// sharing's reads Batch, closing the loop.
constexpr StrategyPage StrategyPages[] = {
    { "Real-time", drawBatchPage },
    { "Database", drawRealTimePage },
    { "Time Share", drawDatabasePage },
    { "Batch", drawTimeSharingPage },
};

} // namespace

void DrawProcessingStrategy(SystemDevelopment& window)
{
    // A page number outside 0 to 3 draws no page and leaves the button caption as it was, but the
    // fill colour below is still set.
    if (window.PageNumber >= 0 && window.PageNumber < int16_t(std::size(StrategyPages))) {
        const StrategyPage& page = StrategyPages[window.PageNumber];
        vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromLatin1(page.nextPage)); });
        page.draw();
    }
    // Whatever the page: the palette's light grey, not the button face of colour number 7.
    vb::skip([] { drawingPicture().setFillColor(paletteColour(7)); });
}
