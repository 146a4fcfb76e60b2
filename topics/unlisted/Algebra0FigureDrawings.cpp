#include "common/AlgebraRulesDrawing.h"
#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/FormulaText.h"
#include "common/LargestFittingSize.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Algebra0.h"
#include "topics/unlisted/Algebra0Arithmetic.h"
#include "topics/unlisted/Algebra0Drawings.h"
#include "topics/unlisted/Algebra0Lines.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

std::optional<QString> algebra0LengthText(std::optional<float> value)
{
    return checked::textOf([&] {
        QString out;
        FormatLength(checked::finite(value.value_or(std::numeric_limits<float>::infinity())), out);
        return out;
    });
}

std::optional<QString> algebra0AreaText(std::optional<float> value)
{
    return checked::textOf([&] {
        QString out;
        FormatArea(checked::finite(value.value_or(std::numeric_limits<float>::infinity())), out);
        return out;
    });
}

const PlacedText FormulaHeadings[] = {
    { .x = 20, .y = 180, .text = "Perimeter (c)", .colour = 2, .size = 10, .bold = true, .underline = true },
    { .x = 380, .y = 180, .text = "Area (d)", .colour = 12, .size = 10, .bold = true, .underline = true },
};

// A formula of the perimeter or the area (bold, size 10), and the working
// with the values that follows it, if any.
struct WorkedLine {
    int16_t y;
    const char* formula;
    const char* working = nullptr;
};

// The formulas of one side: their x and colour, and where their working ends
// at the latest and may break.
struct WorkedColumn {
    int16_t x;
    int32_t colour;
    int16_t workingRight; // 0: the picture's edge
    const char* breakSigns;
};

const WorkedLine PerimeterLines[] = {
    { 205, "c = a + b + a + b", "{a} + {b} + {a} + {b}" },
    { 225, "c = 2w + 2h", "2 × {a} + 2 × {b}" },
    { 245, "c = 2(a + b)", "2 × ({a} + {b})" },
    { 265, "c = {c}" },
};
// The perimeter's working stays clear of the area beside it.
const WorkedColumn PerimeterColumn { 20, 2, 370, "+" };

const WorkedLine AreaLines[] = {
    { 205, "d = a × b", "{a} × {b}" },
    { 225, "d = ab " },
    { 245, "d = {d}" },
};
const WorkedColumn AreaColumn { 380, 12, 0, "×" };

// Each formula at its own place, its working 20 after it; a working too long
// for its row goes on over further rows under the formula, broken before a
// sign of the column's; a formula those rows would reach goes a row lower,
// and the ones after it with it.
void printWorkedLines(std::span<const WorkedLine> lines, const WorkedColumn& column, const ValueTexts& values)
{
    constexpr int16_t RowStep = 10;
    constexpr int16_t WorkingGap = 20;
    constexpr int16_t WorkingDrop = 2;
    int16_t drop = 0;
    for (const WorkedLine& line : lines)
        vb::skip([&] {
            const QString formula = values.fill(line.formula);
            int16_t y = int16_t(line.y + drop);
            while (LiesOverDrawnText(column.x, y, formula, 10, true))
                y = int16_t(y + RowStep);
            drop = int16_t(y - line.y);
            PrintText(column.x, y, formula, column.colour, 10, vb::True, TextStylePlain);
            if (!line.working)
                return;
            const int x = nextX(WorkingGap);
            PrintResultLineBrokenAt(x, y + WorkingDrop, values.fill(line.working), 9, 8, RowStep,
                column.x + WorkingGap - x, false,
                { .signs = QString::fromUtf8(column.breakSigns), .right = double(column.workingRight) });
        });
}

const PlacedText RectangleNote[] = {
    { .x = 20,
        .y = 295,
        .text = "Note. 2a is the same as 2 × a   :   2(a + b) = 2 × (a + b)   :   ab = a × b",
        .colour = 0 },
};

const PlacedText BalanceTexts[] = {
    { .x = 80, .y = 295, .colour = 9, .numerator = "N1 × (N2 + N3)", .denominator = "N4" },
    { .x = 430, .y = 295, .colour = 12, .numerator = "N5 × (N6 + N7)", .denominator = "N8" },
    { .x = 50,
        .y = 200,
        .text = "Expression 1.",
        .colour = 9,
        .size = 10,
        .bold = true,
        .numerator = "{N1} × ({N2} + {N3})",
        .denominator = "{N4}" },
    { .x = 320, .y = 200, .text = "=", .colour = 0, .size = 20, .bold = true },
    { .x = 400,
        .y = 200,
        .text = "Expression 2.",
        .colour = 12,
        .size = 10,
        .bold = true,
        .numerator = "{N5} × ({N6} + {N7})",
        .denominator = "{N8}" },
    { .x = 585, .y = 65, .text = "Algebra Editor.", .colour = 8, .underline = true },
    { .x = 585, .y = 85, .text = "(a * (b + c)) / d ", .colour = 8 },
    { .x = 585, .y = 105, .text = "(p * (q + s)) / t ", .colour = 8 },
};

