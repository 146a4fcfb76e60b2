// The instruction-and-control logic without a window: the eight-digit cut,
// the four operations, the decoder row, the device chosen by A7 and A6, the
// address bits, the clock's step and the timers' hand-over.
#include "simulator/core/ControlLogic.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Texts shorter than eight characters gain leading zeros, and longer ones keep their rightmost
// eight. Characters that are not binary digits are kept as they stand, as "1x2" shows.
TEST(ControlLogicTest, TypedTextsKeepTheirLastEightCharacters)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = { { "101", "00000101" }, { "1100110011", "00110011" }, { "", "00000000" }, { "11111111", "11111111" },
        { "1x2", "000001x2" } };
    for (const auto& c : cases)
        EXPECT_EQ(lastEightDigits(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept)) << c.typed;
}

// Code 00 ANDs the two texts, 01 ORs them, 10 XORs them, and 11 inverts the first text and ignores
// the operand. Any other code gives eight zeros.
TEST(ControlLogicTest, TheFourOperations)
{
    const struct {
        const char *a, *operand, *code, *result;
    } cases[] = {
        { "10101111", "11010001", "00", "10000001" },
        { "10101111", "11010001", "01", "11111111" },
        { "10101111", "11010001", "10", "01111110" },
        { "10101111", "11010001", "11", "01010000" },
        { "00001010", "00011111", "00", "00001010" },
        { "00001010", "00011111", "01", "00011111" },
        { "00001010", "00011111", "10", "00010101" },
        { "00001010", "00011111", "11", "11110101" },
        { "00110011", "11010001", "00", "00010001" },
        // Any character other than "1" is a 0 bit; a short text has 0 bits beyond its end.
        { "1x1x1x1x", "11111111", "00", "10101010" },
        { "11", "11111111", "01", "11111111" },
        { "11", "", "11", "00111111" },
        { "10101111", "11010001", "R", "00000000" },
        { "10101111", "11010001", "0", "00000000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            operationResult(QString::fromLatin1(c.a), QString::fromLatin1(c.operand), QString::fromLatin1(c.code)),
            QString::fromLatin1(c.result))
            << c.a << ' ' << c.code << ' ' << c.operand;
}

// Only the exact two-character codes 00 to 11 give a row, numbered 0 to 3. A single character,
// three characters or a leading space gives no row.
TEST(ControlLogicTest, DecoderRowOfACode)
{
    EXPECT_EQ(operationRow(QStringLiteral("00")), 0);
    EXPECT_EQ(operationRow(QStringLiteral("01")), 1);
    EXPECT_EQ(operationRow(QStringLiteral("10")), 2);
    EXPECT_EQ(operationRow(QStringLiteral("11")), 3);
    for (const char* other : { "C", "S", "", "0", "011", " 01" })
        EXPECT_EQ(operationRow(QString::fromLatin1(other)), std::nullopt) << other;
}

// A7 and A6 read as 10 choose the input register, 11 the RAM, 01 the ROM and 00 the output
// register. A missing or non-binary bit chooses nothing.
TEST(ControlLogicTest, DeviceChosenByTheTopAddressBits)
{
    const struct {
        const char* address;
        std::optional<ChipDevice> device;
    } cases[] = {
        { "10110101", ChipDevice::InputRegister },
        { "11110101", ChipDevice::Ram },
        { "01110101", ChipDevice::Rom },
        { "00110101", ChipDevice::OutputRegister },
        { "x0110101", std::nullopt },
        { "", std::nullopt },
        { "1", std::nullopt },
    };
    for (const auto& c : cases) {
        // Only bits 7 and 6 take part in the choice.
        const std::array<QString, 8> bits = addressBits(QString::fromLatin1(c.address));
        EXPECT_EQ(chosenDevice(bits[7], bits[6]), c.device) << c.address;
    }
}

TEST(ControlLogicTest, AddressBitsCountFromTheRight)
{
    // With eight characters the last one is A0 and the first is A7.
    const std::array<QString, 8> bits = addressBits(QStringLiteral("10110100"));
    const char* expected[] = { "0", "0", "1", "0", "1", "1", "0", "1" }; // A0 to A7
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(bits[size_t(k)], QString::fromLatin1(expected[k])) << "A" << k;
    // A text shorter than eight characters has no bit where it has no character.
    const std::array<QString, 8> shortBits = addressBits(QStringLiteral("101"));
    EXPECT_EQ(shortBits[7], QStringLiteral("1"));
    EXPECT_EQ(shortBits[5], QStringLiteral("1"));
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(shortBits[size_t(k)].isEmpty()) << "A" << k;
}

TEST(ControlLogicTest, TheClockAlternatesAndCarriesOutOnTheFallingEdge)
{
    // The argument is the state before the step: false gives a rising edge, with the cell showing
    // one and a carry out.
    const ClockStep rising = clockStep(false);
    EXPECT_TRUE(rising.cellShowsOne);
    EXPECT_EQ(rising.arrowColour, 9);
    EXPECT_EQ(rising.waveform, QStringLiteral("c7 r25 u25 c9 r25 d25 r25"));
    EXPECT_TRUE(rising.carriesOut);
    const ClockStep falling = clockStep(true);
    EXPECT_FALSE(falling.cellShowsOne);
    EXPECT_EQ(falling.arrowColour, 15);
    // The waveform traces the same path on both edges, with its two colour codes swapped.
    EXPECT_EQ(falling.waveform, QStringLiteral("c9 r25 u25 c7 r25 d25 r25"));
    EXPECT_FALSE(falling.carriesOut);
}

// Timer1 has work only at sub-topic 3, and Timer2 only at sub-topics 2 and 3. In every listed case
// the other timer is enabled next, whether or not work was done.
TEST(ControlLogicTest, EachTickHandsOverToTheOtherTimer)
{
    const struct {
        WindowTimer ticking;
        int subTopic;
        TickWork work;
        WindowTimer after;
    } cases[] = {
        { WindowTimer::Timer1, 0, TickWork::Nothing, WindowTimer::Timer2 },
        { WindowTimer::Timer1, 2, TickWork::Nothing, WindowTimer::Timer2 },
        { WindowTimer::Timer1, 3, TickWork::HighlightDevice, WindowTimer::Timer2 },
        { WindowTimer::Timer2, 1, TickWork::Nothing, WindowTimer::Timer1 },
        { WindowTimer::Timer2, 2, TickWork::ClockStep, WindowTimer::Timer1 },
        { WindowTimer::Timer2, 3, TickWork::RestoreDevices, WindowTimer::Timer1 },
        { WindowTimer::Timer2, 7, TickWork::Nothing, WindowTimer::Timer1 },
    };
    for (const auto& c : cases) {
        const TickOutcome outcome = tickOutcome(c.ticking, c.subTopic);
        EXPECT_EQ(outcome.work, c.work) << int(c.ticking) << ' ' << c.subTopic;
        EXPECT_EQ(outcome.enabledAfter, c.after) << int(c.ticking) << ' ' << c.subTopic;
    }
}

} // namespace

} // namespace TEST_FILE
