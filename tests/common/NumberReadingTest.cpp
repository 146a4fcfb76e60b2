// Number texts read back as the formatters write them.
#include "common/NumberReading.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(NumberReadingTest, TextsReadBack)
{
    // Each text pairs with the number it reads as, or with nullopt where it must be refused: a
    // bracket around a non-negative, a half-closed bracket, a space inside the bracket, a unit, a
    // non-finite word or an exponent past double range.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        { "2.35", 2.35 },
        { "-4", -4 },
        { "0.056", 0.056 },
        { " 7 ", 7 },
        { "(-2)", -2 },
        { "(-3.50)", -3.5 },
        { "1E+20", 1e20 },
        // Not a number text of ours.
        { "", std::nullopt },
        { "()", std::nullopt },
        { "(2)", std::nullopt },
        { "(-2", std::nullopt },
        { "-2)", std::nullopt },
        { "( -2)", std::nullopt },
        { "2cm", std::nullopt },
        { "abc", std::nullopt },
        { "inf", std::nullopt },
        { "nan", std::nullopt },
        { "1E+400", std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<double> got = readNumberText(QString::fromUtf8(c.text));
        // ASSERT ends the test on a mismatch, so the dereference of expected below only runs when
        // both hold a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text;
        }
    }
}

} // namespace

} // namespace TEST_FILE
