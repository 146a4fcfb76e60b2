/*
 * Builds the three example program lines shown for an instruction and addressing mode. A constant
 * table gives each instruction four columns of line templates. exampleColumn maps modes 1 to 8
 * onto a column, and exampleLines swaps each "@" for the mode's operand label from modeRow.
 */
#include "simulator/core/ExampleProgram.h"

#include "simulator/core/ModeRows.h"

namespace {

// "@" stands for the operand label of the mode.
using LineTexts = std::array<const char*, 3>;

// The columns: mode 1; modes 2 and 3; modes 4, 6 and 8; modes 5 and 7.
struct ExampleRow {
    LineTexts absolute, direct, indexedByX, indexedByY;
};

constexpr LineTexts NoLines = { "", "", "" };
constexpr LineTexts OperandOnly = { "@", "", "" };
constexpr ExampleRow ArithmeticExample = { { "@", "LDA data", "" }, { "@", "LDA data", "" },
    { "@", "LDA data", "LDX ??h" }, { "@", "LDA data", "LDY ??h" } };

// One row per instruction, indexed by the Instruction value, so the order LDA to STY must follow
// the enumeration.
constexpr ExampleRow ExampleTable[] = {
    { NoLines, OperandOnly, { "@", "LDX ??h", "" }, { "@", "LDY ??h", "" } }, // LDA
    { { "@", "LDA data", "" }, { "@", "LDA data", "" }, { "@", "LDX ??h", "" }, { "@", "LDY ??h", "" } }, // STA
    ArithmeticExample, // ADC
    ArithmeticExample, // AND
    ArithmeticExample, // ORA
    ArithmeticExample, // EOR
    ArithmeticExample, // CMP
    ArithmeticExample, // SBC
    { OperandOnly, OperandOnly, NoLines, { "@", "LDY ??h", "" } }, // LDX
    { OperandOnly, OperandOnly, { "@", "LDX ??h", "" }, NoLines }, // LDY
    { { "@", "LDX data", "" }, { "@", "LDX data", "" }, { "@", "LDX data", "LDY ??h" }, NoLines }, // STX
    { { "@", "LDY data", "" }, { "@", "LDY data", "" }, { "@", "LDY data", "LDX ??h" }, NoLines }, // STY
};

const LineTexts& exampleColumn(const ExampleRow& row, int32_t mode)
{
    switch (mode) {
    case 1:
        return row.absolute;
    case 2:
    case 3:
        return row.direct;
    case 4:
    case 6:
    case 8:
        return row.indexedByX;
    case 5:
    case 7:
        return row.indexedByY;
    default:
        // A mode outside 1 to 8 yields three empty lines.
        return NoLines;
    }
}

} // namespace

ExampleLines exampleLines(Instruction instruction, int32_t mode)
{
    const LineTexts& texts = exampleColumn(ExampleTable[int(instruction)], mode);
    const QString operand = modeRow(instruction, mode).operandLabel;
    ExampleLines lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromLatin1(texts[i]);
        lines[i] = text == QLatin1String("@") ? operand : text;
    }
    return lines;
}
