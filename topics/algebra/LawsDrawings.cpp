#include "topics/algebra/LawsDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "common/ResultText.h"
#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "topics/algebra/Laws.h"
#include "topics/algebra/LawsArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// One worked line at x 200: the expression in the value texts a, b and c,
// then its answer 5 units after its end. Where long values would carry it
// past its room, it goes on below, broken before a sign, and the lines after
// it move down as far as it needs.
struct WorkedLine {
    int16_t y = 0;
    const char* text = "";
    int32_t colour = 0;
    int32_t answerColour = 0;
    LawValue value = LawValue::Sum;
};

// A heading with its rule under it, the law, and the worked lines.
struct LawSection {
    const char* heading = "";
    int32_t colour = 0; // of the heading and its rule
    const char* law = "";
    int32_t lawColour = 0;
    std::vector<WorkedLine> lines;
};

// Where the example column starts, and the gap the second section's worked
// lines keep before it.
constexpr int16_t ExampleX = 450;
constexpr int16_t ExampleGap = 5;
constexpr int16_t ExampleSize = 8;
constexpr int16_t ExampleBottom = 292; // a row from here down is below the column

// Where the two sections stand.
struct SectionPlace {
    int16_t headingY;
    int16_t ruleY;
    int16_t lawY;
};
constexpr SectionPlace SectionPlaces[2] = { { 62, 90, 95 }, { 162, 190, 195 } };

// The rows of a broken worked line, far enough apart to keep clear of a
// bracket's ink on the row above.
constexpr int16_t WorkedRowStep = 11;
constexpr int16_t WorkedSize = 10;
constexpr int16_t AnswerGap = 5;
constexpr int16_t WorkedX = 200;
constexpr int16_t WorkedIndent = 20; // of a broken line's further rows

// The distributive law's two worked lines: where they start, and how far
// below the end of the first the second keeps.
constexpr int16_t DistributedX = 100;
constexpr int DistributedLineStep = 30;
// Their broken rows clear a bracket's ink on the row above.
constexpr int DistributedRowStep = 12;
constexpr int ExampleTop = 200; // the example column's first row

const char* const DistributedExample[3] = { "a = 75 : b = 18 : c = 92", "a × (b + c)", "a × b + a × c" };

struct LawsSheet {
    const char* introduction[2] = { "", "" }; // at y 15 and 25; an empty second line is not printed
    int32_t valueColour = 0;
    std::array<LawSection, 2> sections;
    bool notEqualLegend = false;
    const char* example[3] = { "", "", "" }; // the values, then two expressions
};

const PlacedText NotEqualLegend[] = {
    { .x = 20, .y = 297, .text = "<>", .colour = 8, .size = 10 },
    { .x = 5, .y = 300, .text = "means NOT equal to.", .colour = 8, .size = 7, .afterPrevious = true },
};

ValueTexts valueTexts(const Laws& window)
{
    ValueTexts values;
    vb::skip([&] { values.set("a", checked::numberText(window.LawsA)); });
    vb::skip([&] { values.set("b", checked::numberText(window.LawsB)); });
    vb::skip([&] { values.set("c", checked::numberText(window.LawsC)); });
    return values;
}

// The answer shown after a worked line: the value while revealed (a Single's
// as FormatNumber writes it, a product past a Single in the same result form
// with the Double's digits), "?" while hidden or where a divisor is zero.
QString answerText(std::optional<double> value)
{
    if (!Shared.RevealAnswers || !value)
        return QStringLiteral("?");
    return resultTextOfDouble(*value);
}

void printIntroductionAndValues(const char* const (&introduction)[2], int32_t valueColour, const ValueTexts& values)
{
    printPlacedTexts({ { .x = 20, .y = 15, .text = introduction[0], .colour = 8 } });
    if (*introduction[1])
        printPlacedTexts({ { .x = 20, .y = 25, .text = introduction[1], .colour = 8 } });
    printPlacedTexts(
        {
            { .x = 350, .y = 20, .text = "Variable a = {a}", .colour = valueColour, .size = 10, .bold = true },
            { .x = 350, .y = 40, .text = "Variable b = {b}", .colour = valueColour, .size = 10, .bold = true },
            { .x = 350, .y = 60, .text = "Variable c = {c}", .colour = valueColour, .size = 10, .bold = true },
        },
        values);
}

