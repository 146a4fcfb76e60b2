// The quartiles: the value view and the quartile view taking turns, the
// numbers between the limits, limits in the wrong order, the ranges.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "frame/TopicFrame.h"
#include "shell/MDIForm1.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"

#include <QMainWindow>

namespace TEST_FILE {

namespace {

// Fixture for sub-topic 6; picture checks read Picture1 through picture(50).
class QuartilesTest : public DataAnalysisTest {
protected:
    static PictureReading quartiles() { return picture(50); }

    // The numbers of a column set (x 100 or 400), top to bottom, column by column.
    static std::vector<int> column(int left)
    {
        std::vector<int> out;
        for (int c = 0; c < 3; ++c)
            for (int row = 0; row < 16; ++row) {
                const auto texts = w().Picture1()->ops(vb::PictureOp::Kind::Text);
                for (const auto& op : texts)
                    if (drawn::atY(op, 30 + 10 * row, 1.28) && op.p1.x() > 50 + left + 50 * c - 45
                        && op.p1.x() < 50 + left + 50 * c)
                        out.push_back(op.text.toInt());
            }
        return out;
    }
};

TEST_F(QuartilesTest, OpensOnTheValueView)
{
    // The main window is shown before opening, for checks on its toolbar.
    MDIForm1::instance().Show();
    openSubTopic(w(), 6);
    const drawn::StyledText texts[] = {
        { 70, 10, "Random data values. Range  25 to  480.", 9, 8, true, false },
        { 30, 255, "1. Determine range of statistical values.", 6, 8, true, false },
        { 30, 300, "4. Position quartile divisions from lower number end.", 6, 8, true, false },
        { 410, 200, "Data sorted into descending order.", 4, 8, true, false },
    };
    drawn::expectStyledTexts(w().Picture1(), texts);
    const std::vector<int> drawnValues = column(100);
    const std::vector<int> sorted = column(400);
    ASSERT_EQ(drawnValues.size(), 48u);
    ASSERT_EQ(sorted.size(), 48u);
    std::vector<int> expected = drawnValues;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    // The right-hand set must be the left-hand set sorted from largest to smallest.
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Arrange values"));
    EXPECT_FALSE(toolbarButtonVisible(4));
    EXPECT_TRUE(w().Calcbox()->ops(vb::PictureOp::Kind::Text).empty());
    // QuartileArranged is True after the value view, so the next redraw shows the quartiles.
    EXPECT_EQ(w().QuartileArranged, vb::True);
}

TEST_F(QuartilesTest, TheNextClickShowsTheQuartilesOfTheSameNumbers)
{
    MDIForm1::instance().Show();
    openSubTopic(w(), 6);
    // The sorted numbers are read before the click, so the quartile view can be compared with
    // them.
    const std::vector<int> sorted = column(400);
    trigger(0).click();
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Random values"));
    EXPECT_TRUE(toolbarButtonVisible(4));
    const drawn::StyledText labels[] = {
        { 95, 205, "Upper quartile.", 1, 8, false, false },
        { 228, 205, "Upper middle quartile.", 2, 8, false, false },
        { 374, 205, "Lower middle quartile.", 3, 8, false, false },
        { 531, 205, "Lower quartile.", 4, 8, false, false },
        { 210, 10, "Random data values. Range  25 to  480.", 9, 10, true, false },
        { 70, 255, "1. Determine range of statistical values.", 6, 8, true, false },
    };
    drawn::expectStyledTexts(w().Picture1(), labels);
    const PictureReading p = quartiles();
    const auto dividers = p.lines(11);
    ASSERT_EQ(dividers.size(), 4u);
    const double dividerXs[] = { 158.6, 304.2, 449.8, 595.4 };
    // The four colour 11 dividers are 145.6 apart and each 200 high.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(dividers[size_t(i)].from.x(), dividerXs[i], 1e-4);
        EXPECT_NEAR(dividers[size_t(i)].height(), 200, 0.01);
    }
    // Each group a staircase of twelve, 10 apart, from 19, 165, 311 and 455.
    const int starts[] = { 19, 165, 311, 455 };
    for (int g = 0; g < 4; ++g)
        for (int n = 0; n < 12; ++n) {
            // Item n of group g stands 10 right and 10 down of the one before, and shows sorted
            // entry 12g + n in pen colour g + 1.
            const auto op = drawn::textAt(w().Picture1(), 50 + starts[g] + 10 * n, 71 + 10 * n);
            ASSERT_TRUE(op) << g << " " << n;
            EXPECT_EQ(op->text.toInt(), sorted[size_t(12 * g + n)]);
            EXPECT_EQ(op->colour, penColour(g + 1));
        }
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Upper inter-quartile range  ") + QString::number(sorted[0])
            + QStringLiteral(" to  ") + QString::number(sorted[11]),
        10, 25));
    // The value view's caption text is gone, so the quartile view was drawn on a cleared picture.
    EXPECT_FALSE(p.has(QStringLiteral("Data sorted into descending order."))) << "the picture was cleared";

    // The click after that: the value view with new numbers.
    const ScriptedRandom random({ 0.5 });
    trigger(0).click();
    // Returning to the value view draws 48 fresh values after one reseed.
    EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(48));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Arrange values"));
    // 0.5 gives 252: the lower limit 25 plus the whole part of half of 455.
    EXPECT_EQ(column(100), std::vector<int>(48, 252));
}

