// The paper working of the column methods, without a window.
#include "topics/number/ColumnWorking.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

using namespace columns;

namespace {

struct CarryCase {
    QStringList texts;
    QString carries;
};

class AdditionCarries : public ::testing::TestWithParam<CarryCase> { };

TEST_P(AdditionCarries, CarryTextHasOneCharacterPerColumnAndUnitsZero)
{
    EXPECT_EQ(additionCarryText(GetParam().texts), GetParam().carries);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdditionCarries,
    ::testing::Values(
        // Defaults: no column reaches 10.
        CarryCase { { "1234567", "654321", "100" }, "00000000" },
        // 9 + 6 + 8 = 23 carries 2 into the tens; the tens total 8 carries nothing.
        CarryCase { { "29", "26", "28" }, "020" },
        // Totals of exactly 10 and 20.
        CarryCase { { "5", "5", "0" }, "00" }, CarryCase { { "15", "5", "0" }, "010" },
        CarryCase { { "118", "1", "1" }, "0010" }, CarryCase { { "119", "9", "2" }, "0020" },
        // The leftmost column's carry is not written: the sum shows it.
        CarryCase { { "9999999", "9999999", "9999999" }, "02222220" },
        // Shorter numbers are padded with zeros for the column work.
        CarryCase { { "1", "263", "9999999" }, "01111110" }));

TEST(ColumnWorking, DigitsOfNonDigitCharactersCountAsZero)
{
    EXPECT_EQ(digitFromRight("(-12)", 0), 0);
    EXPECT_EQ(digitFromRight("(-12)", 1), 2);
    EXPECT_EQ(digitFromRight("12", 5), 0);
    EXPECT_EQ(digitFromRight("12", -1), 0);
}

struct BorrowCase {
    QString a, b, difference;
    std::vector<std::pair<int, int>> borrows; // (columns from the right, shown value)
};

class SubtractionBorrows : public ::testing::TestWithParam<BorrowCase> { };

TEST_P(SubtractionBorrows, ShowsEffectiveValuesOfChangedDigits)
{
    const auto& c = GetParam();
    std::vector<std::pair<int, int>> got;
    for (const Borrow& b : subtractionBorrows(c.a, c.b, c.difference))
        got.emplace_back(b.n, b.value);
    EXPECT_EQ(got, c.borrows);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubtractionBorrows,
    ::testing::Values(
        // 2700 - 132 = 2568: 6 over the hundreds 7, 9 over the tens 0, 10 over the units 0; leftmost first.
        BorrowCase { "2700", "132", "2568", { { 2, 6 }, { 1, 9 }, { 0, 10 } } },
        // 100 - 1 = 99: the hundreds 1 only lent, its 0 is not shown.
        BorrowCase { "100", "1", "99", { { 1, 9 }, { 0, 10 } } },
        // a = b: nothing borrowed.
        BorrowCase { "4321", "4321", "0", {} },
        // 4 lends and borrows: 13 over it.
        BorrowCase { "540", "97", "443", { { 2, 4 }, { 1, 13 }, { 0, 10 } } }));

TEST(LongMultiplication, DefaultsGiveFourRowsWithZeroCounts)
{
    const auto rows = longMultiplicationRows(2527, "1234");
    ASSERT_EQ(rows.size(), 4u);
    const int64_t expected[] = { 2527000, 505400, 75810, 10108 };
    int64_t total = 0;
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rows[size_t(r)].row, expected[r]);
        EXPECT_EQ(rows[size_t(r)].zeros, 3 - r);
        total += rows[size_t(r)].row;
    }
    EXPECT_EQ(rows[0].factor, 1000);
    EXPECT_EQ(total, 3118318);
}

TEST(LongMultiplication, ZeroDigitGivesRowOfZero)
{
    const auto rows = longMultiplicationRows(115, "101");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].row, 0);
    EXPECT_EQ(rows[1].zeros, 1);
}

struct DivisionCase {
    int64_t divisor;
    QString dividend;
    std::vector<std::array<int64_t, 3>> steps; // partial, quotient digit, remainder
    int firstTaken;
};

class LongDivision : public ::testing::TestWithParam<DivisionCase> { };

TEST_P(LongDivision, StepsBringDownOneDigitEach)
{
    const auto& c = GetParam();
    const auto steps = longDivisionSteps(c.divisor, c.dividend);
    std::vector<std::array<int64_t, 3>> got;
    for (const auto& s : steps)
        got.push_back({ s.partial, s.quotientDigit, s.remainder });
    EXPECT_EQ(got, c.steps);
    if (!steps.empty()) {
        EXPECT_EQ(steps.front().digitsTaken, c.firstTaken);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LongDivision,
    ::testing::Values(DivisionCase { 17, "45656", { { 45, 2, 11 }, { 116, 6, 14 }, { 145, 8, 9 }, { 96, 5, 11 } }, 2 },
        DivisionCase { 17, "17", { { 17, 1, 0 } }, 2 },
        DivisionCase { 17, "1734", { { 17, 1, 0 }, { 3, 0, 3 }, { 34, 2, 0 } }, 2 }, DivisionCase { 17, "5", {}, 0 },
        DivisionCase { 17, "45", { { 45, 2, 11 } }, 2 },
        // A remainder 0 followed by 5 is 5.
        DivisionCase { 5, "1055", { { 10, 2, 0 }, { 5, 1, 0 }, { 5, 1, 0 } }, 2 },
        // The dividend limit as the single field holds it.
        DivisionCase { 99, "1000000000",
            { { 100, 1, 1 }, { 10, 0, 10 }, { 100, 1, 1 }, { 10, 0, 10 }, { 100, 1, 1 }, { 10, 0, 10 }, { 100, 1, 1 },
                { 10, 0, 10 } },
            3 },
        // A divisor of 0 (the range check lets it through) divides nothing.
        DivisionCase { 0, "45656", {}, 0 }, DivisionCase { -5, "45656", {}, 0 }));

} // namespace

} // namespace TEST_FILE
