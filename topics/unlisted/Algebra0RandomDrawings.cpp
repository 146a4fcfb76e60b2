/*
 * Draws two ALGEBRA 0 examples built from fresh random numbers: the order of operations worked
 * step by step, and like terms combined. Each draw function picks random whole numbers and turns
 * them, with the values derived from them, into a ValueTexts table. It then prints constant
 * PlacedText tables whose {name} placeholders are filled from that table. Small constexpr helpers
 * build each table row and fix its x, colour and gap after the piece before it, so a row of
 * several pieces is laid out left to right as it prints.
 */
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Algebra0.h"
#include "topics/unlisted/Algebra0Arithmetic.h"
#include "topics/unlisted/Algebra0Drawings.h"
#include "topics/unlisted/Algebra0Lines.h"

namespace {

// A whole number from 1 to n, all equally likely.
int16_t randomUpTo(int n)
{
    // Rnd gives a value in [0, 1), so Int of n times it runs from 0 to n - 1 and the + 1 shifts
    // that to 1 to n; with n = 8, a draw of 0.99 gives Int(7.92) = 7 and so 8, and a draw of 0
    // gives 1.
    return int16_t(vb::Int(n * vb::Rnd()) + 1);
}

constexpr int32_t WorkedNext = 12; // the part worked in the next step
// Colour index of every step note in both tables below.
constexpr int32_t StepNote = 9;

// Start of a working row, at the x of 50 that every row of the working shares.
constexpr PlacedText operationLine(int16_t y, const char* text, int32_t colour)
{
    return boldText(50, y, text, colour);
}
// A further piece of the same row, placed gap after where the previous piece ended instead of at a
// fixed x, so the row stays joined whatever the widths of the numbers.
constexpr PlacedText operationPiece(int16_t gap, int16_t y, const char* text, int32_t colour)
{
    return afterPrevious(boldText(gap, y, text, colour));
}
// A note after the row's last piece, 20 further on and 5 lower than the row's own y.
constexpr PlacedText stepNote(int16_t y, const char* text)
{
    return afterPrevious(noteText(20, int16_t(y + 5), text, StepNote));
}

// Rows sit 25 apart, from y 35 to 235. In each row the piece in WorkedNext colour is the one the
// following row replaces with its value, e.g. ({A} + {B}) on the first row becomes {S1} on the
// second. Every placeholder here must be a key that DrawOrderOfOperations sets.
const PlacedText OperationLines[] = {
    operationLine(35, "{E}", 0),
    operationPiece(0, 35, "({A} + {B}) ", WorkedNext),
    operationPiece(5, 35, " / {C} × {A} + ({D}^{p} + 6) - 7", 0),
    stepNote(35, "Working Left to right calculate first parenthesis."),
    operationLine(60, "{E} × {S1} / {C} × {A} + (", 0),
    operationPiece(1, 60, "{D}^{p}", WorkedNext),
    operationPiece(5, 60, "+ 6) - 7", 0),
    stepNote(60, "Find exponent value within parenthesis."),
    operationLine(85, "{E} × {S1} / {C} × {A} + ", 0),
    operationPiece(5, 85, "({P} + 6)", WorkedNext),
    operationPiece(5, 85, " - 7", 0),
    stepNote(85, "Add values and remove parenthesis."),
    operationLine(110, "{E} × {S1}", WorkedNext),
    operationPiece(5, 110, " / {C} × {A} + {S5} - 7", 0),
    stepNote(110, "Working left to right complete first multiplication."),
    operationLine(135, "{S2} / {C}", WorkedNext),
    operationPiece(5, 135, "× {A} + {S5} - 7", 0),
    stepNote(135, "Left to right carry out division."),
    operationLine(160, "{S3} × {A}", WorkedNext),
    operationPiece(5, 160, " + {S5} - 7", 0),
    stepNote(160, "Complete multiplication."),
    operationLine(185, "{S4} + {S5}", WorkedNext),
    operationPiece(5, 185, " - 7", 0),
    stepNote(185, "Complete addition."),
    operationLine(210, "{S6} - 7", WorkedNext),
    stepNote(210, "Complete subtraction."),
    operationLine(235, "{Answer}", 0),
    stepNote(235, "Answer."),
};

// The order of the operations, in from the edge only where the larger zoom
// leaves it no room.
const PlacedText OperationOrder[] = {
    { .x = 430, .y = 230, .text = "Parenthesis ( ) or Brackets [ ].", .colour = 6 },
    { .x = 430, .y = 250, .text = "Exponents  n^2 same as n²", .colour = 6 },
    { .x = 430, .y = 270, .text = "Multiplication and Division from left to right.", .colour = 6 },
    { .x = 430, .y = 290, .text = "Addition and Subtraction from left to right.", .colour = 6 },
};

// Like-terms rows start at x 100, and their notes follow 20 after the row and 3 lower.
constexpr PlacedText likeTermsLine(int16_t y, const char* text, int32_t colour)
{
    return boldText(100, y, text, colour);
}
constexpr PlacedText likeTermsNote(int16_t y, const char* text)
{
    return afterPrevious(noteText(20, int16_t(y + 3), text, StepNote));
}
// Titles sit at x 400, bold, underlined and at size 10, in the colour of the block they head.
constexpr PlacedText likeTermsTitle(int16_t y, const char* text, int32_t colour)
{
    return { .x = 400, .y = y, .text = text, .colour = colour, .size = 10, .bold = true, .underline = true };
}

// Two blocks: coefficients in colour 12 and like terms in colour 6. The rules that
// DrawCombiningLikeTermsRandom draws at y 10 and 165 take the same two colours, each just above
// its block's title.
const PlacedText LikeTermsLines[] = {
    likeTermsTitle(15, "Add and Subtract Coefficients", 12),
    likeTermsLine(50, "{c1}a + {c2}a - a", 12),
    likeTermsNote(50, "Group the coefficients."),
    likeTermsLine(85, "({c1} + {c2} - 1)a", 12),
    likeTermsNote(85, "Calculate the coefficients inside the brackets."),
    likeTermsLine(120, "{first}a", 12),
    likeTermsNote(120, "Simplified expression."),
    likeTermsTitle(170, "Add and Subtract Like Terms", 6),
    likeTermsLine(195, "{c3}a + {c4}b + {c5} - {c6}a + b - {c7}", 6),
    likeTermsNote(195, "Group the terms with the same variables."),
    likeTermsLine(220, "({c3}a  - {c6}a) + ({c4}b + 1b) + ({c5} - {c7})", 6),
    likeTermsNote(220, "Calculate inside the brackets."),
    likeTermsLine(245, "{ac}a + {bc}b + {k}", 6),
    likeTermsNote(245, "Simplified expression."),
    { .x = 20, .y = 295, .text = "Note a = 1 × a. : 0a = 0 : negative valuea are enclosed in brackets.", .colour = 0 },
};

// Narrows the value to float, checks it is finite and formats it as a result; where the check
// fails, textOf gives none and value_or turns that into an empty QString.
QString algebra0Text(double value)
{
    return checked::textOf([&] { return checked::resultText(checked::finite(float(value))); }).value_or(QString());
}

} // namespace

