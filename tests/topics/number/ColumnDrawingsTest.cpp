// The four column drawings of Number Systems, checked through what they draw:
// texts (with their colours and positions) and lines on the recording pictures.
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "platform/PictureBox.h"
#include "topics/number/NumberSystems.h"

#include <algorithm>
#include <cmath>

namespace TEST_FILE {

namespace {

using namespace drawn;
using Kind = vb::PictureOp::Kind;

// The multiplication and division signs as they appear in the working texts.
const QString Times = QString(QChar(0x00D7));
const QString DividedBy = QString(QChar(0x00F7));

class ColumnDrawingsTest : public TopicsTest {
protected:
    static NumberSystems& w() { return NumberSystems::instance(); }

    // Opens a sub-topic, optionally with other values, and redraws it.
    void draw(int subTopic, std::initializer_list<std::pair<float NumberSystems::*, float>> values = {})
    {
        // Values are member pointers into NumberSystems. They are assigned after openSubTopic so
        // they replace the sub-topic's defaults before results() redraws.
        openSubTopic(w(), subTopic);
        for (const auto& [field, value] : values)
            w().*field = value;
        w().results();
    }

    // The first text on Calcbox, or an empty string when Calcbox has none.
    static QString calculation() { return texts(w().Calcbox()).empty() ? QString() : texts(w().Calcbox())[0].text; }
};

TEST_F(ColumnDrawingsTest, AdditionDefaultsDrawSumWithoutCarries)
{
    draw(0);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER SYSTEMS:   Addition."));
    EXPECT_EQ(line(w().Picture1(), 62, 2), QStringLiteral("1234567"));
    EXPECT_EQ(line(w().Picture1(), 74, 9), QStringLiteral("654321"));
    EXPECT_EQ(line(w().Picture1(), 86, 12), QStringLiteral("100"));
    EXPECT_EQ(line(w().Picture1(), 102, 1), QStringLiteral("1888988"));
    // Row 119 holds carries. Every column of the defaults adds to less than 10 (for example 7 + 1
    // + 0 = 8), so the row is empty.
    EXPECT_TRUE(line(w().Picture1(), 119).isEmpty());
    EXPECT_EQ(calculation(), QStringLiteral("1234567 + 654321 + 100 =  1888988"));
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("Value a = 1234567")));
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("Place Value.")));
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("a = 1 : b = 263 : c = 9999999")));
}

struct AdditionCase {
    float a, b, c;
    QString sum;
    std::vector<std::pair<int, QString>> carries; // x, carry
};

class DrawnCarries : public ColumnDrawingsTest, public ::testing::WithParamInterface<AdditionCase> { };

TEST_P(DrawnCarries, CarriesSitUnderTheColumnTheyGoInto)
{
    const AdditionCase& c = GetParam();
    draw(0, { { &NumberSystems::ValueA, c.a }, { &NumberSystems::ValueB, c.b }, { &NumberSystems::ValueC, c.c } });
    EXPECT_EQ(line(w().Picture1(), 102, 1), c.sum);
    std::vector<std::pair<int, QString>> carries;
    for (const auto& op : texts(w().Picture1()))
        if (std::fabs(op.p1.y() - std::round(119 * 1.28)) < 0.6)
            carries.emplace_back(int(std::lround(op.p1.x())), op.text);
    EXPECT_EQ(carries, c.carries);
}

// x 230 is the tens column, and each column further left is 10 less. For 29 + 26 + 28 the units
// give 9 + 6 + 8 = 23, so 2 goes under the tens. For 5 + 5 the only carry goes into a new leftmost
// column and is not written.
INSTANTIATE_TEST_SUITE_P(Cases, DrawnCarries,
    ::testing::Values(AdditionCase { 29, 26, 28, "83", { { 230, "2" } } },
        // The leftmost carry is not written: the sum shows it.
        AdditionCase { 9999999, 9999999, 9999999, "29999997",
            { { 180, "2" }, { 190, "2" }, { 200, "2" }, { 210, "2" }, { 220, "2" }, { 230, "2" } } },
        AdditionCase { 5, 5, 0, "10", {} }, AdditionCase { 15, 5, 0, "20", { { 230, "1" } } }));

TEST_F(ColumnDrawingsTest, SubtractionDefaultsShowBorrowsOverStruckDigits)
{
    draw(1);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER SYSTEMS:   Subtraction."));
    EXPECT_EQ(line(w().Picture1(), 115, 9), QStringLiteral("2568"));
    // Over 2700 - 132, the hundreds 7 becomes 6, the tens 0 becomes 9 and the units 0 becomes 10.
    // Together they read 6910, and each of the three changed digits is struck once in red.
    EXPECT_EQ(line(w().Picture1(), 60, 12), QStringLiteral("6910"));
    // One red stroke per changed digit.
    int strokes = 0;
    for (const auto& op : w().Picture1()->ops(Kind::Line))
        if (op.colour == paletteColour(12))
            ++strokes;
    EXPECT_EQ(strokes, 3);
    EXPECT_EQ(calculation(), QStringLiteral("2700 - 132 =  2568"));
}

TEST_F(ColumnDrawingsTest, SubtractionShowsNoZeroAndNothingForEqualNumbers)
{
    draw(1, { { &NumberSystems::ValueA, 100 }, { &NumberSystems::ValueB, 1 } });
    // For 100 - 1 the hundreds 1 becomes 0, which is not written, leaving 9 and 10.
    EXPECT_EQ(line(w().Picture1(), 60, 12), QStringLiteral("910"));
    draw(1, { { &NumberSystems::ValueA, 4321 }, { &NumberSystems::ValueB, 4321 } });
    EXPECT_TRUE(line(w().Picture1(), 60, 12).isEmpty());
    EXPECT_EQ(line(w().Picture1(), 115, 9), QStringLiteral("0"));
}

