// The arithmetic of the data-files examples, without a window: where a key
// lies in the disk pack, hashed addresses, record locations, check digits,
// parity and the packet checksum.
#include "tests/support/QStringPrinting.h"

#include "topics/data/ErrorChecks.h"
#include "topics/data/FileOrganisation.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace TEST_FILE {

namespace {

// One expected placement of a key in the disk pack. Read together, the cases give 200 keys to a
// cylinder and 20 to a surface. Each surface has eight sectors: the first four hold three keys
// each and the last four hold two.
struct IndexCase {
    float key;
    int cylinder, surface, sector;
    // The first key on the key's surface. For example, every key from 441 to 460 expects 441.
    int surfaceFirst; // G
    int sectorFirst, sectorLast; // the key's sector row
};

TEST(IndexedLocation, FindsCylinderSurfaceAndSector)
{
    // Tracing key 452: it lies in cylinder 2, which holds keys 401 to 600. Then 452 − 400 = 52
    // puts it on surface 2, which holds keys 441 to 460. Keys 441 to 452 fill the three-key
    // sectors 0 to 3, so 452 is in sector 3. Key 0 lands on the first key and key 2500 on the last
    // key, 2000.
    const IndexCase cases[] = {
        { 452, 2, 2, 3, 441, 450, 452 },
        { 1, 0, 0, 0, 1, 1, 3 },
        { 200, 0, 9, 7, 181, 199, 200 },
        { 201, 1, 0, 0, 201, 201, 203 },
        { 2000, 9, 9, 7, 1981, 1999, 2000 },
        { 453, 2, 2, 4, 441, 453, 454 }, // the first key of the two-key sectors
        { 460, 2, 2, 7, 441, 459, 460 },
        { 2500, 9, 9, 7, 1981, 1999, 2000 }, // beyond the pack: the last key
        { 0, 0, 0, 0, 1, 1, 3 },
    };
    // Each expectation streams the key, so a failure names its case.
    for (const IndexCase& c : cases) {
        const IndexedLocation at = indexedLocation(c.key);
        EXPECT_EQ(at.cylinder, c.cylinder) << c.key;
        EXPECT_EQ(at.surface, c.surface) << c.key;
        EXPECT_EQ(at.sector, c.sector) << c.key;
        EXPECT_EQ(at.surfaceFirstKey, c.surfaceFirst) << c.key;
        // The sector ranges are looked up at the expected sector, so a wrong sector number also
        // shows up as a wrong range.
        EXPECT_EQ(at.sectors[size_t(c.sector)].first, c.sectorFirst) << c.key;
        EXPECT_EQ(at.sectors[size_t(c.sector)].last, c.sectorLast) << c.key;
    }
}

TEST(IndexedLocation, SectorsShareTheSurfacesTwentyKeysInOrder)
{
    const IndexedLocation at = indexedLocation(452);
    // The eight ranges run without gaps from 441 to 460, since 4 × 3 + 4 × 2 = 20 keys.
    const int expected[8][2] = { { 441, 443 }, { 444, 446 }, { 447, 449 }, { 450, 452 }, { 453, 454 }, { 455, 456 },
        { 457, 458 }, { 459, 460 } };
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(at.sectors[size_t(t)].first, expected[t][0]) << t;
        EXPECT_EQ(at.sectors[size_t(t)].last, expected[t][1]) << t;
    }
}

TEST(HashAddress, JoinsPiecesSquaresAndKeepsTheLastSixDigits)
{
    // Each piece is padded to two digits before the pieces are joined, so 7, 05 and 3 make 007053.
    // The square text starts with a space before its digits. The address is the last six
    // characters, so 450732² = 203159335824 gives 335824.
    const struct {
        const char *p1, *p2, *p3, *key, *square, *address;
    } cases[] = {
        { "45", "07", "32", "450732", " 203159335824", "335824" },
        { "7", "05", "3", "007053", " 49744809", "744809" },
        { "1", "01", "1", "001011", " 1022121", "022121" },
        { "98", "09", "98", "980998", " 962357076004", "076004" },
    };
    for (const auto& c : cases) {
        const QString key
            = hashKeyText(QString::fromLatin1(c.p1), QString::fromLatin1(c.p2), QString::fromLatin1(c.p3));
        EXPECT_EQ(key, QString::fromLatin1(c.key));
        EXPECT_EQ(squareText(key), QString::fromLatin1(c.square));
        EXPECT_EQ(hashAddress(squareText(key)), QString::fromLatin1(c.address));
    }
}

