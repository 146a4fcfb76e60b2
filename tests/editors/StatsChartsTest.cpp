/*
 * Tests call drawStatsChart with a chart kind and a StatsTable, and let it draw into a PictureBox
 * that logs each drawing operation. The helpers then look for texts, dots and arcs at expected
 * coordinates. SetUp gives the picture a one-pixel unit and a fixed text measure, and installs it
 * as Shared.CurrentPicture with scale 1 and no offset; TearDown clears that pointer. The expected
 * numbers are traced from the axis geometry: values at 400 at the foot, a 370-unit frequency axis,
 * and x from 50 to 530.
 */
#include "editors/StatsCharts.h"

#include "common/Colours.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TEST_FILE {

// The editor's picture: 581 by 445 units, a unit a pixel; texts 6 pixels a
// character (7 bold), so right-aligned and centred texts land exactly.
class StatsChartsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        pic.resize(581, 445);
        pic.setScale(0, 0, 581, 445);
        pic.setTextMeasure(
            [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
        Shared.CurrentPicture = &pic;
        Shared.DrawScale = 1.0f;
        Shared.DrawOffsetX = 0;
    }
    void TearDown() override
    {
        Shared.CurrentPicture = nullptr;
        ProgramTest::TearDown();
    }

    // Fills the row limit and the three caption lists, then calls readCaptions before the table is
    // handed to drawStatsChart.
    static StatsTable table(int lastRow, const QStringList& x1, const QStringList& x2, const QStringList& f)
    {
        StatsTable t;
        t.lastRow = lastRow;
        t.values = x1;
        t.values1 = x2;
        t.freq = f;
        t.readCaptions();
        return t;
    }
    // With the default 16 entries, counting(0, 1) gives "0" to "15", one entry per table row.
    static QStringList counting(int from, int by, int count = 16)
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString::number(from + by * i);
        return out;
    }
    static QStringList repeated(const char* text, int count = 16)
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString::fromLatin1(text);
        return out;
    }
    // Where the vertical scale's label k stands: centred on its value's height,
    // k tenths of the 370-unit axis above its foot at 400, with this picture's
    // texts 12 units high.
    static double labelTop(int k) { return 400 - 37 * k - 6; }
    // A right-aligned text ending at x.
    QString rightAt(double x, double y)
    {
        // A right-aligned text ending at x starts 6 units per character before it; both
        // coordinates must match within 0.6. When nothing matches, drawn::noText() is returned.
        for (const auto& op : pic.ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.x() + op.text.size() * 6 - x) < 0.6 && std::fabs(op.p1.y() - y) < 0.6)
                return op.text;
        return drawn::noText();
    }
    std::vector<vb::PictureOp> dots()
    {
        std::vector<vb::PictureOp> out;
        // Polygon points are drawn as circles of radius 3, which tells them apart from other
        // circles.
        for (const auto& op : pic.ops(vb::PictureOp::Kind::Circle))
            if (op.radius == 3)
                out.push_back(op);
        return out;
    }
    std::vector<vb::PictureOp> boxes(int colour)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : pic.log())
            if ((op.kind == vb::PictureOp::Kind::FilledBox || op.kind == vb::PictureOp::Kind::Box) && op.filled
                && op.fillColour == paletteColour(colour))
                out.push_back(op);
        for (const auto& op : pic.ops(vb::PictureOp::Kind::FilledBox))
            if (!op.filled && op.colour == paletteColour(colour))
                out.push_back(op);
        return out;
    }

    vb::PictureBox pic;
};

