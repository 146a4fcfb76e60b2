// The arithmetic of the complex-number examples: the j-notation texts, the
// angle of a rectangular number with its quadrant step, sums and differences,
// products and quotients, the RC series circuit and the circuit values.
#include "topics/unlisted/ComplexArithmetic.h"
#include "platform/vbrt.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// A FormatJNotation case: the value, the kind (vb::False for a real part, vb::True for an
// imaginary part) and the text expected.
struct JNotationCase {
    float value;
    int16_t isImaginary;
    const char* expected;
};

TEST(ComplexArithmetic, FormatJNotationWritesRealAndImaginaryParts)
{
    // Values are rounded to at most two decimals, and a 0 before the point is dropped: 3.333 gives
    // "3.33" and 0.5 gives ".5". A negative real part is put in brackets, and an imaginary part is
    // prefixed with +j or -j by its sign.
    const JNotationCase cases[] = {
        { -2.6f, vb::False, "(-2.6)" },
        { 0, vb::False, ".0" },
        { 45, vb::False, "45.0" },
        { 0.5f, vb::False, ".5" },
        { 3.333f, vb::False, "3.33" },
        { 3.3f, vb::False, "3.3" },
        { -0.604f, vb::False, "(-.6)" },
        { 5.4f, vb::True, "+j5.4" },
        { -2.5f, vb::True, "-j2.5" },
        { 0, vb::True, "+j.0" },
        { 0.2817f, vb::True, "+j.28" },
        { -5.4378f, vb::True, "-j5.44" },
    };
    for (const JNotationCase& c : cases) {
        // The out string is filled with "kept" first, so each case shows that the call replaces
        // it.
        QString out = QStringLiteral("kept");
        FormatJNotation(c.value, out, c.isImaginary);
        EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.value << " " << c.isImaginary;
    }
}

TEST(ComplexArithmetic, FormatJNotationLeavesTheTextForAnyOtherKind)
{
    QString out = QStringLiteral("kept");
    // 1 is neither vb::False nor vb::True, so the text passed in comes back unchanged.
    FormatJNotation(5.4f, out, 1);
    EXPECT_EQ(out, QStringLiteral("kept"));
}

struct AngleCase {
    float r, j;
    double expected;
};

