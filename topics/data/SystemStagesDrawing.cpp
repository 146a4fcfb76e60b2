/*
 * Draws a fixed diagram of system development: seven stage boxes down a vertical spine, a feedback
 * line from each later stage back to a Monitoring and Review bar on the left, and braces on the
 * right pointing at grouped considerations. Lines are drawn before the boxes and texts that sit
 * over them, so the drawing order decides what covers what.
 */
#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "windows/ClickOver.h"

namespace {

// The seven stages down the spine, each a box of one line centred on x 350.
constexpr LabelBoxRow StageBoxes[] = {
    { 350, 10, 14, 9, "Original Concept." },
    { 350, 55, 1, 15, "Preliminary Study." },
    { 350, 100, 2, 10, "Investigation." },
    { 350, 145, 13, 5, "System Design." },
    { 350, 190, 4, 15, "Software Development." },
    { 350, 235, 11, 9, "Application Testing." },
    { 350, 280, 12, 14, "Implementation." },
};

// Left-pointing braces 40 high before the considerations.
struct StageBrace {
    int16_t y;
    const char* commands;
};

constexpr StageBrace StageBraces[] = {
    { 55, "c6 g5 d10 g5 f5 d10 f5" },
    { 98, "c2 g5 d10 g5 f5 d10 f5" },
    { 235, "c4 g5 d10 g5 f5 d10 f5" },
    { 278, "c5 g5 d10 g5 f5 d10 f5" },
};

constexpr PlacedText Considerations[] = {
    { 500, 55, "Feasibility.", 6, 8, true },
    { 500, 70, "Costs and benefits.", 6, 8, true },
    { 500, 100, "End user input.", 2, 8, true },
    { 500, 115, "Present methods.", 2, 8, true },
    { 500, 235, "Parallel processing.", 4, 8, true },
    { 500, 250, "System documentation.", 4, 8, true },
    { 500, 280, "Operator training.", 5, 8, true },
    { 500, 295, "System maintenance.", 5, 8, true },
};

} // namespace

void DrawSystemStages()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    // The spine and the feedback lines go first: the boxes cover them.
    vb::skip(DrawBox, 0, 350, 30, BoxRelative, 0, 250, 0, QString());
    // Six passes, y = 55, 100 … 280, one for each stage after the first. Each pass draws a down
    // arrowhead at the stage's top, and 18 lower a line from x 140 across to 340 with a left
    // arrowhead at x 140.
    for (int16_t y = 55; y <= 280; y = int16_t(y + 45)) {
        vb::skip(DrawArrowheadDown, 350, y, 0, 6);
        vb::skip(DrawBox, 0, 140, y + 18, BoxRelative, 200, 0, 0, QString());
        vb::skip(DrawArrowheadLeft, 140, y + 18, 0, 7);
    }
    vb::skip(PrintText, 500, 25, QStringLiteral("Considerations."), 0, 10, vb::True, TextStyleUnderline);
    vb::skip(DrawArrowheadRight, 284, 73, 0, 7);
    drawLabelBoxes(StageBoxes, LabelBoxPlacement::Centred);
    // Each brace starts at x 480, 20 left of the considerations, with its y near the first line of
    // the pair it spans.
    for (const StageBrace& brace : StageBraces)
        vb::skip(DrawCommands, 480, brace.y, QString::fromLatin1(brace.commands));
    vb::skip(DrawBox, 0, 100, 55, BoxRelative, 40, 250, 10, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 105, 60, BoxRelative, 30, 240, 2, QStringLiteral("B"));
    int16_t y = 85;
    vb::skip([&] { PrintTextDownwards(115, y, QStringLiteral("Monitoring and Review"), 2, vb::False); });
    printPlacedTexts(Considerations);
}
