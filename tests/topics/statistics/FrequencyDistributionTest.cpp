// The frequency distribution drawn from data set into the window: the bar
// chart, table and results on the picture, and the three calculation pages.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/StyledTexts.h"
#include "tests/support/TextInk.h"

namespace TEST_FILE {

namespace {

class FrequencyTest : public DataAnalysisTest {
protected:
    // Ten of each value 0 to 9, set in descending order; texts 6 pixels a character.
    void drawTenOfEach(int step)
    {
        drawWith(w(), 0, [this, step] {
            // Value i is 9 − (i − 1) / 10 in integer division, so values 1 to 10 are 9 and 91 to
            // 100 are 0, set descending so that the sorting shows.
            for (int i = 1; i <= 100; ++i)
                w().Values(i) = int16_t(9 - (i - 1) / 10);
            for (int c = 0; c <= 9; ++c)
                w().Frequency(c) = 10;
            // CycleStep chooses the calculations page: 1 the mean, 2 the median, 3 the mode.
            w().CycleStep = int16_t(step);
            // The measure is set in the same step as the data, so the texts drawn after it have
            // known widths.
            for (vb::PictureBox* box : { w().Picture1(), w().Calcbox() })
                box->setTextMeasure([](const vb::FontSpec&, const QString& t) { return QSizeF(6 * t.size(), 12); });
        });
    }
    // The right end of a text, in drawing units.
    static double rightEnd(vb::PictureBox* box, const PictureReading& p, const QString& text)
    {
        // at() gives the text's start; six pixels a character, divided by the pixels per unit,
        // adds its width in drawing units.
        return p.at(text)->x() + 6 * text.size() / box->pixelsPerUnitX();
    }
};

TEST_F(FrequencyTest, ResultsOfTenOfEachValue)
{
    drawTenOfEach(1);
    const PictureReading p = picture();
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Frequency Distribution."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Mode =  9"), 420, 300)) << "the tie goes to the higher value";
    // All ten counts are 10; besides the drawn text, the shared ModeNumber also holds 9.
    EXPECT_EQ(Shared.ModeNumber, 9);
    EXPECT_TRUE(p.placedAt(QStringLiteral("Median = 6"), 420, 275));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Mean ="), 420, 250));
    // The mean comes from Σxf = 10 × (0 + … + 9) = 450 over Σf = 100, giving 4.5.
    EXPECT_TRUE(p.has(QStringLiteral("450")));
    EXPECT_TRUE(p.has(QStringLiteral("100")));
    EXPECT_TRUE(p.line(250).endsWith(QStringLiteral("=  4.5")));
    // Sorted in place.
    for (int i = 1; i < 100; ++i)
        ASSERT_LE(w().Values(i), w().Values(i + 1)) << i;
    EXPECT_EQ(w().Picture1()->toolTip(), QStringLiteral("Click 'Calculations Toolbar' button for each method."));
}

TEST_F(FrequencyTest, FixedTextsAndLegend)
{
    drawTenOfEach(1);
    const drawn::StyledText rows[] = {
        { 79, 205, "Values (x)", 14, 8, true, false },
        { 79, 220, "Frequency  (f)", 10, 8, true, false },
        { 390, 20, "Random Data Values 0 - 9", 12, 8, true, false },
        { 232, 100, "Frequency (f)", 0, 8, false, false },
        { 430, 170, "Values (x)", 0, 8, false, false },
        { 40, 275, "Median = Middle value of a set.", 6, 8, true, false },
        { 40, 300, "Mode = Most frequently occurring number.", 6, 8, true, false },
    };
    drawn::expectStyledTexts(w().Picture1(), rows);
    const PictureReading p = picture();
    EXPECT_TRUE(p.has(QStringLiteral("Sum (x1  ") + QChar(0x00D7) + QStringLiteral(" f1) + (x2  ") + QChar(0x00D7)
        + QStringLiteral(" f2) + ... etc.")));
    EXPECT_TRUE(p.has(QStringLiteral("Sum  f1 + f2 + ... etc.")));
}

