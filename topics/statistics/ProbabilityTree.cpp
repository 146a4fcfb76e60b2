/*
 * Draws the coin-toss probability tree for the number of coins in the window's CycleStep, from 1
 * to 3, out of fixed layout tables. One TreeLevel is drawn per coin up to that number; each tosses
 * its own coin through DrawCoin and adds its forks through DrawTreeBranch. The outcome list of the
 * deepest level then comes from TreeCombinationsByCoins. At step 0 no level is drawn, the worked
 * examples are printed at every step, and the fixed calculations follow useValueVersion(w).
 */
#include "topics/statistics/ProbabilityTree.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"

#include <array>
#include <span>

namespace {

// One level of the tree: its coin at (100, coinY), and one fork at forkX for each entry of forkYs,
// branching spread up and spread down.
struct TreeLevel {
    int16_t coinY;
    const char* label; // at (20, coinY - 10)
    int16_t forkX;
    int16_t spread;
    std::span<const int16_t> forkYs;
    // The probability of one outcome: "1" at (probabilityX, probabilityY), a
    // bar 13 below from 2 units left, the denominator 15 below.
    int16_t probabilityX;
    int16_t probabilityY;
    const char* denominator;
};

constexpr int16_t TreeForks1[] = { 95 };
constexpr int16_t TreeForks2[] = { 55, 135 };
constexpr int16_t TreeForks3[] = { 35, 75, 115, 155 };

// Spread halves at each level so the forks fan out without crossing. The fork at 95 with spread 40
// ends at 55 and 135, which are the second level's forks; those, with spread 20, end at 35, 75,
// 115 and 155, which are the third level's.
constexpr TreeLevel TreeLevels[] = {
    { 40, "1st Coin.", 148, 40, TreeForks1, 180, 30, "2" },
    { 95, "2nd Coin.", 233, 20, TreeForks2, 263, 10, "4" },
    { 150, "3rd Coin.", 320, 10, TreeForks3, 350, 1, "8" },
};

struct TreeCombination {
    int16_t y;
    const char* text;
};

struct TreeCombinations {
    PlacedText heading;
    int16_t x;
    std::span<const TreeCombination> list;
};

// Each outcome is printed 7 above a branch end of the deepest level: three coins end at 25, 45, up
// to 165, and their outcomes are listed at 18, 38, up to 158.
constexpr TreeCombination TreeList1[] = { { 48, "H" }, { 128, "T" } };
constexpr TreeCombination TreeList2[] = { { 28, "H H" }, { 70, "H T" }, { 108, "T H" }, { 151, "T T" } };
constexpr TreeCombination TreeList3[] = { { 18, "H H H" }, { 38, "H H T" }, { 58, "H T H" }, { 78, "H T T" },
    { 98, "T H H" }, { 118, "T H T" }, { 138, "T T H" }, { 158, "T T T" } };

constexpr TreeCombinations TreeCombinationsByCoins[] = {
    { { .x = 240, .y = 30, .text = "Combinations = 2", .colour = 12 }, 260, TreeList1 },
    { { .x = 330, .y = 10, .text = "Combinations = 4", .colour = 12 }, 340, TreeList2 },
    { { .x = 440, .y = 1, .text = "Combinations = 8", .colour = 12 }, 420, TreeList3 },
};

// The caption names the tree the next click shows.
const char* const TreeNextCoins[4] = { "One Coin", "Two Coins", "Three Coins", "One Coin" };

// Entries marked afterPrevious continue the line of the entry before them. The row at 275
// therefore builds 1/8 + 1/8 + 1/8 = 3/8 as one line, and the row at 295 builds 1/2 × 1/2 × 1/2 =
// 1/8.
constexpr PlacedText TreeExamples[] = {
    { .x = -20, .y = 240, .text = "The probability of tossing one, two or three", .colour = 4, .bold = true },
    { .x = -20, .y = 255, .text = "heads is 0.5, 0.25 and 0.125.", .colour = 4, .bold = true },
    { .x = -20,
        .y = 275,
        .text = "One Head, with three coins",
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "8",
        .addEquals = true },
    { .x = 10,
        .y = 275,
        .text = "+",
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "8",
        .afterPrevious = true },
    { .x = 10,
        .y = 275,
        .text = "+",
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "8",
        .afterPrevious = true },
    { .x = 10,
        .y = 275,
        .colour = 4,
        .bold = true,
        .numerator = "3",
        .denominator = "8",
        .addEquals = true,
        .afterPrevious = true },
    { .x = -20,
        .y = 295,
        .text = "Three Heads",
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "2",
        .addEquals = true },
    { .x = 10,
        .y = 295,
        .text = " \u00D7 ",
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "2",
        .afterPrevious = true },
    { .x = 10,
        .y = 295,
        .text = " \u00D7 ",
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "2",
        .afterPrevious = true },
    { .x = 10,
        .y = 295,
        .colour = 4,
        .bold = true,
        .numerator = "1",
        .denominator = "8",
        .addEquals = true,
        .afterPrevious = true },
};

// These are fixed texts for three coins, printed whatever CycleStep is.
constexpr PlacedText TreeCalculations[] = {
    { .x = 10, .y = 25, .text = "One Head, with three coins = .125 + .125 + .125 = .375", .colour = 9 },
    { .x = 10, .y = 50, .text = "Two Heads, with three coins = .25 + .25 = .5", .colour = 9 },
    { .x = 10, .y = 75, .text = "Three Heads, with three coins = .5 \u00D7 .5 \u00D7 .5 = .125", .colour = 9 },
};

void drawTreeLevel(const TreeLevel& level)
{
    int16_t face = 0;
    vb::skip([&] { DrawCoin(100, level.coinY, face); });
    vb::skip(PrintText, 20, level.coinY - 10, QString::fromLatin1(level.label), 2, 8, vb::True, TextStylePlain);
    for (int16_t y : level.forkYs)
        vb::skip(DrawTreeBranch, level.forkX, y, level.spread);
    const int16_t x = level.probabilityX;
    const int16_t y = level.probabilityY;
    vb::skip(PrintText, x, y, QStringLiteral("1"), 8, 8, vb::False, TextStylePlain);
    vb::skip(DrawBox, 0, float(x - 2), float(y + 13), 0, 10, 0, 8, QString());
    vb::skip(PrintText, x, y + 15, QString::fromLatin1(level.denominator), 8, 8, vb::False, TextStylePlain);
}

void drawTreeCombinations(const TreeCombinations& coins)
{
    printPlacedTexts(std::span(&coins.heading, 1));
    for (const TreeCombination& entry : coins.list)
        vb::skip(PrintText, coins.x, entry.y, QString::fromLatin1(entry.text), 12, 8, vb::False, TextStylePlain);
}

void resetTreeFill()
{
    vb::skip([] { drawingPicture().setFillStyle(1); });
}

} // namespace

