// The ratio window's arithmetic: the bar of parts, the shares of a quantity
// and the bar scale, none where the total is 0 or beyond a Single.
#include "topics/unlisted/RatioMathsArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(RatioMathsArithmeticTest, TheBarOfParts)
{
    const struct {
        float a, b, c;
        std::optional<RatioBar> expected;
    } cases[] = {
        { 25, 12, 5, RatioBar { 369.04762f, 177.14285f, 73.809525f, 40 } },
        { 1, 1, 0, RatioBar { 310, 310, 0, 40 } },
        { 0, 0, 7, RatioBar { 0, 0, 620, 40 } },
        // A negative total draws the bar leftwards from the far side.
        { -2, 1, 0, RatioBar { -1240, 620, 0, 660 } },
        // No total to divide by, or none a Single holds.
        { 0, 0, 0, std::nullopt },
        { 3e38f, 3e38f, 0, std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<RatioBar> got = ratioBar(c.a, c.b, c.c);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.a << " " << c.b << " " << c.c;
        if (!got)
            continue;
        EXPECT_NEAR(got->widthA, c.expected->widthA, 1e-3) << c.a;
        EXPECT_NEAR(got->widthB, c.expected->widthB, 1e-3) << c.a;
        EXPECT_NEAR(got->widthC, c.expected->widthC, 1e-3) << c.a;
        EXPECT_EQ(got->left, c.expected->left) << c.a;
    }
    EXPECT_EQ(ratioTotal(0, 0, 0), 0.0f);
    EXPECT_EQ(ratioTotal(25, 12, 5), 42.0f);
    EXPECT_FALSE(ratioTotal(3e38f, 3e38f, 0).has_value());
}

TEST(RatioMathsArithmeticTest, SharesOfAQuantity)
{
    const struct {
        float d, a, b, c;
        std::optional<RatioShares> expected;
        std::optional<float> scale;
    } cases[] = {
        { 500, 25, 12, 5, RatioShares { 297.61905f, 142.85715f, 59.52381f }, 0.4f },
        { 125, 5, 8, 10, RatioShares { 27.173914f, 43.478260f, 54.347824f }, 1.6f },
        // Nothing to share: every share 0, and no bar scale.
        { 0, 25, 12, 5, RatioShares { 0, 0, 0 }, std::nullopt },
        { 500, 0, 0, 0, std::nullopt, std::nullopt },
        { 3e38f, 1e-10f, 0, 0, std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<RatioShares> got = ratioShares(c.d, c.a, c.b, c.c);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.d << " " << c.a;
        if (!got)
            continue;
        EXPECT_NEAR(got->shareA, c.expected->shareA, 1e-3) << c.d;
        EXPECT_NEAR(got->shareB, c.expected->shareB, 1e-3) << c.d;
        EXPECT_NEAR(got->shareC, c.expected->shareC, 1e-3) << c.d;
        const std::optional<float> scale = shareBarScale(*got);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.d;
        if (scale) {
            EXPECT_NEAR(*scale, *c.scale, 1e-6) << c.d;
        }
    }
}

} // namespace

} // namespace TEST_FILE
