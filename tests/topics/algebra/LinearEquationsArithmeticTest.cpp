// The arithmetic of the Linear Equations worked examples: x of the simple
// equations with its failures, the working on random numbers as the texts it
// prints, and the draws from an injected random source.
#include "topics/algebra/LinearEquationsArithmetic.h"

#include "platform/Runtime.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Each x text has two decimals, a bracket when negative, and no decimals when whole. Working from
// the cases: Multiple gives result ÷ n1 (2 ÷ -4 = "(-0.50)"), Sum gives result − n1, Difference
// gives result + n1, and Quotient gives result × n1.
TEST(LinearEquationsArithmeticTest, XOfTheSimpleEquations)
{
    const struct {
        SimpleEquation equation;
        int16_t n1, result;
        // The two failures differ in kind. Division by zero gives nullopt. A result past 16 bits
        // gives an empty text, for example 300 × 200 = 60000 or -32768 − 1.
        std::optional<QString> x;
    } cases[] = {
        { SimpleEquation::Multiple, 5, 2, QStringLiteral("0.40") },
        { SimpleEquation::Multiple, -4, 2, QStringLiteral("(-0.50)") },
        { SimpleEquation::Multiple, 3, 9, QStringLiteral("3") },
        { SimpleEquation::Multiple, 0, 2, std::nullopt }, // division by zero: no line
        { SimpleEquation::Multiple, 0, 0, std::nullopt },
        { SimpleEquation::Sum, 5, 2, QStringLiteral("(-3)") },
        { SimpleEquation::Sum, -4, 2, QStringLiteral("6") },
        { SimpleEquation::Sum, 1, -32768, QString() }, // beyond 16 bits: the text stays empty
        { SimpleEquation::Difference, 5, 2, QStringLiteral("7") },
        { SimpleEquation::Difference, 32767, 1, QString() },
        { SimpleEquation::Difference, -32768, 32767, QStringLiteral("(-1)") },
        { SimpleEquation::Quotient, 5, 2, QStringLiteral("10") },
        { SimpleEquation::Quotient, 300, 200, QString() },
        { SimpleEquation::Quotient, -181, 181, QStringLiteral("(-32761)") },
    };
    // Because EXPECT_EQ compares the optional itself, a nullopt is not confused with an empty
    // QString.
    for (const auto& c : cases)
        EXPECT_EQ(simpleEquationX(c.equation, c.n1, c.result), c.x)
            << int(c.equation) << " " << c.n1 << " " << c.result;
}

// Builds n1 to n4 as plain decimal texts, as if they had been drawn.
RandomTexts texts(int n1, int n2, int n3, int n4)
{
    return { QString::number(n1), QString::number(n2), QString::number(n3), QString::number(n4) };
}

TEST(LinearEquationsArithmeticTest, MovedTermsWorking)
{
    // For n1x + n2 = n3x − n4 with 5, 3, 2, 5: the difference is n1 − n3 = 3 and the constant is
    // −5 − 3 = −8. That gives x = −8 ÷ 3, which prints as "(-2.67)".
    const MovedTermsWorking w = movedTermsWorking(texts(5, 3, 2, 5));
    EXPECT_EQ(w.difference, QStringLiteral("3"));
    EXPECT_EQ(w.constant, QStringLiteral("-8"));
    EXPECT_EQ(w.bracketedConstant, QStringLiteral("(-8)"));
    EXPECT_EQ(w.x, QStringLiteral("(-2.67)"));
    EXPECT_TRUE(differenceReadsNonZero(w));

    // n1 < n3: the bracketed difference reads back as 0, as for n1 = n3.
    const MovedTermsWorking below = movedTermsWorking(texts(2, 1, 5, 1));
    EXPECT_EQ(below.difference, QStringLiteral("(-3)"));
    EXPECT_FALSE(differenceReadsNonZero(below));
    EXPECT_EQ(below.x, std::nullopt);
    const MovedTermsWorking equal = movedTermsWorking(texts(5, 5, 5, 5));
    EXPECT_EQ(equal.difference, QStringLiteral("0"));
    EXPECT_FALSE(differenceReadsNonZero(equal));
    EXPECT_EQ(equal.x, std::nullopt);
}