// Where the pieces of the row "Expression 1. … = Expression 2. …" (its
// three rows in order) stand and how wide they are.
struct ExpressionsRowPlaces {
    double x[3];
    double width[3];
};

// The row's places: where long values would carry a piece into the next or
// past the picture's edge, the pieces after it move right, and the row then
// left just so it ends there, the equals sign kept between the expressions.
std::optional<ExpressionsRowPlaces> expressionsRowPlaces(std::span<const PlacedText> row, const ValueTexts& values)
{
    constexpr double Gap = 20;
    const double room = PictureTextRoom();
    if (room <= 0 || row.size() != 3)
        return std::nullopt;
    ExpressionsRowPlaces places {};
    double* x = places.x;
    double* width = places.width;
    for (size_t i = 0; i < 3; ++i) {
        const PlacedText& piece = row[i];
        x[i] = piece.x;
        width[i] = piece.numerator ? stackedFractionWidth(piece.size, values.fill(piece.text), vb::False,
                       values.fill(piece.numerator), values.fill(piece.denominator), piece.bold)
                                   : PrintedLineWidth(values.fill(piece.text), piece.size, piece.bold);
    }
    for (size_t i = 1; i < 3; ++i)
        x[i] = std::max(x[i], x[i - 1] + width[i - 1] + Gap);
    if (PassesPictureRoom(x[2] + width[2])) {
        x[2] -= x[2] + width[2] - room;
        for (size_t i = 2; i-- > 0;)
            x[i] = std::min(x[i], x[i + 1] - Gap - width[i]);
        x[0] = std::max(x[0], 2.0 - Shared.DrawOffsetX);
    }
    return places;
}

// Whether the row holds its three pieces whole and apart at its places.
bool expressionsRowFits(std::span<const PlacedText> row, const ValueTexts& values)
{
    bool fits = true;
    vb::skip([&] {
        if (const std::optional<ExpressionsRowPlaces> places = expressionsRowPlaces(row, values))
            fits = places->x[1] >= places->x[0] + places->width[0] && places->x[2] >= places->x[1] + places->width[1]
                && !PassesPictureRoom(places->x[2] + places->width[2]);
    });
    return fits;
}

void printExpressionsRow(std::span<const PlacedText> row, const ValueTexts& values)
{
    std::vector<PlacedText> placed(row.begin(), row.end());
    vb::skip([&] {
        if (const std::optional<ExpressionsRowPlaces> places = expressionsRowPlaces(row, values))
            for (size_t i = 0; i < 3; ++i)
                placed[i].x = int16_t(std::floor(places->x[i]));
    });
    printPlacedTexts(placed, values);
}

// One side's result: the sum left when its outer numbers cancel, or its value.
struct BalanceSide {
    const char* first; // "N1"
    const char* divisor; // "N4"
    int32_t colour;
    const char* second;
    const char* third;
    const char* value;
    bool cancels;

    QByteArray sum() const { return QStringLiteral("{%1} + {%2} = {%3}").arg(second, third, value).toUtf8(); }
    QByteArray result() const { return QStringLiteral("Result = {%1}").arg(value).toUtf8(); }
};

// Where one side's texts stand: its expression, and under it the note, the
// sum and the brackets' note where its outer numbers cancel, else its result;
// the expression, the sum and the result at the size.
struct SideRows {
    int16_t x;
    int16_t sumX;
    int16_t expressionY;
    int16_t noteY;
    int16_t sumY;
    int16_t bracketsY;
    int16_t resultY;
    int16_t size;
};

void drawBalanceSide(const BalanceSide& side, const SideRows& rows, const ValueTexts& values)
{
    if (side.cancels) {
        const QByteArray sumPattern = side.sum();
        const QByteArray note
            = QStringLiteral("%1 nad %2 cancel above and below the line.").arg(side.first, side.divisor).toUtf8();
        printPlacedTexts(
            { { .x = rows.sumX,
                  .y = rows.sumY,
                  .text = sumPattern.constData(),
                  .colour = side.colour,
                  .size = rows.size,
                  .bold = true },
                { .x = rows.x, .y = rows.noteY, .text = note.constData(), .colour = 2 },
                { .x = rows.x, .y = rows.bracketsY, .text = "Brackets no longer necessary.", .colour = 2 } },
            values);
        return;
    }
    const QByteArray result = side.result();
    printPlacedTexts({ { .x = rows.x,
                         .y = rows.resultY,
                         .text = result.constData(),
                         .colour = side.colour,
                         .size = rows.size,
                         .bold = true } },
        values);
}