TEST_F(ColumnDrawingsTest, LongMultiplicationDefaults)
{
    draw(2);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER SYSTEMS:   Multiplication."));
    const QStringList notes = textsContaining(w().Picture1(), QStringLiteral("No. zeros r.h.s"));
    ASSERT_EQ(notes.size(), 4);
    EXPECT_TRUE(
        notes.contains(QStringLiteral("[ 2527000 = 2527 ") + Times + QStringLiteral(" 1000 ] No. zeros r.h.s  3")));
    EXPECT_TRUE(notes.contains(QStringLiteral("[ 10108 = 2527 ") + Times + QStringLiteral(" 4 ] No. zeros r.h.s  0")));
    const int rowColours[] = { 1, 2, 3, 4 };
    const QString rows[] = { "2527000", "505400", "75810", "10108" };
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(line(w().Picture1(), 95 + 20 * (r + 1), rowColours[r]), rows[r]);
    EXPECT_EQ(line(w().Picture1(), 195, 9), QStringLiteral("3118318"));
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("[Sum of 4 rows above.]")));
    EXPECT_EQ(calculation(), QStringLiteral("2527 ") + Times + QStringLiteral(" 1234 =  3118318"));
}

TEST_F(ColumnDrawingsTest, LongDivisionDefaults)
{
    draw(3);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER SYSTEMS:   Division."));
    QStringList expected;
    for (const char* step : { "45 % 17 = 2 remainder 11", "116 % 17 = 6 remainder 14", "145 % 17 = 8 remainder 9",
             "96 % 17 = 5 remainder 11" })
        expected << QString::fromLatin1(step).replace(QLatin1Char('%'), DividedBy);
    // ValueB is divided by ValueA. The first step takes 45, the shortest leading part not below
    // 17. Each remainder with the next digit brought down makes the next step: 11 and 6 give 116.
    EXPECT_EQ(textsContaining(w().Picture1(), QStringLiteral(" remainder ")), expected);
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("2685")));
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("remainder 11")));
    EXPECT_EQ(calculation(), QStringLiteral("45656 ") + DividedBy + QStringLiteral(" 17 = 2685.65"));
}

TEST_F(ColumnDrawingsTest, LongDivisionSmallDividendDrawsNoSteps)
{
    // 5 ÷ 17 needs no steps: the quotient is 0 and the remainder 5.
    draw(3, { { &NumberSystems::ValueA, 17 }, { &NumberSystems::ValueB, 5 } });
    EXPECT_TRUE(textsContaining(w().Picture1(), QStringLiteral(" remainder ")).isEmpty());
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("0")));
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("remainder 5")));
}

// A divisor of 0 passes the range check: the drawing shows the values, no
// steps and no result, and ends.
TEST_F(ColumnDrawingsTest, LongDivisionByZeroShowsValuesOnly)
{
    draw(3, { { &NumberSystems::ValueA, 0 }, { &NumberSystems::ValueB, 45656 } });
    EXPECT_TRUE(hasText(w().Picture1(), QStringLiteral("45656")));
    EXPECT_TRUE(textsContaining(w().Picture1(), QStringLiteral("remainder")).isEmpty());
    EXPECT_TRUE(calculation().isEmpty());
    // Shared.SuppressInput is left set when the drawing ends here.
    EXPECT_TRUE(Shared.SuppressInput);
}

// The largest dividend typed, held as the Single 1000000000: the panel's
// quotient is the working's, whose whole part and remainder stand at the top
// right.
struct TypedDivisionCase {
    const char* divisor;
    const char* quotient;
    const char* remainder;
    const char* calculation; // after the division sign
    size_t steps;
};

class TypedDivision : public ColumnDrawingsTest, public ::testing::WithParamInterface<TypedDivisionCase> { };

TEST_P(TypedDivision, ThePanelGivesTheWorkingsQuotient)
{
    const TypedDivisionCase& c = GetParam();
    openSubTopic(w(), 3);
    enterValue(w(), 0, QString::fromLatin1(c.divisor));
    // The typed 999999999 is held as 1000000000. 17 × 58823529 = 999999993, leaving remainder 7
    // after eight steps, one per quotient digit.
    enterValue(w(), 1, QStringLiteral("999999999"));
    EXPECT_EQ(textsContaining(w().Picture1(), QStringLiteral(" remainder ")).size(), c.steps);
    EXPECT_TRUE(hasText(w().Picture1(), QString::fromLatin1(c.quotient)));
    EXPECT_TRUE(hasText(w().Picture1(), QString::fromLatin1(c.remainder)));
    EXPECT_EQ(calculation(), QStringLiteral("1000000000 ") + DividedBy + QString::fromLatin1(c.calculation));
}

INSTANTIATE_TEST_SUITE_P(LargestDividend, TypedDivision,
    ::testing::Values(TypedDivisionCase { "17", "58823529", "remainder 7", " 17 = 58823529.41", 8 },
        TypedDivisionCase { "99", "10101010", "remainder 10", " 99 = 10101010.10", 8 }));

// Pictures for people to look at (build/test-output/number-systems-N.png).
TEST_F(ColumnDrawingsTest, SavesPicturesOfTheFourDrawings)
{
    // Saves one PNG for each of sub-topics 0 to 3 under testOutputDir(). The test fails only if a
    // save fails.
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        draw(subTopic);
        const QString file = testOutputDir() + QStringLiteral("/number-systems-%1.png").arg(subTopic);
        EXPECT_TRUE(w().Picture1()->image().save(file)) << file.toStdString();
    }
}

} // namespace

} // namespace TEST_FILE