struct LocationCase {
    float s, f, r, b;
    float rounded;
    double bucket, offset, position;
};

TEST(RecordLocation, BucketAndPositionFromTheFourValues)
{
    // The location is (s − f) / r + b. For the first case, (1234 − 100) / 12 + 125 = 219.5. The
    // bucket is the whole part, 219. The offset is the fraction times r, 0.5 × 12 = 6. The
    // position is offset + 1 = 7. The bucket-1 case gives 999 / 1000 + 1 = 1.999.
    const LocationCase cases[] = {
        { 1234, 100, 12, 125, 219.5f, 219, 6, 7 },
        { 1234, 100, 8, 125, 266.75f, 266, 6, 7 },
        { 1234, 100, 10, 125, 238.4f, 238, 4, 5 },
        { 1234, 100, 1, 125, 1259, 1259, 0, 1 },
        { 100, 100, 12, 125, 125, 125, 0, 1 }, // the search key is the bucket's first
        // The last record of bucket 1: the location 1.999 rounds to 2.00, but
        // the record stays in bucket 1.
        { 1099, 100, 1000, 1, 2, 1, 999, 1000 },
        { 20000, 0, 20000, 20000, 20001, 20001, 0, 1 },
    };
    for (const LocationCase& c : cases) {
        const auto at = locateRecord(c.s, c.f, c.r, c.b);
        // The later lines dereference the result, so an empty result must stop this case here.
        ASSERT_TRUE(at) << c.r;
        EXPECT_FLOAT_EQ(at->rounded, c.rounded) << c.s << " " << c.r;
        EXPECT_EQ(at->bucket, c.bucket) << c.s << " " << c.r;
        EXPECT_EQ(at->offset, c.offset) << c.s << " " << c.r;
        EXPECT_EQ(at->position, c.position) << c.s << " " << c.r;
    }
}

TEST(RecordLocation, NoRecordsInABucketGiveNoLocation)
{
    // With r of zero there is no division to make, and the result comes back empty.
    EXPECT_FALSE(locateRecord(1234, 100, 0, 125));
}

