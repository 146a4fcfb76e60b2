// The supply-and-demand arithmetic: the elasticity figures, the points the
// diagrams place, and the direction of the line through two points.
#include "topics/business/SupplyDemandArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(SupplyDemandArithmetic, ElasticityFromTwoQuantities)
{
    const struct {
        const char* name;
        float q1, q2;
        float p1, p2, quantityChange, priceChange, elasticity;
    } cases[] = {
        { "defaults", 140, 220, 135.67f, 68.36f, 57.142857f, 98.46f, 0.5804f },
        // Both changes are magnitudes, each over its own first value.
        { "swapped", 220, 140, 68.36f, 135.67f, 36.363636f, 49.61f, 0.7330f },
        { "up to the limit", 100, 340, 176.46f, 16.98f, 240.0f, 939.49f, 0.2555f },
    };
    for (const auto& c : cases) {
        const ElasticityFigures f = priceElasticity(c.q1, c.q2);
        EXPECT_NEAR(f.priceP1, c.p1, 0.01) << c.name;
        EXPECT_NEAR(f.priceP2, c.p2, 0.01) << c.name;
        ASSERT_TRUE(f.quantityChange && f.priceChange && f.elasticity) << c.name;
        EXPECT_NEAR(*f.quantityChange, c.quantityChange, 1e-3) << c.name;
        EXPECT_NEAR(*f.priceChange, c.priceChange, 0.05) << c.name;
        EXPECT_NEAR(*f.elasticity, c.elasticity, 1e-3) << c.name;
    }
}

TEST(SupplyDemandArithmetic, ElasticityLeavesOutWhatCannotBeWorked)
{
    // No first quantity: no quantity change and so no PED; its point stands
    // above the top of the curve, at a price of about 289.
    const ElasticityFigures none = priceElasticity(0, 220);
    EXPECT_FALSE(none.quantityChange);
    EXPECT_TRUE(none.priceChange);
    EXPECT_FALSE(none.elasticity);
    EXPECT_NEAR(none.priceP1, 289.25f, 0.01);
    EXPECT_LT(none.point1.y, 40.0f);

    // Equal quantities: both changes are 0, and 0 over 0 is no PED.
    const ElasticityFigures equal = priceElasticity(150, 150);
    ASSERT_TRUE(equal.quantityChange && equal.priceChange);
    EXPECT_EQ(*equal.quantityChange, 0.0f);
    EXPECT_EQ(*equal.priceChange, 0.0f);
    EXPECT_FALSE(equal.elasticity);
}

TEST(SupplyDemandArithmetic, PointsOnTheCurveAndTheLines)
{
    const struct {
        const char* name;
        DiagramPoint point;
        float x, y;
    } cases[] = {
        { "curve top", demandCurvePoint(180), 74, 40 },
        { "curve foot", demandCurvePoint(265), 737, 568 },
        { "demand P1 140", demandLinePoint(140), 392, 320 },
        { "demand P2 160 shifted 40", demandLinePoint(160, 40), 422, 280 },
        { "demand slider 100", demandLinePoint(100), 492, 400 },
        { "supply P1 100", supplyLinePoint(100), 300, 400 },
        { "supply P2 220", supplyLinePoint(220), 600, 160 },
        { "supply P2 160 shifted -40", supplyLinePoint(160, -40), 370, 280 },
        { "supply slider 200", supplyLinePoint(200), 550, 200 },
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.point.x, c.x, 0.5) << c.name;
        EXPECT_NEAR(c.point.y, c.y, 0.5) << c.name;
    }
    // The elasticity points lie on the curve.
    const ElasticityFigures f = priceElasticity(140, 220);
    EXPECT_NEAR(f.point1.y, demandCurvePoint(213).y, 1e-3);
    EXPECT_NEAR(f.point1.x, 7.8f * 213 - 1330, 1e-3);
    EXPECT_NEAR(f.point2.x, 7.8f * 233 - 1330, 1e-3);
}

TEST(SupplyDemandArithmetic, LineThroughTwoPoints)
{
    const struct {
        const char* name;
        DiagramPoint first, second;
        float degrees;
    } cases[] = {
        { "demand shift defaults", { 392, 320 }, { 422, 280 }, 53.130f },
        { "supply shift defaults", { 400, 320 }, { 370, 280 }, -53.130f },
        { "level", { 100, 300 }, { 200, 300 }, 0 },
        // The same x: straight up from the higher point, or down.
        { "same x, second higher", { 467, 380 }, { 467, 316 }, 90 },
        { "same x, second lower", { 467, 316 }, { 467, 380 }, -90 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(lineThroughAngle(c.first, c.second), c.degrees, 0.01) << c.name;
}

} // namespace

} // namespace TEST_FILE
