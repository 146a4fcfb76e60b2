/*
 * Draws the addition-law page of the data-analysis window and runs its pointer game.
 * ShowAdditionLaw clears the red count, draws a ring of randomly coloured balls (retried until one
 * is red, within a bound), prints the red eighths and the explanation, and then adds one eighth
 * per red ball on the calculations panel. The red flags and count are kept on the window as
 * RedBall and RedBallCount. spinAdditionPointer reads them together with PointerAngle,
 * PointerSpins and PointerHits to score each spin, so a ring must be drawn before the pointer is
 * spun.
 */
#include "topics/statistics/AdditionLaw.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/BallRing.h"
#include "topics/statistics/DataAnalysis.h"

#include <array>

namespace {

// The picture offset used by ShowAdditionLaw. The pointer adds it to the ring's centre by hand.
constexpr int16_t AdditionLawOffsetX = 65;
// Presses after the eighth spin draw nothing more.
constexpr int16_t MostPointerSpins = 8;
constexpr int16_t PointerRadius = 92;

// Ball colours by the draw: 1 blue, 2 red, 3 green.
constexpr int16_t BallColourByDraw[4] = { 0, 1, 12, 10 };

// One ring's colours, each ball after a reseed of its own; the red ones are
// flagged and counted.
std::array<int16_t, RingBallCount> chooseBallColours(DataAnalysis& w)
{
    std::array<int16_t, RingBallCount> colours {};
    // The first reseed happens before the flags are cleared. Each later ball gets its own reseed.
    vb::Randomize();
    for (int k = 1; k <= RingBallCount; ++k)
        w.RedBall(k) = 0;
    for (int k = 1; k <= RingBallCount; ++k) {
        if (k > 1)
            vb::Randomize();
        // Rnd lies in [0, 1), so c is 1, 2 or 3, and 2 means red.
        const int c = 1 + int(vb::Int(3 * vb::Rnd()));
        if (c == 2) {
            ++w.RedBallCount;
            w.RedBall(k) = 1;
        }
        colours[size_t(k - 1)] = BallColourByDraw[c];
    }
    return colours;
}

// Rings are made until one holds a red ball (or the bound is reached). A
// ring without red would be cleared before anything else is drawn, so only
// the ring that stays is drawn.
void drawBallRing(DataAnalysis& w)
{
    std::array<int16_t, RingBallCount> colours {};
    for (int ring = 1; ring <= MostBallRings; ++ring) {
        // RedBallCount is only ever added to. A ring without red adds nothing, so after the loop
        // the count holds only the kept ring's reds, provided it started at 0.
        colours = chooseBallColours(w);
        if (w.RedBallCount > 0)
            break;
    }
    for (int k = 1; k <= RingBallCount; ++k) {
        const RingBall& ball = RingBalls[k - 1];
        // Each ball sits at its RingBalls offset from the ring's centre.
        vb::skip(DrawBall, RingCentreX + ball.dx, RingCentreY + ball.dy, colours[size_t(k - 1)]);
    }
}

void drawAdditionLaw()
{
    // The three eighths written out stand for the "+ ... N(red balls)" pattern that follows them.
    printPlacedTexts({
        { .x = -20,
            .y = 250,
            .text = "Probability increases with the number of opportunities",
            .colour = 5,
            .bold = true },
        { .x = -20,
            .y = 270,
            .text = "Probability of selecting a red ball",
            .colour = 5,
            .bold = true,
            .numerator = "1",
            .denominator = "8",
            .addEquals = true },
        { .x = 10,
            .y = 270,
            .text = " + ",
            .colour = 5,
            .bold = true,
            .numerator = "1",
            .denominator = "8",
            .afterPrevious = true },
        { .x = 10,
            .y = 270,
            .text = " + ",
            .colour = 5,
            .bold = true,
            .numerator = "1",
            .denominator = "8",
            .afterPrevious = true },
        { .x = 10, .y = 270, .text = "... N(red balls)", .colour = 5, .bold = true, .afterPrevious = true },
        { .x = 320, .y = 288, .text = "Note the score and average over a number of tries.", .size = 7 },
        { .x = 320, .y = 300, .text = "Example uses random coloured ball selection.", .size = 7 },
    });
}

constexpr int32_t AdditionCalcColour = 9;
constexpr int16_t AdditionLineStart = 10;
constexpr int AdditionLineStep = 40;

// Every piece of the sum is 1/8 in the calculation colour. Only the label and the "=" flag change.
void printRedEighth(int16_t x, int16_t y, const QString& label, int16_t addEquals)
{
    vb::skip(PrintStackedFraction, x, y, 8, label, AdditionCalcColour, addEquals, QStringLiteral("1"),
        QStringLiteral("8"), vb::False);
}

// One eighth per red ball, added up. Each piece goes on where the last one
// ended, or starts a line of its own below where it would run past the
// panel's right edge: the total and its decimal are the result.
void drawAdditionCalculations(const DataAnalysis& w)
{
    const int16_t red = w.RedBallCount;
    int16_t y = 25;
    // Returns where the next piece goes: 10 past the last one, or back to the line start with y
    // moved down a step when the piece would reach past the panel's width in drawing units.
    const auto nextPlace = [&y](const QString& piece) {
        int16_t x = AdditionLineStart;
        vb::skip([&] { x = nextX(10); });
        vb::PictureBox* panel = Shared.CurrentPicture;
        // In the panel's font as the last piece left it.
        if (panel && x + panel->TextWidth(piece) > panel->fromPixels(QPointF(panel->width(), 0)).x()) {
            y = int16_t(y + AdditionLineStep);
            return AdditionLineStart;
        }
        return x;
    };
    printRedEighth(AdditionLineStart, y, QStringLiteral("Probability of selecting a red ball"), vb::True);
    // The first eighth carries the label, so red − 1 pluses follow it. For 3 reds: label 1/8 + 1/8
    // + 1/8 = 3/8 = 0.375.
    for (int i = 1; i <= red - 1; ++i) {
        const int16_t x = nextPlace(QStringLiteral(" + 8"));
        printRedEighth(x, y, QStringLiteral(" + "), vb::False);
    }
    const QString count = vb::Trim(vb::Str(red));
    const QString decimal = QStringLiteral(" = ") + vb::Trim(vb::Str(red / 8.0));
    // Measures the total and its decimal as one piece, so they wrap together rather than splitting
    // across lines.
    const int16_t x = nextPlace(QStringLiteral(" = ") + count + QStringLiteral("  ") + decimal);
    vb::skip([&] {
        PrintStackedFraction(x, y, 8, QString(), AdditionCalcColour, vb::True, count, QStringLiteral("8"), vb::False);
    });
    vb::skip([&] { PrintText(nextX(10), y, decimal, AdditionCalcColour, 8, vb::False, TextStylePlain); });
}

} // namespace

