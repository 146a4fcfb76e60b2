/*
 * Runs the step protocol the geometry constructions share, and supplies the text, arc and point
 * helpers that their blocks call. drawConstruction reads the window's ConstructionStep and
 * StepsStarted, wraps the counter and calls the construction's callbacks in a fixed order.
 * stepShown decides which step blocks run. figureShiftClearOf works on PlannedText values, so a
 * drawing can place its figure before anything is printed.
 */
#include "topics/unlisted/ConstructionSteps.h"

#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Geometry.h"

#include <algorithm>
#include <cmath>

bool stepShown(const Geometry& window, int step)
{
    // A counter of 2 shows steps 1 to 3. Before the first click every step shows. The shown steps
    // always form a run from step 1, so a block may use values that an earlier block set in the
    // same draw.
    return !window.StepsStarted || window.ConstructionStep >= step - 1;
}

void captionStepButton(Geometry& window, int step)
{
    vb::skip([&] { (*window.Trigger())(0).setCaption(QStringLiteral("Step %1.").arg(step)); });
}

void drawConstruction(Geometry& window, const Construction& construction)
{
    vb::skip([&] { window.setHeading(construction.title); });
    vb::skip([&] { window.setCalcboxHeight(148); });
    // beforeWrap runs before the wrap, so it sees the counter as nextStep left it.
    if (construction.beforeWrap)
        construction.beforeWrap();
    // With 7 steps, a counter of 7 (a click after step 7 was on show) goes back to 0, so step 1
    // alone shows again.
    if (window.ConstructionStep >= construction.steps)
        window.ConstructionStep = 0;
    if (construction.always)
        construction.always();
    const int n = construction.steps;
    for (int panel = 1; panel <= construction.panels; ++panel) {
        for (int k = 1; k <= n; ++k) {
            // Blocks are stored panel by panel: with 4 steps, step 2 of panel 2 is at (2 - 1) * 4
            // + 2 - 1 = 5. An index past the end draws nothing and captions nothing.
            const size_t block = size_t((panel - 1) * n + k - 1);
            if (!stepShown(window, k) || block >= construction.blocks.size())
                continue;
            // Shown steps run in rising order, so the last caption written names the step after
            // the highest one shown. A counter of 2 of 7 leaves "Step 4."; with every step shown
            // it is "Step 1.", because the next click wraps back.
            if (panel == construction.panels)
                captionStepButton(window, k == n ? 1 : k + 1);
            if (construction.blocks[block])
                construction.blocks[block]();
        }
    }
    if (construction.after)
        construction.after();
    vb::skip([&] { useValueVersion(window); });
}

void printConstructionHeading(const QString& text, int x, int y)
{
    vb::skip([&] { PrintText(x, y, text, 1, 8, vb::True, TextStyleUnderline); });
}

void printInstruction(int y, const QString& text, int x, int size)
{
    vb::skip([&] { PrintText(x, y, text, 1, size, vb::False, TextStylePlain); });
}

PlannedText constructionHeadingText(const QString& text)
{
    return { .x = 20, .y = 30, .text = text, .size = 8, .bold = true };
}

PlannedText instructionText(int y, const QString& text)
{
    return { .x = 20, .y = y, .text = text, .size = 8, .bold = false };
}

int figureShiftClearOf(std::span<const PlannedText> labels, std::span<const PlannedText> stepTexts)
{
    constexpr double Gap = 5; // a label's distance from its line's end
    int shift = 0;
    // Each move takes a label past one more text's end, so a move per text settles it.
    for (size_t move = 0; move <= stepTexts.size(); ++move) {
        // Each pass finds the largest shift, measured from each label's own x, that takes every
        // meeting label past the text it meets. The shift only grows, and a pass that finds no
        // larger need ends the search. Example: a label at x 300 meets a text that starts at x 20
        // and is 320 wide; it needs ceil(340 + 5) - 300 = 45.
        int needed = shift;
        for (const PlannedText& label : labels) {
            PlannedText moved = label;
            moved.x += shift;
            for (const PlannedText& step : stepTexts) {
                if (!TextsWouldMeet(moved, step))
                    continue;
                // The text is trimmed, so trailing blanks do not push its end further right.
                const double end = step.x + PrintedLineWidth(step.text.trimmed(), step.size, step.bold);
                needed = std::max(needed, int(std::ceil(end + Gap)) - label.x);
            }
        }
        if (needed == shift)
            break;
        shift = needed;
    }
    return shift;
}

void printFigureText(int x, int y, const QString& text, int32_t colour, bool bold, int size)
{
    vb::skip([&] { PrintText(x, y, text, colour, size, bold ? vb::True : vb::False, TextStylePlain); });
}

void drawArc(int style, int x, int y, float radius, int32_t colour, float startDegrees, float endDegrees)
{
    vb::skip([&] {
        DrawCircle(float(style), float(x), float(y), radius, colour, startDegrees * DegreesToRadians,
            endDegrees * DegreesToRadians, 1.0f);
    });
}

QPoint currentDrawingPoint()
{
    vb::PictureBox* pic = Shared.CurrentPicture;
    // With no current picture the point is (0, 0).
    if (!pic)
        return {};
    int16_t x = 0;
    int16_t y = 0;
    vb::skip([&] { x = vb::CInt(double(pic->CurrentX())); });
    vb::skip([&] { y = vb::CInt(double(pic->CurrentY())); });
    return { x, y };
}

QString signedNumberText(double value)
{
    return vb::Str(value);
}
