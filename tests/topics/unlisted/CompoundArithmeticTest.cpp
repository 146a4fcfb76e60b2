// The compound measures worked from two values: Single results, hours from
// seconds, and the division and overflow errors where no result exists.
#include "topics/unlisted/CompoundArithmetic.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace TEST_FILE {

namespace {

// One named measure: work holds the library call unevaluated, so each case is computed inside the
// loop, and expected is the Single it should give.
struct WorkedCase {
    const char* name;
    std::function<float()> work;
    float expected;
};

TEST(CompoundArithmeticTest, ResultsOfTheSixMeasures)
{
    // Hours are seconds over 3600, so 12560 s is 3.488889 h and 125 miles over that is 35.82803
    // mph. 2500 s at 65 mph is 65 × 0.694444 = 45.13889 miles. 560 miles at 55 mph is 10.181818 h,
    // which times 3600 is 36654.545 s.
    const WorkedCase cases[] = {
        { "density", [] { return densityOf(70, 35); }, 2 },
        { "mass", [] { return massOf(15.36f, 12.5f); }, 192 },
        { "volume", [] { return volumeOf(19.55f, 23.36f); }, 0.836901f },
        { "hours", [] { return hoursOf(12560); }, 3.488889f },
        { "speed", [] { return speedOf(125, hoursOf(12560)); }, 35.82803f },
        { "distance", [] { return distanceOf(65, hoursOf(2500)); }, 45.13889f },
        { "travel hours", [] { return travelHours(560, 55); }, 10.181818f },
        { "travel seconds", [] { return travelSeconds(560, 55); }, 36654.545f },
        { "negative density", [] { return massOf(-2, 12.5f); }, -25 },
        { "zero mass", [] { return densityOf(0, 35); }, 0 },
        { "zero time", [] { return hoursOf(0); }, 0 },
    };
    // The tolerance is 1e-5 of the expected value plus 1e-6. So 192 may be off by about 0.00192,
    // and each zero result must lie within 1e-6.
    for (const WorkedCase& c : cases)
        EXPECT_NEAR(c.work(), c.expected, std::fabs(c.expected) * 1e-5 + 1e-6) << c.name;
}

TEST(CompoundArithmeticTest, NoResultIsAnErrorNeverAnInfinity)
{
    struct ErrorCase {
        const char* name;
        std::function<float()> work;
        int error;
    };
    // Every zero divisor, 0 over 0 included, must raise DivisionByZero. Every result past FLT_MAX,
    // such as FLT_MAX × 2 or FLT_MAX ÷ 0.5, must raise Overflow rather than return an infinity.
    const ErrorCase cases[] = {
        { "volume 0", [] { return densityOf(70, 0); }, vb::DivisionByZero },
        { "density 0", [] { return volumeOf(19.55f, 0); }, vb::DivisionByZero },
        { "hours 0", [] { return speedOf(125, hoursOf(0)); }, vb::DivisionByZero },
        { "speed 0 (hours)", [] { return travelHours(560, 0); }, vb::DivisionByZero },
        { "speed 0 (seconds)", [] { return travelSeconds(560, 0); }, vb::DivisionByZero },
        { "0 over 0", [] { return densityOf(0, 0); }, vb::DivisionByZero },
        { "mass beyond a Single", [] { return massOf(FLT_MAX, 2); }, vb::Overflow },
        { "density beyond a Single", [] { return densityOf(FLT_MAX, 0.5f); }, vb::Overflow },
        { "seconds beyond a Single", [] { return travelSeconds(FLT_MAX, 1); }, vb::Overflow },
        { "distance beyond a Single", [] { return distanceOf(FLT_MAX, FLT_MAX); }, vb::Overflow },
    };
    for (const ErrorCase& c : cases) {
        try {
            // A value that comes back at all, finite or not, fails the case and is printed. Only
            // vb::VbError is caught, so any other exception leaves the loop and fails the whole
            // test.
            const float value = c.work();
            ADD_FAILURE() << c.name << " gave " << value;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
        }
    }
}

} // namespace

} // namespace TEST_FILE