// The example column at x.
std::array<PlacedText, 5> exampleRows(const char* const (&example)[3], int16_t x)
{
    return { {
        { .x = x, .y = ExampleTop, .text = "Example.", .colour = 8, .size = ExampleSize, .underline = true },
        { .x = x, .y = 220, .text = example[0], .colour = 8, .size = ExampleSize },
        { .x = x, .y = 240, .text = "Equation Editor.", .colour = 8, .size = ExampleSize, .underline = true },
        { .x = x, .y = 260, .text = example[1], .colour = 8, .size = ExampleSize },
        { .x = x, .y = 280, .text = example[2], .colour = 8, .size = ExampleSize },
    } };
}

void printExample(const char* const (&example)[3], int16_t x = ExampleX)
{
    printPlacedTexts(exampleRows(example, x));
}

void printSectionHead(const LawSection& section, const SectionPlace& place)
{
    printPlacedTexts({ { .x = 20,
        .y = place.headingY,
        .text = section.heading,
        .colour = section.colour,
        .size = 14,
        .bold = true } });
    vb::skip(DrawRule, place.ruleY, section.colour);
    printPlacedTexts(
        { { .x = 20, .y = place.lawY, .text = section.law, .colour = section.lawColour, .size = 10, .bold = true } });
}

// A worked line's answer as shown after it.
QString answerOf(const WorkedLine& line, const Laws& window)
{
    return answerText(lawValue(line.value, window.LawsA, window.LawsB, window.LawsC));
}

// The room an answer takes after its line, with its gap.
double answerWidth(const QString& answer)
{
    return AnswerGap + PrintedLineWidth(answer, WorkedSize, true);
}

// The furthest right the example column can stand: its widest text ending
// at the picture's room (never left of 450).
double furthestExampleX(const char* const (&example)[3])
{
    double widest = 0;
    for (const PlacedText& row : exampleRows(example, ExampleX))
        widest = std::max(widest, PrintedLineWidth(QString::fromUtf8(row.text), row.size, row.bold));
    return std::max<double>(ExampleX, std::floor(PictureTextRoom() - widest));
}

// The example column's x: 450, or further right, as far as its widest text
// allows, just so the second section's worked lines fit whole beside it.
int16_t exampleColumnX(const LawsSheet& sheet, const Laws& window, const ValueTexts& values)
{
    if (PictureTextRoom() <= 0)
        return ExampleX;
    double needed = 0;
    for (const WorkedLine& line : sheet.sections[1].lines)
        vb::skip([&] {
            needed = std::max(needed,
                WorkedX + PrintedLineWidth(values.fill(line.text), WorkedSize, true)
                    + answerWidth(answerOf(line, window)) + ExampleGap);
        });
    return int16_t(std::clamp(std::ceil(needed), double(ExampleX), furthestExampleX(sheet.example)));
}

// The section's worked lines, ending by Right (0: the picture's edge).
void printWorkedLines(const LawSection& section, double Right, const Laws& window, ValueTexts values)
{
    const double room = PictureTextRoom();
    const double right = Right > 0 && room > 0 ? std::min(Right, room) : room;
    int nextRowY = 0;
    for (const WorkedLine& line : section.lines) {
        const QString answer = answerOf(line, window);
        values.set("answer", answer);
        const ResultLineBreaks breaks {
            .signs = QStringLiteral("+-×÷="), .right = Right, .lastRowTail = answerWidth(answer)
        };
        int lastRowY = std::max<int>(line.y, nextRowY);
        vb::skip([&] {
            lastRowY = PrintResultLineBrokenAt(WorkedX, lastRowY, values.fill(line.text), line.colour, WorkedSize,
                WorkedRowStep, WorkedIndent, true, breaks);
        });
        // An answer that would pass the room after the line's last row has a
        // row of its own; below the example column the row has the picture's.
        const double answerRight = lastRowY >= ExampleBottom ? room : right;
        bool answerBelow = false;
        vb::skip([&] { answerBelow = answerRight > 0 && nextX(0) + answerWidth(answer) > answerRight; });
        PlacedText answerRow { .x = AnswerGap,
            .y = int16_t(lastRowY),
            .text = "{answer}",
            .colour = line.answerColour,
            .size = WorkedSize,
            .bold = true,
            .afterPrevious = true };
        if (answerBelow) {
            lastRowY += WorkedRowStep;
            answerRow = { .x = WorkedX + WorkedIndent,
                .y = int16_t(lastRowY),
                .text = "{answer}",
                .colour = line.answerColour,
                .size = WorkedSize,
                .bold = true };
        }
        nextRowY = lastRowY + WorkedRowStep;
        printPlacedTexts({ answerRow }, values);
    }
}

