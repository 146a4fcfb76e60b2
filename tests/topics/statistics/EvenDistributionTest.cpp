// The continuous even distribution: both methods' values, the plot and the
// working drawn from the window's stored fractions, and the method button.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/EvenDistribution.h"

namespace TEST_FILE {

namespace {

// The expected numbers follow (upper − lower) × r + lower for the actual method and floor((upper +
// 1 − lower) × r) + lower for the rounded one: for −25 to 50 at 0.5, 75 × 0.5 − 25 = 12.5 and
// floor(76 × 0.5) − 25 = 13; at 0.99, floor(75.24) − 25 = 50.
TEST(EvenValuesTest, BothMethods)
{
    const struct {
        float lower, upper, r;
        float actual, rounded;
    } cases[] = {
        { -25, 50, 0.5f, 12.5f, 13 },
        { -25, 50, 0, -25, -25 },
        { -25, 50, 0.99f, 49.25f, 50 }, // the rounded method reaches the upper value
        { 10, 10, 0.7f, 10, 10 },
        { 50, -50, 0.5f, 0, 0 }, // the lower above the upper: the formulas as written
        { 50, -50, 0.25f, 25, 25 },
        { -50, -40, 0.95f, -40.5f, -40 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " to " << c.upper << " at " << c.r);
        EXPECT_FLOAT_EQ(evenActualValue(c.lower, c.upper, c.r), c.actual);
        EXPECT_FLOAT_EQ(evenRoundedValue(c.lower, c.upper, c.r), c.rounded);
    }
}

class EvenDistributionTest : public DataAnalysisTest {
protected:
    // Sub-topic 8 draws at offset 100 rather than the default 60, under the same 1.28 scale.
    static PictureReading even() { return picture(100); }

    // Opens the sub-topic with every fraction `r` and draws it again.
    void drawEvery(double r, bool rounded, float lower = -25, float upper = 50)
    {
        drawWith(w(), 8, [&] {
            // All 20 fractions get the same r, so every value dot lies at one height and every
            // working line reads alike.
            for (int i = 1; i <= 20; ++i)
                w().RandomFractions(i) = float(r);
            // RoundedShown picks the method: False shows the actual values, True the rounded ones.
            w().RoundedShown = rounded ? vb::True : vb::False;
            w().LowerValue = lower;
            w().UpperValue = upper;
        });
    }

