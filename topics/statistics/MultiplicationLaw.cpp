/*
 * Draws the dice page. On each call it does one of three things: it throws the chosen number of
 * dice once and counts the throw, or it sets the throw count to 0 after a reset, or, when examples
 * are being remade and a throw has been counted, it draws dice again without counting. A throw is
 * a success only when every face equals DiceValue. Throws and Successes then feed the score line
 * and its ratio. Each die is built from offset tables relative to its given point, and the
 * calculations panel shows one sixth per die multiplied out.
 */
#include "topics/statistics/MultiplicationLaw.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/RemakingExamples.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"

#include <QColor>
#include <array>
#include <span>

namespace {

// An offset in units from the die's given X and Y.
struct DieOffset {
    int16_t dx, dy;
};

// The pips of each face, from (X + 19, Y).
constexpr DieOffset DiePips1[] = { { 0, 0 } };
constexpr DieOffset DiePips2[] = { { -18, 0 }, { 18, 0 } };
constexpr DieOffset DiePips3[] = { { -18, -11 }, { 0, 0 }, { 18, 11 } };
constexpr DieOffset DiePips4[] = { { -18, -11 }, { 18, -11 }, { -18, 11 }, { 18, 11 } };
constexpr DieOffset DiePips5[] = { { -18, -11 }, { 18, -11 }, { -18, 11 }, { 18, 11 }, { 0, 0 } };
constexpr DieOffset DiePips6[] = { { -18, -11 }, { 18, -11 }, { -18, 11 }, { 18, 11 }, { -18, 0 }, { 18, 0 } };
// Indexed by face value minus 1, so DiePipsByValue[2] holds the three diagonal pips of a 3.
constexpr std::span<const DieOffset> DiePipsByValue[6] = { DiePips1, DiePips2, DiePips3, DiePips4, DiePips5, DiePips6 };

// The rounded corners' centres.
constexpr DieOffset DieCorners[] = { { -5, -20 }, { 45, -20 }, { -5, 20 }, { 45, 20 } };

struct DieCornerArc {
    DieOffset centre;
    float from, to; // radians; the right-hand ones meet 0 at 1 degree, as an arc from 0 is a circle
};

// Each arc is a quarter circle round one corner centre: top-left from pi/2 to pi, top-right from 0
// to pi/2, bottom-left from pi to 3pi/2, and bottom-right from 3pi/2 round to 0.
constexpr DieCornerArc DieCornerArcs[] = {
    { { -5, -20 }, 1.5707964f, 3.1415927f },
    { { 45, -20 }, 0.017453292f, 1.5707964f },
    { { -5, 20 }, 3.1415927f, 4.712389f },
    { { 45, 20 }, 4.712389f, 0.017453292f },
};

// A box from "from", across units wide and down units high; a negative across runs leftward.
struct DieRun {
    DieOffset from;
    int16_t across, down;
};

// The faces fill the body: a 50 by 58 middle from x -5 to 45, and strips from -15 to -5 and from
// 45 to 55 between y -20 and 20, where the corner discs round them off.
constexpr DieRun DieFaces[] = { { { -5, -29 }, 50, 58 }, { { -15, -20 }, 10, 40 }, { { 55, -20 }, -10, 40 } };
// The outline: top and bottom lines at y -29 and 29, and sides at x -16 and 56.
constexpr DieRun DieEdges[]
    = { { { -5, -29 }, 50, 0 }, { { -5, 29 }, 50, 0 }, { { -16, -20 }, 0, 41 }, { { 56, -20 }, 0, 41 } };

// Where die k of N stands (y 90 for all): one die alone at 50.
constexpr int16_t DiceY = 90;
// Die k of several stands at DiceXs[k - 1], 73 to 75 units apart.
constexpr int16_t DiceXs[6] = { 25, 100, 175, 250, 323, 396 };
constexpr int16_t LoneDieX = 50;

constexpr int32_t DiceCalcColour = 9;

// The theory lines are fixed for six dice whatever NumberOfDice holds.
constexpr PlacedText DiceTheory[] = {
    { .x = -60,
        .y = 245,
        .text = "Probability of any number on a single dice throw is 1 \u00F7 6",
        .colour = 3,
        .bold = true },
    { .x = -60, .y = 260, .text = "Of the same selected number on all six dice = ", .colour = 3, .bold = true },
    { .x = -60, .y = 280, .colour = 3, .bold = true, .numerator = "1", .denominator = "6" },
    { .x = 10,
        .y = 280,
        .text = " \u00D7 ",
        .colour = 3,
        .bold = true,
        .numerator = "1",
        .denominator = "6",
        .afterPrevious = true },
    { .x = 10,
        .y = 280,
        .text = " \u00D7 ",
        .colour = 3,
        .bold = true,
        .numerator = "1",
        .denominator = "6",
        .afterPrevious = true },
    { .x = 10,
        .y = 280,
        .text = " \u00D7 ",
        .colour = 3,
        .bold = true,
        .numerator = "1",
        .denominator = "6",
        .afterPrevious = true },
    { .x = 10,
        .y = 280,
        .text = " \u00D7 ",
        .colour = 3,
        .bold = true,
        .numerator = "1",
        .denominator = "6",
        .afterPrevious = true },
    { .x = 10,
        .y = 280,
        .text = " \u00D7 ",
        .colour = 3,
        .bold = true,
        .numerator = "1",
        .denominator = "6",
        .afterPrevious = true },
    { .x = 10,
        .y = 280,
        .colour = 3,
        .bold = true,
        .numerator = "1",
        .denominator = "46656",
        .addEquals = true,
        .afterPrevious = true },
    { .x = 10, .y = 280, .text = " = 2.14335E-05", .colour = 3, .bold = true, .afterPrevious = true },
    { .x = 130, .y = 303, .text = "Probability range.  0 can never occur to 1 certainty.", .colour = 12 },
};

// The number of dice when it is a whole number from 1 to 6, else 0.
int wholeDiceCount(float dice)
{
    // Both 2.5 and 7 give 0; 3.0 gives 3.
    return dice >= 1 && dice <= 6 && dice == float(vb::Int(dice)) ? int(dice) : 0;
}

// One throw: the throw counted (where `counted`), then the faces drawn and
// shown; true when every face is the chosen number.
bool throwDice(DataAnalysis& w, bool counted)
{
    if (counted)
        vb::skip([&] { w.Throws = vb::CInt(w.Throws + 1.0); });
    vb::Randomize();
    const int dice = wholeDiceCount(w.NumberOfDice);
    // With no dice there is nothing to match, so such a throw is never a success.
    bool allChosen = dice > 0;
    for (int k = 1; k <= dice; ++k) {
        // Rnd is below 1, so 1 + Int(6 x Rnd) runs from 1 to 6. Every die is drawn, even after a
        // face has missed.
        const auto face = int16_t(1 + vb::Int(6 * vb::Rnd()));
        allChosen = allChosen && face == w.DiceValue;
        vb::skip(DrawDie, dice == 1 ? LoneDieX : DiceXs[k - 1], DiceY, face);
    }
    return allChosen;
}

QString diceRatioText(const DataAnalysis& w)
{
    float ratio = 0;
    if (w.Throws != 0) {
        const double exact = double(w.Successes) / double(w.Throws);
        // With 5 or 6 dice the ratio is rounded to four places, half to even, so 1 success in 3
        // throws shows 0.3333; with no throws the ratio shows 0.
        ratio = float(w.NumberOfDice >= 5 ? vb::roundHalfEven(exact, 4) : exact);
    }
    return vb::Str(ratio);
}

void drawDiceScore(const DataAnalysis& w)
{
    vb::skip(PrintText, 100, 20, QStringLiteral("Throws = ") + vb::Str(w.Throws), 1, 10, vb::True, TextStylePlain);
    vb::skip(PrintText, 250, 20, QStringLiteral("Success = ") + vb::Str(w.Successes), 1, 10, vb::True, TextStylePlain);
    vb::skip(PrintStackedFraction, 300, 180, 10, QStringLiteral("Actual"), 2, vb::True,
        QStringLiteral("Success ") + vb::Str(w.Successes), QStringLiteral("Throws ") + vb::Str(w.Throws), vb::True);
    vb::skip(
        [&] { PrintText(nextX(10), 180, QStringLiteral(" = ") + diceRatioText(w), 2, 10, vb::True, TextStylePlain); });
}

// One sixth per die, multiplied, and the power of six it comes to.
void drawDiceCalculations(const DataAnalysis& w)
{
    int16_t x = -20;
    float power = 1;
    int16_t dice = 0;
    vb::skip([&] { dice = vb::CInt(w.NumberOfDice); });
    for (int i = 1; i <= dice; ++i) {
        // The first fraction stands at x 10 and each next one 30 units on, with a times sign 20
        // units past each fraction but the last.
        x = int16_t(x + 30);
        vb::skip(PrintStackedFraction, x, 25, 8, QString(), DiceCalcColour, vb::False, QStringLiteral("1"),
            QStringLiteral("6"), vb::False);
        if (float(i) < w.NumberOfDice)
            vb::skip(PrintText, x + 20, 25, Symbol::TimesBetween, DiceCalcColour, 8, vb::False, TextStylePlain);
        // power ends as 6 to the number of fractions drawn: 3 dice give 216.
        power *= 6;
    }
    vb::skip([&] {
        PrintStackedFraction(
            nextX(7), 25, 8, QString(), DiceCalcColour, vb::True, QStringLiteral("1"), vb::Str(power), vb::False);
    });
}

} // namespace

