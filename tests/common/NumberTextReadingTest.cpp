// Number texts read back as the numbers they show: the bracketed negative is
// the negative number, and a text no formatter writes is refused.
#include "common/NumberTextReading.h"

#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(NumberTextReadingTest, ReadsWhatTheFormattersWrite)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        { "5", 5 },
        { "2.30", 2.3 },
        { "(-2)", -2 },
        { "(-2.50)", -2.5 },
        { "(-0.057)", -0.057 },
        { "-7", -7 },
        { "1E+20", 1e20 },
        { "(-3.4E+38)", -3.4e38 },
        { " 12 ", 12 },
        { "0", 0 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readNumberText(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(NumberTextReadingTest, ABracketedNegativeIsNotTheLeadingNumber)
{
    // The value entry's reading takes the leading number, which "(-2)" lacks.
    EXPECT_EQ(vb::Val(QStringLiteral("(-2)")), 0);
    EXPECT_EQ(readNumberText(QStringLiteral("(-2)")), -2);
}

TEST(NumberTextReadingTest, RefusesTextsThatAreNoNumber)
{
    const char* const refused[]
        = { "", "(-)", "(--2)", "(-+2)", "2x", "(-2", "1,000", "abc", "(-(-2))", "()", "(2)", "-2)", "2cm" };
    for (const char* text : refused)
        EXPECT_THROW(readNumberText(QString::fromUtf8(text)), vb::VbError) << text;
    EXPECT_THROW(readNumberText(QStringLiteral("inf")), vb::VbError);
    EXPECT_THROW(readNumberText(QStringLiteral("nan")), vb::VbError);
    EXPECT_THROW(readNumberText(QStringLiteral("1E+400")), vb::VbError);
}

TEST(NumberTextReadingTest, EveryRoundedNumberTextReadsBackToItsText)
{
    for (const float value : { 5.0f, -2.0f, 2.3f, -12.75f, 0.05f, -1e20f, 123456.0f }) {
        QString text;
        FormatNumber(value, text, vb::True);
        EXPECT_EQ(FormatResult(float(readNumberText(text))), text) << value;
    }
}

} // namespace

} // namespace TEST_FILE