    // The dots of radius 3 (centres in drawing units) in a colour.
    static std::vector<QPointF> dots(int colour)
    {
        std::vector<QPointF> out;
        // Only filled circles of radius 3 count, each centre taken back to drawing units; in these
        // tests colour 3 marks the chosen formula, 9 the actual values and 12 the rounded ones.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
            if (op.filled && op.fillColour == penColour(colour) && std::fabs(op.radius - 3) < 0.01)
                out.push_back(even().unscaled(op.p1));
        return out;
    }
};

TEST_F(EvenDistributionTest, ActualValuesOfOneHalf)
{
    drawEvery(0.5, false);
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Continuous Even Distribution."));
    EXPECT_EQ(w().Picture1()->toolTip(), QStringLiteral("Click 'Calculations Toolbar' button for each method."));
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Rounded Values"));
    const drawn::StyledText texts[] = {
        { 30, 60, "Lower Value = (-25)", 1, 8, true, false },
        { 30, 40, "Upper Value = 50", 4, 8, true, false },
        { 80, 275, "(upper value - lower value) \u00D7 RND + lower value = n", 12, 8, true, false },
        { 80, 290, "(upper value + 1 - lower value) \u00D7 RND + lower value = n", 9, 8, true, false },
        { 100, 303, "Includes both end points for rounded down values.", 8, 6, false, false },
        { 480, 20, "20 Random Data Values", 12, 8, true, false },
        { 160, 150, "n", 0, 8, false, false },
        { 520, 170, "Values", 0, 8, false, false },
    };
    drawn::expectStyledTexts(w().Picture1(), texts);
    // The marker sits 7 below the actual formula's line at 275; under the rounded method it moves
    // to 297, beside the formula at 290.
    const auto marker = dots(3);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_TRUE(samePoint(marker[0], QPointF(-30, 282)));
    const auto values = dots(9);
    ASSERT_EQ(values.size(), 20u);
    // Dot i lies at x = 100 + 15i and y = 155 − 2 × value, so 12.5 gives 130.
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(samePoint(values[size_t(i - 1)], QPointF(100 + 15 * i, 130))) << i;
    EXPECT_TRUE(dots(12).empty());

    const PictureReading c = calculations();
    // Working row i sits at y = 20 + 15(i − 1); line() joins its texts, showing the result signed
    // to two places, the fraction without its leading zero and negative limits in brackets.
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const int y = 20 + 15 * (i - 1);
        const auto working = drawn::textAt(w().Calcbox(), 10, y, 1.0);
        ASSERT_TRUE(working);
        EXPECT_EQ(working->text, QStringLiteral("(50 - (-25) ) \u00D7  .5 + (-25)"));
        EXPECT_EQ(working->colour, penColour(9));
        EXPECT_EQ(c.line(y), QStringLiteral("(50 - (-25) ) \u00D7  .5 + (-25)=+12.50"));
    }
}

TEST_F(EvenDistributionTest, TheButtonSwitchesToRoundedValuesOfTheSameFractions)
{
    drawEvery(0.5, false);
    // The button flips the method and its caption then names the other one, while the stored
    // fractions stay the same.
    trigger(1).click();
    EXPECT_EQ(w().RoundedShown, vb::True);
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Actual Values"));
    const auto marker = dots(3);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_TRUE(samePoint(marker[0], QPointF(-30, 297)));
    const auto values = dots(12);
    ASSERT_EQ(values.size(), 20u);
    // floor(76 × 0.5) − 25 = 13 puts every dot at 155 − 26 = 129, the first at x 115 and the
    // twentieth at 400.
    EXPECT_TRUE(samePoint(values[0], QPointF(115, 129)));
    EXPECT_TRUE(samePoint(values[19], QPointF(400, 129)));
    EXPECT_EQ(calculations().line(20), QStringLiteral("(50 + 1 - (-25) ) \u00D7  .5 + (-25)=+13"));
}

TEST_F(EvenDistributionTest, TheScaleAndTheResultsRightAligned)
{
    openSubTopic(w(), 8);
    // The measure goes on after the sub-topic is opened, then results() is called with it in
    // place.
    measureSixPerCharacter();
    w().results();
    const PictureReading p = even();
    EXPECT_EQ(p.line(50), QStringLiteral("50"));
    EXPECT_EQ(p.line(150), QStringLiteral("n0")); // the axis letter beside the zero
    EXPECT_EQ(p.line(250), QStringLiteral("-50"));
    // 21 grid lines in colour 7 run 10 units apart from y 55 to 255, each 330 wide from x 100; the
    // labels 50, 0 and −50 sit 5 above the lines at 55, 155 and 255.
    const auto grid = p.lines(7);
    ASSERT_EQ(grid.size(), 21u);
    EXPECT_TRUE(samePoint(grid[0].from, QPointF(100, 55)));
    EXPECT_NEAR(grid[0].width(), 330, 0.01);
    EXPECT_TRUE(samePoint(grid[20].from, QPointF(100, 255)));
    // Each result ends 60 after the end of its " = ".
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const int y = 20 + 15 * (i - 1);
        const auto row = drawn::texts(w().Calcbox());
        std::vector<vb::PictureOp> onRow;
        for (const auto& op : row)
            if (drawn::atY(op, y, 1.0))
                onRow.push_back(op);
        // Each row holds the working, the "=" and the result; the result is right-aligned, so its
        // end, not its start, lies 60 past the rounded end of the "=".
        ASSERT_EQ(onRow.size(), 3u);
        EXPECT_EQ(onRow[1].text, QStringLiteral("="));
        const double equalsEnd = onRow[1].p1.x() + sixPerCharacterWidth(w().Calcbox(), onRow[1].text);
        const double resultEnd = onRow[2].p1.x() + sixPerCharacterWidth(w().Calcbox(), onRow[2].text);
        EXPECT_NEAR(resultEnd, std::round(equalsEnd + 60), 0.6);
    }
}

TEST_F(EvenDistributionTest, EqualLimitsGiveTheLimitByBothMethods)
{
    for (bool rounded : { false, true }) {
        SCOPED_TRACE(rounded);
        // Equal limits make (upper − lower) × r zero and floor(1 × 0.73) zero, so both methods
        // give 10, drawn at y 155 − 20 = 135.
        drawEvery(0.73, rounded, 10, 10);
        const auto values = dots(rounded ? 12 : 9);
        ASSERT_EQ(values.size(), 20u);
        for (const QPointF& v : values)
            EXPECT_NEAR(v.y(), 135, 0.01);
        EXPECT_TRUE(calculations().line(20).endsWith(QStringLiteral("=+10")));
    }
}

TEST_F(EvenDistributionTest, NewFractionsOnComingBackWhileTheMethodStays)
{
    openSubTopic(w(), 8);
    trigger(1).click();
    {
        // While this object lives the random source is scripted to 0.1, so coming back to
        // sub-topic 8 fills the fractions anew; the block ends it before the checks.
        const ScriptedRandom random({ 0.1 });
        openSubTopic(w(), 0);
        openSubTopic(w(), 8);
    }
    EXPECT_EQ(w().RoundedShown, vb::True);
    EXPECT_FLOAT_EQ(w().RandomFractions(20), 0.1f);
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Actual Values"));
    // (50 + 1 + 25) x 0.1 - 25 = -17.4, rounded down to -18.
    EXPECT_TRUE(calculations().line(20).endsWith(QStringLiteral("=-18")));
}

} // namespace

} // namespace TEST_FILE
