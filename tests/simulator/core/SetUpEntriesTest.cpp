/*
 * Checks the set-up entries that a screen's extra prompts use: loading A, X or Y from typed text,
 * writing the cell at the effective address, and setting the view address. Each returns the parts
 * to redraw, and the tests check the register, the flags, the program counter and that list.
 */
#include "simulator/core/SetUpEntries.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

using R = Redraw;

TEST(SetUpEntries, LoadAccumulatorSettlesItAndMovesTheCounterByTwo)
{
    Machine m;
    m.SimProgramCounter = 5;
    m.SimFlagC = m.SimFlagZ = true;
    EXPECT_EQ(SimLoadAccumulator(m, QStringLiteral("1280")), Redraws { R::Accumulator });
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("80"));
    // The typed 1280 keeps its last two digits, so the value settled is 80 and C stays clear; the
    // C and Z set beforehand are both cleared.
    EXPECT_EQ(flagBits(m), "1100000");
    // Only the accumulator load moves the counter, by two each time: 5, then 7, then 9.
    EXPECT_EQ(m.SimProgramCounter, 7);

    EXPECT_EQ(SimLoadAccumulator(m, QStringLiteral("8")), Redraws { R::Accumulator });
    EXPECT_EQ(m.SimAccumulator, QStringLiteral("08"));
    EXPECT_EQ(m.SimProgramCounter, 9);
}

TEST(SetUpEntries, LoadXAndYSettleTheRegisterAndLeaveTheCounter)
{
    Machine m;
    m.SimProgramCounter = 5;
    m.SimFlagC = m.SimFlagV = true;
    EXPECT_EQ(SimLoadX(m, QStringLiteral("1FF")), Redraws { R::XRegister });
    EXPECT_EQ(m.SimXRegister, QStringLiteral("FF"));
    // 1FF becomes FF with N set, while the C and V set beforehand keep their values, as index
    // settles leave them.
    EXPECT_EQ(flagBits(m), "1100001");
    EXPECT_EQ(SimLoadY(m, QStringLiteral("0")), Redraws { R::YRegister });
    EXPECT_EQ(m.SimYRegister, QStringLiteral("00"));
    // Loading Y with 0 sets Z and clears N, again leaving V and C set.
    EXPECT_EQ(flagBits(m), "0100011");
    EXPECT_EQ(m.SimProgramCounter, 5);
}

TEST(SetUpEntries, WriteMemoryOnlyAtACell)
{
    Machine m;
    m.SimEffectiveAddress = 10000;
    EXPECT_EQ(SimWriteMemory(m, QStringLiteral("ABC")), Redraws { R::MemoryView });
    EXPECT_EQ(m.cellText(10000), QStringLiteral("BC"));

    // 10001 is past the last cell, so nothing is written, no redraw is asked for and no cell
    // changes.
    m.SimEffectiveAddress = 10001;
    EXPECT_TRUE(SimWriteMemory(m, QStringLiteral("12")).empty());
    EXPECT_EQ(m.cellText(10000), QStringLiteral("BC"));
    EXPECT_EQ(m.cellText(0), QStringLiteral("00")); // nothing wrapped round
}

TEST(SetUpEntries, ViewAddressBecomesTheAddressAndStaysInTheOperand)
{
    const struct {
        const char* typed;
        const char* operand;
        int32_t address;
    } cases[]
        = { { "1234", "1234", 0x1234 }, { "FFFF", "FFFF", 65535 }, { "12345", "2345", 0x2345 }, { "", "0000", 0 } };
    for (const auto& c : cases) {
        Machine m;
        m.SimProgramCounter = 5;
        EXPECT_EQ(SimSetViewAddress(m, QString::fromLatin1(c.typed)), Redraws { R::MemoryView });
        EXPECT_EQ(m.SimOperand, QString::fromLatin1(c.operand));
        EXPECT_EQ(m.SimEffectiveAddress, c.address);
        // Unlike the accumulator load, setting the view address leaves the counter at 5.
        EXPECT_EQ(m.SimProgramCounter, 5);
    }
}

} // namespace TEST_FILE