void DrawDie(vb::Integer X, vb::Integer Y, vb::Integer Value)
{
    const int16_t x = X;
    const int16_t y = Y;
    const int16_t value = Value;
    // The body is filled first, corner discs and then boxes. The outline of arcs and edges is
    // drawn over it, and the pips go on top.
    for (const DieOffset& c : DieCorners)
        vb::skip(DrawCircle, CircleDisc, x + c.dx, y + c.dy, 11, 11, 0, 0, 0.0f);
    for (const DieRun& face : DieFaces)
        vb::skip(DrawBox, 0, x + face.from.dx, y + face.from.dy, 0, face.across, face.down, 11, QStringLiteral("BF"));
    for (const DieCornerArc& arc : DieCornerArcs)
        vb::skip(DrawCircle, 0, x + arc.centre.dx, y + arc.centre.dy, 11, 0, arc.from, arc.to, 0.0f);
    for (const DieRun& edge : DieEdges)
        vb::skip(DrawBox, 0, x + edge.from.dx, y + edge.from.dy, 0, edge.across, edge.down, 0, QString());
    // A value outside 1 to 6 leaves the face blank.
    if (value >= 1 && value <= 6)
        for (const DieOffset& pip : DiePipsByValue[value - 1])
            vb::skip(DrawCircle, CircleDisc, x + 19 + pip.dx, y + pip.dy, 4, 12, 0, 0, 0.0f);
    // Leaves the picture's fore colour black and its fill style 1 for whatever draws next.
    vb::skip([] {
        vb::PictureBox& picture = drawingPicture();
        picture.setForeColor(Qt::black);
        picture.setFillStyle(1);
    });
}