// How far one side's sum or result reaches at its rows.
double sideEnd(const BalanceSide& side, const SideRows& rows, const ValueTexts& values)
{
    double width = 0;
    vb::skip(
        [&] { width = PrintedLineWidth(values.fill(side.cancels ? side.sum() : side.result()), rows.size, true); });
    return (side.cancels ? rows.sumX : rows.x) + width;
}

// The sides where they stand beside each other, as the row above them.
constexpr SideRows LeftRows { 50, 135, 200, 230, 250, 268, 250, 10 };
constexpr SideRows RightRows { 400, 485, 200, 230, 250, 268, 240, 10 };

// A side's rows in the stack of the two sides at the size, its expression at
// y: the rows apart as beside each other, in step with the size.
SideRows stackedRows(int16_t y, int size)
{
    const auto below = [&](int16_t rowY) { return int16_t(y + (rowY - LeftRows.expressionY) * size / LeftRows.size); };
    return { LeftRows.x, LeftRows.sumX, y, below(LeftRows.noteY), below(LeftRows.sumY), below(LeftRows.bracketsY),
        below(LeftRows.sumY), int16_t(size) };
}

// The two sides one under the other, between the weights and the names of the
// expressions along the bottom, the equals sign before the second: at the
// largest size at which both stand whole there.
void printSidesStacked(std::span<const PlacedText> row, const BalanceSide (&sides)[2], const ValueTexts& values)
{
    constexpr int StackTop = 150; // clear of the weights
    constexpr int StackBottom = 283; // clear of the names along the bottom
    constexpr int NoteHeight = 11;
    constexpr int16_t EqualsX = 25;
    const auto topAt = [](int size) { return int16_t(StackTop + size); };
    const auto secondAt = [&](int size) { return int16_t(topAt(size) + 9 * size); };
    const auto expressionAt = [&](const PlacedText& piece, int16_t y, int size) {
        PlacedText placed = piece;
        placed.x = LeftRows.x;
        placed.y = y;
        placed.size = int16_t(size);
        return placed;
    };
    const int size = LargestFittingSize(LeftRows.size, 6, [&](int size) {
        if (stackedRows(secondAt(size), size).bracketsY + NoteHeight > StackBottom)
            return false;
        bool fits = true;
        for (int i = 0; i < 2; ++i) {
            const PlacedText expression = expressionAt(row[size_t(2 * i)], topAt(size), size);
            vb::skip([&] {
                fits = fits
                    && !PassesPictureRoom(expression.x
                        + stackedFractionWidth(expression.size, values.fill(expression.text), vb::False,
                            values.fill(expression.numerator), values.fill(expression.denominator), expression.bold))
                    && !PassesPictureRoom(sideEnd(sides[i], stackedRows(topAt(size), size), values));
            });
        }
        return fits;
    });
    PlacedText equals = row[1];
    equals.x = EqualsX;
    equals.y = secondAt(size);
    equals.size = int16_t(2 * size);
    printPlacedTexts(
        { expressionAt(row[0], topAt(size), size), equals, expressionAt(row[2], secondAt(size), size) }, values);
    drawBalanceSide(sides[0], stackedRows(topAt(size), size), values);
    drawBalanceSide(sides[1], stackedRows(secondAt(size), size), values);
}

// A weight hanging from its chain near (x, y), its text on its body.
void DrawBalanceWeight(int16_t x, int16_t y, const std::optional<QString>& text)
{
    y = int16_t(y + 5);
    for (int i = 1; i <= 5; ++i) {
        const float linkY = float(y - 50 + 10 * i);
        vb::skip([&] {
            float aspect = 1.5f;
            DrawCircle(0, x, linkY, 5, 0, 0, 0, aspect);
        });
        vb::skip(DrawBox, 0, float(x), linkY, BoxRelative, 0.0f, 7.0f, 0, QString());
    }
    vb::skip(DrawBox, 0, float(x - 15), float(y + 5), BoxRelative, 30.0f, 40.0f, 8, QStringLiteral("BF"));
    for (int i = 1; i <= 15; ++i) {
        vb::skip(DrawBox, 12, float(x - 15), float(y + 5), BoxRelative, float(-i), 41.0f, 8, QString());
        vb::skip(DrawBox, 12, float(x + 15), float(y + 5), BoxRelative, float(i), 41.0f, 8, QString());
    }
    if (text)
        vb::skip(PrintTextCentred, x, int(y + 25), *text, 15, 7, vb::False, TextStylePlain);
}

