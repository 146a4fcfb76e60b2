/*
 * Holds the topic notes shown on each instruction screen and hands them out as Qt strings. A
 * constant table keeps one row of four Latin-1 paragraphs per instruction, LDA through STY, with
 * an empty string wherever an instruction has fewer than four. instructionTheory picks the row by
 * the instruction's integer value and converts every paragraph of it. The table's row order must
 * therefore follow the Instruction enumeration. Nothing writes to the table, so repeated calls
 * give the same texts.
 */
#include "simulator/InstructionTheory.h"

namespace {

using TheoryTexts = std::array<const char*, 4>;

// In the order of the instructions.
constexpr TheoryTexts InstructionNotes[] = {
    // LDA
    { "The LDA instruction reaches data held in RAM in every one of the available addressing modes and loads "
      "it into the accumulator, where it replaces what the accumulator held before.",
        "The eight addressing modes are described by the op-code table of this window: each row names a mode, "
        "its op-code and the bytes that follow it, and the line under the table works an example of the mode "
        "marked.",
        "Explore each addressing mode by clicking the mouse over its op-code in the table. The simplest way to "
        "load the accumulator is the #data (immediate) mode, which puts the typed value straight into the "
        "accumulator.",
        "To execute the instruction click the LDA button." },
    // STA
    { "The STA instruction is the opposite of LDA: instead of loading the accumulator from memory it stores "
      "the accumulator in memory.",
        "STA copies the contents of the accumulator to a RAM location, which may be chosen in any of the "
        "addressing modes the instruction offers.",
        "Data cannot be loaded into memory directly. Load it into the accumulator, or into the X or Y register, "
        "first and copy it from there. Data is always copied, never moved: the register still holds it "
        "afterwards.",
        "A register or a memory location is cleared by loading it with 00h, which is a valid data value like "
        "any other." },
    // ADC
    { "The ADC instruction adds the contents of a memory location to the accumulator, together with the carry "
      "flag.",
        "The memory location may be reached in any of the addressing modes, or data may be added directly in "
        "#data mode. The accumulator holds the result.",
        "The carry flag changes with the final value in the accumulator: it is set when the sum no longer fits "
        "in one byte.",
        "" },
    // AND
    { "The AND instruction carries out a logical AND between the accumulator and a memory location or data, "
      "and puts the result back in the accumulator.",
        "Try low values such as 04 and 07 first, so that the result is easy to follow.",
        "The decimal and binary forms shown beside each register show the effect of a logical instruction best: "
        "compare the binary digits of the accumulator before and after.",
        "" },
    // ORA
    { "The second of our logical instructions is the OR function.",
        "ORA takes the same operands as AND, memory or data, with the OR truth table: a bit of the result is 1 "
        "when the bit of either operand is 1. The result stays in the accumulator.",
        "", "" },
    // EOR
    { "The EOR instruction carries out an exclusive OR between the accumulator and data or a memory location.",
        "Each bit of the output is 1 when either input bit is 1, but not when both are.",
        "Compare the binary strings of the accumulator and the operand bit by bit to see how the result comes "
        "about.",
        "" },
    // CMP
    { "The CMP instruction compares memory or data with the accumulator. The Z flag is set when the two are "
      "equal, the N flag when bit 7 of the comparison is 1, and the C flag when the accumulator is greater than "
      "or equal to the value compared.",
        "This instruction does not update the accumulator.",
        "A comparison is a binary subtraction whose only result is the setting of the flags; a program then "
        "tests the flags to decide what to do next.",
        "" },
    // SBC
    { "The SBC instruction subtracts memory or data from the accumulator with borrow, and the result is left "
      "in the accumulator.",
        "The accumulator always holds the result of the last logic or arithmetic instruction.", "", "" },
    // LDX
    { "The LDX instruction loads the X register from memory in the addressing modes that suit it.",
        "Data can also be directly input using the #data instruction.", "", "" },
    // LDY
    { "The LDY instruction is the LDX instruction for the Y register: it loads the Y register from memory, or "
      "directly with #data.",
        "", "", "" },
    // STX
    { "The STX instruction copies the contents of the X register to a RAM location.", "", "", "" },
    // STY
    { "The STY instruction is the STX instruction for the Y register: it copies the Y register to a RAM "
      "location.",
        "", "", "" },
};

} // namespace

// Always returns four paragraphs, empty ones included, so a caller can rely on a fixed count and
// skip blanks itself. For ORA, for example, the third and fourth entries come back as empty
// strings, and for STX only the first holds text.
std::array<QString, 4> instructionTheory(Instruction instruction)
{
    // Filled slot by slot. The array's size of four also bounds the loop below, which matches the
    // width of each table row.
    std::array<QString, 4> paragraphs;
    // There is no range check: the instruction's integer value must lie between 0 and 11, the
    // twelve rows of the table, or the index runs past its end. The value 2 selects the third row,
    // the ADC notes, whose fourth paragraph is empty.
    const TheoryTexts& texts = InstructionNotes[int(instruction)];
    // fromLatin1 maps each byte to the code point of the same value, which leaves the plain-ASCII
    // notes unchanged; an empty entry becomes an empty QString.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromLatin1(texts[i]);
    return paragraphs;
}
