// The arithmetic of the curve and angle drawings: a curve's value and scale at
// the phase angle, two sine curves combined, and the angle conversions.
#include "topics/graphs/CurvesArithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TEST_FILE {

namespace {

using curves::Trig;

struct CurveCase {
    Trig function;
    float amplitude, phase, height;
    float value, scale, drawnValue;
};

TEST(CurvesArithmetic, CurveValuesAtThePhaseAngle)
{
    const CurveCase cases[] = {
        // 75 sin 45 = 53.033; k = 150 / 128.033.
        { Trig::Sine, 75, 45, 150, 53.033f, 1.17158f, 62.132f },
        { Trig::Sine, 75, 90, 150, 75, 1, 75 },
        { Trig::Sine, 40, 0, 150, 0, 3.75f, 0 },
        { Trig::Cosine, 75, 45, 100, 53.033f, 0.78105f, 41.421f },
        // The tangent's scale is fixed: ten drawn units to one.
        { Trig::Tangent, 75, 80, 150, 0.056713f, 1000, 56.713f },
        { Trig::Tangent, 0, 45, 150, 0.01f, 1000, 10 },
    };
    for (const CurveCase& c : cases) {
        const curves::CurveValues v = curves::curveValues(c.function, c.amplitude, c.phase, c.height);
        EXPECT_NEAR(v.value, c.value, 1e-3 * std::max(1.0f, c.value)) << c.phase;
        EXPECT_NEAR(v.scale, c.scale, 1e-4 * c.scale) << c.phase;
        EXPECT_NEAR(v.drawnValue, c.drawnValue, 2e-3) << c.phase;
    }
}

TEST(CurvesArithmetic, NoAmplitudeLeavesTheScaleAtZero)
{
    // |A| + |v| is 0: the division fails and everything drawn lies on the axis.
    const curves::CurveValues v = curves::curveValues(Trig::Sine, 0, 45, 150);
    EXPECT_EQ(v.value, 0);
    EXPECT_EQ(v.scale, 0);
    EXPECT_EQ(v.drawnUnit, 0);
    EXPECT_EQ(v.drawnValue, 0);
}

struct CombinedCase {
    float a, b, angle;
    float resultant, phase, sinPart, cosPart;
};

TEST(CurvesArithmetic, CombinedSineCurves)
{
    const CombinedCase cases[] = {
        // sqrt(3.5355^2 + 13.5355^2) = 13.99; atan(3.5355 / 13.5355) = 14.64 degrees.
        { 5, 10, 45, 13.9897f, 14.6388f, 3.5355f, 13.5355f },
        { 6, 6, 60, 10.3923f, 30, 5.1962f, 9 }, // equal amplitudes: half the angle
        { 5, 10, 0, 15, 0, 0, 15 }, // in step: the sum
        { 3, 4, 90, 5, 36.8699f, 3, 4 }, // at right angles
        { 0, 10, 45, 10, 0, 0, 10 }, // no curve A: curve B
    };
    for (const CombinedCase& c : cases) {
        const curves::CombinedValues v = curves::combinedValues(c.a, c.b, c.angle);
        EXPECT_NEAR(v.resultant, c.resultant, 1e-3) << c.a << " " << c.b << " " << c.angle;
        EXPECT_NEAR(v.phase, c.phase, 1e-3) << c.a << " " << c.b << " " << c.angle;
        EXPECT_NEAR(v.a, c.sinPart, 1e-3);
        EXPECT_NEAR(v.b, c.cosPart, 1e-3);
        // The largest drawn amplitude is 80 units.
        EXPECT_LE(v.drawnResultant, 80.01f);
    }
}

TEST(CurvesArithmetic, CombinedWithoutAmplitudesStaysAtZero)
{
    const curves::CombinedValues v = curves::combinedValues(0, 0, 45);
    EXPECT_EQ(v.scale, 0);
    EXPECT_EQ(v.resultant, 0);
    EXPECT_EQ(v.phase, 0);
    EXPECT_EQ(v.a, 0);
    EXPECT_EQ(v.b, 0);
}

TEST(CurvesArithmetic, StepHeightsRoundHalfToEvenAndPointDown)
{
    EXPECT_EQ(curves::combinedStepHeight(80, 0), 0);
    EXPECT_EQ(curves::combinedStepHeight(80, 1), -6); // 80 sin 4 = 5.58
    EXPECT_EQ(curves::combinedStepHeight(80, 22), -80); // 88 degrees: 79.95 up
    EXPECT_EQ(curves::combinedStepHeight(1, 45), 0); // 180 degrees
    EXPECT_EQ(curves::combinedStepHeight(80, 68), 80); // 272 degrees
}

TEST(CurvesArithmetic, AngleConversions)
{
    EXPECT_NEAR(curves::degreesToRadians(45), 0.78534f, 1e-5);
    EXPECT_NEAR(curves::degreesToRadians(360), 6.28272f, 1e-4);
    EXPECT_NEAR(curves::degreesToRadians(-90), -1.57068f, 1e-5);
    EXPECT_NEAR(curves::radiansToDegrees(2.3f), 131.79f, 1e-3);
    EXPECT_NEAR(curves::radiansToDegrees(6.28f), 359.844f, 1e-3);
}

} // namespace

} // namespace TEST_FILE