// Half the beam from the pivot at the angle, then its weight hung from the
// end read back off the picture. That end's y is already scaled and is scaled
// again on the way down, so the chain starts below the beam end.
void drawBeamHalf(float angle, const std::optional<QString>& weightText)
{
    vb::skip(DrawPolarLine, 16, 350, 47, 150, angle, 3, vb::False);
    vb::skip([&] {
        const vb::PictureBox* picture = Shared.CurrentPicture;
        const int16_t endX = vb::CInt(double(picture->CurrentX()));
        const int16_t endY = vb::CInt(double(picture->CurrentY()));
        DrawBalanceWeight(endX, vb::CInt(double(endY) + 40), weightText);
    });
}

} // namespace

void DrawSimplestAlgebra(Algebra0& window)
{
    window.setCalcboxHeight(148);
    const float a = window.SideA;
    const float b = window.SideB;
    if (const std::optional<DrawnRectangle> shape = drawnRectangle(a, b)) {
        vb::skip(DrawBox, 0, 250.0f, 25.0f, BoxRelative, shape->width, shape->height, 12, QStringLiteral("BF"));
        vb::skip(DrawBox, 12, 250.0f, 25.0f, BoxRelative, shape->width, shape->height, 2, QStringLiteral("B"));
        if (const std::optional<QString> label = algebra0LengthText(a))
            vb::skip([&] {
                DrawHorizontalMeasure(250, 25, vb::CInt(double(shape->width) / 2), 2, QStringLiteral("a = ") + *label,
                    vb::True, vb::True);
            });
        if (const std::optional<QString> label = algebra0LengthText(b))
            vb::skip([&] {
                DrawVerticalMeasure(250 + shape->width + 10, 25 + shape->height, shape->height / 2 - 8, 2, vb::False,
                    QStringLiteral("b = ") + *label, vb::True, vb::True);
            });
    }
    ValueTexts values;
    values.set("a", algebra0Result(a));
    values.set("b", algebra0Result(b));
    values.set("c", algebra0LengthText(singleValue(double(a) + a + b + b)));
    values.set("d", algebra0AreaText(singleValue(double(a) * b)));
    printPlacedTexts(std::span(FormulaHeadings).first(1), values);
    printWorkedLines(PerimeterLines, PerimeterColumn, values);
    printPlacedTexts(std::span(FormulaHeadings).subspan(1), values);
    printWorkedLines(AreaLines, AreaColumn, values);
    printPlacedTexts(RectangleNote, values);
}

void DrawBalancingEquation(Algebra0& window)
{
    window.setCalcboxHeight(167);
    const std::optional<float> left = balanceExpression(window.N1, window.N2, window.N3, window.N4);
    const std::optional<float> right = balanceExpression(window.N5, window.N6, window.N7, window.N8);
    const int16_t tilt = balanceTilt(left, right);
    const std::optional<QString> leftWeight = algebra0Result(left);
    const std::optional<QString> rightWeight = algebra0Result(right);
    drawBeamHalf(tilt, rightWeight);
    drawBeamHalf(float(tilt + 180), leftWeight);
    vb::skip([] {
        float aspect = 0;
        DrawCircle(CircleDisc, 350, 47, 5, 12, 0, 0, aspect);
    });

    ValueTexts values;
    const float n[] = { window.N1, window.N2, window.N3, window.N4, window.N5, window.N6, window.N7, window.N8 };
    const char* const names[] = { "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8" };
    for (int i = 0; i < 8; ++i)
        values.set(names[i], algebra0Result(n[i]));
    values.set("E1", checked::textOf(left, checked::plainText));
    values.set("E2", checked::textOf(right, checked::plainText));
    const std::span<const PlacedText> texts(BalanceTexts);
    printPlacedTexts(texts.first(2), values);
    const std::span<const PlacedText> row = texts.subspan(2, 3);
    const BalanceSide sides[2] = { { "N1", "N4", 9, "N2", "N3", "E1", window.N1 == window.N4 },
        { "N5", "N8", 12, "N6", "N7", "E2", window.N5 == window.N8 } };
    // The sides beside each other where their expressions and what stands
    // under them keep whole and apart; else one under the other.
    const double rightStart = sides[1].cancels ? RightRows.sumX : RightRows.x;
    if (expressionsRowFits(row, values) && sideEnd(sides[0], LeftRows, values) < rightStart
        && !PassesPictureRoom(sideEnd(sides[1], RightRows, values))) {
        printExpressionsRow(row, values);
        printPlacedTexts(texts.subspan(5), values);
        drawBalanceSide(sides[0], LeftRows, values);
        drawBalanceSide(sides[1], RightRows, values);
        return;
    }
    printSidesStacked(row, sides, values);
    printPlacedTexts(texts.subspan(5), values);
}

void DrawAlgebraRulesStepped(Algebra0& window)
{
    DrawAlgebraRules(window.ValueA, window.ValueB, window.RuleStep, Shared.RevealAnswers);
}
