/*
 * Checks the Machine's state rules through its public fields. Reset restores the preset registers,
 * flags and cells but leaves the effective address and operand. Cells keep written text as two hex
 * digits and exist only for addresses 0 to 10000. The settle calls cut register text and set flags
 * from the value. The last two tests check the texts shown for A, X, Y and the program counter,
 * and each test builds its own Machine, so no state passes between them.
 */
#include "simulator/core/Machine.h"
#include "simulator/core/RegisterTexts.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace TEST_FILE {

TEST(Machine, ResetRestoresThePresetsButKeepsAddressAndOperand)
{
    Machine m;
    m.SimAccumulator = QStringLiteral("77");
    m.SimXRegister = QStringLiteral("1");
    m.SimYRegister = QStringLiteral("2");
    m.SimProgramCounter = 99;
    m.ModeNumber = 6;
    // All seven flags are set, so the all-zero string expected after reset proves each one is
    // cleared; the digit order is N V B D I Z C, as in flagBits.
    setFlagBits(m, "1111111");
    // 0x2000 gets a value no preset has, so the scan below catches a cell that reset fails to
    // clear.
    m.writeCell(0x2000, QStringLiteral("12"));
    // 0x0010 overwrites its preset AA, so the scan also catches a preset that reset fails to
    // restore.
    m.writeCell(0x0010, QStringLiteral("00"));
    // 70000 lies beyond the last cell, yet reset still leaves the effective address as it was.
    m.SimEffectiveAddress = 70000;
    m.SimOperand = QStringLiteral("1234");

    m.reset();

    EXPECT_EQ(m.SimAccumulator, QStringLiteral("05"));
    EXPECT_EQ(m.SimXRegister, QStringLiteral("04"));
    EXPECT_EQ(m.SimYRegister, QStringLiteral("04"));
    EXPECT_EQ(m.SimProgramCounter, 0);
    EXPECT_EQ(m.ModeNumber, 1);
    EXPECT_EQ(flagBits(m), "0000000");
    EXPECT_EQ(m.SimEffectiveAddress, 70000);
    EXPECT_EQ(m.SimOperand, QStringLiteral("1234"));

    // These are the cells that must come back with their preset text; every address not listed
    // must read 00.
    const std::map<int, const char*> presets = { { 0x0010, "AA" }, { 0x0091, "05" }, { 0x0097, "05" }, { 0x0500, "34" },
        { 0x0504, "56" }, { 0x1234, "AB" } };
    // The scan stops at 10000, the highest address that holds a cell.
    for (int address = 0; address <= 10000; ++address) {
        const auto preset = presets.find(address);
        const QString expected = QString::fromLatin1(preset == presets.end() ? "00" : preset->second);
        ASSERT_EQ(m.cellText(address), expected) << address;
    }
}

TEST(Machine, AProcessStartsWithAddressZeroAndNoOperand)
{
    // A freshly built Machine already holds the presets, as cell 0504h shows, without any call to
    // reset.
    const Machine m;
    EXPECT_EQ(m.SimEffectiveAddress, 0);
    EXPECT_TRUE(m.SimOperand.isEmpty());
    EXPECT_EQ(m.cellText(0x0504), QStringLiteral("56"));
}

TEST(Machine, ACellKeepsTheLastTwoDigitsWrittenAndOnlyCellsExist)
{
    const struct {
        const char* written;
        const char* kept;
    } cases[] = { { "00FF", "FF" }, { "5", "05" }, { "", "00" }, { "ABC", "BC" }, { "c3", "C3" } };
    Machine m;
    for (const auto& c : cases) {
        // 10000 is the last cell, so every write there must succeed.
        EXPECT_TRUE(m.writeCell(10000, QString::fromLatin1(c.written)));
        EXPECT_EQ(m.cellText(10000), QString::fromLatin1(c.kept)) << c.written;
    }
    // -1 and 10001 sit just outside the range and 65790 well beyond it; writes must fail and reads
    // give an empty optional, with no wrap onto a real cell.
    for (int64_t outside : { int64_t(-1), int64_t(10001), int64_t(65790) }) {
        EXPECT_FALSE(m.writeCell(outside, QStringLiteral("12"))) << outside;
        EXPECT_FALSE(m.cellText(outside).has_value()) << outside;
    }
}