TEST(ComplexArithmetic, TheAngleStepsIntoTheQuadrantOfANegativeRealPart)
{
    // For (-2.6, 5.4), the arctangent of 5.4 / -2.6 is -64.29, and because the real part is
    // negative it is stepped by 180 to 115.71. For (-3, -4), 53.13 - 180 = -126.87. A positive
    // real part is left unstepped.
    const AngleCase cases[] = {
        { -2.6f, 5.4f, 115.7100 },
        { -3, -4, -126.8699 },
        { -3, 0, 180 },
        { 3, 4, 53.1301 },
        { 3, -4, -53.1301 },
        { 1, 5, 78.6901 },
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(rectangularAngle(c.r, c.j), c.expected, 1e-3) << c.r << ", " << c.j;
    // tangentAngle returns the arctangent before the quadrant step.
    EXPECT_NEAR(tangentAngle(-2.6f, 5.4f), -64.2900, 1e-3);
}

TEST(ComplexArithmetic, AZeroRealPartDividesByZeroButItsPhasorPointsAlongJ)
{
    // rectangularAngle divides by the real part, so a real part of 0 raises vb::VbError.
    // phasorAngle instead gives ±90 by the sign of j, and 0 when j is also 0.
    EXPECT_THROW(rectangularAngle(0, 5), vb::VbError);
    EXPECT_THROW(rectangularAngle(0, 0), vb::VbError);
    EXPECT_EQ(phasorAngle(0, 5), 90.0f);
    EXPECT_EQ(phasorAngle(0, 0), 0.0f);
    EXPECT_EQ(phasorAngle(0, -2.5f), -90.0f);
    EXPECT_NEAR(phasorAngle(-3, -4), -126.8699, 1e-3);
}

TEST(ComplexArithmetic, PolarToRectangular)
{
    // 6.2 × cos 45 = 6.2 × 0.7071 = 4.384, printed as "4.38" for both parts.
    const RectangularNumber n = rectangularOf(6.2f, 45);
    EXPECT_EQ(realText(n.r), QStringLiteral("4.38"));
    EXPECT_EQ(jText(n.j), QStringLiteral("+j4.38"));
}

struct SumCase {
    float r1, j1, r2, j2;
    bool subtract;
    double r, j, amplitude, angle, scale;
};

TEST(ComplexArithmetic, SumsAndDifferencesOfRectangularNumbers)
{
    // The scale is 300 over the sum of the three amplitudes. For example, √(3.3² + 2.5²) = 4.14,
    // plus √(6.9² + 7.3²) = 10.04, plus the result's 6.0, makes 20.18.
    const SumCase cases[] = {
        { 3.3f, -2.5f, -6.9f, 7.3f, false, -3.6, 4.8, 6.0, 126.8699, 300 / 20.18494751 },
        { 3.3f, -2.5f, -6.9f, 7.3f, true, 10.2, -9.8, 14.1450, -43.8542, 300 / 28.32991127 },
        // A real sum of 0 points along j, up or down by the sign of j.
        { 3, 4, -3, 0.8f, false, 0, 4.8, 4.8, 90, 300 / (5 + 3.1048 + 4.8) },
        { 3, -4, 3, 0.8f, true, 0, -4.8, 4.8, -90, 300 / (5 + 3.1048 + 4.8) },
        // Nothing to scale by: the scale stays 0, and the angle is 0.
        { 0, 0, 0, 0, false, 0, 0, 0, 0, 0 },
    };
    for (const SumCase& c : cases) {
        const RectangularSum s = combineRectangular(c.r1, c.j1, c.r2, c.j2, c.subtract);
        EXPECT_NEAR(s.r, c.r, 1e-5);
        EXPECT_NEAR(s.j, c.j, 1e-5);
        EXPECT_NEAR(s.amplitude, c.amplitude, 1e-3);
        EXPECT_NEAR(s.angle, c.angle, 1e-3);
        EXPECT_NEAR(s.scale, c.scale, 1e-3);
    }
}

TEST(ComplexArithmetic, AFirstRealPartOfZeroPointsItsPhasorDown)
{
    // A first number of 0 - j2.5 points straight down at -90. The second, (-6.9, 7.3), lies at
    // 133.39°.
    const RectangularSum s = combineRectangular(0, -2.5f, -6.9f, 7.3f, false);
    EXPECT_EQ(s.angle1, -90.0f);
    EXPECT_NEAR(s.angle2, 133.3865, 1e-3);
}

TEST(ComplexArithmetic, ProductsAndQuotientsInPolarForm)
{
    // The amplitudes multiply, 2 × 3 = 6, and the angles add, 45 + 250 = 295. Then 6 cos 295 =
    // 2.54 and 6 sin 295 = -5.44, and the scale is 300 / (2 + 3 + 6).
    const PolarResult product = combinePolar(2, 45, 3, 250, false);
    EXPECT_FLOAT_EQ(product.amplitude, 6);
    EXPECT_FLOAT_EQ(product.angle, 295);
    EXPECT_EQ(realText(product.rectangular.r), QStringLiteral("2.54"));
    EXPECT_EQ(jText(product.rectangular.j), QStringLiteral("-j5.44"));
    EXPECT_NEAR(product.scale, 300.0 / 11, 1e-4);

    // The quotient is 2 / 3 = .67 at 45 - 250 = -205°. Then .667 × cos(-205) = -0.604, printed as
    // "(-.6)", and the sine part is 0.2817, printed as "+j.28".
    const PolarResult quotient = combinePolar(2, 45, 3, 250, true);
    EXPECT_EQ(realText(quotient.amplitude), QStringLiteral(".67"));
    EXPECT_FLOAT_EQ(quotient.angle, -205);
    EXPECT_EQ(realText(quotient.rectangular.r), QStringLiteral("(-.6)"));
    EXPECT_EQ(jText(quotient.rectangular.j), QStringLiteral("+j.28"));

    // Dividing by 0 works out nothing that depends on the quotient.
    const PolarResult byZero = combinePolar(2, 45, 0, 250, true);
    EXPECT_EQ(byZero.amplitude, 0.0f);
    EXPECT_FLOAT_EQ(byZero.angle, -205);
}

TEST(ComplexArithmetic, AnRCSeriesCircuit)
{
    // With 100, 60, 0.00035, 12 and 1.28 as inputs: Xc = 1 / (2π × 12 × 0.00035) = 37.89, Z =
    // √(60² + 37.89²) = 70.96, and I = 100 / 70.96 = 1.409. The triangle is scaled by 150 / (60 +
    // 37.89), and its Xc side is divided by the 1.28 stretch.
    const RCSeriesWork w = workRCSeries(100, 60, 0.00035f, 12, 1.28f);
    EXPECT_NEAR(w.xc, 37.8940, 1e-3);
    EXPECT_NEAR(w.z, 70.9645, 1e-3);
    EXPECT_NEAR(w.current, 1.40916, 1e-4);
    EXPECT_NEAR(w.vr, 84.5493, 1e-3);
    EXPECT_NEAR(w.vc, 53.3986, 1e-3);
    EXPECT_NEAR(w.phase, -32.2752, 1e-3);
    EXPECT_NEAR(w.triangleScale, 150 / 97.89403, 1e-5);
    EXPECT_NEAR(w.xr, 60 * 150 / 97.89403, 1e-3);
    EXPECT_NEAR(w.yc, 37.89403 * 150 / 97.89403 / 1.28, 1e-3);
}

TEST(ComplexArithmetic, AZeroCapacitorLeavesTheReactanceAtZeroAndGoesOn)
{
    // With the reactance at 0, Z is the resistance of 60 alone and the current is 100 / 60.
    const RCSeriesWork w = workRCSeries(100, 60, 0, 12, 1.28f);
    EXPECT_EQ(w.xc, 0.0f);
    EXPECT_FLOAT_EQ(w.z, 60);
    EXPECT_NEAR(w.current, 100.0 / 60, 1e-5);
}

TEST(ComplexArithmetic, CircuitValuesFromRPlusJX)
{
    // L = 5.4 / (2π × 12) = 0.0716 H, Z = √(2.6² + 5.4²) = 5.993, I = 100 / 5.993 = 16.69, and the
    // phase is atan(5.4 / 2.6) = 64.29°.
    const CircuitWork inductive = workCircuitValues(100, 12, 2.6f, 5.4f);
    EXPECT_FALSE(inductive.capacitive);
    EXPECT_NEAR(inductive.l, 0.0716197, 1e-6);
    EXPECT_NEAR(inductive.z, 5.99333, 1e-4);
    EXPECT_NEAR(inductive.current, 16.6852, 1e-3);
    EXPECT_NEAR(inductive.phase, 64.2900, 1e-3);

    // A negative reactance marks the impedance as capacitive. Then C = 1 / (2π × 12 × 5.4) =
    // 0.002456 F, and x holds the reactance's size without its sign.
    const CircuitWork capacitive = workCircuitValues(100, 12, 2.6f, -5.4f);
    EXPECT_TRUE(capacitive.capacitive);
    EXPECT_NEAR(capacitive.c, 0.00245609, 1e-8);
    EXPECT_NEAR(capacitive.phase, -64.2900, 1e-3);
    EXPECT_FLOAT_EQ(capacitive.x, 5.4f);
}

} // namespace

} // namespace TEST_FILE
