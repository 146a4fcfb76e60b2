// The currency type's rounding: four decimals, halves to even, and the
// overflow error beyond its range.
#include "platform/vbrt.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

struct CurrencyCase {
    double value;
    double expected;
};

class CurrencyCases : public ::testing::TestWithParam<CurrencyCase> { };

TEST_P(CurrencyCases, RoundsToFourDecimalsHalvesToEven)
{
    EXPECT_DOUBLE_EQ(vb::CCur(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CurrencyCases,
    ::testing::Values(CurrencyCase { 58.025, 58.025 }, CurrencyCase { 61.216375, 61.2164 },
        // 33/32 and 35/32 are exact halves of a ten-thousandth.
        CurrencyCase { 1.03125, 1.0312 }, CurrencyCase { 1.09375, 1.0938 }, CurrencyCase { -1.03125, -1.0312 },
        CurrencyCase { 1234.56789, 1234.5679 }, CurrencyCase { 922337203685477.0, 922337203685477.0 }));

TEST(Currency, BeyondTheRangeOrNoNumberIsTheOverflowError)
{
    for (double value :
        { 1e15, -1e15, 1e30, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        try {
            vb::CCur(value);
            ADD_FAILURE() << value;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::Overflow);
        }
    }
}

} // namespace

} // namespace TEST_FILE
