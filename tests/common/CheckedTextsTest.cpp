// Number texts of computed values: the four conversions, and a value that is
// no finite number refused rather than printed.
#include "common/CheckedTexts.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

TEST(CheckedTextsTest, TheFourConversions)
{
    // Each value goes through all four conversions. numberText and resultText put a negative value
    // in parentheses and show two decimal places, but a whole number gets no decimals. plainText
    // prints the value as it is. signedText gives a non-negative value a leading blank and drops
    // the zero before the point.
    const struct {
        float value;
        const char* number;
        const char* result;
        const char* plain;
        const char* signedText;
    } cases[] = {
        { 19, "19", "19", "19", " 19" },
        { -30, "(-30)", "(-30)", "-30", "-30" },
        { 86.2f, "86.20", "86.20", "86.2", " 86.2" },
        { -0.8333333f, "(-0.83)", "(-0.83)", "-0.8333333", "-.8333333" },
        { 0, "0", "0", "0", " 0" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checked::numberText(c.value), QString::fromUtf8(c.number)) << c.value;
        EXPECT_EQ(checked::resultText(c.value), QString::fromUtf8(c.result)) << c.value;
        EXPECT_EQ(checked::plainText(c.value), QString::fromUtf8(c.plain)) << c.value;
        EXPECT_EQ(checked::signedText(c.value), QString::fromUtf8(c.signedText)) << c.value;
    }
}

TEST(CheckedTextsTest, SpacedAndUnspacedTextsOfSinglesAndDoubles)
{
    // The Single forms keep seven significant digits and write 35000000 as 3.5E+07, while the
    // Double forms keep fifteen. Both switch to E notation at 1E+16.
    const struct {
        double value;
        const char* singleSpaced;
        const char* doubleSpaced;
    } cases[] = {
        { 0.5, " .5", " .5" },
        { -0.25, "-.25", "-.25" },
        { 35000000, " 3.5E+07", " 35000000" },
        { 1.0 / 3.0, " .3333333", " .333333333333333" },
        { 0, " 0", " 0" },
        { 1e16, " 1E+16", " 1E+16" },
    };
    for (const auto& c : cases) {
        const QString single = QString::fromUtf8(c.singleSpaced);
        const QString twice = QString::fromUtf8(c.doubleSpaced);
        EXPECT_EQ(checked::signedText(float(c.value)), single) << c.value;
        EXPECT_EQ(checked::signedText(c.value), twice) << c.value;
        // The unspaced text is the signed text without its leading blank.
        EXPECT_EQ(checked::unspacedText(float(c.value)), single.trimmed()) << c.value;
        EXPECT_EQ(checked::unspacedText(c.value), twice.trimmed()) << c.value;
    }
    // Non-finite doubles are refused with an error too.
    EXPECT_THROW(checked::signedText(std::numeric_limits<double>::infinity()), vb::VbError);
    EXPECT_THROW(checked::unspacedText(std::numeric_limits<double>::quiet_NaN()), vb::VbError);
}

TEST(CheckedTextsTest, NoFiniteNumberIsTheOverflowError)
{
    const float refused[] = { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN() };
    for (float value : refused) {
        // Each conversion is taken by address and tried with infinity, minus infinity and NaN;
        // every call must raise Overflow.
        for (auto text : { &checked::numberText, &checked::resultText, &checked::plainText, &checked::signedText }) {
            try {
                const QString shown = text(value);
                ADD_FAILURE() << "printed " << shown.toStdString();
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), vb::Overflow);
            }
        }
    }
}

TEST(CheckedTextsTest, TextOfAValueThatMayBeMissing)
{
    EXPECT_EQ(checked::textOf(2.5f, checked::resultText), std::optional<QString>(QStringLiteral("2.50")));
    EXPECT_EQ(checked::textOf(-3.0f, checked::numberText), std::optional<QString>(QStringLiteral("(-3)")));
    // A missing value and a non-finite one both give nullopt here, instead of the error the
    // conversion itself would raise.
    EXPECT_EQ(checked::textOf(std::nullopt, checked::resultText), std::nullopt);
    EXPECT_EQ(checked::textOf(std::numeric_limits<float>::infinity(), checked::resultText), std::nullopt);
    EXPECT_EQ(checked::textOf(std::numeric_limits<float>::quiet_NaN(), checked::numberText), std::nullopt);
}

TEST(CheckedTextsTest, TextOfAComputationThatFailsIsNone)
{
    EXPECT_EQ(checked::textOf([] { return checked::numberText(2.5f); }), QStringLiteral("2.50"));
    // The overload taking a function gives nullopt for any VbError it throws: 40000 does not fit
    // CInt's Integer range, and the next lambda throws directly.
    EXPECT_EQ(checked::textOf([] { return checked::numberText(vb::CInt(40000.0)); }), std::nullopt);
    EXPECT_EQ(checked::textOf([]() -> QString { throw vb::VbError(vb::DivisionByZero); }), std::nullopt);
}

} // namespace

} // namespace TEST_FILE
