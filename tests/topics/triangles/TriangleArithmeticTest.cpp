// The arithmetic of the right-angled triangle examples: Singles worked in
// double, the two degree constants, and errors where a value has none.
#include "topics/triangles/TriangleArithmetic.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace TEST_FILE {

namespace {

// A labelled computation and the Single it must return.
struct ValueCase {
    const char* what;
    // std::function holds the call back until the loop, so one loop can run and label every case.
    std::function<float()> compute;
    float expected;
};

TEST(TriangleArithmeticTest, SidesAndAnglesAsTheExamplesShowThem)
{
    using namespace triangles;
    // A 3-4-5 triangle gives 5 and 4, and equal sides give a leg of 0; 3 and 4 give atan(3 / 4) ≈
    // 36.87°; 80 at 60 gives 80 / cos 60° = 160, and at 0 the distance stays 80.
    const ValueCase cases[] = {
        { "hypotenuse of 3 and 4", [] { return hypotenuseOfLegs(3, 4); }, 5 },
        { "leg of 5 and 3", [] { return legOfHypotenuse(5, 3); }, 4 },
        { "leg of 5 and 5", [] { return legOfHypotenuse(5, 5); }, 0 },
        // A whole angle comes out whole once it is a Single.
        { "angle of 1 and 1", [] { return angleOfLegs(1, 1); }, 45 },
        { "angle of 0 and 4", [] { return angleOfLegs(0, 4); }, 0 },
        { "angle of 3 and 4", [] { return angleOfLegs(3, 4); }, 36.8698959f },
        { "opposite by sine of 5 at 30", [] { return oppositeBySine(5, 30); }, 2.5f },
        { "adjacent by cosine of 5 at 60", [] { return adjacentByCosine(5, 60); }, 2.5f },
        { "opposite by tangent of 4 at 45", [] { return oppositeByTangent(4, 45); }, 4 },
        { "distance of 80 at 60", [] { return tangentDistance(80, 60); }, 160 },
        { "distance of 80 at 0", [] { return tangentDistance(80, 0); }, 80 },
        // At a right angle there is no adjacent side, whichever function finds it.
        { "adjacent by sine of 5 at 90", [] { return adjacentBySine(5, oppositeBySine(5, 90), 90); }, 0 },
        { "adjacent by cosine of 5 at 90", [] { return adjacentByCosine(5, 90); }, 0 },
        { "adjacent by cosine of 7 at 90", [] { return adjacentByCosine(7, 90); }, 0 },
        { "opposite by sine of 5 at 90", [] { return oppositeBySine(5, 90); }, 5 },
    };
    // EXPECT_FLOAT_EQ allows a difference of a few units in the last place of a float.
    for (const ValueCase& c : cases)
        EXPECT_FLOAT_EQ(c.compute(), c.expected) << c.what;
}

TEST(TriangleArithmeticTest, DegreesBecomeRadiansByTheSingleConstant)
{
    using namespace triangles;
    // Exact equality: the constant is π / 180 rounded to a float and then widened, not the double
    // π / 180.
    EXPECT_EQ(DegreeInRadians, 0.01745329238474369);
    EXPECT_EQ(radians(90), 90 * 0.01745329238474369);
    // A little short of a right angle: its cosine is not 0.
    EXPECT_LT(radians(90), 1.5707963267948966);
}

// A computation that must throw, and the error number it must carry.
struct ErrorCase {
    const char* what;
    std::function<void()> compute;
    int error;
};

TEST(TriangleArithmeticTest, ValuesThatDoNotExistAreErrors)
{
    using namespace triangles;
    // The error numbers come from vb: no adjacent side or a 90° tangent divides by zero, roots of
    // negative numbers or NaN are invalid calls, and 1e30 squared (1e60), like 3e38 squared, is
    // beyond a Single's largest value of about 3.4e38.
    const ErrorCase cases[] = {
        { "angle of no adjacent side", [] { angleOfLegs(3, 0); }, vb::DivisionByZero },
        { "leg longer than the hypotenuse", [] { legOfHypotenuse(3, 5); }, vb::InvalidCall },
        { "root of a negative number", [] { squareRoot(-1); }, vb::InvalidCall },
        { "root of no number", [] { squareRoot(std::numeric_limits<double>::quiet_NaN()); }, vb::InvalidCall },
        { "square beyond a Single", [] { squared(1e30f); }, vb::Overflow },
        { "distance at a right angle", [] { tangentDistance(80, 90); }, vb::DivisionByZero },
        { "hypotenuse beyond a Single", [] { hypotenuseOfLegs(3e38f, 3e38f); }, vb::Overflow },
    };
    for (const ErrorCase& c : cases) {
        // A call that returns is a failure; one that throws something other than VbError leaves
        // the loop and fails the test.
        try {
            c.compute();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.what;
        }
    }
}

} // namespace

} // namespace TEST_FILE
