// The flowchart's two conversions, without a window.
#include "topics/number/TemperatureConversion.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// One row of the table: a Fahrenheit reading and the Celsius value it equals, each converted and
// checked against the other.
struct ConversionCase {
    float fahrenheit, celsius;
};

class TemperatureConversionTest : public ::testing::TestWithParam<ConversionCase> { };

TEST_P(TemperatureConversionTest, BothWays)
{
    const ConversionCase& c = GetParam();
    // The 1e-4 tolerance absorbs float rounding; for example 53 °F gives (53 − 32) × 5 / 9 =
    // 11.6667, which the row stores as 11.666667f.
    EXPECT_NEAR(fahrenheitToCelsius(c.fahrenheit), c.celsius, 1e-4);
    EXPECT_NEAR(celsiusToFahrenheit(c.celsius), c.fahrenheit, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, TemperatureConversionTest,
    ::testing::Values(ConversionCase { 32, 0 }, ConversionCase { 212, 100 }, ConversionCase { 53, 11.666667f },
        ConversionCase { 127.4f, 53 }, ConversionCase { -40, -40 }, ConversionCase { 98.6f, 37 }));

} // namespace

} // namespace TEST_FILE
