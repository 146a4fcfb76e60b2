// Sampling theory: the sales table, the z read back from its text and looked
// up in the tail table, the shaded curve and the worked panel.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/ScriptedRandom.h"
#include "topics/statistics/SamplingTheory.h"

namespace TEST_FILE {

namespace {

TEST(NormalTailLookupTest, TheRowBelowZAndTheLastRowBeyondTheTable)
{
    const struct {
        const char* z;
        float tail;
        const char* percent;
    } cases[] = {
        { "0", 0.5f, "0%" },
        { "1.00", 0.1587f, "68.26%" },
        { "1.96", 0.0287f, "94.26%" }, // the row for 1.9
        { "1.90", 0.0287f, "94.26%" }, // ten times 1.9 as a Single is 19
        { "0.29", 0.4207f, "15.86%" },
        { "3.00", 0.00135f, "99.73%" },
        { "3.50", 0.00135f, "99.73%" }, // beyond the table: its last row
        { "12.40", 0.00135f, "99.73%" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        const NormalTailLookup row = lookUpNormalTail(QString::fromLatin1(c.z));
        EXPECT_FLOAT_EQ(row.tail, c.tail);
        EXPECT_EQ(row.percent, QString::fromLatin1(c.percent));
    }
}

class SamplingTheoryTest : public DataAnalysisTest {
protected:
    static PictureReading sampling() { return picture(30); }

    // Draws with Shops shops from draws that alternate between a sale of 1
    // and a sale of 3 (mean 2, standard deviation 1), or all the same draw.
    void drawShops(float shops, std::vector<double> draws = { 0.0, 0.2 })
    {
        openSubTopic(w(), 9);
        measureSixPerCharacter();
        w().NumberOfValues = shops;
        std::vector<double> scripted;
        for (int i = 0; i < 24; ++i)
            scripted.push_back(draws[size_t(i) % draws.size()]);
        const ScriptedRandom random(scripted);
        w().results();
        EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(int(shops)));
    }
    static bool noBrokenNumber(vb::PictureBox* box)
    {
        for (const auto& op : box->ops(vb::PictureOp::Kind::Text))
            if (op.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)
                || op.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
                return false;
        return true;
    }
};

TEST_F(SamplingTheoryTest, TwentyFourShopsListTenAndMore)
{
    drawShops(24);
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Sampling Theory."));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("New Values"));
    const PictureReading p = sampling();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(drawnAt(w().Picture1(), 30, 1.28f, QString::number(i), 70, 12 * i + 10, true));
        EXPECT_TRUE(drawnAt(
            w().Picture1(), 30, 1.28f, i % 2 ? QStringLiteral("1") : QStringLiteral("3"), 123, 12 * i + 10, true));
    }
    EXPECT_FALSE(drawnAt(w().Picture1(), 30, 1.28f, QStringLiteral("11"), 70, 142, true));
    EXPECT_TRUE(p.placedAt(QStringLiteral("more ..."), 10, 142));
    EXPECT_TRUE(p.placedAt(QStringLiteral("No shops sampled = 24"), 10, 170));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("No shops sampled = 24"), 4));
    EXPECT_TRUE(p.placedAt(QStringLiteral("tolerance = 0.80 item(s)"), 10, 185));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("tolerance = 0.80 item(s)"), 6));
    EXPECT_TRUE(p.placedAt(QStringLiteral("average sales = 2 \u00B10.80"), 10, 200));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Normal Distribution Curve"), 300, 30));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Normal Distribution Curve"), 9));
    for (const char* mark : { "\u00B11\u03C3", "\u00B12\u03C3", "\u00B13\u03C3" })
        EXPECT_TRUE(p.has(QString::fromUtf8(mark))) << mark;

    // z = 0.8 x root 24 / 1 = 3.92, beyond the table.
    const PictureReading c = calculations();
    EXPECT_TRUE(c.line(30).endsWith(QStringLiteral("= 1"))) << c.line(30).toStdString();
    EXPECT_TRUE(c.line(65).endsWith(QStringLiteral("= 3.92"))) << c.line(65).toStdString();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Using table data for 'P' = 2 \u00D7 0.50 \u00D7 100 = 99.73"), 10, 95));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Probability of sample same as population. = 99.73%"), 10, 125));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Probability (fractional area under curve) = 99.73%"), 10, 300));
}

TEST_F(SamplingTheoryTest, TenShopsAndNoMore)
{
    drawShops(10);
    const PictureReading p = sampling();
    EXPECT_TRUE(drawnAt(w().Picture1(), 30, 1.28f, QStringLiteral("10"), 70, 130, true));
    EXPECT_FALSE(p.has(QStringLiteral("more ...")));
    // z = 0.8 x root 10 = 2.53 takes the row for 2.5.
    const PictureReading c = calculations();
    EXPECT_TRUE(c.line(65).endsWith(QStringLiteral("= 2.53"))) << c.line(65).toStdString();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Using table data for 'P' = 2 \u00D7 0.49 \u00D7 100 = 98.76"), 10, 95));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Probability of sample same as population. = 98.76%"), 10, 125));
}

TEST_F(SamplingTheoryTest, TheShadedBandWidensWithZ)
{
    // z = 2.53: from column 8 of each half on (50 - 50 / 30 x 25.3 = 7.8) the
    // outline and the fill are in colour 9, columns 1 to 7 in colour 2.
    drawShops(10);
    const PictureReading p = sampling();
    const auto outer = p.lines(2);
    EXPECT_EQ(outer.size(), 2u * 7 * 2);
    for (const auto& line : outer)
        EXPECT_TRUE(line.from.x() < 228 + 3 * 7 + 0.01 || line.from.x() > 528 - 3 * 7 - 0.01) << line.from.x();
    // The fill: a vertical line from the curve down to the base line, of pen
    // width 4 at zoom 0.
    int fills = 0;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line))
        if (op.p1.x() == op.p2.x() && op.width > 1) {
            ++fills;
            EXPECT_NEAR(op.p2.y() / 1.28, 150, 0.01);
        }
    EXPECT_EQ(fills, 2 * 51);
}

TEST_F(SamplingTheoryTest, EqualSalesGiveNoSpreadAndNoProbability)
{
    drawShops(12, { 0.5 });
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Using table data for 'P' = 2 \u00D7 0 \u00D7 100 = 0"), 10, 95));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Probability of sample same as population. = 0%"), 10, 125));
    EXPECT_TRUE(sampling().placedAt(QStringLiteral("Probability (fractional area under curve) = 0%"), 10, 300));
    // z = 0: only the last two columns of each half are shaded.
    EXPECT_EQ(sampling().lines(2).size(), 2u * 49 * 2);
    EXPECT_TRUE(noBrokenNumber(w().Picture1()));
    EXPECT_TRUE(noBrokenNumber(w().Calcbox()));
}

TEST_F(SamplingTheoryTest, ACountOutsideItsLimitsDrawsWithoutFault)
{
    for (const float shops : { 0.0f, -3.0f, 5.5f, 30.0f }) {
        SCOPED_TRACE(shops);
        openSubTopic(w(), 9);
        w().NumberOfValues = shops;
        messages.clear();
        w().results();
        EXPECT_TRUE(noBrokenNumber(w().Picture1()));
        EXPECT_TRUE(noBrokenNumber(w().Calcbox()));
        EXPECT_TRUE(picture(30).has(QStringLiteral("Normal Distribution Curve")));
    }
}

} // namespace

} // namespace TEST_FILE