TEST_F(FrequencyTest, ScaleBarsAndTable)
{
    // Counts equal their values except 3, which gets 25, more than the scale's top of 20.
    drawWith(w(), 0, [] {
        for (int c = 0; c <= 9; ++c)
            w().Frequency(c) = int16_t(c == 3 ? 25 : c);
        w().CycleStep = 1;
    });
    const PictureReading p = picture();
    // The scale: 20 at the top down to 0 on the base line, grid lines in colour 7.
    const auto grid = p.lines(7);
    ASSERT_EQ(grid.size(), 11u);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NEAR(grid[size_t(i - 1)].from.y(), 45 + 10 * i, 0.01);
        EXPECT_NEAR(grid[size_t(i - 1)].from.x(), 280, 0.01);
        EXPECT_NEAR(grid[size_t(i - 1)].width(), 250, 0.01);
    }
    EXPECT_EQ(p.line(50, 0), QStringLiteral("20"));
    EXPECT_EQ(p.line(150, 0), QStringLiteral("0"));
    // The bars, 5 units a count; the one of 25 stops at the scale's top line
    // (20) and its count stands above it, in the bar's colour.
    const auto bars = p.filledBoxes(12);
    // Bar c starts at x 300 + 20c, 15 wide, standing on y 155 with height 5c; 25 is cut to 20, a
    // height of 100 reaching the top line at 55.
    ASSERT_EQ(bars.size(), 10u);
    for (int c = 0; c <= 9; ++c) {
        const auto& bar = bars[size_t(c)];
        EXPECT_NEAR(std::min(bar.from.x(), bar.to.x()), 300 + 20 * c, 0.01) << c;
        EXPECT_NEAR(std::fabs(bar.width()), 15, 0.01) << c;
        EXPECT_NEAR(std::max(bar.from.y(), bar.to.y()), 155, 0.01) << c;
        EXPECT_NEAR(std::fabs(bar.height()), 5 * (c == 3 ? 20 : c), 0.01) << c;
    }
    // The count 25 stands at y 44 above the cut bar; the table row joins heading and counts, so 2
    // and 25 read together as 225.
    EXPECT_EQ(p.line(44, 12), QStringLiteral("25"));
    EXPECT_EQ(p.line(220, 10), QStringLiteral("Frequency  (f)01225456789"));
    EXPECT_EQ(p.line(205, 14), QStringLiteral("Values (x)0123456789"));
    // The band behind the table.
    const auto band = p.filledBoxes(3);
    // A single colour-3 box from (10, 203), 440 by 30, spans both table rows at 205 and 220.
    ASSERT_EQ(band.size(), 1u);
    EXPECT_NEAR(band[0].from.x(), 10, 0.01);
    EXPECT_NEAR(band[0].from.y(), 203, 0.01);
    EXPECT_NEAR(band[0].width(), 440, 0.01);
    EXPECT_NEAR(band[0].height(), 30, 0.01);
}

// The axis title and the table's heading stand clear of the numbers beside
// them, in the fonts drawn: the scale's 10 and the first two-digit count.
TEST_F(FrequencyTest, HeadingsStandClearOfTheNumbersBesideThem)
{
    // A count of 13 for value 0 puts a two-digit count first in the table, beside its heading,
    // while the scale's 10 lies beside the axis title.
    drawWith(w(), 0, [] {
        for (int c = 0; c <= 9; ++c)
            w().Frequency(c) = int16_t(c == 0 ? 13 : c);
        w().CycleStep = 1;
    });
    const vb::PictureBox& picture = *w().Picture1();
    const struct {
        const char* heading;
        const char* number;
    } cases[] = { { "Frequency (f)", "10" }, { "Frequency  (f)", "13" } };
    // Each case pairs a heading with the number beside it; the two headings differ by one space,
    // so each text finds only its own heading.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto heading = textInk(picture, QString::fromLatin1(c.heading));
        ASSERT_TRUE(heading);
        bool seen = false;
        for (const auto& op : picture.ops(vb::PictureOp::Kind::Text)) {
            if (op.text.trimmed() != QLatin1String(c.number))
                continue;
            // seen makes sure the number was drawn at all, so a missing number cannot pass as
            // standing clear.
            seen = true;
            EXPECT_FALSE(heading->intersects(textInk(picture, op))) << op.px1.x() << ", " << op.px1.y();
        }
        EXPECT_TRUE(seen);
    }
}

