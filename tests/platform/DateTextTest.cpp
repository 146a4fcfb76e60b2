// Dates typed into the tutor's forms: day first, then month first, and
// every other text refused.
#include "platform/DateText.h"
#include "platform/Runtime.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

struct DateCase {
    const char* text;
    int year, month, day; // 0: no date
};

class DateFromTextTest : public ::testing::TestWithParam<DateCase> { };

TEST_P(DateFromTextTest, ReadsDayFirstThenMonthFirst)
{
    const DateCase& c = GetParam();
    const std::optional<QDate> date = vb::dateFromText(QString::fromUtf8(c.text));
    if (c.year == 0) {
        EXPECT_FALSE(date.has_value()) << c.text;
        return;
    }
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(*date, QDate(c.year, c.month, c.day)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, DateFromTextTest,
    ::testing::Values(DateCase { "21/11/2025", 2025, 11, 21 }, // day first
        DateCase { "11/21/2025", 2025, 11, 21 }, // no month 21: month first
        DateCase { "03/04/2025", 2025, 4, 3 }, // both read: day first wins
        DateCase { "1/2/2024", 2024, 2, 1 }, // one-digit day and month
        DateCase { "29/02/2024", 2024, 2, 29 }, // leap day
        DateCase { "29/02/2025", 0, 0, 0 }, // no leap day either way round
        DateCase { "31/02/2025", 0, 0, 0 }, DateCase { "13/13/2025", 0, 0, 0 }, DateCase { "00/10/2025", 0, 0, 0 },
        DateCase { "", 0, 0, 0 }, DateCase { "21/11/25", 0, 0, 0 }, // two-digit year
        DateCase { "21-11-2025", 0, 0, 0 }, DateCase { "21/11/2025 ", 0, 0, 0 }, DateCase { "121/1/2025", 0, 0, 0 },
        DateCase { "21/11/20251", 0, 0, 0 }, DateCase { "a1/11/2025", 0, 0, 0 },
        DateCase { "\xd9\xa2\xd9\xa1/11/2025", 0, 0, 0 })); // digits of another script

TEST(DateTextTest, WritesDayFirstWithLeadingZeros)
{
    EXPECT_EQ(vb::dateText(QDate(2025, 3, 7)), QStringLiteral("07/03/2025"));
    EXPECT_EQ(vb::dateText(QDate(2025, 11, 21)), QStringLiteral("21/11/2025"));
}

using TodayTest = ProgramTest;

TEST_F(TodayTest, TodayFollowsTheInjectedClock)
{
    vb::setDateTimeClock([] { return QDateTime(QDate(2025, 11, 18), QTime(23, 59, 59)); });
    EXPECT_EQ(vb::today(), QDate(2025, 11, 18));
}

} // namespace

} // namespace TEST_FILE