void ShowAdditionLaw(DataAnalysis& w)
{
    w.setCalcboxHeight(148);
    // Cleared first, because choosing colours only adds to the count.
    w.RedBallCount = 0;
    w.setTriggerCaption(1, QStringLiteral("New Balls"));
    w.setTriggerCaption(0, QStringLiteral("Pointer"));
    drawBallRing(w);
    printEighths(40, 15, QStringLiteral("Probability."), false, w.RedBallCount, 12, 5);
    drawAdditionLaw();
    useValueVersion(w);
    drawAdditionCalculations(w);
    // Offset 65 here matches the AdditionLawOffsetX that the pointer adds by hand, so the pointer
    // meets the ring.
    usePicture(Shared.CurrentPicture, 1.28f, AdditionLawOffsetX);
}

void spinAdditionPointer(DataAnalysis& w)
{
    // Once eight spins are done, a press only resets the trigger buttons.
    if (w.PointerSpins >= MostPointerSpins) {
        vb::skip(SetTriggerButtons, true, true, false);
        return;
    }
    ++w.PointerSpins;
    // The ring's centre, at the drawing's offset.
    const int16_t centreX = RingCentreX + AdditionLawOffsetX;
    // A colour-15 disc over the pointer's reach covers the previous pointer before the new one is
    // drawn.
    vb::skip(DrawCircle, CircleDisc, centreX, RingCentreY, PointerRadius, 15, 0, 0, 0.0f);
    const int sector = ringBallAt(w.PointerAngle);
    // An angle that picks no ball still counts as a spin, but nothing is drawn or scored for it.
    if (sector == 0)
        return;
    w.PointerSector = int16_t(sector);
    vb::skip([&] {
        DrawPolarLine(12, centreX, RingCentreY, vb::CInt(PointerRadius - double(Shared.DisplayZoom)),
            float(w.PointerAngle), 6, vb::True);
    });
    const bool hit = w.RedBall(sector) == 1;
    if (hit)
        vb::skip([&] { w.PointerHits = vb::CInt(w.PointerHits + 1.0); });
    // Each result goes one line lower: spin 1 at 28, spin 8 at 119.
    vb::skip(PrintText, 20, 13 * w.PointerSpins + 15, hit ? QStringLiteral("Hit.") : QStringLiteral("Miss."),
        hit ? 4 : 1, 8, vb::False, TextStylePlain);
    vb::Randomize();
    // Sets the angle for the next press, one of 0, 45, …, 315, each of which picks a ball.
    w.PointerAngle = int16_t(45 * vb::Int(8 * vb::Rnd()));
    // Clears the score area before the new score is printed over it.
    vb::skip(DrawBox, 0, 370, 225, 0, 250, 25, 15, QStringLiteral("BF"));
    printEighths(380, 230, QStringLiteral("Actual Score"), true, w.PointerHits, 9, 10);
}
