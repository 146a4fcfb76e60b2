// Cumulative frequency: the classes and their weighting, and the field, box
// plot, table and polygon drawn from scripted numbers, down to a range of 0.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/CumulativeFrequency.h"

namespace TEST_FILE {

namespace {

TEST(FrequencyClassesTest, TenthsOfTheRange)
{
    const struct {
        float n;
        std::array<int16_t, 10> bottom, top;
    } cases[] = {
        { 480, { 1, 49, 97, 145, 193, 241, 289, 337, 385, 433 }, { 48, 96, 144, 192, 240, 288, 336, 384, 432, 480 } },
        { 999, { 1, 101, 201, 301, 401, 501, 600, 700, 800, 900 },
            { 100, 200, 300, 400, 500, 599, 699, 799, 899, 999 } },
        // Classes of a small range may be empty (1 to 0), repeat (2 to 2) or
        // leave a value out (0 and 3 are in none).
        { 5, { 1, 2, 2, 2, 3, 4, 4, 4, 5, 6 }, { 0, 1, 2, 2, 2, 3, 4, 4, 4, 5 } },
        { 0, { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // For a range of 480 each class spans 48: class 5 runs from 193 to 240, where the
        // half-range value used below falls.
        const FrequencyClasses classes = frequencyClasses(c.n);
        EXPECT_EQ(classes.bottom, c.bottom);
        EXPECT_EQ(classes.top, c.top);
    }
}

TEST(FrequencyClassesTest, WeightedTowardsTheMiddleAndRescaled)
{
    const struct {
        std::array<int16_t, 10> counts, weighted;
    } cases[] = {
        { { 100, 100, 100, 100, 100, 100, 100, 100, 100, 100 }, { 33, 67, 100, 133, 167, 167, 133, 100, 67, 33 } },
        { { 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0 } },
        { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        // 5 x 0.1 = 0.5 rounds to 0: nothing left to rescale.
        { { 5, 0, 0, 0, 0, 0, 0, 0, 0, 5 }, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(weightedFrequencies(c.counts), c.weighted);
}

class CumulativeFrequencyTest : public DataAnalysisTest {
protected:
    // The field and box plot are read at offset 100, the polygon at offset 65.
    static PictureReading field() { return picture(100); }
    static PictureReading polygon() { return picture(65); }

    void drawEveryHalf(float n)
    {
        openSubTopic(w(), 7);
        // MaxRange is set after the set-up and before results(), so the drawing uses this range.
        w().MaxRange = n;
        const ScriptedRandom random({ 0.5 });
        w().results();
        std::string expected;
        for (int i = 0; i < 300; ++i)
            expected += "Rd";
        // The expected log is 300 reseed-and-draw pairs followed by 1000 lone draws.
        EXPECT_EQ(random.events(), expected + std::string(1000, 'd'));
    }
};

TEST_F(CumulativeFrequencyTest, EveryNumberOneHalfOfTheRange)
{
    drawEveryHalf(480);
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Cumulative Frequency, Box Plot."));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("New Values"));
    const QStringList texts = field().allTexts();
    // Every shown value is 480 x 0.5 = 240.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("240")), 300);
    EXPECT_TRUE(field().placedAt(QStringLiteral("Total of 1000 random values between 0 and  480"), 120, 230));
    for (const char* label :
        { "Lowest value 240", "Lower Quartile 240", "Median 240", "Upper Quartile 240", "Highest value 240" }) {
        EXPECT_TRUE(field().drawnIn(QString::fromLatin1(label), 8)) << label;
    }
    // The box plot collapsed onto the median's x.
    for (const auto& line : field().lines(2)) {
        EXPECT_NEAR(line.from.x(), 230, 0.01);
        EXPECT_NEAR(line.to.x(), 230, 0.01);
    }
    for (int k = 1; k <= 10; ++k) {
        // All 1000 values fall in class 5, 193 to 240. From class 5 on, the running total
        // therefore stays at 1000.
        EXPECT_EQ(w().Frequency(k), k == 5 ? 1000 : 0) << k;
        EXPECT_EQ(w().CumulativeFrequency(k), k >= 5 ? 1000 : 0) << k;
    }
    const PictureReading c = calculations();
    // Row k of the class table sits at 35 + 12k, so class 5's row is at 95.
    EXPECT_EQ(c.line(35 + 12 * 5, 1), QStringLiteral("193  to240"));
    EXPECT_EQ(c.line(35 + 12 * 5, 2), QStringLiteral("1000"));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Class Interval."), 10, 25));
    EXPECT_TRUE(c.drawnIn(QStringLiteral("Cumulative Frequency."), 2));

    // The polygon: each class at its lower end.
    const PictureReading p = polygon();
    EXPECT_TRUE(p.placedAt(QStringLiteral("999"), 175, 37));
    const auto joins = p.lines(12);
    ASSERT_EQ(joins.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // Class k's point has x 181 + 20k. Its y is 15 once the running total reaches 1000 and 195
        // while it is 0.
        EXPECT_NEAR(joins[size_t(k - 1)].to.x(), 181 + 20 * k, 0.01);
        EXPECT_NEAR(joins[size_t(k - 1)].to.y(), k >= 5 ? 15 : 195, 0.01);
    }
    int dots = 0;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
        dots += op.filled && std::fabs(op.radius - 3) < 0.01 ? 1 : 0;
    EXPECT_EQ(dots, 10);
}

TEST_F(CumulativeFrequencyTest, ARangeOfNothing)
{
    // A range of 0 makes every class run from 1 to 0, so no value is counted in any class.
    drawEveryHalf(0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(w().Frequency(k), 0) << k;
        EXPECT_EQ(w().CumulativeFrequency(k), 0) << k;
    }
    for (const auto& line : field().lines(2))
        EXPECT_NEAR(line.from.x(), 230, 0.01);
    EXPECT_TRUE(field().drawnIn(QStringLiteral("Median 0"), 8));
    EXPECT_TRUE(polygon().lines(12).empty()) << "no points";
    // Even a range of 0 brings up no message box.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(CumulativeFrequencyTest, TheBoxPlotOfSpreadNumbers)
{
    openSubTopic(w(), 7);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Each seed gives a different spread of real random values, so the checks hold for more
        // than one data set.
        vb::seedRandom(seed);
        trigger(0).click();
        for (int i = 1; i < 1000; ++i)
            ASSERT_LE(w().Values(i), w().Values(i + 1)) << "sorted smallest first";
        EXPECT_TRUE(field().drawnIn(QStringLiteral("Lowest value ") + QString::number(w().Values(1)), 8));
        EXPECT_TRUE(field().drawnIn(QStringLiteral("Highest value ") + QString::number(w().Values(1000)), 8));
        int total = 0;
        for (int k = 1; k <= 10; ++k)
            total += w().Frequency(k);
        // The classes may leave a few values out, so only closeness to 1000 is checked. The last
        // running total must equal the classes' sum exactly.
        EXPECT_NEAR(total, 1000, 5);
        EXPECT_EQ(w().CumulativeFrequency(10), total);
    }
}

} // namespace

} // namespace TEST_FILE