// The first case traces as follows. p = 3 × 3 = 9 and pLessOne = 8. n3 = 8 × 4 ÷ 3 = 10.67 to two
// places. q = 10.67 × 3 = 32.01, built on the rounded n3 rather than 32. x is the fourth value, 4.
// The third value takes no part in the result.
TEST(LinearEquationsArithmeticTest, DividedTermWorkingCarriesTheRoundedN3)
{
    const struct {
        RandomTexts values;
        const char *n3, *p, *q, *pLessOne, *x;
    } cases[] = {
        { texts(3, 3, 8, 4), "10.67", "9", "32.01", "8", "4" },
        { texts(1, 1, 2, 7), "0", "1", "0", "0", "7" }, // 0 over 0, then the random x
        { texts(2, 4, 1, 8), "14", "8", "56", "7", "8" },
    };
    for (const auto& c : cases) {
        const DividedTermWorking w = dividedTermWorking(c.values);
        EXPECT_EQ(w.n3, QString::fromUtf8(c.n3)) << c.n3;
        EXPECT_EQ(w.p, QString::fromUtf8(c.p)) << c.n3;
        EXPECT_EQ(w.q, QString::fromUtf8(c.q)) << c.n3;
        EXPECT_EQ(w.pLessOne, QString::fromUtf8(c.pLessOne)) << c.n3;
        EXPECT_EQ(w.x, QString::fromUtf8(c.x)) << c.n3;
    }
}

// Pairs that share a factor, such as 9 and 6, give a multiple of 18 rather than the product 54.
TEST(LinearEquationsArithmeticTest, LowestCommonMultiple)
{
    const struct {
        int16_t a, b, multiple;
    } cases[] = { { 4, 6, 12 }, { 3, 9, 9 }, { 7, 5, 35 }, { 1, 1, 1 }, { 8, 8, 8 }, { 9, 6, 18 } };
    for (const auto& c : cases)
        EXPECT_EQ(lowestCommonMultiple(c.a, c.b), c.multiple) << c.a << " " << c.b;
    // Beyond 16 bits the statement fails.
    EXPECT_EQ(lowestCommonMultiple(30011, 30013), std::nullopt);
}

// The first case traces as LCM(4, 6) = 12, a = 12 ÷ 4 = 3, b = 12 ÷ 6 × 3 = 6, and x = 6 ÷ 3 = 2.
// The second gives x = 10 ÷ 3, shown as "3.33". The fourth value is not used.
TEST(LinearEquationsArithmeticTest, CommonMultipleWorking)
{
    const struct {
        RandomTexts values;
        const char *multiple, *a, *b, *x;
    } cases[] = {
        { texts(4, 3, 6, 1), "12", "3", "6", "2" },
        { texts(2, 5, 3, 1), "6", "3", "10", "3.33" },
        { texts(9, 9, 9, 1), "9", "1", "9", "9" },
    };
    for (const auto& c : cases) {
        const CommonMultipleWorking w = commonMultipleWorking(c.values);
        EXPECT_EQ(w.multiple, QString::fromUtf8(c.multiple)) << c.multiple;
        EXPECT_EQ(w.a, QString::fromUtf8(c.a)) << c.multiple;
        EXPECT_EQ(w.b, QString::fromUtf8(c.b)) << c.multiple;
        EXPECT_EQ(w.x, QString::fromUtf8(c.x)) << c.multiple;
    }
}

class RandomDrawsTest : public ProgramTest { };

TEST_F(RandomDrawsTest, EachDrawIsAWholeNumberFromOneToNine)
{
    // A value in [(n - 1) / 9, n / 9) draws n.
    const std::vector<double> draws = { 0.0, 1.0 / 9, 4.5 / 9, 0.999999 };
    size_t next = 0;
    vb::setRandomSource([&] { return draws[next++ % draws.size()]; });
    vb::setClock([] { return 100.0; });
    EXPECT_EQ(drawRandomTexts(), (RandomTexts { "1", "2", "5", "9" }));
    // Exactly four draws are taken, one for each text.
    EXPECT_EQ(next, 4u);
}

} // namespace

} // namespace TEST_FILE
