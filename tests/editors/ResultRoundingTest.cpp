/*
 * roundedResultText takes a result as shown text and returns it rounded to two decimals in
 * single-precision form, or no value when the number lies beyond the single range. Non-numeric and
 * empty text read as zero, and results too small to show as two decimals come back as " 0", even
 * when negative.
 */
#include "editors/ResultRounding.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

TEST(ResultRoundingTest, RoundsToTwoDecimalsAsASingle)
{
    const struct {
        const char* shown;
        const char* rounded;
    } cases[] = {
        { " 3.14159265", " 3.14" },
        { "-3.14159265", "-3.14" },
        { " .125", " .12" }, // a half goes to the even neighbour
        { " .375", " .38" },
        { " 2", " 2" },
        { "True", " 0" },
        { "", " 0" },
        { " 123456789", " 1.234568E+08" }, // a single keeps seven digits
        { " .001", " 0" },
        { "-.005", " 0" },
        { " 3.4E+38", " 3.4E+38" },
    };
    for (const auto& c : cases) {
        const auto rounded = roundedResultText(QString::fromLatin1(c.shown));
        ASSERT_TRUE(rounded.has_value()) << c.shown;
        EXPECT_EQ(*rounded, QString::fromLatin1(c.rounded)) << c.shown;
    }
}

TEST(ResultRoundingTest, NothingBeyondTheSingleRange)
{
    // 1E+39 and the double maximum both lie above the largest single, so no value comes back.
    for (const char* shown : { " 1E+39", "-1E+39", " 1.79769313486232E+308" })
        EXPECT_FALSE(roundedResultText(QString::fromLatin1(shown)).has_value()) << shown;
}

} // namespace TEST_FILE
