// The texts of a key's code and the bit frames the serial pictures draw.
#include "topics/hardware/CharacterCodes.h"
#include "topics/hardware/SignalTrace.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

struct CodeCase {
    int code;
    const char* binary;
    const char* hex;
    const char* decimal;
};

class CodeTextsTest : public ::testing::TestWithParam<CodeCase> { };

TEST_P(CodeTextsTest, BinaryHexAndDecimal)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(codeBinaryText(c.code), QString::fromLatin1(c.binary));
    EXPECT_EQ(codeHexText(c.code), QString::fromLatin1(c.hex));
    EXPECT_EQ(codeDecimalText(c.code), QString::fromLatin1(c.decimal));
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeTextsTest,
    ::testing::Values(CodeCase { 65, "01000001", "41", "65" }, CodeCase { 13, "00001101", "D", "13" },
        CodeCase { 0, "00000000", "0", "0" }, CodeCase { 255, "11111111", "FF", "255" },
        CodeCase { 8, "00001000", "8", "8" }, CodeCase { 97, "01100001", "61", "97" },
        // Above 255 the lowest eight bits stay.
        CodeCase { 321, "01000001", "141", "321" }));

TEST(CodeTextsTest, CharacterIsTheLatin1Character)
{
    EXPECT_EQ(codeCharacterText(65), QStringLiteral("A"));
    EXPECT_EQ(codeCharacterText(233), QString(QChar(0xE9)));
    EXPECT_EQ(codeCharacterText(13), QString(QChar(13)));
}

struct FrameCase {
    const char* binary;
    const char* oddParity; // start, data least significant first, parity, stop
    const char* inverted;
    const char* drawn; // stop, data most significant first, start
};

class FramesTest : public ::testing::TestWithParam<FrameCase> { };

TEST_P(FramesTest, SerialFrames)
{
    const FrameCase& c = GetParam();
    const QString binary = QString::fromLatin1(c.binary);
    EXPECT_EQ(oddParityFrame(binary), QString::fromLatin1(c.oddParity));
    EXPECT_EQ(invertedFrame(oddParityFrame(binary)), QString::fromLatin1(c.inverted));
    EXPECT_EQ(drawnSerialFrame(binary), QString::fromLatin1(c.drawn));
}

INSTANTIATE_TEST_SUITE_P(Keys, FramesTest,
    ::testing::Values(
        // "A": two ones, so the parity bit makes them three.
        FrameCase { "01000001", "01000001011", "10111110100", "1010000010" },
        // "C": three ones already; parity 0.
        FrameCase { "01000011", "01100001001", "10011110110", "1010000110" },
        // "K": four ones.
        FrameCase { "01001011", "01101001011", "10010110100", "1010010110" },
        // All ones: eight, so parity 1.
        FrameCase { "11111111", "01111111111", "10000000000", "1111111110" },
        // The null character still gives a pulse: the parity bit.
        FrameCase { "00000000", "00000000011", "11111111100", "1000000000" }));

TEST(SignalTraceTest, EachBitStepsFromTheLevelTheLineIsAt)
{
    // High at the start: a 0 falls, a second 0 stays low, a 1 rises, a second 1 stays high.
    EXPECT_EQ(traceCommandText(LogicLevelTrace, QStringLiteral("00110")),
        QStringLiteral("c0 r10 d25 r10 r10 u25 r10 r10 d25 r10"));
    EXPECT_EQ(traceCommandText(LineLevelTrace, QStringLiteral("10")), QStringLiteral("c5 r10 r10 d50 r10"));
    EXPECT_EQ(traceCommandText(WideSerialTrace, QStringLiteral("01")), QStringLiteral("c0 r20 d50 r20 u50 r20"));
}

} // namespace

} // namespace TEST_FILE
