// The standard deviation: the fixed curve with its sigma marks, the twelve
// random values, and the seven steps worked on the calculations panel.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "common/DrawingTarget.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/ShortNumberText.h"
#include "topics/statistics/SigmaTick.h"
#include "topics/statistics/StandardDeviation.h"

namespace TEST_FILE {

namespace {

// Each value is written two ways: non-negative values get a leading blank where the sign would go,
// and a zero before the decimal point is dropped, so -0.583333 becomes "-.583333" as it stands and
// "-.58" at two decimals.
TEST(ShortNumberTextTest, AsItStandsOrToTwoDecimals)
{
    const struct {
        double value;
        const char* asItStands;
        const char* twoDecimals;
    } cases[] = {
        { 63, " 63", " 63" },
        { 0.5, " .5", " .5" },
        { -0.583333, "-.583333", "-.58" },
        { 5.583333, " 5.583333", " 5.58" },
        { 0.125, " .125", " .12" }, // halves to even
        { 0.135, " .135", " .14" },
        { 0, " 0", " 0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shortText(float(c.value), ShortRounding::AsItStands), QString::fromLatin1(c.asItStands));
        EXPECT_EQ(shortText(float(c.value), ShortRounding::TwoDecimals), QString::fromLatin1(c.twoDecimals));
    }
    // The double overloads: 1/3 as it stands keeps fifteen significant digits, and 1.3819316 is
    // the standard deviation the worked panel reaches for eleven sixes and a one.
    EXPECT_EQ(shortText(1.3819316, ShortRounding::TwoDecimals), QStringLiteral(" 1.38"));
    EXPECT_EQ(shortText(1.0 / 3, ShortRounding::AsItStands), QStringLiteral(" .333333333333333"));
}

TEST(NormalCurveTest, RisesToItsPeakAtTheMean)
{
    // Sigma is 14 columns (196 = 14 squared), so index 35 lies one sigma before the peak at index
    // 49, and every entry rises on the one before it.
    const auto heights = normalCurveHeights();
    EXPECT_NEAR(heights[49], 99.74, 0.01);
    EXPECT_NEAR(heights[49 - 14], 99.74 * std::exp(-0.5), 0.01); // one sigma from the mean
    EXPECT_NEAR(heights[0], 99.74 * std::exp(-49.0 * 49 / (2 * 196)), 0.001);
    for (size_t i = 1; i < heights.size(); ++i)
        EXPECT_GT(heights[i], heights[i - 1]) << i;
}

class StandardDeviationTest : public DataAnalysisTest {
protected:
    static PictureReading curve() { return picture(60); }

    // Draws the sub-topic from the scripted draws.
    void drawFrom(const std::vector<double>& draws)
    {
        // Six pixels per character makes text widths, and so right-aligned positions, predictable.
        openSubTopic(w(), 1);
        measureSixPerCharacter();
        // The scripted source has to outlive results(), which must reseed once and then draw
        // exactly twelve times, one per value.
        const ScriptedRandom random(draws);
        w().results();
        EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(12));
    }

    // The texts of the panel on row y, in drawing order of x.
    static QStringList panelRow(int y)
    {
        QStringList out;
        for (const auto& op : drawn::texts(w().Calcbox()))
            if (drawn::atY(op, y, 1.0))
                out << op.text;
        return out;
    }
    static double rightEnd(const QString& text, int y)
    {
        // The right end is the text's left x plus its six-per-character width; -1 means no such
        // text on that row.
        for (const auto& op : w().Calcbox()->ops(vb::PictureOp::Kind::Text))
            if (op.text == text && drawn::atY(op, y, 1.0))
                return op.p1.x() + sixPerCharacterWidth(w().Calcbox(), text);
        return -1;
    }
};

TEST_F(StandardDeviationTest, TwelveSevens)
{
    // A draw r gives the value floor(10r) + 1, so 2/3 gives 7 for all twelve, a total of 84 and a
    // mean of 7.
    drawFrom({ 2.0 / 3 });
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Standard Deviation."));
    const PictureReading p = curve();
    EXPECT_EQ(p.line(280, 8), QStringLiteral("7777"));
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Total =  84"), 10, 190));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Mean ="), 10, 250));
    EXPECT_EQ(c.line(250 + 8), QStringLiteral("12"));
    EXPECT_TRUE(c.line(250).endsWith(QStringLiteral("=  7")));
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(panelRow(20 + 12 * k), (QStringList { "7", "7", "-", "7", "=", "+0", "0" })) << k;
    EXPECT_TRUE(c.placedAt(QStringLiteral("Total =  0"), 320, 210));
    EXPECT_TRUE(c.line(240).endsWith(QStringLiteral("=  0")));
    EXPECT_TRUE(c.line(300).endsWith(QStringLiteral("=  0")));
}