void ShowMultiplicationLaw(DataAnalysis& w)
{
    w.setCalcboxHeight(148);
    w.setTriggerCaption(0, QStringLiteral("Throw Dice"));
    w.setTriggerCaption(1, QStringLiteral("Reset Score"));
    vb::skip(PrintText, 50, 140,
        QStringLiteral("Calculate the probability of ") + vb::Str(w.NumberOfDice) + QStringLiteral(", ")
            + vb::Str(w.DiceValue) + QStringLiteral("'s. or any other single number."),
        4, 8, vb::True, TextStylePlain);
    vb::skip(DrawBox, 0, -10, 50, 0, 480, 80, 10, QStringLiteral("BFS"));
    vb::skip(DrawBox, 0, -10, 50, 0, 480, 80, 2, QStringLiteral("B"));
    // Made again for the page, the drawing shows the last throw (none after a
    // reset, which left no throw counted) and counts nothing.
    if (remakingExamples()) {
        // A remade page with no counted throw draws no dice.
        if (w.Throws != 0)
            throwDice(w, false);
    } else if (w.ScoreReset != vb::False)
        w.Throws = 0;
    else if (throwDice(w, true))
        vb::skip([&] { w.Successes = vb::CInt(w.Successes + 1.0); });
    // The reset flag is cleared on every call, so a reset acts once.
    w.ScoreReset = vb::False;
    // The score is drawn after this call's throw and success have been counted.
    drawDiceScore(w);
    printPlacedTexts(DiceTheory);
    useValueVersion(w);
    drawDiceCalculations(w);
}
