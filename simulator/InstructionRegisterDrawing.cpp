/*
 * Draws the program instruction register picture: the fixed register, table and example figure,
 * the operation field, the codes table marked at the current operation, and then the value fields.
 * The window's OperationCode picks the row, which also decides whether operand prompt 1 is
 * offered. Accumulator is recomputed from RegisterA, Operand and OperationCode before the fields
 * are drawn, so the shown result follows the three inputs.
 */
#include "simulator/ControlDrawings.h"

#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"
#include "simulator/Instructions.h"
#include "simulator/core/ControlLogic.h"

namespace {

using S = PieceKind;

// The register, the operations table, the task, the two registers and the
// worked example.
constexpr FigurePiece RegisterFigure[] = {
    { S::ShadowBox, 150, 100, 275, 75, 4, "", 8, false, false, 0 },
    { S::Line, 150, 125, 275, 0, 0 },
    { S::Line, 300, 125, 0, 50, 0 },
    { S::Text, 195, 105, 0, 0, 11, "Program Instruction Register.", 9, true },
    { S::Text, 160, 127, 0, 0, 14, "Operation.", 8, true },
    { S::Text, 310, 127, 0, 0, 14, "Operand.", 8, true },
    { S::ShadowBox, 20, 190, 160, 110, 1, "", 8, false, false, 9 },
    { S::Text, 35, 200, 0, 0, 14, "Typical  ALU Operations.", 8, false, true },
    { S::Text, 50, 220, 0, 0, 14, "Code.     Function." },
    { S::ShadowBox, 310, 215, 250, 90, 2, "", 8, false, false, 10 },
    { S::Text, 320, 220, 0, 0, 15, "Program Task.", 8, false, true },
    { S::Text, 320, 240, 0, 0, 15, "To carry out selected logic function" },
    { S::Text, 320, 255, 0, 0, 15, "between Operand and Register A." },
    { S::Text, 320, 270, 0, 0, 15, "The accumulator is automatically" },
    { S::Text, 320, 285, 0, 0, 15, "updated after each operation." },
    { S::ShadowBox, 50, 40, 150, 40, 5, "", 8, false, false, 13 },
    { S::Text, 60, 42, 0, 0, 11, "Accumulator" },
    { S::ShadowBox, 400, 40, 150, 40, 14, "", 8, false, false, 9 },
    { S::Text, 410, 42, 0, 0, 1, "Register A" },
    { S::Text, 450, 90, 0, 0, 0, "Example.", 8, false, true },
    { S::Text, 450, 112, 0, 0, 0, "Register A" },
    { S::Text, 450, 125, 0, 0, 0, "Operand" },
    { S::Text, 450, 140, 0, 0, 0, "Accumulator results" },
    { S::Text, 470, 155, 0, 0, 0, "AND" },
    { S::Text, 470, 167, 0, 0, 0, "OR" },
    { S::Text, 470, 179, 0, 0, 0, "XOR" },
    { S::Text, 470, 191, 0, 0, 0, "NOT" },
    { S::StyledText, 515, 112, 0, 0, 0, "00001010" },
    { S::StyledText, 515, 125, 0, 0, 0, "00011111" },
    { S::StyledText, 515, 155, 0, 0, 0, "00001010" },
    { S::StyledText, 515, 167, 0, 0, 0, "00011111" },
    { S::StyledText, 515, 179, 0, 0, 0, "00010101" },
    { S::StyledText, 515, 191, 0, 0, 0, "11110101" },
};

constexpr CodeTableLayout RegisterCodeTable { 45, 235, 100, 12, 60, 110, 14 };

// A value on its own filled box, styled and bold.
struct ValueField {
    float boxX, boxY, boxWidth, boxHeight;
    int32_t fill;
    float textX, textY;
    int32_t colour;
    // A pointer to a QString member, so one table names which of the window's values each field
    // prints.
    QString Instructions::*member;
};

// Kept by name because it is drawn on its own before the codes table, and then again in the loop
// with the others.
const ValueField OperationField { 195, 148, 50, 20, 4, 200, 150, 15, &Instructions::OperationCode };
const ValueField ValueFields[] = {
    { 435, 55, 100, 15, 14, 440, 55, 1, &Instructions::RegisterA },
    { 85, 56, 100, 15, 5, 90, 55, 10, &Instructions::Accumulator },
    OperationField,
    { 325, 148, 100, 20, 4, 330, 150, 15, &Instructions::Operand },
};

void drawValueField(Instructions& window, const ValueField& field)
{
    boxAt(field.boxX, field.boxY, field.boxWidth, field.boxHeight, field.fill, QStringLiteral("BF"));
    // The box is painted first and the text over it; a failing print leaves the empty box.
    vb::skip([&] { printStyled(field.textX, field.textY, window.*field.member, field.colour, 8, true); });
}

// The fourth row. In the example, Register A 00001010 and Operand 00011111 give AND 00001010, OR
// 00011111 and XOR 00010101, while NOT gives 11110101 by inverting Register A alone.
constexpr int NotRow = 3;

} // namespace

void DrawInstructionRegister(Instructions& window)
{
    drawEachPiece(0, 0, RegisterFigure);
    drawValueField(window, OperationField);
    const std::optional<int> row = operationRow(window.OperationCode);
    if (row) {
        // NOT takes no operand: its prompt is offered only for the other three.
        const bool operandUsed = *row != NotRow;
        // Enabling and visibility each run on their own, so one failing does not stop the other;
        // with no row, both are left as they were.
        vb::skip([&] { (*window.SelectButton())(1).setEnabled(operandUsed); });
        vb::skip([&] { (*window.InputLabel())(1).setVisible(operandUsed); });
    }
    drawCodeTable(RegisterCodeTable, row);
    // Overwrites whatever Accumulator held, each time the picture is drawn.
    window.Accumulator = operationResult(window.RegisterA, window.Operand, window.OperationCode);
    for (const ValueField& field : ValueFields)
        drawValueField(window, field);
}