// The shadow disc in colour 8 is drawn 2 to the right before the coin in colour 14, so only its
// right rim shows. Rnd() is below 1, so Int(2 × Rnd()) is either 0 or 1.
void DrawCoin(vb::Integer X, vb::Integer Y, vb::ByRef<int16_t> Face)
{
    const int16_t x = X;
    const int16_t y = Y;
    vb::skip(DrawCircle, CircleDiscOutlined, x + 2, y, 20, 8, 0, 0, 0.0f);
    vb::skip(DrawCircle, CircleDiscOutlined, x, y, 20, 14, 0, 0, 0.0f);
    vb::Randomize();
    Face = int16_t(vb::Int(2 * vb::Rnd()));
    const bool heads = Face.get() == 1;
    vb::skip(PrintTextCentred, x, y - 8, heads ? QStringLiteral("H") : QStringLiteral("T"), heads ? 1 : 4, 10, vb::True,
        TextStylePlain);
}

// The small coins are centred at x + 75, spread above and below y; H goes on the upper coin and T
// on the lower.
void DrawTreeBranch(vb::Integer X, vb::Integer Y, vb::Integer Spread)
{
    const int16_t x = X;
    const int16_t y = Y;
    const int16_t spread = Spread;
    vb::skip(DrawBox, 0, x, y, 0, 70, -spread, 1, QString());
    vb::skip(DrawBox, 0, x, y, 0, 70, spread, 4, QString());
    vb::skip(DrawCircle, CircleDiscOutlined, x + 75, y - spread, 10, 14, 0, 0, 0.0f);
    vb::skip(DrawCircle, CircleDiscOutlined, x + 75, y + spread, 10, 14, 0, 0, 0.0f);
    resetTreeFill();
    vb::skip(PrintTextCentred, x + 76, y - (spread + 7), QStringLiteral("H"), 1, 8, vb::True, TextStylePlain);
    vb::skip(PrintTextCentred, x + 76, y + (spread - 6), QStringLiteral("T"), 4, 8, vb::True, TextStylePlain);
    const QString half(QChar(0x00BD));
    // Each half sits a third of the way back from its branch end towards the fork. Spread 20 gives
    // y + 20 − 6.67 = y + 13.33, which rounds to y + 13 below and y − 13 above.
    vb::skip(PrintText, x + 45, vb::roundHalfEven(y + spread - spread / 3.0), half, 8, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, x + 45, vb::roundHalfEven(y - spread + spread / 3.0), half, 8, 8, vb::False, TextStylePlain);
}

void ShowProbabilityTree(DataAnalysis& w)
{
    w.setCalcboxHeight(148);
    w.setTriggerCaption(0, QStringLiteral("Toss Coins"));
    // The second caption names the tree the next step shows, so step 3 offers One Coin again.
    // Steps outside 0 to 3 leave that caption unchanged and draw no level.
    const int coins = w.CycleStep;
    if (coins >= 0 && coins <= 3)
        w.setTriggerCaption(1, QString::fromLatin1(TreeNextCoins[coins]));
    if (coins >= 1 && coins <= 3) {
        for (int level = 1; level <= coins; ++level)
            drawTreeLevel(TreeLevels[level - 1]);
        drawTreeCombinations(TreeCombinationsByCoins[coins - 1]);
    }
    printPlacedTexts(TreeExamples);
    useValueVersion(w);
    printPlacedTexts(TreeCalculations);
}
