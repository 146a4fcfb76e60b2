// Every instruction in every mode from one start machine: what it changes,
// the flags it leaves and what it asks to draw again, in order.
#include "simulator/core/Instructions.h"
#include "simulator/core/OpCodeTable.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace TEST_FILE {

namespace {

using R = Redraw;
using I = Instruction;

constexpr int32_t Address = 0x0500;
constexpr int32_t Counter = 7;

// A = C5h, X = F0h, Y = 0Fh, the immediate data 92h, the cell at the
// effective address 3Ah, and flags N V B D I Z C = 0 1 0 1 0 1 1.
Machine startMachine(int32_t mode)
{
    Machine m;
    m.SimAccumulator = QStringLiteral("C5");
    m.SimXRegister = QStringLiteral("F0");
    m.SimYRegister = QStringLiteral("0F");
    m.SimOperand = QStringLiteral("92");
    m.SimEffectiveAddress = Address;
    m.writeCell(Address, QStringLiteral("3A"));
    m.SimProgramCounter = Counter;
    setFlagBits(m, "0101011");
    m.ModeNumber = mode;
    return m;
}

struct Outcome {
    const char* a;
    const char* x;
    const char* y;
    const char* cell;
    const char* flags; // N V B D I Z C
};

struct InstructionCase {
    Instruction instruction;
    std::string actedModes;
    Outcome memory; // the cell is the operand byte
    Outcome immediate; // the operand text is (the instruction lacks mode 3: as untouched)
    Outcome untouched; // a mode the instruction lacks: only its redraws run
    Redraws redraws;
};

// clang-format off
const InstructionCase Cases[] = {
    { I::LDA, "12345678",
        { "3A", "F0", "0F", "3A", "0001000" }, { "92", "F0", "0F", "3A", "1101000" },
        { "C5", "F0", "0F", "3A", "1001000" }, { R::MemoryView, R::Accumulator } },
    { I::STA, "1245678",
        { "C5", "F0", "0F", "C5", "1001000" }, { "C5", "F0", "0F", "3A", "1001000" },
        { "C5", "F0", "0F", "3A", "1001000" }, { R::Accumulator, R::MemoryView } },
    // C5h + 3Ah + C = 100h: 00h with C = 1 and Z = 0 (judged before the cut).
    { I::ADC, "12345678",
        { "00", "F0", "0F", "3A", "0001001" }, { "58", "F0", "0F", "3A", "0101001" },
        { "C5", "F0", "0F", "3A", "1001000" }, { R::Accumulator, R::MemoryView } },
    { I::AND, "12345678",
        { "00", "F0", "0F", "3A", "0001010" }, { "80", "F0", "0F", "3A", "1101000" },
        { "C5", "F0", "0F", "3A", "1001000" }, { R::Accumulator, R::MemoryView } },
    { I::ORA, "12345678",
        { "FF", "F0", "0F", "3A", "1001000" }, { "D7", "F0", "0F", "3A", "1001000" },
        { "C5", "F0", "0F", "3A", "1001000" }, { R::Accumulator, R::MemoryView } },
    { I::EOR, "12345678",
        { "FF", "F0", "0F", "3A", "1001000" }, { "57", "F0", "0F", "3A", "0101000" },
        { "C5", "F0", "0F", "3A", "1001000" }, { R::Accumulator, R::MemoryView } },
    // C5h - 3Ah: N is bit 7 of the magnitude 8Bh; A and V stay.
    { I::CMP, "12345678",
        { "C5", "F0", "0F", "3A", "1101001" }, { "C5", "F0", "0F", "3A", "0101001" },
        { "C5", "F0", "0F", "3A", "0101011" }, { R::MemoryView } },
    // C5h - 3Ah - C (the borrow) = 8Ah. Outside its modes SBC draws the
    // accumulator without settling it, so the flags stay.
    { I::SBC, "12345678",
        { "8A", "F0", "0F", "3A", "1101000" }, { "32", "F0", "0F", "3A", "0001000" },
        { "C5", "F0", "0F", "3A", "0101011" }, { R::Accumulator, R::MemoryView } },
    // After LDX the flags N and Z describe X; C and V stay.
    { I::LDX, "12357",
        { "C5", "3A", "0F", "3A", "0101001" }, { "C5", "92", "0F", "3A", "1101001" },
        { "C5", "F0", "0F", "3A", "1101001" }, { R::MemoryView, R::XRegister } },
    { I::LDY, "12348",
        { "C5", "F0", "3A", "3A", "0101001" }, { "C5", "F0", "92", "3A", "1101001" },
        { "C5", "F0", "0F", "3A", "0101001" }, { R::YRegister, R::MemoryView } },
    { I::STX, "128",
        { "C5", "F0", "0F", "F0", "0101011" }, { "C5", "F0", "0F", "3A", "0101011" },
        { "C5", "F0", "0F", "3A", "0101011" }, { R::MemoryView } },
    { I::STY, "128",
        { "C5", "F0", "0F", "0F", "0101011" }, { "C5", "F0", "0F", "3A", "0101011" },
        { "C5", "F0", "0F", "3A", "0101011" }, { R::MemoryView } },
};
// clang-format on

void expectOutcome(const Machine& m, const Outcome& expected)
{
    EXPECT_EQ(m.SimAccumulator, QString::fromLatin1(expected.a));
    EXPECT_EQ(m.SimXRegister, QString::fromLatin1(expected.x));
    EXPECT_EQ(m.SimYRegister, QString::fromLatin1(expected.y));
    EXPECT_EQ(m.cellText(Address), QString::fromLatin1(expected.cell));
    EXPECT_EQ(flagBits(m), expected.flags);
}

bool acts(const InstructionCase& c, int32_t mode)
{
    return mode >= 1 && mode <= 8 && c.actedModes.find(char('0' + mode)) != std::string::npos;
}

} // namespace

