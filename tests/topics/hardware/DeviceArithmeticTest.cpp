// The widget-free working of the device pictures: the raster's steps and
// bands, the disk's timings, the intensity schemes and the random bits.
#include "platform/Runtime.h"
#include "topics/hardware/DeviceColours.h"
#include "topics/hardware/DiskTimings.h"
#include "topics/hardware/RasterScan.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// One raster step: the position handed to nextRasterPosition and the position it must return.
struct StepCase {
    RasterPosition from, to;
};

class RasterStepTest : public ::testing::TestWithParam<StepCase> { };

TEST_P(RasterStepTest, MovesAlongTheRowThenDownThenBackToTheTop)
{
    EXPECT_EQ(nextRasterPosition(GetParam().from), GetParam().to);
}

// x moves in steps of 10. At x = 350 the scan goes back to x = 100 on the next row, 10 lower, so
// (350, 80) goes to (100, 90). The last row wraps to the top, so (350, 220) goes to (100, 80).
INSTANTIATE_TEST_SUITE_P(Positions, RasterStepTest,
    ::testing::Values(StepCase { { 90, 80 }, { 100, 80 } }, StepCase { { 340, 80 }, { 350, 80 } },
        StepCase { { 350, 80 }, { 100, 90 } }, StepCase { { 350, 210 }, { 100, 220 } },
        StepCase { { 350, 220 }, { 100, 80 } }));

// A sampled pixel with the triad expected there and its 1-based row and column numbers.
struct TriadCase {
    RasterPosition at;
    TriadIntensities triad;
    int row, column;
};

class RasterTriadTest : public ::testing::TestWithParam<TriadCase> { };

TEST_P(RasterTriadTest, BandsAreTestedStrictly)
{
    const TriadCase& c = GetParam();
    EXPECT_EQ(rasterTriad(c.at), c.triad);
    EXPECT_EQ(rasterRowNumber(c.at), c.row);
    EXPECT_EQ(rasterColumnNumber(c.at), c.column);
}

// The triad expected wherever no coloured band covers the pixel.
constexpr TriadIntensities White { 255, 255, 255 };

// Row is (y − 80) / 10 + 1 and column is (x − 100) / 10 + 1, so (140, 110) is row 4, column 5.
// Each band is checked from its first pixel, with the pixel one step before it white: (140, 110)
// is red but (130, 110) and (140, 100) are white.
INSTANTIATE_TEST_SUITE_P(Pixels, RasterTriadTest,
    ::testing::Values(TriadCase { { 100, 80 }, White, 1, 1 }, TriadCase { { 140, 110 }, { 255, 0, 0 }, 4, 5 },
        TriadCase { { 130, 110 }, White, 4, 4 }, TriadCase { { 140, 100 }, White, 3, 5 },
        TriadCase { { 210, 150 }, { 0, 255, 0 }, 8, 12 }, TriadCase { { 210, 100 }, White, 3, 12 },
        TriadCase { { 200, 150 }, White, 8, 11 }, TriadCase { { 240, 190 }, { 0, 255, 0 }, 12, 15 },
        TriadCase { { 310, 190 }, { 0, 0, 255 }, 12, 22 }, TriadCase { { 320, 190 }, White, 12, 23 },
        TriadCase { { 170, 200 }, White, 13, 8 }, TriadCase { { 350, 220 }, White, 15, 26 }));

struct DiskCase {
    DiskValues disk;
    std::optional<float> delay, access;
    float rate, capacity;
};

class DiskResultsTest : public ::testing::TestWithParam<DiskCase> { };

TEST_P(DiskResultsTest, WorksOutDelayAccessRateAndCapacity)
{
    const DiskCase& c = GetParam();
    const DiskResults r = diskResults(c.disk);
    // Presence is asserted first so the dereferences below only run when both sides agree; delay
    // and access are expected to be present or absent together.
    ASSERT_EQ(r.delay.has_value(), c.delay.has_value());
    ASSERT_EQ(r.access.has_value(), c.access.has_value());
    if (c.delay) {
        EXPECT_FLOAT_EQ(*r.delay, *c.delay);
        EXPECT_FLOAT_EQ(*r.access, *c.access);
    }
    EXPECT_FLOAT_EQ(r.rate, c.rate);
    EXPECT_FLOAT_EQ(r.capacity, c.capacity);
}

// Worked case two: half a turn at 3600 gives 60 / 3600 / 2 = 1/120 s of delay, and access adds the
// 0.05. The rate is 8 × 512 bytes per turn × 60 turns a second = 245760, and the capacity is 4 × 8
// × 200 × 512 = 3276800. A speed of 0 gives no delay or access and a rate of 0, but the capacity
// is still worked out.
INSTANTIATE_TEST_SUITE_P(Disks, DiskResultsTest,
    ::testing::Values(DiskCase { { 2400, 0.05f, 10, 8, 200, 512 }, 0.0125f, 0.0625f, 163840, 8192000 },
        DiskCase { { 3600, 0.05f, 4, 8, 200, 512 }, 1.0f / 120, 1.0f / 120 + 0.05f, 245760, 3276800 },
        DiskCase { { 10000, 1, 12, 100, 500, 1000000 }, 0.003f, 1.003f, 16666666667.0f, 6e11f },
        DiskCase { { 0, 0.05f, 10, 8, 200, 512 }, std::nullopt, std::nullopt, 0, 8192000 }));

struct ShadeCase {
    int scheme, v;
    int32_t colour;
};

class ShadeColourTest : public ::testing::TestWithParam<ShadeCase> { };

TEST_P(ShadeColourTest, SchemesGiveTheShadeToTheirParts)
{
    EXPECT_EQ(shadeColour(GetParam().scheme, GetParam().v), GetParam().colour);
}

// Scheme 1 puts the shade in the top byte (× 65536) and scheme 2 in the middle byte (× 256).
// Scheme 3 uses both of those bytes, 5 the low and top bytes, 6 the low and middle bytes, and 7
// all three, so 255 gives 0xFFFFFF.
INSTANTIATE_TEST_SUITE_P(Schemes, ShadeColourTest,
    ::testing::Values(ShadeCase { 1, 200, 200 * 65536 }, ShadeCase { 2, 200, 200 * 256 },
        ShadeCase { 3, 1, 256 + 65536 }, ShadeCase { 4, 0, 256 }, ShadeCase { 4, 5, 5 + 256 },
        ShadeCase { 5, 2, 2 + 2 * 65536 }, ShadeCase { 6, 3, 3 + 3 * 256 }, ShadeCase { 7, 255, 0xFFFFFF },
        ShadeCase { 7, 0, 0 }));

class RandomBitTest : public ::testing::TestWithParam<std::pair<double, int>> {
protected:
    // Clears the fixed source so its value does not reach later tests.
    void TearDown() override { vb::setRandomSource({}); }
};

TEST_P(RandomBitTest, AHalfGivesNought)
{
    const double value = GetParam().first;
    vb::setRandomSource([value] { return value; });
    EXPECT_EQ(randomBit(), GetParam().second);
}

// A value of at most one half gives 0 and anything above it gives 1: 0.5 gives 0 and 0.5001 gives
// 1.
INSTANTIATE_TEST_SUITE_P(Values, RandomBitTest,
    ::testing::Values(std::pair { 0.0, 0 }, std::pair { 0.4999, 0 }, std::pair { 0.5, 0 }, std::pair { 0.5001, 1 },
        std::pair { 0.9999, 1 }));

} // namespace

} // namespace TEST_FILE