TEST_F(StandardDeviationTest, ElevenSixesAndAOne)
{
    std::vector<double> draws(11, 5.0 / 9);
    draws.push_back(0);
    // The mean is 67 / 12 = 5.5833, written 5.58, so the sixes deviate by +0.42 and the one by
    // -4.58.
    drawFrom(draws);
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Total =  67"), 10, 190));
    EXPECT_TRUE(c.line(250).endsWith(QStringLiteral("=  5.58")));
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        const int y = 20 + 12 * k;
        const QString deviation = k < 12 ? QStringLiteral("+0.42") : QStringLiteral("-4.58");
        // Squares are taken of the deviations already rounded to two decimals: 0.42 squared is
        // 0.1764, written .18, and 4.58 squared is 20.9764, written 20.98.
        const QString square = k < 12 ? QStringLiteral(".18") : QStringLiteral("20.98");
        EXPECT_EQ(panelRow(y).at(5), deviation);
        // Deviations end at x 291 and squares at 370, so signed and unsigned columns line up on
        // their right edges.
        EXPECT_NEAR(rightEnd(deviation, y), 291, 0.6);
        EXPECT_NEAR(rightEnd(square, y), 370, 0.6);
        EXPECT_TRUE(c.drawnIn(QStringLiteral("5.58"), 9));
    }
    // 11 x 0.1764 + 20.9764 = 22.9168 gives the total 22.92; 22.92 / 12 = 1.91 is the variance and
    // its root, 1.382, the deviation 1.38.
    EXPECT_TRUE(c.placedAt(QStringLiteral("Total =  22.92"), 320, 210));
    EXPECT_TRUE(c.line(240).endsWith(QStringLiteral("=  1.91")));
    EXPECT_TRUE(c.line(300).endsWith(QStringLiteral("=  1.38")));
    const drawn::StyledText headings[] = {
        { 20, 15, "1. Total Values", 9, 8, true, false },
        { 20, 220, "2. Find mean", 9, 8, true, false },
        { 170, 15, "3. Deviations", 9, 8, true, false },
        { 320, 15, "4. Deviations\u00B2", 9, 8, true, false },
        { 320, 190, "5. Totaled", 9, 8, true, false },
        { 200, 213, "6. Variance", 9, 8, true, false },
        { 200, 270, "7. Standard Deviation", 9, 8, true, false },
    };
    for (const auto& h : headings) {
        SCOPED_TRACE(h.text);
        EXPECT_TRUE(c.placedAt(QString::fromUtf8(h.text), h.x, h.y));
        const auto op = drawn::textAt(w().Calcbox(), h.x, h.y, 1.0);
        ASSERT_TRUE(op);
        EXPECT_TRUE(op->font.bold);
    }
}

TEST_F(StandardDeviationTest, TheCurveAndItsMarksAreFixed)
{
    // The curve and its marks do not depend on the draws, so three widely spread draws must give
    // the same picture.
    for (const double r : { 0.0, 0.5, 0.99 }) {
        SCOPED_TRACE(r);
        drawFrom({ r });
        const PictureReading p = curve();
        for (const auto& [text, colour] :
            { std::pair { "\u00B11\u03C3", 9 }, std::pair { "\u00B12\u03C3", 6 }, std::pair { "\u00B13\u03C3", 3 } })
            EXPECT_TRUE(p.drawnIn(QString::fromUtf8(text), colour)) << text;
        // Fifty lines a half, drawn before the formula's bars and root.
        const auto curveLines = p.lines(12);
        ASSERT_GE(curveLines.size(), 100u);
        // Each half spans 150 pixels in 50 lines, 3 pixels a line: the left climbs from (228, 150)
        // to the peak at x 378, the right from (528, 150) back to the same peak point.
        EXPECT_TRUE(samePoint(curveLines[0].from, QPointF(228, 150)));
        EXPECT_NEAR(curveLines[49].to.x(), 378, 0.01);
        // The peak rises 99.74 above the base line at y 150, the height normalCurveHeights gives
        // at index 49.
        EXPECT_NEAR(150 - curveLines[49].to.y(), 99.74, 0.01);
        EXPECT_TRUE(samePoint(curveLines[50].from, QPointF(528, 150)));
        EXPECT_TRUE(samePoint(curveLines[99].to, curveLines[49].to));
        const drawn::StyledText texts[] = {
            { 360, 30, "Normal Distribution Curve", 12, 8, true, false },
            { 390, 60, "Y", 12, 8, false, false },
            { 410, 200, "Values of  X", 0, 8, false, false },
            { 100, 265, "Random Data Values.", 8, 8, false, true },
            { 65, 12, "1.", 0, 8, true, false },
            { 85, 12, "SUM(X)", 5, 8, false, false },
            { 180, 220, "Standard Deviation.", 8, 8, false, false },
        };
        drawn::expectStyledTexts(w().Picture1(), texts);
    }
}

TEST_F(StandardDeviationTest, ValuesAreWholeNumbersFromOneToTen)
{
    openSubTopic(w(), 1);
    // Thirty seeds, each followed by a click of the first trigger, check that every value read
    // back at x 50 parses as a whole number from 1 to 10.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        vb::seedRandom(seed);
        trigger(0).click();
        for (int k = 1; k <= 12; ++k) {
            const auto op = drawn::textAt(w().Calcbox(), 50, 20 + 12 * k, 1.0);
            ASSERT_TRUE(op) << seed << " " << k;
            bool whole = false;
            const int v = op->text.toInt(&whole);
            EXPECT_TRUE(whole) << op->text.toStdString();
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 10);
        }
    }
}

TEST_F(StandardDeviationTest, ASigmaMark)
{
    openSubTopic(w(), 1);
    measureSixPerCharacter();
    w().Picture1()->Cls();
    usePicture(w().Picture1(), 1.0f, 0);
    // The left tick runs from y 35 to 55 at x 100, 15 above and 5 below the given y of 50, and the
    // right one sits about two times 40 further on, where the line with the "2" label ends.
    DrawSigmaTick(100, 50, 40, 4, QStringLiteral("2"));
    const PictureReading p(w().Picture1(), 0, 1.0f);
    const auto ticks = p.lines(0);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_TRUE(samePoint(ticks[0].from, QPointF(100, 35)));
    EXPECT_TRUE(samePoint(ticks[0].to, QPointF(100, 55)));
    // The right tick where the dimension line ends, about 2 x 40 on.
    EXPECT_NEAR(ticks[1].from.x(), 182, 2);
    EXPECT_NEAR(ticks[1].from.y(), 35, 0.01);
    EXPECT_TRUE(p.drawnIn(QStringLiteral("\u00B12\u03C3"), 4));
}

} // namespace

} // namespace TEST_FILE
