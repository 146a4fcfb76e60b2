// The number work of the Powers and Indices examples, without a window.
#include "topics/number/IndexArithmetic.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>
#include <optional>

namespace TEST_FILE {

using namespace indices;

namespace {

// The separator between repeated factors: a multiplication sign with a space either side.
const QString X = QStringLiteral(" \u00D7 ");

struct ProductCase {
    const char* factor;
    int count;
    QString expected;
};

class RepeatedProductCases : public ::testing::TestWithParam<ProductCase> { };

TEST_P(RepeatedProductCases, FactorRepeatedMagnitudeTimes)
{
    const ProductCase& c = GetParam();
    EXPECT_EQ(repeatedProduct(QString::fromLatin1(c.factor), c.count), c.expected);
}

// The factor is repeated as many times as the count's magnitude, and a count of 0 still gives one
// factor. "2.50" keeps its trailing zero because the factor is copied as text.
INSTANTIATE_TEST_SUITE_P(Table, RepeatedProductCases,
    ::testing::Values(ProductCase { "7", 4, "7" + X + "7" + X + "7" + X + "7" }, ProductCase { "7", 1, "7" },
        ProductCase { "7", 0, "7" }, ProductCase { "2.50", -3, "2.50" + X + "2.50" + X + "2.50" },
        ProductCase { "1.50", 2, "1.50" + X + "1.50" }));

TEST(RepeatedProduct, ElevenFactors)
{
    EXPECT_EQ(repeatedProduct(QStringLiteral("7"), 11).count(QStringLiteral("7")), 11);
    // -27 gives 27 factors and so 26 separators between them.
    EXPECT_EQ(repeatedProduct(QStringLiteral("7"), -27).count(X), 26);
}

struct IndexCase {
    IndexLaw law;
    int16_t i1, i2, i3;
    int16_t expected;
};

class CombinedIndexCases : public ::testing::TestWithParam<IndexCase> { };

TEST_P(CombinedIndexCases, Combined)
{
    const IndexCase& c = GetParam();
    EXPECT_EQ(combinedIndex(c.law, c.i1, c.i2, c.i3), c.expected);
}

// Multiply adds all three indices (4 + 2 + 5 = 11). Divide subtracts the second and third from the
// first (4 - 2 - 5 = -3, and 9 + 9 + 9 = 27).
INSTANTIATE_TEST_SUITE_P(Table, CombinedIndexCases,
    ::testing::Values(IndexCase { IndexLaw::Multiply, 4, 2, 5, 11 }, IndexCase { IndexLaw::Multiply, 4, -5, 5, 4 },
        IndexCase { IndexLaw::Multiply, 4, 2, -6, 0 }, IndexCase { IndexLaw::Multiply, -9, -9, -9, -27 },
        IndexCase { IndexLaw::Divide, 4, 2, 5, -3 }, IndexCase { IndexLaw::Divide, 9, -9, -9, 27 },
        IndexCase { IndexLaw::Divide, 2, 1, 1, 0 }));

TEST(PowerTexts, StrTextsOfPowersAndReciprocals)
{
    // Each non-negative text starts with a space, and 7^11 = 1977326743 is written in full.
    // reciprocalText(7, -3) is 1/343. Both 0 to a negative index and 1e38 to the ninth throw
    // VbError rather than returning text.
    EXPECT_EQ(powerText(7, 4), QStringLiteral(" 2401"));
    EXPECT_EQ(powerText(7, 11), QStringLiteral(" 1977326743"));
    EXPECT_EQ(powerText(2.5f, 2), QStringLiteral(" 6.25"));
    EXPECT_EQ(powerText(0, 3), QStringLiteral(" 0"));
    EXPECT_EQ(reciprocalText(7, -3), QStringLiteral(" .00291545189504373"));
    EXPECT_THROW(powerText(0, -2), vb::VbError);
    EXPECT_THROW(reciprocalText(0, -2), vb::VbError);
    EXPECT_THROW(powerText(1e38f, 9), vb::VbError);
}

struct FractionalPowerTextCase {
    float base;
    int16_t index;
    std::optional<QString> expected;
};

class FractionalPowerTextCases : public ::testing::TestWithParam<FractionalPowerTextCase> { };

// The text is the index-th root of the base: 7^(1/4) is 1.626577 to seven digits, 125^(1/3) is 5,
// and 16^(-1/2) is 0.25.
TEST_P(FractionalPowerTextCases, SevenDigitTextOrNone)
{
    const FractionalPowerTextCase& c = GetParam();
    EXPECT_EQ(fractionalPowerText(c.base, c.index), c.expected);
}

// A zero index has no root; 0 to a negative power has no value.
INSTANTIATE_TEST_SUITE_P(Table, FractionalPowerTextCases,
    ::testing::Values(FractionalPowerTextCase { 7, 4, QStringLiteral("1.626577") },
        FractionalPowerTextCase { 7, 1, QStringLiteral("7") }, FractionalPowerTextCase { 125, 3, QStringLiteral("5") },
        FractionalPowerTextCase { 16, -2, QStringLiteral("0.25") },
        FractionalPowerTextCase { 0, 3, QStringLiteral("0") }, FractionalPowerTextCase { 7, 0, std::nullopt },
        FractionalPowerTextCase { 0, -2, std::nullopt }));

// The separator between the two denominator powers, a division sign with a space either side.
const QString Over = QStringLiteral(" \u00F7 ");

// powers holds the four bases and then their four indices. Each expected step is nullopt where
// that step cannot be worked.
struct FourPowersStepCase {
    FourPowers powers;
    std::optional<Fraction> evaluated;
    std::optional<Fraction> parts;
    std::optional<QString> quotient;
};

class FourPowersStepCases : public ::testing::TestWithParam<FourPowersStepCase> { };

// In the first case, 3^4 = 81 and 5^2 = 25 make the numerator 2025. 8^5 = 32768 and 6^-3 = 1/216,
// shown rounded as 0.005, make the denominator 32768 × 216 = 7077888. A zero power still gets its
// evaluated texts but stops before the quotient. 0 to the power -1, or an overflowing 1e30^9,
// stops at the first step. -2 cubed appears in brackets as (-8).
TEST_P(FourPowersStepCases, EachStepOrNone)
{
    const FourPowersStepCase& c = GetParam();
    EXPECT_EQ(evaluatedPowers(c.powers), c.evaluated);
    EXPECT_EQ(evaluatedNumeratorAndDenominator(c.powers), c.parts);
    EXPECT_EQ(evaluatedQuotient(c.powers), c.quotient);
}

// 2025 / (32768 x 216) = 75 / 2^18, about 0.000286: below three decimals, so in full.
INSTANTIATE_TEST_SUITE_P(Table, FourPowersStepCases,
    ::testing::Values(FourPowersStepCase { { { 3, 5, 8, 6 }, { 4, 2, 5, -3 } },
                          Fraction { "81" + X + "25", "32768" + Over + "0.005" }, Fraction { "2025", "7077888" },
                          QStringLiteral(".0002861023") },
        FourPowersStepCase { { { 3, 5, 8, 6 }, { 0, 0, 0, 0 } }, Fraction { "1" + X + "1", "1" + Over + "1" },
            Fraction { "1", "1" }, QStringLiteral("1") },
        FourPowersStepCase { { { 3, 5, 8, 0 }, { 4, 2, 5, 3 } }, Fraction { "81" + X + "25", "32768" + Over + "0" },
            std::nullopt, std::nullopt },
        FourPowersStepCase { { { 3, 5, 0, 6 }, { 4, 2, 2, 1 } }, Fraction { "81" + X + "25", "0" + Over + "6" },
            Fraction { "2025", "0" }, std::nullopt },
        FourPowersStepCase { { { 3, 5, 8, 0 }, { 4, 2, 5, -1 } }, std::nullopt, std::nullopt, std::nullopt },
        FourPowersStepCase { { { 1e30f, 5, 8, 6 }, { 9, 2, 5, -3 } }, std::nullopt, std::nullopt, std::nullopt },
        FourPowersStepCase { { { -2, 5, 8, 6 }, { 3, 0, 0, 0 } }, Fraction { "(-8)" + X + "1", "1" + Over + "1" },
            Fraction { "(-8)", "1" }, QStringLiteral("(-8)") }));

TEST(NumeratorStart, FurtherRightOnlyWhenTheDenominatorIndicesAreNegative)
{
    // In these cases the numerator starts at 210 rather than 200 only when the third and fourth
    // indices are both negative and the first is not; a first index of -1 keeps it at 200.
    EXPECT_EQ(numeratorStartX({ {}, { 4, 2, 5, -3 } }), 200);
    EXPECT_EQ(numeratorStartX({ {}, { 2, 2, -2, -1 } }), 210);
    EXPECT_EQ(numeratorStartX({ {}, { 0, 2, -2, -1 } }), 210);
    EXPECT_EQ(numeratorStartX({ {}, { -1, 2, -2, -1 } }), 200);
    EXPECT_EQ(numeratorStartX({ {}, { 2, 2, 0, -1 } }), 200);
}

} // namespace

} // namespace TEST_FILE