void drawSheet(const LawsSheet& sheet, const Laws& window)
{
    const ValueTexts values = valueTexts(window);
    printIntroductionAndValues(sheet.introduction, sheet.valueColour, values);
    // The example column stands beside the second section's worked lines.
    const int16_t exampleX = exampleColumnX(sheet, window, values);
    for (size_t i = 0; i < sheet.sections.size(); ++i) {
        printSectionHead(sheet.sections[i], SectionPlaces[i]);
        printWorkedLines(sheet.sections[i], i == 0 ? 0 : exampleX - ExampleGap, window, values);
    }
    if (sheet.notEqualLegend)
        printPlacedTexts(NotEqualLegend);
    printExample(sheet.example, exampleX);
}

} // namespace

void DrawAssociativeLaws(const Laws& window)
{
    static const LawsSheet sheet {
        .introduction = { "No matter where brackets are placed", "the result is always the same." },
        .valueColour = 4,
        .sections = { {
            { "Addition.", 6, "a + (b + c) = (a + b) + c", 5,
                { { 110, "{a} + ({b} + {c}) =", 2, 2, LawValue::Sum },
                    { 150, "({a} + {b}) + {c} =", 12, 12, LawValue::Sum } } },
            { "Multiplication.", 9, "a(bc) = (ab)c", 6,
                { { 210, "{a} × ({b} × {c}) =", 1, 1, LawValue::Product },
                    { 250, "({a} × {b}) × {c} =", 5, 5, LawValue::Product } } },
        } },
        .example = { "a = 55 : b = 63 : c = 25", "a + (b + c)", "(a × b) × c" },
    };
    drawSheet(sheet, window);
}

void DrawNonAssociativeLaws(const Laws& window)
{
    static const LawsSheet sheet {
        .introduction
        = { "The placing of brackets affect the result.", "Variables inside the brackets are calculated first." },
        .valueColour = 4,
        .sections = { {
            { "Subtraction.", 6, "a - (b - c) <> (a - b) - c", 5,
                { { 110, "{a} - ({b} - {c}) =", 2, 2, LawValue::SubtractDifference },
                    { 150, "({a} - {b}) - {c} =", 12, 12, LawValue::DifferenceLessC } } },
            { "Division.", 9, "a ÷ (b ÷ c) <> (a ÷ b) ÷ c", 6,
                { { 210, "{a} ÷ ({b} ÷ {c}) =", 1, 1, LawValue::DivideByQuotient },
                    { 250, "({a} ÷ {b}) ÷ {c} =", 5, 5, LawValue::QuotientByC } } },
        } },
        .notEqualLegend = true,
        .example = { "a = 5 : b = 8 : c = 9", "a - (b - c)", "(a / b) / c" },
    };
    drawSheet(sheet, window);
}

void DrawCommutativeLaws(const Laws& window)
{
    static const LawsSheet sheet {
        .introduction = { "Numbers can be added or multiplied in any order.", "" },
        .valueColour = 5,
        .sections = { {
            { "Addition.", 6, "a + b + c = c + b + a = a + c + b", 12,
                { { 120, "{a} + {b} + {c} =", 2, 9, LawValue::Sum }, { 140, "{c} + {b} + {a} =", 2, 9, LawValue::Sum },
                    { 160, "{a} + {c} + {b} =", 2, 9, LawValue::Sum } } },
            { "Multiplication.", 3, "a × b × c = c × b × a = a × c × b", 4,
                { { 220, "{a} × {b} × {c} =", 1, 12, LawValue::Product },
                    { 240, "{c} × {b} × {a} =", 1, 12, LawValue::Product },
                    { 260, "{a} × {c} × {b} =", 1, 12, LawValue::Product } } },
        } },
        .example = { "a = 15 : b = 17 : c = 3", "c + a + b", "a × c × b" },
    };
    drawSheet(sheet, window);
}

