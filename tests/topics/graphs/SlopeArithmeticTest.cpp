// The arithmetic of the slope drawings: the gradient triangle's legs and angle,
// and the slope of the line through two points with its sign.
#include "topics/graphs/SlopeArithmetic.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

struct TriangleCase {
    float distance, height;
    float gradient, angle, run, rise;
};

TEST(SlopeGradientTriangle, LegsShareFourHundredUnits)
{
    const TriangleCase cases[] = {
        { 20, 15, 0.75f, 36.8699f, 228.5714f, 171.4286f },
        { 40, 30, 0.75f, 36.8699f, 228.5714f, 171.4286f }, // the same proportion, the same triangle
        { 100, 100, 1, 45, 200, 200 },
        { 50, 0, 0, 0, 400, 0 },
        { 0, 15, 0, 0, 0, 400 }, // no distance: gradient and angle stay 0
        { 0, 0, 0, 0, 0, 0 },
    };
    for (const TriangleCase& c : cases) {
        const slope::GradientTriangle t = slope::gradientTriangle(c.distance, c.height);
        EXPECT_NEAR(t.gradient, c.gradient, 1e-4) << c.distance << " " << c.height;
        EXPECT_NEAR(t.angle, c.angle, 1e-3) << c.distance << " " << c.height;
        EXPECT_NEAR(t.run, c.run, 1e-3) << c.distance << " " << c.height;
        EXPECT_NEAR(t.rise, c.rise, 1e-3) << c.distance << " " << c.height;
    }
}

struct SlopeCase {
    float x1, y1, x2, y2;
    float rise, run, divisor, magnitude;
    const char* sign;
};

TEST(SlopeOfALine, RiseOverRunWithItsSign)
{
    const SlopeCase cases[] = {
        { 5, -6, -3, 6, 12, 8, 8, 1.5f, "-" }, { -3, 6, 5, -6, 12, 8, 8, 1.5f, "-" }, // the points exchanged
        { 0, 0, 4, 8, 8, 4, 4, 2, "+" }, { 0, 0, -4, 8, 8, 4, 4, 2, "-" },
        { 2, 0, 2, 5, 5, 0, 1, 5, "+" }, // vertical: the rise itself
        { 2, 5, 2, 0, 5, 0, 1, 5, "-" }, { 1, 1, 1, 1, 0, 0, 1, 0, "+" },
        { 4, 3, -2, 3, 0, 6, 6, 0, "-" }, // flat going left
    };
    for (const SlopeCase& c : cases) {
        const slope::LineSlope s = slope::lineSlope(c.x1, c.y1, c.x2, c.y2);
        const auto where = testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_FLOAT_EQ(s.rise, c.rise) << where;
        EXPECT_FLOAT_EQ(s.run, c.run) << where;
        EXPECT_FLOAT_EQ(s.divisor, c.divisor) << where;
        EXPECT_FLOAT_EQ(s.magnitude, c.magnitude) << where;
        EXPECT_EQ(s.sign, QString::fromLatin1(c.sign)) << where;
    }
}

} // namespace

} // namespace TEST_FILE
