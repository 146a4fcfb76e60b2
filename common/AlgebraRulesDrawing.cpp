#include "common/AlgebraRulesDrawing.h"

#include "common/AlgebraRulesArithmetic.h"
#include "common/CheckedTexts.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"

#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int32_t LabelColour = 9;
constexpr int32_t ExpressionColour = 5;
constexpr int32_t AnswerColour = 12;

// A piece of an expression printed on its own, `gap` after the one before it.
constexpr PlacedText piece(int16_t gap, int16_t y, const char* text, int16_t size, bool bold)
{
    return {
        .x = gap, .y = y, .text = text, .colour = ExpressionColour, .size = size, .bold = bold, .afterPrevious = true
    };
}

// Rule 3: a over 2, 1 after the label.
const PlacedText HalfPieces[] = {
    { .x = 1,
        .y = 65,
        .colour = ExpressionColour,
        .size = 10,
        .bold = true,
        .numerator = "a",
        .denominator = "2",
        .afterPrevious = true },
};
// Rule 5: a with a small 4 as its exponent.
const PlacedText FourthPowerPieces[] = { piece(10, 110, "a", 10, true), piece(1, 110, "4", 8, false) };
// Rule 9: a with a small ¼ as its exponent, " = " and the small 4 that stands
// in the crook of the root sign printed after it.
const PlacedText FourthRootPieces[] = {
    piece(10, 195, "a", 10, true),
    piece(1, 191, "¼", 8, false),
    piece(10, 195, " = ", 8, true),
    piece(5, 188, "4", 8, false),
};

struct AlgebraRule {
    const char* label;
    int16_t y;
    const char* expression; // 10 after the label or the pieces; empty: none
    const char* answer; // revealed only: 10 after the expression
    const char* secondAnswer = nullptr; // 10 after the answer
    std::span<const PlacedText> pieces = {}; // printed before the expression
    bool rootOfA = false; // the pieces end with the root of a (rule 9)
    bool answerAtFixedPoint = false; // rule 12: at (270, 275)
};

const AlgebraRule Rules[AlgebraRuleCount] = {
    { "1.)", 20, "a = 1 × a = 1a", " = 1 × {a}", " = {a}" },
    { "2.)", 40, "-a = -1 × a = -1a", " = -1 × {a}", " = -{a}" },
    { "3.)", 65, "= a ÷ 2 = .5 × a", " = .5 × {a} = {r}", nullptr, HalfPieces },
    { "4.)", 90, "ab = a × b", " = {a} × {b} = {r}" },
    { "5.)", 110, "= a × a × a × a", " = {a} × {a} × {a} × {a} = {r}", nullptr, FourthPowerPieces },
    { "6.)", 130, "a² = a × a", " = {a} × {a} = {r}" },
    { "7.)", 150, "(2a)² = 2a × 2a = 2 × 2 × a × a", " = 2 × 2 × {a} × {a} = {r}" },
    { "8.)", 170, "3ab² = 3 × ab² = ab² + ab² + ab² = 3 × a × b × b", " = 3 × {a} × {b} × {b} = {r}" },
    { "9.)", 195, "", " = {r}", nullptr, FourthRootPieces, true },
    { "10.)", 220, "2a = 2 × a = a + a", " = 2 × {a} = {a} + {a} = {r}" },
    { "11.)", 240, "3a² = 3 × a² = 3 × a × a = a² + a² + a²", "= {a}² + {a}² + {a}² = {r}" },
    { "12.)", 260, "5ab = 5 × a × b = ab + ab + ab + ab + ab",
        " = {a} × {b} + {a} × {b} + {a} × {b} + {a} × {b} + {a} × {b} = {r}", nullptr, {}, false, true },
};

const PlacedText Notes[] = {
    { .x = 20, .y = 278, .text = "Numbers are constants or fixed amounts.", .colour = 6 },
    { .x = 20, .y = 290, .text = "Letters or alpha characters represent variables.", .colour = 6 },
    { .x = 20, .y = 302, .text = "Substitution is replacing variables with values.", .colour = 6 },
};

const PlacedText Values[] = {
    { .x = 550, .y = 20, .text = "Variable a = {a}", .colour = 2, .bold = true },
    { .x = 550, .y = 40, .text = "Variable b = {b}", .colour = 1, .bold = true },
};

// The root sign over a, started 10 left of where the small 4 ended so that the
// 4 sits in its crook.
void printRootOfA(int16_t y)
{
    PrintSquareRoot(nextX(-10), y, 10, QString(), ExpressionColour, vb::False, QStringLiteral("a"), vb::True);
}

void drawRule(int number, const AlgebraRule& rule, float a, float b, bool reveal, ValueTexts& values)
{
    const int16_t labelX = number < 10 ? 20 : 10;
    printPlacedTexts(
        { { .x = labelX, .y = rule.y, .text = rule.label, .colour = LabelColour, .size = 10, .bold = true } });
    printPlacedTexts(rule.pieces);
    if (rule.rootOfA)
        vb::skip(printRootOfA, rule.y);
    if (*rule.expression)
        printPlacedTexts({ piece(10, rule.y, rule.expression, 10, true) });
    if (!reveal)
        return;
    values.set("r", checked::textOf([&] {
        const std::optional<float> value = algebraRuleValue(number, a, b);
        if (!value)
            throw vb::VbError(vb::Overflow);
        return checked::resultText(*value);
    }));
    const PlacedText answer = rule.answerAtFixedPoint
        ? PlacedText { .x = 270, .y = 275, .text = rule.answer, .colour = AnswerColour }
        : PlacedText { .x = int16_t(rule.rootOfA ? 15 : 10),
              .y = rule.y,
              .text = rule.answer,
              .colour = AnswerColour,
              .afterPrevious = true };
    printPlacedTexts({ answer }, values);
    if (rule.secondAnswer)
        printPlacedTexts(
            { { .x = 10, .y = rule.y, .text = rule.secondAnswer, .colour = AnswerColour, .afterPrevious = true } },
            values);
}

} // namespace

void DrawAlgebraRules(float a, float b, int lastShown, bool reveal)
{
    printPlacedTexts(Notes);
    ValueTexts values;
    values.set("a", checked::textOf([&] { return checked::numberText(a); }));
    values.set("b", checked::textOf([&] { return checked::numberText(b); }));
    printColumnInside(Values, values);
    for (int number = 1; number <= AlgebraRuleCount && number - 1 <= lastShown; ++number)
        drawRule(number, Rules[number - 1], a, b, reveal, values);
}
