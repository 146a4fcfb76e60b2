// Dates printed in statement headings: "mmm d yyyy" in English whatever the
// machine's language.
#include "common/DateTexts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(DateTextsTest, MonthAbbreviationDayAndYear)
{
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        { QDate(2025, 11, 17), "Nov 17 2025" },
        { QDate(2000, 1, 1), "Jan 1 2000" },
        { QDate(1999, 12, 31), "Dec 31 1999" },
        { QDate(2024, 2, 29), "Feb 29 2024" },
        { QDate(2026, 5, 9), "May 9 2026" },
        { QDate(), "" },
    };
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases)
        EXPECT_EQ(monthDayYearText(c.date).toStdString(), c.text);
    QLocale::setDefault(before);
}

} // namespace

} // namespace TEST_FILE
