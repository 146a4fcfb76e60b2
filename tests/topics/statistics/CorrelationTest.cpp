// Correlation analysis: the table of pairs with its totals, r worked and
// shown as 0 when negative, the checks, and the scatter the button switches.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/ScriptedRandom.h"

namespace TEST_FILE {

namespace {

class CorrelationTest : public DataAnalysisTest {
protected:
    // The table and the scatter are drawn at offset 65.
    static PictureReading table() { return picture(65); }

    // Draws the pairs as given (slot 1 on), the rest of the window's pairs kept.
    void drawPairs(const std::vector<float>& xs, const std::vector<float>& ys)
    {
        openSubTopic(w(), 10);
        measureSixPerCharacter();
        // Setting NumberOfValues makes only the given pairs count; any later slots keep their old
        // values but are not used.
        w().NumberOfValues = float(xs.size());
        for (size_t i = 0; i < xs.size(); ++i) {
            w().X(int(i) + 1) = xs[i];
            w().Y(int(i) + 1) = ys[i];
        }
        // A script with no values records every draw, so an empty event log shows results() draws
        // nothing.
        const ScriptedRandom random;
        w().results();
        EXPECT_EQ(random.events(), ""); // the drawing makes no data
    }
    static bool onTable(const QString& text, double x, double y)
    {
        return drawnAt(w().Picture1(), 65, 1.28f, text, x, y, true);
    }
};

TEST_F(CorrelationTest, AStraightRiseHasRThatIsOne)
{
    drawPairs({ 2, 3, 5, 7, 8 }, { 12, 13, 15, 17, 18 });
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Correlation Analysis."));
    EXPECT_EQ(w().Picture1()->toolTip(), QStringLiteral("To best see 'X,Y' relationships make N = 5 "));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("New Values"));
    const PictureReading p = table();
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(p.placedAt(QString(QChar(64 + i)), 40, 12 * i + 25)) << i;
    EXPECT_FALSE(p.has(QStringLiteral("F")));
    // Row A: 2, 12, 4, 144, 24, 14, 196.
    const struct {
        const char* row;
        const char* total;
        int x;
    } columns[] = {
        { " 2", "25", 115 },
        { " 12", "75", 175 },
        { " 4", "151", 235 },
        { " 144", "1151", 295 },
        { " 24", "401", 365 },
        { " 14", "100", 430 },
        { " 196", "2104", 493 },
    };
    // Each column shows row A's value at y 37 and the column total at y 107. For example the XY
    // total is 24 + 39 + 75 + 119 + 144 = 401.
    for (const auto& c : columns) {
        SCOPED_TRACE(c.total);
        EXPECT_TRUE(onTable(QString::fromLatin1(c.row), c.x, 37));
        EXPECT_TRUE(onTable(QString::fromLatin1(c.total), c.x, 107));
    }
    EXPECT_FALSE(p.has(QStringLiteral("more ...")));
    EXPECT_TRUE(p.line(250, 9).endsWith(QStringLiteral("= 1"))) << p.line(250).toStdString();
    const PictureReading c = calculations();
    EXPECT_TRUE(c.line(35).endsWith(QStringLiteral("= 1"))) << c.line(35).toStdString();
    EXPECT_TRUE(c.placedAt(QStringLiteral("SUM X + Y = 25 + 75 = 100"), 10, 80));
    // The last column's total, 2104, is checked from the others: 151 + 1151 + 2 x 401.
    EXPECT_TRUE(c.placedAt(QStringLiteral("SUM (X + Y)\u00B2 = 151 + 1151 + (2 \u00D7 401) = 2104"), 10, 105));
}

TEST_F(CorrelationTest, AFallShowsRAsNought)
{
    // The same spread falling gives r of -1, which the table and the panel both show as 0.
    drawPairs({ 2, 3, 5, 7, 8 }, { 18, 17, 15, 13, 12 });
    EXPECT_TRUE(table().line(250, 9).endsWith(QStringLiteral("= 0"))) << table().line(250).toStdString();
    EXPECT_TRUE(calculations().line(35).endsWith(QStringLiteral("= 0")));
}

TEST_F(CorrelationTest, TwentyFourPairsListTenAndSumAll)
{
    std::vector<float> xs;
    std::vector<float> ys;
    for (int i = 1; i <= 24; ++i) {
        xs.push_back(float(i));
        // Odd i pairs with i + 3 and even i with i + 1, so the rise is not exactly straight.
        ys.push_back(float(i % 2 ? i + 3 : i + 1));
    }
    drawPairs(xs, ys);
    const PictureReading p = table();
    // Only ten rows are listed, A to J, the last at 12 x 10 + 25 = 145. A "more ..." line below
    // shows that the rest are left off.
    EXPECT_TRUE(p.placedAt(QStringLiteral("J"), 40, 145));
    EXPECT_FALSE(p.has(QStringLiteral("K")));
    EXPECT_TRUE(p.placedAt(QStringLiteral("more ..."), 40, 159));
    // 1 + ... + 24 = 300; the Y add 12 x 3 + 12 x 1 more.
    EXPECT_TRUE(onTable(QStringLiteral("300"), 115, 179));
    EXPECT_TRUE(onTable(QStringLiteral("348"), 175, 179));
    EXPECT_TRUE(calculations().placedAt(QStringLiteral("SUM X + Y = 300 + 348 = 648"), 10, 80));
}

TEST_F(CorrelationTest, TheButtonSwitchesTheScatter)
{
    drawPairs({ 2, 3, 5, 7, 8 }, { 12, 13, 15, 17, 18 });
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Show Scatter"));
    // No colour-11 box is drawn on the table until the scatter is shown.
    EXPECT_TRUE(table().filledBoxes(11).empty());
    measureSixPerCharacter();
    trigger(1).click();
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Clear Scatter"));
    const PictureReading p = table();
    ASSERT_FALSE(p.filledBoxes(11).empty());
    EXPECT_TRUE(samePoint(p.filledBoxes(11).back().from, { 150, 80 }));
    // The dot of (2, 12): 8 units per unit of X, 5 per unit of Y.
    std::vector<QPointF> dots;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
        if (op.colour == paletteColour(12))
            dots.push_back(p.unscaled(op.p1));
    ASSERT_EQ(dots.size(), 5u);
    // (2, 12) lands at (198, 225) and (8, 18) at (246, 195). A rise of 6 in X moves 48 to the
    // right and a rise of 6 in Y moves 30 up.
    EXPECT_TRUE(samePoint(dots[0], { 198, 225 }));
    EXPECT_TRUE(samePoint(dots[4], { 246, 195 }));
    EXPECT_TRUE(onTable(QStringLiteral(" 12"), 177, 221));
    EXPECT_TRUE(drawnAt(w().Picture1(), 65, 1.28f, QStringLiteral(" 36"), 468, 290, false));
    trigger(1).click();
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Show Scatter"));
    EXPECT_TRUE(table().filledBoxes(11).empty());
    EXPECT_FLOAT_EQ(w().X(1), 2.0f); // the button keeps the pairs
}

} // namespace

} // namespace TEST_FILE
