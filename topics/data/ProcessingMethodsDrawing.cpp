/*
 * Draws the four pages of the processing-methods topic: batch, interactive, real-time and
 * distributed. Each page is a plain function that draws from constant tables of arrowheads,
 * labels, lines and terminal positions, then adds a shadowed explanation panel. ProcessingPages
 * pairs each drawing with its title, a number and the next page's name. DrawProcessingMethods
 * hands that table, with the window, to drawHandlingPage.
 */
#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/EquipmentFigures.h"
#include "common/FlowchartSymbols.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "topics/data/DataHandling.h"
#include "topics/data/DataHandlingDrawings.h"
#include "topics/data/DataHandlingPieces.h"

namespace {

// Explanation lines in a panel: black, size 7.
void printPanelLines(int16_t x, int16_t y, std::initializer_list<const char*> lines)
{
    printTextColumn({ x, y, 15, 0, 7 }, lines);
}

// "User 1." and so on, the number as results are written.
QString userCaption(int i)
{
    // Used by the interactive and distributed pages. The real-time page spells its captions out in
    // RealTimeUsers so they can run round its ring.
    return QStringLiteral("User ") + FormatResult(float(i)) + QLatin1Char('.');
}

// ---- batch ----

constexpr ArrowheadRow JobQueueArrowheads[] = {
    { ArrowheadKind::Left, 250, 120, 0, 10 },
    { ArrowheadKind::Left, 350, 120, 0, 10 },
    { ArrowheadKind::Left, 450, 120, 0, 10 },
};

constexpr PlacedText JobLabels[] = {
    { 275, 80, "Job..n.", 1, 7 },
    { 375, 80, "Job..n + 1.", 1, 7 },
    { 475, 80, "Job..n + 2.", 1, 7 },
};

// A stack of documents: `count` of them, each 5 right and 5 down of the last.
struct DocumentStack {
    int16_t x;
    int count;
};
// Each stack sits under a job label: x is 5 left of the label at 275, 375 or 475. Document i is
// drawn at (x + 5i, 95 + 5i), so the first document lines up with its label.
constexpr DocumentStack JobStacks[] = { { 270, 5 }, { 370, 3 }, { 470, 7 } };

void drawBatchMethodPage()
{
    // A 300-wide line at y 120 carries the three leftward arrowheads toward the mainframe drawn at
    // x 140.
    vb::skip(DrawBox, 12, 200, 120, BoxRelative, 300, 0, 0, QString());
    drawArrowheads(JobQueueArrowheads);
    vb::skip(DrawMainframe, 140, 80);
    printPlacedTexts(JobLabels);
    for (const DocumentStack& stack : JobStacks)
        for (int i = 1; i <= stack.count; ++i)
            vb::skip(DrawDocumentSymbol, stack.x + 5 * i, 95 + 5 * i);
    drawShadowedPanel(340, 225, 245, 35, 13);
    printPanelLines(350, 230, { "A method of processing data from start", "to finish without user intervention." });
}

// ---- interactive ----

void drawInteractiveMethodPage()
{
    vb::skip(
        DrawCommands, 283, 120, QStringLiteral("w2 c0 r80 u65 r45 bd50 l35 d25 l90 d10 r90 d25 r35 bd50 l45 u65 l80"));
    // The polling loop.
    vb::skip(DrawCircle, 12, 325, 134, 50, 12, 0, 0, 2.5f);
    vb::skip(DrawArrowheadUp, 305, 130, 12, 12);
    vb::skip(DrawArrowheadDown, 344, 140, 12, 12);
    vb::skip(DrawMainframe, 220, 95);
    // Four terminals form a column at x 400, at y 40, 90, 140 and 190.
    for (int i = 1; i <= 4; ++i)
        vb::skip([&] { DrawUserTerminal(400, 50 * i - 10, userCaption(i), QString()); });
    drawShadowedPanel(370, 255, 275, 50, 11);
    printPanelLines(380, 260,
        { "Each user appears to have exclusive access.", "User keyboard buffers are polled for data.",
            "Additional users slow the system response." });
}

// ---- real time ----

constexpr LineRow InterruptLines[] = {
    { 12, 347, 156, LineEnd::By, 200, -80, 0 },
    { 12, 347, 156, LineEnd::By, -200, -80, 0 },
    { 12, 347, 156, LineEnd::By, 200, 80, 0 },
    { 12, 347, 156, LineEnd::By, -200, 80, 0 },
    { 12, 347, 36, LineEnd::By, 0, 240, 0 },
};

struct PlacedTerminal {
    int16_t x, y;
    const char* caption;
};

// Users 1 to 3 run left to right along the top and 4 to 6 right to left along the bottom, so the
// numbers go clockwise round the mainframe.
constexpr PlacedTerminal RealTimeUsers[] = {
    { 120, 50, "User 1." },
    { 320, 20, "User 2." },
    { 520, 50, "User 3." },
    { 120, 220, "User 6." },
    { 320, 250, "User 5." },
    { 520, 220, "User 4." },
};

void drawRealTimeMethodPage()
{
    drawLines(InterruptLines);
    vb::skip(DrawMainframe, 310, 115);
    for (const PlacedTerminal& user : RealTimeUsers)
        vb::skip(DrawUserTerminal, user.x, user.y, QString::fromLatin1(user.caption), QString());
    drawShadowedPanel(390, 270, 295, 45, 10);
    printPanelLines(400, 270,
        { "Users request processing time by causing an", "interrupt. The processor stops what it's currently",
            "doing and services the user." });
}

// ---- distributed ----

void drawDistributedMethodPage()
{
    vb::skip(DrawBox, 12, 65, 70, BoxRelative, 590, 0, 0, QString());
    vb::skip(DrawBox, 12, 395, 70, BoxRelative, 0, 180, 0, QString());
    // Eight drops stand at x 95 to 620, 75 apart. Terminals 1 to 4 sit 30 left of drops 1 to 4.
    // Drop 5 at 395 is the disk's line, so terminals 5 to 7 are shifted one slot right (75i + 65)
    // to sit 30 left of drops 6 to 8.
    for (int i = 1; i <= 8; ++i)
        vb::skip(DrawBox, 12, 75 * i + 20, 70, BoxRelative, 0, 60, 0, QString());
    // Four users left of the central filing system, three right of it.
    for (int i = 1; i <= 7; ++i)
        vb::skip([&] { DrawUserTerminal(i <= 4 ? 75 * i - 10 : 75 * i + 65, 120, userCaption(i), QString()); });
    vb::skip(DrawHardDisk, 395, 160, 1.5f);
    drawShadowedPanel(30, 195, 280, 80, 14);
    printPanelLines(40, 200,
        { "A computer network where several users", "have access to a central filing system.",
            "A method of sharing computer resources.", "Can also be used to speed up a processing",
            "task by using the power of more than one PC." });
}

// The third field names the following page, so the pages cycle: batch, interactive, real-time,
// distributed, then batch again.
constexpr HandlingPage ProcessingPages[] = {
    { "Batch Processing.", 9, "Interactive", drawBatchMethodPage },
    { "Interactive Processing.", 12, "Real-Time", drawInteractiveMethodPage },
    { "Real-Time Processing.", 2, "Distributed", drawRealTimeMethodPage },
    { "Distributed Processing.", 5, "Batch", drawDistributedMethodPage },
};

} // namespace

void DrawProcessingMethods(DataHandling& window)
{
    setClickOverTip();
    drawHandlingPage(window, ProcessingPages);
}