TEST_F(FrequencyTest, NoValuesGiveAMeanOfNothing)
{
    // With every count zero Σf is 0; the mean still reads 0 and the mode tie still goes to 9.
    drawWith(w(), 0, [] {
        w().Frequency.fill(0);
        w().CycleStep = 1;
    });
    const PictureReading p = picture();
    EXPECT_TRUE(p.line(250).endsWith(QStringLiteral("=  0")));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Mode =  9"), 420, 300));
}

TEST_F(FrequencyTest, MeanPage)
{
    drawTenOfEach(1);
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Arithmetic Mean."), 10, 15));
    // On this page 45 = Σx, 100 = Σf and 450 = Σxf, all on y 175 and right-aligned, their ends at
    // 40, 122 and 228.
    for (const auto& [text, x] : { std::pair { "45", 40 }, std::pair { "100", 122 }, std::pair { "450", 228 } }) {
        EXPECT_NEAR(c.at(QString::fromLatin1(text))->y(), 175, 0.01) << text;
        EXPECT_NEAR(rightEnd(w().Calcbox(), c, QString::fromLatin1(text)), x, 0.01) << text;
    }
    EXPECT_EQ(c.lines(9).size(), 4u); // three rules and the fraction bar
    EXPECT_TRUE(c.placedAt(QStringLiteral("Arithmetic Mean ="), 20, 205));
    EXPECT_TRUE(c.line(205).endsWith(QStringLiteral("=  4.5")));
    // Table rows lie at y 52 + 12x; row 9 reads x 9, f 10 and xf 90.
    EXPECT_EQ(c.line(52 + 12 * 9), QStringLiteral("91090"));
}

TEST_F(FrequencyTest, MedianPage)
{
    drawTenOfEach(2);
    const PictureReading c = calculations();
    // The 50th and 51st of the 100 sorted values are 4 and 5, so the median is 4.5.
    EXPECT_TRUE(c.placedAt(QStringLiteral("Median (data is symmetrical about mean)."), 10, 5));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Middle values. 4 and  5"), 10, 30));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Median =  4.5"), 10, 85));
    EXPECT_TRUE(c.line(60).endsWith(QStringLiteral("=  4.5")));
    // The sorted values column by column: the 50th is at the foot of the fifth.
    EXPECT_EQ(c.line(32), QStringLiteral("0123456789"));
    EXPECT_EQ(w().Calcbox()->ops(vb::PictureOp::Kind::Box).size(), 2u);
    EXPECT_TRUE(c.line(220).endsWith(QStringLiteral("= 6")));
}

TEST_F(FrequencyTest, ModePage)
{
    drawTenOfEach(3);
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Mode."), 10, 15));
    // Each value's row at y 52 + 12v holds exactly one count of 10, right-aligned to x 85: its two
    // characters add 12 pixels, converted to units.
    for (int v = 0; v <= 9; ++v) {
        const auto texts = w().Calcbox()->ops(vb::PictureOp::Kind::Text);
        int tens = 0;
        for (const auto& op : texts)
            if (op.text == QStringLiteral("10") && std::fabs(op.p1.y() - (52 + 12 * v)) < 0.5) {
                ++tens;
                EXPECT_NEAR(op.p1.x() + 12 / w().Calcbox()->pixelsPerUnitX(), 85, 0.01);
            }
        EXPECT_EQ(tens, 1) << v;
    }
    EXPECT_TRUE(c.placedAt(QStringLiteral("Mode =  9"), 120, 190));
}

} // namespace

} // namespace TEST_FILE
