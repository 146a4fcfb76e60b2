// The arithmetic of the Vectors drawings: the resultant of two lines with its
// phase and the figure's scale, and a journey's legs summed as column vectors.
#include "topics/graphs/VectorsArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

struct ResultantCase {
    float oa, a, ob, b;
    float horizontal, vertical, length, phase, scale;
};

TEST(VectorsArithmetic, ResultantOfTwoLines)
{
    const ResultantCase cases[] = {
        // 100 cos 56 + 75 cos -85 = 62.456; 100 sin 56 - 75 sin 85 = 8.189.
        { 100, 56, 75, -85, 62.456f, 8.189f, 62.991f, 7.470f, 300 / 237.9906f },
        { 25, 45, 25, -45, 35.355f, 0, 35.355f, 0, 300 / 85.3553f },
        { 25, 12, 35, 12, 58.689f, 12.475f, 60, 12, 2.5f },
        // To the left: 180 is added, so the phase stays between -90 and 270.
        { 100, 150, 75, 170, -160.463f, 63.024f, 172.396f, 158.557f, 300 / 347.396f },
        { 100, 200, 0, 0, -93.969f, -34.202f, 100, 200, 1.5f },
        // No horizontal part: taken as 1 after the length is found.
        { 100, 90, 0, 0, 1, 100, 100, 89.427f, 1.5f },
        // Equal and opposite lines cancel: nothing to scale by.
        { 0, 56, 0, -85, 1, 0, 0, 0, 0 },
    };
    for (const ResultantCase& c : cases) {
        const vectors::Resultant r = vectors::resultant(c.oa, c.a, c.ob, c.b);
        const auto where = testing::Message() << c.oa << " at " << c.a << ", " << c.ob << " at " << c.b;
        EXPECT_NEAR(r.horizontal, c.horizontal, 2e-3) << where;
        EXPECT_NEAR(r.vertical, c.vertical, 2e-3) << where;
        EXPECT_NEAR(r.length, c.length, 2e-3) << where;
        EXPECT_NEAR(r.phase, c.phase, 2e-3) << where;
        EXPECT_NEAR(r.scale, c.scale, 1e-5) << where;
    }
}

TEST(VectorsArithmetic, LinesOfNoLengthLeaveTheScaleAtZero)
{
    const vectors::Resultant r = vectors::resultant(0, 10, 0, 20);
    EXPECT_EQ(r.length, 0);
    EXPECT_EQ(r.scale, 0);
}

struct JourneyCase {
    int16_t ax, ay, bx, by, cx, cy;
    vectors::Journey expected;
};

TEST(VectorsArithmetic, JourneyLegsAndDistances)
{
    const JourneyCase cases[] = {
        { -80, -70, 100, 55, -170, -20,
            { .abX = 180,
                .abY = 125,
                .bcX = -270,
                .bcY = -75,
                .sumX = -90,
                .sumY = 50,
                .ab = 219,
                .bc = 280,
                .ca = 103 } },
        { 5, 5, 5, 5, 5, 5, {} },
        // The map's corners: sqrt(480^2 + 240^2) = 536.66.
        { -240, -120, 240, 120, -240, 120,
            { .abX = 480,
                .abY = 240,
                .bcX = -480,
                .bcY = 0,
                .sumX = 0,
                .sumY = 240,
                .ab = 537,
                .bc = 480,
                .ca = 240 } },
        // 3-4-5 legs; C back on A.
        { 0, 0, 3, 4, 0, 0, { .abX = 3, .abY = 4, .bcX = -3, .bcY = -4, .ab = 5, .bc = 5, .ca = 0 } },
    };
    for (const JourneyCase& c : cases) {
        const vectors::Journey j = vectors::journey(c.ax, c.ay, c.bx, c.by, c.cx, c.cy);
        const vectors::Journey& e = c.expected;
        const auto where = testing::Message() << "A " << c.ax << "," << c.ay << " B " << c.bx << "," << c.by;
        EXPECT_EQ(j.abX, e.abX) << where;
        EXPECT_EQ(j.abY, e.abY) << where;
        EXPECT_EQ(j.bcX, e.bcX) << where;
        EXPECT_EQ(j.bcY, e.bcY) << where;
        EXPECT_EQ(j.sumX, e.sumX) << where;
        EXPECT_EQ(j.sumY, e.sumY) << where;
        EXPECT_EQ(j.ab, e.ab) << where;
        EXPECT_EQ(j.bc, e.bc) << where;
        EXPECT_EQ(j.ca, e.ca) << where;
    }
}

} // namespace

} // namespace TEST_FILE
