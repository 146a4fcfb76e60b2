// The random triangle and quadrilateral from their random numbers: the sides
// and angles of one attempt, and where an attempt is rejected.
#include "topics/triangles/RandomShapeArithmetic.h"
#include "platform/vbrt.h"

#include <cmath>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

using triangles::QuadrilateralRejection;

triangles::TriangleRule ruleUpTo(int16_t largestAngle)
{
    return { .y0 = 200,
        .scale = [](float s1, float s2, int16_t) { return float(300.0 / (s1 + double(s2))); },
        .firstX = [](float) { return int16_t(200); },
        .largestAngle = largestAngle };
}

TEST(RandomTriangleTest, AttemptsFromTheirDraws)
{
    struct Case {
        double r1, r2, ra;
        int16_t largestAngle;
        int16_t a, b, c;
        bool stands;
        int shownS1, shownS2, shownS3;
    };
    const Case cases[] = {
        // s1 150, s2 250, a 100: scaled by 0.75.
        { 0.25, 0.75, 0.6, 180, 100, 28, 52, true, 150, 250, 313 },
        // The same drawn for an acute first angle: 100 is taken as 60.
        { 0.25, 0.75, 0.6, 90, 60, 37, 83, true, 150, 250, 217 },
        // s1 120, s2 290, a 30: the apex lies beyond the far end of side 1 (its
        // lengths are not shown, and one of them lies on a rounding edge).
        { 0.1, 0.95, 0.04, 180, 30, 198, -48, false, -1, -1, -1 },
        // s1 100, s2 300, a 90: side 2 rises 225 from the base at 200, so the
        // apex would stand above the picture.
        { 0, 1, 0.52, 180, 90, 18, 72, false, 100, 300, 316 },
        // 87.5 rounds to the even 88.
        { 0.5, 0.5, 0.5, 180, 88, 46, 46, true, 200, 200, 277 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra);
        const auto t = triangles::triangleAttempt(c.r1, c.r2, c.ra, ruleUpTo(c.largestAngle));
        EXPECT_EQ(t.a, c.a);
        EXPECT_EQ(t.c, c.c);
        EXPECT_EQ(t.b, c.b);
        EXPECT_EQ(t.stands, c.stands);
        if (c.shownS1 >= 0) {
            EXPECT_EQ(triangles::shownLength(t.s1, t.k), c.shownS1);
            EXPECT_EQ(triangles::shownLength(t.s2, t.k), c.shownS2);
            EXPECT_EQ(triangles::shownLength(t.s3, t.k), c.shownS3);
        }
        EXPECT_NEAR(t.s1 + t.s2, 300, 1e-4);
        EXPECT_GE(t.dy, 0);
    }
}

TEST(RandomTriangleTest, ArctangentOfAZeroRunIsARightAngleAndOfNothingNoAngle)
{
    EXPECT_DOUBLE_EQ(triangles::arctangentDegrees(5, 0), 90);
    EXPECT_DOUBLE_EQ(triangles::arctangentDegrees(-5, 0), -90);
    EXPECT_NEAR(triangles::arctangentDegrees(1, 1), 45, 1e-6);
    EXPECT_NEAR(triangles::arctangentDegrees(-1, -1), 45, 1e-6);
    EXPECT_THROW(triangles::arctangentDegrees(0, 0), vb::VbError);
}

TEST(RandomQuadrilateralTest, AttemptsFromTheirDraws)
{
    struct Case {
        const char* what;
        double r[5];
        QuadrilateralRejection rejected;
        int16_t a, b, c, d;
    };
    const Case cases[] = {
        { "a rectangle", { 0.25, 0, 0.25, 1.0 / 3, 30.0 / 145 }, QuadrilateralRejection::None, 90, 90, 90, 90 },
        { "the end of side 3 beyond side 1", { 0, 0, 0, 0, 30.0 / 145 }, QuadrilateralRejection::None, 60, 90, 75,
            135 },
        { "a drawn as 105", { 0.5, 0.5, 0.5, 0.5, 0.5 }, QuadrilateralRejection::Angles, 105, 132, 0, 0 },
        { "side 2 of 240 rising straight up from 220", { 0, 1, 0, 1.0 / 3, 30.0 / 145 },
            QuadrilateralRejection::AboveTop, 90, 90, 0, 0 },
        { "side 3 falling below the base", { 0.999, 0, 0.999, 0, 0 }, QuadrilateralRejection::BelowBase, 60, 60, 0, 0 },
        { "a corner of 172", { 0.25, 0, 0, 1.0 / 3, 0 }, QuadrilateralRejection::WideCorner, 90, 60, 172, 38 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = triangles::quadrilateralAttempt(c.r[0], c.r[1], c.r[2], c.r[3], c.r[4]);
        EXPECT_EQ(f.rejected, c.rejected);
        EXPECT_EQ(f.a, c.a);
        EXPECT_EQ(f.b, c.b);
        EXPECT_NEAR(f.s1 + f.s2 + f.s3, 400, 1e-3);
        if (c.rejected != QuadrilateralRejection::None && c.rejected != QuadrilateralRejection::WideCorner)
            continue;
        EXPECT_EQ(f.c, c.c);
        EXPECT_EQ(f.d, c.d);
        EXPECT_EQ(f.a + f.b + f.c + f.d, 360);
    }
}

TEST(RandomQuadrilateralTest, ALevelThirdSideLooksBackJustShortOfAStraightAngle)
{
    const auto f = triangles::quadrilateralAttempt(0.25, 0, 0.25, 1.0 / 3, 30.0 / 145);
    EXPECT_FLOAT_EQ(f.dy3, 0);
    EXPECT_GT(f.q, 179);
    EXPECT_LT(f.q, 180);
    EXPECT_NEAR(f.cornerY, f.topY, 1e-4);
    EXPECT_EQ(triangles::shownLength(f.s4, f.k), 100);
}

} // namespace

} // namespace TEST_FILE