void DrawOrderOfOperations(Algebra0& window)
{
    window.setCalcboxHeight(148);
    // Every example is a new one: reseeded from the clock each time.
    vb::Randomize();
    window.ValueA = randomUpTo(8);
    window.ValueB = randomUpTo(8);
    window.ValueC = randomUpTo(8);
    window.ValueD = randomUpTo(8);
    window.ValueE = randomUpTo(8);
    // The exponent is held to 1 to 4, below the 1 to 8 of the other values, so {D}^{p} is at most
    // 8^4 = 4096.
    const int16_t p = randomUpTo(4);
    const OrderOfOperationsSteps s
        = orderOfOperations(window.ValueA, window.ValueB, window.ValueC, window.ValueD, window.ValueE, p);
    // Keys match the placeholders of OperationLines: A to E and p are the drawn numbers, while S1
    // to S6, P and Answer are the intermediate results held in s.
    const ValueTexts values { { "A", algebra0Text(window.ValueA) }, { "B", algebra0Text(window.ValueB) },
        { "C", algebra0Text(window.ValueC) }, { "D", algebra0Text(window.ValueD) },
        { "E", algebra0Text(window.ValueE) }, { "p", algebra0Text(p) }, { "S1", algebra0Text(s.s1) },
        { "S2", algebra0Text(s.s2) }, { "S3", algebra0Text(s.s3) }, { "S4", algebra0Text(s.s4) },
        { "P", algebra0Text(s.power) }, { "S5", algebra0Text(s.s5) }, { "S6", algebra0Text(s.s6) },
        { "Answer", algebra0Text(s.answer) } };
    // The working prints first, then the order-of-operations list, which printColumnInside may
    // move in from the edge.
    printPlacedTexts(OperationLines, values);
    printColumnInside(OperationOrder, values);
}

void DrawCombiningLikeTermsRandom(Algebra0& window)
{
    window.setCalcboxHeight(148);
    vb::Randomize();
    // Indexed from 1 so each slot matches its placeholder name c1 to c7; slot 0 is never read.
    int16_t c[8] = {};
    for (int i = 1; i <= 7; ++i)
        c[i] = randomUpTo(8);
    // Derived values follow the lines they stand for: first is c1 + c2 - 1, from the lone "- a";
    // bc is c4 + 1, from the "+ b". With c3 = 2 and c6 = 5, ac is -3.
    const ValueTexts values { { "c1", algebra0Text(c[1]) }, { "c2", algebra0Text(c[2]) }, { "c3", algebra0Text(c[3]) },
        { "c4", algebra0Text(c[4]) }, { "c5", algebra0Text(c[5]) }, { "c6", algebra0Text(c[6]) },
        { "c7", algebra0Text(c[7]) }, { "first", algebra0Text(c[1] + c[2] - 1) }, { "ac", algebra0Text(c[3] - c[6]) },
        { "bc", algebra0Text(c[4] + 1) }, { "k", algebra0Text(c[5] - c[7]) } };
    // Rules at y 10 and 165 in colours 12 and 6, one above each block's title.
    vb::skip(DrawRule, 10, 12);
    vb::skip(DrawRule, 165, 6);
    printPlacedTexts(LikeTermsLines, values);
}