TEST(CheckDigits, WeightedSumsWeighTheRightmostDigitOne)
{
    // Weights rise by one per digit leftward from the rightmost. For 12345679 the sum is 1×8 + 2×7
    // + 3×6 + 4×5 + 5×4 + 6×3 + 7×2 + 9×1 = 121. An empty text sums to 0.
    const struct {
        const char* digits;
        int sum;
    } cases[] = {
        { "12345679", 121 },
        { "12345678", 120 },
        { "55443320", 144 },
        { "00000123", 10 },
        { "00000000", 0 },
        { "7", 7 },
        { "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(weightedDigitSum(QString::fromLatin1(c.digits)), c.sum) << c.digits;
}

TEST(CheckDigits, StoredNumbersShowTheirSingleValue)
{
    // The text passes through a single-precision float. Above 2^24 not every integer can be held,
    // so 16777217 shows as 16777216. 99999995 shows as the nearest value that can be held,
    // 99999992, and 99999999 rounds up to nine digits.
    EXPECT_EQ(storedNumberText(12345679), QStringLiteral("12345679"));
    EXPECT_EQ(storedNumberText(99999995), QStringLiteral("99999992"));
    EXPECT_EQ(storedNumberText(99999999), QStringLiteral("100000000"));
    EXPECT_EQ(storedNumberText(16777217), QStringLiteral("16777216"));
}

TEST(CheckDigits, ANumberWithRemainderTenIsDrawnAgain)
{
    // 12345678 sums to 120, which leaves remainder ten on division by 11. It is rejected and the
    // second number is taken. next counts the source calls.
    std::vector<int32_t> numbers = { 12345678, 12345679 };
    size_t next = 0;
    EXPECT_EQ(acceptableStoredNumber([&] { return numbers[next++]; }), 12345679);
    EXPECT_EQ(next, 2u);
}

TEST(CheckDigits, ASourceThatNeverGivesAnotherNumberEndsStepped)
{
    int draws = 0;
    const int32_t number = acceptableStoredNumber([&] {
        ++draws;
        return 12345678;
    });
    // A source stuck on a remainder-ten number is called exactly the limit's number of times. The
    // result then steps to 12345679, whose sum 121 leaves remainder 0.
    EXPECT_EQ(draws, MostStoredNumberDraws);
    EXPECT_EQ(number, 12345679);
    EXPECT_LT(weightedDigitSum(storedNumberText(number)) % 11, 10);
}

TEST(CheckDigits, EntriesAreFilledOrCutToTheStoredLength)
{
    // Short entries are zero-filled on the left, and long ones keep their rightmost digits.
    // 99999999 becomes 100000000 in single precision, and its last eight digits are all zeros.
    EXPECT_EQ(enteredDigits(123, 8), QStringLiteral("00000123"));
    EXPECT_EQ(enteredDigits(55443320, 8), QStringLiteral("55443320"));
    EXPECT_EQ(enteredDigits(55443320, 5), QStringLiteral("43320"));
    EXPECT_EQ(enteredDigits(99999999, 8), QStringLiteral("00000000"));
}

TEST(Parity, TheParityBitOfEachMode)
{
    // Mode 0 adds a bit that makes the count of ones even. Mode 1 adds one that makes it odd. Mode
    // 2 adds none. Each row's next caption names the following mode, cycling through 0, 1, 2.
    const struct {
        int mode, ones;
        const char* bit;
    } cases[] = {
        { 0, 5, "1" },
        { 0, 4, "0" },
        { 1, 5, "0" },
        { 1, 4, "1" },
        { 1, 0, "1" },
        { 2, 5, "" },
        { 2, 0, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(parityBit(c.mode, c.ones), QString::fromLatin1(c.bit)) << c.mode << " " << c.ones;
    EXPECT_STREQ(parityRow(0).nextCaption, "Odd Parity");
    EXPECT_STREQ(parityRow(1).nextCaption, "No Parity");
    EXPECT_STREQ(parityRow(2).nextCaption, "Even Parity");
}

TEST(Parity, TheErrorBitCountsFromTheRight)
{
    // Bit 0 is the rightmost digit, so inverting bit 4 of 10011011 turns the fifth digit from the
    // right from 1 to 0. Bits 8 and −1 lie outside the eight digits and leave the text unchanged.
    const struct {
        int bit;
        const char* received;
    } cases[] = {
        { 4, "10001011" },
        { 0, "10011010" },
        { 7, "00011011" },
        { 8, "10011011" },
        { -1, "10011011" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(withBitInverted(QStringLiteral("10011011"), c.bit), QString::fromLatin1(c.received)) << c.bit;
    EXPECT_EQ(countOnes(QStringLiteral("10011011")), 5);
    EXPECT_EQ(oddOrEven(5), QStringLiteral("Odd"));
    EXPECT_EQ(oddOrEven(0), QStringLiteral("Even"));
}

TEST(PacketChecksum, CoefficientTimesEachByteSquared)
{
    // The checksum is the coefficient times the sum of the squared bytes. This gives 2 × 8 × 10² =
    // 1600, 9 × 8 × 255² = 4681800, and 1 × (0² + 1² + … + 7²) = 140.
    const std::array<int16_t, 8> tens = { 10, 10, 10, 10, 10, 10, 10, 10 };
    EXPECT_FLOAT_EQ(packetChecksum(2, tens), 1600);
    const std::array<int16_t, 8> largest = { 255, 255, 255, 255, 255, 255, 255, 255 };
    EXPECT_FLOAT_EQ(packetChecksum(9, largest), 4681800);
    const std::array<int16_t, 8> mixed = { 0, 1, 2, 3, 4, 5, 6, 7 };
    EXPECT_FLOAT_EQ(packetChecksum(1, mixed), 140);
}

} // namespace

} // namespace TEST_FILE