TEST_F(QuartilesTest, EveryDrawOneHalf)
{
    openSubTopic(w(), 6);
    const ScriptedRandom random({ 0.5 });
    // QuartileArranged is set before this first redraw, so new numbers and their quartile view
    // come from one results() call.
    w().QuartileArranged = vb::True; // the quartile view of new numbers
    w().results();
    const struct {
        int y, colour;
        const char* text;
    } ranges[] = {
        { 25, 1, "Upper inter-quartile range  252 to  252" },
        { 50, 2, "Upper middle inter-quartile range  252 to  252" },
        { 75, 3, "Lower middle inter-quartile range  252 to  252" },
        { 100, 4, "Lower inter-quartile range  252 to  252" },
    };
    const PictureReading c = calculations();
    for (const auto& r : ranges) {
        EXPECT_TRUE(c.placedAt(QString::fromLatin1(r.text), 10, r.y));
        EXPECT_TRUE(c.drawnIn(QString::fromLatin1(r.text), r.colour));
    }
}

// Each seed forces fresh values through NewQuartileValues; the upper limit 480 itself never
// appears, and the 48 values stay sorted from largest to smallest.
TEST_F(QuartilesTest, NumbersLieFromTheMinimumToBelowTheMaximum)
{
    openSubTopic(w(), 6);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vb::seedRandom(seed);
        w().QuartileArranged = vb::False;
        w().NewQuartileValues = vb::True;
        w().results();
        for (int i = 0; i < 48; ++i) {
            EXPECT_GE(w().Values(i), 25) << seed;
            EXPECT_LE(w().Values(i), 479) << seed;
            if (i > 0) {
                EXPECT_GE(w().Values(i - 1), w().Values(i)) << "sorted largest first";
            }
        }
    }
}

// Entering 10 as the upper limit, below the lower limit of 25, swaps the two limits; the watch
// proves this takes one drawing, not two.
TEST_F(QuartilesTest, LimitsInTheWrongOrderAreExchangedInOneRedraw)
{
    openSubTopic(w(), 6);
    int drawings = 0;
    watchDrawing(6, [&] { ++drawings; });
    enterValue(w(), 1, QStringLiteral("10"));
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(label(w(), 0), QStringLiteral("10"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("25"));
    EXPECT_FLOAT_EQ(w().MinRange, 10);
    EXPECT_FLOAT_EQ(w().MaxRange, 25);
    EXPECT_TRUE(quartiles().placedAt(QStringLiteral("Random data values. Range  10 to  25."), 20, 10));
    // After the swap the values lie from 10 to 24, the new upper limit again excluded.
    for (int i = 0; i < 48; ++i) {
        EXPECT_GE(w().Values(i), 10);
        EXPECT_LE(w().Values(i), 24);
    }
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Arrange values"));
    EXPECT_EQ(w().QuartileArranged, vb::True);
}

// With both limits at 100 there is no span, so every number, and every quartile range, is 100.
TEST_F(QuartilesTest, EqualLimitsGiveOneNumber)
{
    drawWith(w(), 6, [] {
        w().MinRange = 100;
        w().MaxRange = 100;
        w().QuartileArranged = vb::True;
    });
    EXPECT_TRUE(calculations().placedAt(QStringLiteral("Lower inter-quartile range  100 to  100"), 10, 100));
}

} // namespace

} // namespace TEST_FILE
