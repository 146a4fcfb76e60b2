// The arithmetic and compare cases the simulator's lessons rely on, run as
// the student runs them: an instruction on a cell (mode 2) or on typed data.
#include "simulator/core/Instructions.h"
#include "simulator/core/ModeEntries.h"
#include "simulator/core/SetUpEntries.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

using I = Instruction;
constexpr int32_t ZeroPage = 2;
constexpr int32_t Immediate = 3;
constexpr int32_t AbsoluteX = 4;
constexpr int32_t Cell = 0x40;

Machine machineWith(const char* a, const char* cell, bool carry, bool overflow = false)
{
    Machine m;
    m.ModeNumber = ZeroPage;
    m.SimEffectiveAddress = Cell;
    m.SimAccumulator = QString::fromLatin1(a);
    m.writeCell(Cell, QString::fromLatin1(cell));
    m.SimFlagC = carry;
    m.SimFlagV = overflow;
    return m;
}

} // namespace

TEST(Steps, AddSubtractAndCompareCases)
{
    const struct {
        Instruction instruction;
        const char* a;
        const char* m;
        bool c;
        const char* result;
        const char* flags; // N V B D I Z C
    } cases[] = {
        { I::ADC, "80", "80", false, "00", "0000001" }, // Z judged before the cut
        { I::ADC, "00", "00", true, "01", "0000000" }, // a second add takes the carry and clears it
        { I::ADC, "FF", "FF", true, "FF", "1000001" },
        { I::SBC, "05", "03", true, "01", "0000000" }, // C is subtracted as a borrow
        { I::SBC, "03", "05", false, "FE", "1000001" }, // a negative result sets it
        { I::SBC, "00", "00", true, "FF", "1000001" }, { I::SBC, "05", "05", false, "00", "0000010" },
        { I::CMP, "05", "05", false, "05", "0100011" }, // V (set before) stays
        { I::CMP, "05", "07", true, "05", "0100000" }, // N from the magnitude 2
        { I::CMP, "05", "90", true, "05", "1100000" }, // |05h - 90h| = 8Bh
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.instruction) << " " << c.a << " " << c.m);
        Machine m = machineWith(c.a, c.m, c.c, c.instruction == I::CMP);
        execute(m, c.instruction);
        EXPECT_EQ(m.SimAccumulator, QString::fromLatin1(c.result));
        EXPECT_EQ(flagBits(m), c.flags);
    }
}

TEST(Steps, RunningAgainRepeatsOnTheSameAddress)
{
    Machine m = machineWith("05", "01", false);
    m.SimProgramCounter = 4;
    execute(m, I::ADC);
    execute(m, I::ADC);
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("07"));
    EXPECT_EQ(m.SimProgramCounter, 4);
}

TEST(Steps, CompareWorksOnSixteenBitValuesAndFailsAbove7FFFh)
{
    Machine m = machineWith("05", "00", false);
    m.ModeNumber = Immediate;
    m.SimOperand = QStringLiteral("7FFF");
    execute(m, I::CMP);
    EXPECT_EQ(flagBits(m), "1000000"); // |5 - 7FFFh| = 7FFAh: bit 7 of FAh

    setFlagBits(m, "0100011");
    m.SimOperand = QStringLiteral("8000");
    execute(m, I::CMP);
    EXPECT_EQ(flagBits(m), "0100011");
}

TEST(Steps, CompareTakesAnEmptyOperandAsZeroAndLeavesIt)
{
    Machine m = machineWith("05", "90", false);
    m.ModeNumber = Immediate;
    m.SimOperand.clear();
    execute(m, I::CMP);
    EXPECT_EQ(flagBits(m), "0000001");
    EXPECT_TRUE(m.SimOperand.isEmpty());
}

TEST(Steps, AnEmptyImmediateOperandTakesTheCellAndKeepsItsText)
{
    Machine m = machineWith("05", "AA", false);
    m.ModeNumber = Immediate;
    m.SimOperand.clear();
    execute(m, I::ADC);
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("AF"));
    EXPECT_EQ(m.SimOperand, QStringLiteral("AA"));
}

// A view address is the operand an immediate instruction finds next: its
// four digits exceed FFh before the cut.
TEST(Steps, ImmediateAfterAViewAddressUsesItsFourDigits)
{
    Machine m;
    SimSetViewAddress(m, QStringLiteral("1234"));
    m.ModeNumber = Immediate;
    execute(m, I::LDA);
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("34"));
    EXPECT_TRUE(m.SimFlagC);
    execute(m, I::LDX);
    EXPECT_EQ(m.SimXRegister, QStringLiteral("00"));
    EXPECT_TRUE(m.SimFlagZ);
}

// The worked examples: an operand entered, then the instruction run.
TEST(Steps, EnteredOperandsReachThePresetData)
{
    const struct {
        ModeEntry entry;
        const char* x;
        const char* typed;
        const char* loaded;
    } cases[] = {
        { ModeEntry::SimModeAbsolute, "04", "0504", "56" },
        { ModeEntry::SimModeZeroPage, "04", "10", "AA" },
        { ModeEntry::SimModeIndirectX, "06", "90", "34" },
        { ModeEntry::SimModeIndirectY, "04", "90", "56" },
    };
    for (const auto& c : cases) {
        Machine m;
        m.ModeNumber = int32_t(c.entry);
        m.SimXRegister = QString::fromLatin1(c.x);
        enterOperand(m, c.entry, QString::fromLatin1(c.typed));
        execute(m, I::LDA);
        EXPECT_EQ(m.SimAccumulator, QString::fromLatin1(c.loaded)) << c.typed;
    }
}

// Beyond the last cell an instruction's step does nothing; the redraws and
// their settles still run.
TEST(Steps, BeyondTheMemoryTheStepDoesNothing)
{
    Machine m;
    m.SimXRegister = QStringLiteral("04");
    m.ModeNumber = AbsoluteX;
    enterOperand(m, ModeEntry::SimModeAbsoluteX, QStringLiteral("FFFF"));
    ASSERT_EQ(m.SimEffectiveAddress, 65539);

    setFlagBits(m, "0000011");
    execute(m, I::LDA);
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("05"));
    EXPECT_EQ(flagBits(m), "0000000"); // recomputed from the old A

    setFlagBits(m, "0000001");
    execute(m, I::ADC);
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("05"));
    EXPECT_FALSE(m.SimFlagC); // the settle of the unchanged A clears it

    // SBC settles inside its step, so a failing step leaves the flags.
    setFlagBits(m, "0000011");
    execute(m, I::SBC);
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("05"));
    EXPECT_EQ(flagBits(m), "0000011");

    execute(m, I::CMP);
    EXPECT_EQ(flagBits(m), "0000011");
}

// Every instruction in every mode at addresses outside the memory: nothing
// stored anywhere, and (under the sanitizers) nothing read out of bounds.
TEST(Steps, NoInstructionReachesOutsideTheMemory)
{
    for (int32_t address : { -1, 10001, 65539, 65790 }) {
        for (Instruction instruction : AllInstructions) {
            for (int32_t mode = 1; mode <= 8; ++mode) {
                Machine m;
                const Machine before = m;
                m.SimEffectiveAddress = address;
                m.ModeNumber = mode;
                m.SimOperand.clear();
                execute(m, instruction);
                for (int64_t cell = 0; cell <= Machine::LastCell; ++cell)
                    ASSERT_EQ(m.cellText(cell), before.cellText(cell)) << address << " " << int(instruction);
                EXPECT_EQ(m.SimOperand, QString());
            }
        }
    }
}

} // namespace TEST_FILE