TEST(Instructions, EveryInstructionInEveryMode)
{
    for (const InstructionCase& c : Cases) {
        for (int32_t mode = 0; mode <= 9; ++mode) {
            SCOPED_TRACE(testing::Message() << "instruction " << int(c.instruction) << " mode " << mode);
            const Outcome& expected = !acts(c, mode) ? c.untouched : mode == 3 ? c.immediate : c.memory;
            Machine m = startMachine(mode);

            const Redraws redraws = execute(m, c.instruction);

            expectOutcome(m, expected);
            EXPECT_EQ(redraws, c.redraws);
            EXPECT_EQ(m.SimProgramCounter, Counter);
            EXPECT_EQ(m.SimEffectiveAddress, Address);
            EXPECT_EQ(m.SimOperand, QStringLiteral("92"));
            EXPECT_EQ(m.ModeNumber, mode);
        }
    }
}

// The modes each instruction acts on, shown above by what it does, are
// exactly the rows its op-code table offers.
TEST(Instructions, ActedModesAreTheOpCodeRows)
{
    for (const InstructionCase& c : Cases)
        for (int32_t mode = -1; mode <= 9; ++mode)
            EXPECT_EQ(!opCode(c.instruction, mode).isEmpty(), acts(c, mode))
                << "instruction " << int(c.instruction) << " mode " << mode;
}

// Each op-code leads back to its instruction and mode, and running what it
// decodes to does what that row of the table above says.
TEST(Instructions, EveryOpCodeDecodesToItsInstructionAndModeAndRunsThatRow)
{
    for (const InstructionCase& c : Cases) {
        for (int32_t mode = 1; mode <= 8; ++mode) {
            const QString code = opCode(c.instruction, mode);
            if (code.isEmpty())
                continue;
            SCOPED_TRACE(code.toStdString());
            const std::optional<DecodedOpCode> decoded = decodeOpCode(code);
            ASSERT_EQ(decoded, (DecodedOpCode { c.instruction, mode }));
            Machine m = startMachine(decoded->mode);
            execute(m, decoded->instruction);
            expectOutcome(m, decoded->mode == 3 ? c.immediate : c.memory);
        }
    }
}

TEST(Instructions, KnownOpCodesAndStrangers)
{
    EXPECT_EQ(decodeOpCode(QStringLiteral("A9")), (DecodedOpCode { I::LDA, 3 }));
    EXPECT_EQ(decodeOpCode(QStringLiteral("B6")), (DecodedOpCode { I::LDX, 7 }));
    EXPECT_EQ(decodeOpCode(QStringLiteral("96")), (DecodedOpCode { I::STX, 8 }));
    EXPECT_EQ(decodeOpCode(QStringLiteral("E1")), (DecodedOpCode { I::SBC, 6 }));
    EXPECT_EQ(decodeOpCode(QStringLiteral("05")), (DecodedOpCode { I::ORA, 2 }));
    for (const char* stranger : { "", "EA", "a9", "A9 " })
        EXPECT_FALSE(decodeOpCode(QString::fromLatin1(stranger)).has_value()) << stranger;
}

} // namespace TEST_FILE