TEST_F(StatsChartsTest, ScaleLabelsRiseToTheNextTen)
{
    const struct {
        const char* largest;
        std::vector<const char*> labels;
    } cases[] = {
        { "7", { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" } },
        { "23", { "0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "30" } },
        { "304", { "0", "31", "62", "93", "124", "155", "186", "217", "248", "279", "310" } },
        { "0", { "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" } },
    };
    for (const auto& c : cases) {
        pic.Cls();
        QStringList f = repeated("0");
        f[2] = QString::fromLatin1(c.largest);
        // Row limit 4 draws rows 0 to 4, so only the first five frequencies count.
        drawStatsChart(0, table(4, counting(0, 1), {}, f));
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(rightAt(40, labelTop(k)), QString::fromLatin1(c.labels[k])) << c.largest << " " << k;
    }
}

TEST_F(StatsChartsTest, FrequencyPolygonSpreadsItsPointsOverTheAxis)
{
    QStringList f = repeated("0");
    f[0] = "7";
    f[1] = "3";
    drawStatsChart(0, table(4, counting(0, 1), {}, f));
    const auto points = dots();
    ASSERT_EQ(points.size(), 5u);
    // Five points share the 480 units from 50 to 530: 480 / 4 = 120 apart. With a scale top of 10,
    // each unit of frequency is 37 high.
    const double xs[] = { 50, 170, 290, 410, 530 };
    const double ys[] = { 141, 289, 400, 400, 400 }; // 400 - f * 37
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(points[k].p1.x(), xs[k]);
        EXPECT_EQ(points[k].p1.y(), ys[k]);
    }
    // "1" is one character, 6 wide, so when centred on 170 it starts at 167.
    EXPECT_EQ(drawn::textOf(&pic, 170 - 3, 410, 1.0), "1"); // the x value, centred
}

TEST_F(StatsChartsTest, GroupedPolygonLabelsItsClasses)
{
    const QStringList x1 = counting(1, 10), x2 = counting(10, 10);
    // Row limit 12 draws classes for rows 0 to 12, so "121-130" is drawn and row 13's "131-140" is
    // not.
    drawStatsChart(1, table(12, x1, x2, repeated("5")));
    EXPECT_TRUE(drawn::hasText(&pic, "1-10"));
    EXPECT_TRUE(drawn::hasText(&pic, "121-130"));
    EXPECT_FALSE(drawn::hasText(&pic, "131-140"));
    // Beyond ten rows the class labels are smaller than the axis title.
    const auto sizeOf = [&](const QString& text) {
        for (const auto& op : pic.ops(vb::PictureOp::Kind::Text))
            if (op.text == text)
                return double(op.font.size);
        return -1.0;
    };
    EXPECT_LT(sizeOf("11-20"), sizeOf("Class range x1 to x2."));
    pic.Cls();
    // With row limit 10, the class labels are the same size as the axis title.
    drawStatsChart(1, table(10, x1, x2, repeated("5")));
    EXPECT_EQ(sizeOf("11-20"), sizeOf("Class range x1 to x2."));
}

TEST_F(StatsChartsTest, HistogramReadsItsLabelsAsDensities)
{
    const QStringList x1 = counting(1, 5), x2 = counting(5, 5);
    QStringList f = repeated("2");
    f[3] = "8"; // largest 8: step 0.8, a quarter of it per class width 4
    drawStatsChart(3, table(12, x1, x2, f));
    // The labels are densities, frequency divided by class width: 8 / 4 gives a top of 2. Labels
    // that are not whole numbers show two decimals, as in "0.20".
    EXPECT_EQ(rightAt(40, labelTop(10)), "2");
    EXPECT_EQ(rightAt(40, labelTop(5)), "1");
    EXPECT_EQ(rightAt(40, labelTop(1)), "0.20");
    EXPECT_TRUE(drawn::hasText(&pic, "65")); // row 12's 61 plus 4
    // The vertical title's letters are stacked 12 units apart, starting at y 110.
    EXPECT_EQ(drawn::textOf(&pic, 4, 110, 1.0), "F");
    EXPECT_EQ(drawn::textOf(&pic, 4, 122, 1.0), "r");

    pic.Cls();
    QStringList sameEnds = x2;
    sameEnds[0] = "1";
    // Row 0's class now runs from 1 to 1, which has zero width. The top label becomes the plain
    // frequency 8, and the vertical title starts at 140 instead of 110.
    drawStatsChart(3, table(12, x1, sameEnds, f));
    EXPECT_EQ(rightAt(40, labelTop(10)), "8");
    EXPECT_EQ(drawn::textOf(&pic, 4, 140, 1.0), "F");
    EXPECT_EQ(drawn::textOf(&pic, 4, 110, 1.0), drawn::noText());
}

// The histogram reads the numeric copies as every chart does: a caption
// beyond them puts no infinity on its axis.
TEST_F(StatsChartsTest, HistogramOfCaptionsBeyondTheTableShowsNoInfinity)
{
    const QStringList x1 = counting(1, 5), x2 = counting(5, 5);
    const struct {
        int row;
        const char* x1;
        const char* x2;
        const char* f;
    } cases[] = {
        { 0, "1", "1", "1E+39" }, // classes of one value: the axis read 10^39 and more
        { 0, "1", "5", "1E+39" },
        { 0, "1", "1E+39", "2" },
        { 3, "1", "5", "1E+39" },
    };
    for (const auto& c : cases) {
        // Each case changes one row's x1, x2 and frequency, and keeps the rest as regular classes
        // of frequency 2.
        QStringList a = x1, b = x2, f = repeated("2");
        a[c.row] = c.x1;
        b[c.row] = c.x2;
        f[c.row] = c.f;
        pic.Cls();
        drawStatsChart(3, table(12, a, b, f));
        for (const vb::PictureOp& op : pic.ops(vb::PictureOp::Kind::Text)) {
            EXPECT_FALSE(op.text.contains(QStringLiteral("Infinity")))
                << c.x2 << " " << c.f << ": " << op.text.toStdString();
        }
    }
}

TEST_F(StatsChartsTest, UnequalHistogramFillsTheAxis)
{
    const QStringList x1 { "2", "14", "15", "20", "24", "25", "34", "38", "42", "44", "45", "50", "55", "56", "62",
        "65" };
    const QStringList x2 { "13", "14", "19", "23", "24", "33", "37", "41", "43", "44", "49", "54", "55", "61", "64",
        "65" };
    const QStringList f { "64", "23", "7", "56", "12", "65", "14", "23", "47", "76", "42", "85", "34", "43", "57",
        "86" };
    drawStatsChart(4, table(12, x1, x2, f));
    EXPECT_EQ(rightAt(40, labelTop(10)), "80");
    EXPECT_EQ(rightAt(40, labelTop(1)), "8");
    std::vector<vb::PictureOp> bars;
    for (const auto& op : pic.ops(vb::PictureOp::Kind::FilledBox))
        bars.push_back(op);
    // Rows 0 to 12 give 13 bars. A class's width counts both ends, x2 − x1 + 1, and the widths sum
    // to 54. So each unit is 480 / 54 ≈ 8.889 wide: the 12-wide first class gives 106.67, the
    // single value 14 gives 8.89, and the last bar ends at 530.
    ASSERT_EQ(bars.size(), 13u);
    EXPECT_NEAR(std::min(bars[0].p1.x(), bars[0].p2.x()), 50, 0.01);
    EXPECT_NEAR(std::fabs(bars[0].p2.x() - bars[0].p1.x()), 106.67, 0.01);
    EXPECT_NEAR(std::fabs(bars[1].p2.x() - bars[1].p1.x()), 8.89, 0.01);
    EXPECT_NEAR(std::max(bars[12].p1.x(), bars[12].p2.x()), 530, 0.01);
}

TEST_F(StatsChartsTest, CumulativeChartSummarisesEqualClasses)
{
    // Sixteen classes of 4 each make a total of 64. The summary lines stand 20 units apart from y
    // 250. The running totals are listed 15 units apart, from 4 to 64, beside their class ends,
    // the last being 160.
    drawStatsChart(5, table(15, counting(1, 10), counting(10, 10), repeated("4")));
    EXPECT_EQ(drawn::textOf(&pic, 460, 250, 1.0), "Lowest value = 1");
    EXPECT_EQ(drawn::textOf(&pic, 460, 270, 1.0), "Lower Quartile =36");
    EXPECT_EQ(drawn::textOf(&pic, 460, 290, 1.0), "Median =76");
    EXPECT_EQ(drawn::textOf(&pic, 460, 310, 1.0), "Upper Quartile =116");
    EXPECT_EQ(drawn::textOf(&pic, 460, 330, 1.0), "Highest value = 160");
    EXPECT_EQ(rightAt(370, 158), "4");
    EXPECT_EQ(rightAt(370, 158 + 15 * 15), "64");
    EXPECT_EQ(drawn::textOf(&pic, 410, 158 + 15 * 15, 1.0), "160");
    // The vertical labels step 35 up from 395, in tenths of the total: 6.40 for one tenth and 64
    // at the top.
    EXPECT_EQ(rightAt(45, 395 - 35), "6.40");
    EXPECT_EQ(rightAt(45, 395 - 350), "64");
}

// A scale label reads true: the middle of the text naming k tenths of the
// total stands level with the height the polygon gives that many (the fixture's
// texts are 12 high), and the top label with the last point.
TEST_F(StatsChartsTest, CumulativeScaleLabelsStandLevelWithTheirValues)
{
    QStringList f = repeated("4");
    f[7] = "500"; // 560 in all, a tenth 56
    drawStatsChart(5, table(15, counting(1, 10), counting(10, 10), f));
    for (int k = 0; k <= 10; ++k) {
        const QString label = QString::number(56 * k);
        double middle = -1;
        for (const auto& op : pic.ops(vb::PictureOp::Kind::Text))
            if (op.text == label && std::fabs(op.p1.x() + op.text.size() * 6 - 45) < 0.6)
                middle = op.p1.y() + 6;
        const double height = 400 - 56 * k * 350.0 / 560; // the polygon's unit: 350 for the total
        EXPECT_NEAR(middle, height, 2) << k;
    }
    const auto points = dots();
    ASSERT_EQ(points.size(), 16u);
    // The last point is the whole total, 350 above the foot at 400.
    EXPECT_EQ(points.back().p1.y(), 50);
}

TEST_F(StatsChartsTest, CumulativeChartOfNothingCollapsesOnTheMedian)
{
    drawStatsChart(5, table(15, counting(1, 10), counting(10, 10), repeated("0")));
    EXPECT_EQ(drawn::textOf(&pic, 460, 270, 1.0), "Lower Quartile =0");
    for (const auto& op : pic.ops(vb::PictureOp::Kind::Line)) {
        // With every frequency zero, each line drawn in palette colour 2 stands at x 300.
        if (op.colour == paletteColour(2)) {
            EXPECT_EQ(op.p1.x(), 300);
        }
    }
}

TEST_F(StatsChartsTest, PieSlicesFollowOneAnother)
{
    const QStringList months { "JAN 07", "FEB 07", "MAR 07", "APR 07", "MAY 07", "JUN 07", "JUL 07", "AUG 07", "SEP 07",
        "OCT 07", "NOV 07", "DEC 07", "JAN 08", "FEB 08", "MAR 08", "APR 08" };
    // Row limit 11 gives twelve slices of 10. The legend texts are centred on 492: "JAN 07" is 36
    // wide and starts at 474, and "10" is 12 wide and starts at 486.
    drawStatsChart(6, table(11, months, {}, repeated("10")));
    EXPECT_EQ(drawn::textOf(&pic, 492 - 18, 158, 1.0), "JAN 07");
    EXPECT_EQ(drawn::textOf(&pic, 492 - 6, 172, 1.0), "10");
    std::vector<vb::PictureOp> arcs;
    for (const auto& op : pic.ops(vb::PictureOp::Kind::Arc))
        if (op.radius == 180)
            arcs.push_back(op);
    ASSERT_GE(arcs.size(), 12u);
    // Arc angles are stored negated, in radians. Each slice starts at the angle where the one
    // before it ends, and the twelfth slice ends at 360 degrees.
    const float degree = 0.017453292f;
    EXPECT_NEAR(-arcs[0].end, 31 * degree, 1e-5);
    EXPECT_NEAR(-arcs[1].start, 31 * degree, 1e-5);
    EXPECT_NEAR(-arcs[11].start, 331 * degree, 1e-5);
    EXPECT_NEAR(-arcs[11].end, 360 * degree, 1e-5);
    EXPECT_EQ(arcs[7].fillColour, buttonFaceColour());
    EXPECT_FALSE(pic.ops(vb::PictureOp::Kind::Circle).empty()); // the outline
}

TEST_F(StatsChartsTest, EveryChartDrawsWhatEverTheCaptionsHold)
{
    // The captions include text that is not a number, zero, a negative, a number too large, an
    // empty string, a value beyond any single, and 32767. Every chart kind is drawn with each of
    // them at two table lengths, and each drawing must log at least one operation.
    const char* hostile[] = { "abc", "0", "-5", "99999999999", "", "1E+300", "32767" };
    for (int kind = 0; kind < StatsChartKinds; ++kind)
        for (const char* value : hostile)
            for (int lastRow : { 4, 15 }) {
                pic.Cls();
                drawStatsChart(kind, table(lastRow, repeated(value), repeated(value), repeated(value)));
                EXPECT_FALSE(pic.log().empty()) << kind << " " << value;
            }
}

// A first class a hair wide makes densities beyond any Single: those labels
// are left out, and no text shows "Infinity". A width below any Single reads
// as 0, and the chart shows plain frequencies.
TEST_F(StatsChartsTest, HistogramOfAHairWideClassShowsNoInfinity)
{
    struct Case {
        const char* x2;
        const char* topLabel;
    };
    for (const Case& c : { Case { "1E-40", "(none)" }, Case { "-8.7E-317", "300" } }) {
        pic.Cls();
        QStringList ends = repeated("0");
        ends[0] = QString::fromLatin1(c.x2);
        drawStatsChart(3, table(12, repeated("0"), ends, repeated("300")));
        // The foot label reads "0" in both cases. Only the top label differs: it is missing when
        // the densities overflow, and 300 when the width reads as 0.
        EXPECT_EQ(rightAt(40, labelTop(0)), "0") << c.x2;
        EXPECT_EQ(rightAt(40, labelTop(10)), c.topLabel) << c.x2;
        for (const vb::PictureOp& op : pic.log())
            EXPECT_FALSE(op.text.contains(QStringLiteral("Infinity")) || op.text.contains(QStringLiteral("NaN")))
                << c.x2;
    }
}

} // namespace TEST_FILE