TEST(Machine, AccumulatorSettleJudgesCarryAndZeroBeforeTheCut)
{
    // Carry and zero are judged on the whole value before it is cut: 100h gives 00 with C set and
    // Z clear, and FFFFFFFEh gives FE with N and C set.
    const struct {
        const char* before;
        const char* after;
        const char* nvzc; // N V Z C
    } cases[] = {
        { "100", "00", "0001" }, { "1FF", "FF", "1001" }, { "40", "40", "0100" }, { "C0", "C0", "1000" },
        { "5", "05", "0000" }, { "0", "00", "0010" }, { "", "00", "0010" },
        { "FFFFFFFE", "FE", "1001" }, // a borrow: FEh with C = 1
        { "0100", "00", "0001" }, // a four-digit text keeps its last two digits
    };
    for (const auto& c : cases) {
        Machine m;
        m.SimAccumulator = QString::fromLatin1(c.before);
        m.settleAccumulator();
        EXPECT_EQ(m.SimAccumulator, QString::fromLatin1(c.after)) << c.before;
        const std::string expected = c.nvzc;
        EXPECT_EQ(flagBits(m), expected.substr(0, 2) + "000" + expected.substr(2)) << c.before;
    }
}

TEST(Machine, IndexSettleClearsAboveFFhAndLeavesCarryAndOverflow)
{
    // Only a value above FFh is replaced, by 00; any other text stays as typed, even the
    // four-digit 00FF. The expected N and Z follow the value, so 0100 gives Z and 00FF gives N.
    const struct {
        const char* before;
        const char* after;
        bool n;
        bool z;
    } cases[] = {
        { "0100", "00", false, true },
        { "00FF", "00FF", true, false }, // not above FFh: the text stays as it is
        { "80", "80", true, false },
        { "", "", false, true },
        { "5", "5", false, false },
    };
    for (const auto& c : cases) {
        // Each case runs on both index registers, which must behave alike.
        for (bool y : { false, true }) {
            Machine m;
            // C and V start set, so the check at the end proves that neither settle touches them.
            m.SimFlagC = m.SimFlagV = true;
            QString& reg = y ? m.SimYRegister : m.SimXRegister;
            reg = QString::fromLatin1(c.before);
            y ? m.settleYRegister() : m.settleXRegister();
            EXPECT_EQ(reg, QString::fromLatin1(c.after)) << c.before;
            EXPECT_EQ(m.SimFlagN, c.n) << c.before;
            EXPECT_EQ(m.SimFlagZ, c.z) << c.before;
            EXPECT_TRUE(m.SimFlagC && m.SimFlagV) << c.before;
        }
    }
}

TEST(Machine, RegisterTextsShowTwoDigitsDecimalAndBinary)
{
    // A is never assigned, so its texts show the preset 05, while X's four-digit 00FF shows as FFh
    // and 255.
    Machine m;
    m.SimXRegister = QStringLiteral("00FF");
    m.SimYRegister = QStringLiteral("5");
    const RegisterTexts a = accumulatorTexts(m);
    EXPECT_EQ(a.value, QStringLiteral("05h"));
    EXPECT_EQ(a.decimal, QStringLiteral("5"));
    EXPECT_EQ(a.binary, QStringLiteral("00000101"));
    const RegisterTexts x = xRegisterTexts(m);
    EXPECT_EQ(x.value, QStringLiteral("FFh"));
    EXPECT_EQ(x.decimal, QStringLiteral("255"));
    EXPECT_EQ(x.binary, QStringLiteral("11111111"));
    EXPECT_EQ(yRegisterTexts(m).value, QStringLiteral("05h"));
}

TEST(Machine, ProgramCounterTextsKeepFourHexAndSixteenBinaryDigits)
{
    // The value and binary texts keep only the low 16 bits, while the decimal text shows the whole
    // counter: 65536 reads 0000h but 65536, and 12345h reads 2345h but 74565.
    const struct {
        int32_t counter;
        const char* value;
        const char* decimal;
        const char* binary;
    } cases[] = {
        { 0, "0000h", "0", "0000000000000000" },
        { 65536, "0000h", "65536", "0000000000000000" },
        { 0x12345, "2345h", "74565", "0010001101000101" },
    };
    for (const auto& c : cases) {
        Machine m;
        m.SimProgramCounter = c.counter;
        const RegisterTexts t = programCounterTexts(m);
        EXPECT_EQ(t.value, QString::fromLatin1(c.value));
        EXPECT_EQ(t.decimal, QString::fromLatin1(c.decimal));
        EXPECT_EQ(t.binary, QString::fromLatin1(c.binary));
    }
}

} // namespace TEST_FILE