void DrawNonCommutativeLaws(const Laws& window)
{
    // The second subtraction line lists c, b, a; its value c - a - b is the same number.
    static const LawsSheet sheet {
        .introduction = { "Subtraction and Division must only be.", "carried out in the stated order." },
        .valueColour = 4,
        .sections = { {
            { "Subtraction.", 6, "a - b - c <> c - a - b", 4,
                { { 110, "{a} - {b} - {c} =", 2, 9, LawValue::DifferenceLessC },
                    { 130, "{c} - {b} - {a} =", 2, 9, LawValue::CLessALessB } } },
            { "Division.", 3, "a ÷ b ÷ c <> c ÷ b ÷ a", 5,
                { { 210, "{a} ÷ {b} ÷ {c} =", 1, 12, LawValue::QuotientByC },
                    { 230, "{c} ÷ {b} ÷ {a} =", 1, 12, LawValue::QuotientCByBByA } } },
        } },
        .notEqualLegend = true,
        .example = { "a = 9 : b = 23 : c = 16", "c - b - a", "a / c / b" },
    };
    drawSheet(sheet, window);
}

void DrawDistributiveLaws(const Laws& window)
{
    static const char* const Introduction[2]
        = { "Numbers inside the brackets are multiplied", "by the number outside the brackets." };
    printIntroductionAndValues(Introduction, 9, valueTexts(window));

    printPlacedTexts(
        { { .x = 20, .y = 60, .text = "Multiplication and Addition.", .colour = 6, .size = 14, .bold = true } });
    vb::skip(DrawRule, 90, 6);
    printPlacedTexts({ { .x = 20, .y = 95, .text = "a(b + c) = ab + ac", .colour = 12, .size = 10, .bold = true },
        { .x = 20, .y = 115, .text = "(b + c)a = ba + ca", .colour = 1, .size = 10, .bold = true } });

    // The worked lines write the values as results; the product is computed
    // whether or not it is shown.
    ValueTexts values;
    vb::skip([&] { values.set("a", checked::resultText(window.LawsA)); });
    vb::skip([&] { values.set("b", checked::resultText(window.LawsB)); });
    vb::skip([&] { values.set("c", checked::resultText(window.LawsC)); });
    values.set("P", answerText(lawValue(LawValue::DistributedProduct, window.LawsA, window.LawsB, window.LawsC)));
    // Each worked line, its expansion and its answer follow one another on
    // a row. Where long values would carry them past the edge, or the second
    // line into the example column beside it, they go on over further rows,
    // broken before a sign where a part is too long for a row; the second
    // line's rows then end before the example column, moved right as far as
    // it can stand, and the second line moves down with the first.
    const auto parts = [&](const char* line, const char* expansion) {
        // A part whose value cannot be written is left out.
        QStringList texts;
        for (const char* part : { line, Shared.RevealAnswers ? expansion : "?", Shared.RevealAnswers ? "{P}" : "" })
            vb::skip([&] {
                if (*part)
                    texts << values.fill(part);
            });
        return texts;
    };
    const auto printLine = [&](int y, const QStringList& texts, int32_t colour, double right) {
        const ResultLineBreaks breaks { .signs = QStringLiteral("+×="), .right = right };
        return PrintResultPieces(
            DistributedX, y, texts, AnswerGap, colour, WorkedSize, DistributedRowStep, WorkedIndent, true, breaks);
    };
    const QStringList first = parts("{a} × ({b} + {c} ) =", "{a} × {b} + {a} × {c} =");
    const QStringList second = parts("({b} + {c}) × {a} =", "{b} × {a} + {c} × {a} =");
    const int secondY = std::max(180, printLine(150, first, 12, 0) + DistributedLineStep);
    double secondEnd = DistributedX - AnswerGap;
    for (const QString& text : second)
        secondEnd += AnswerGap + PrintedLineWidth(text, WorkedSize, true);
    const bool besideExample = secondY + DistributedRowStep > ExampleTop;
    const bool whole = !PassesPictureRoom(secondEnd) && (!besideExample || secondEnd <= ExampleX - ExampleGap);
    const int16_t exampleX = whole ? ExampleX : int16_t(furthestExampleX(DistributedExample));
    printLine(secondY, second, 1, whole ? 0.0 : exampleX - ExampleGap);

    printExample(DistributedExample, exampleX);
}
