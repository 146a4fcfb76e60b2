// The moving average and the seasonality: their tables, worked examples and
// panels, and the two series they hand to the chart window, read from the
// chart's settings without rendering.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "platform/ChartControl.h"
#include "tests/support/ClearPlaces.h"
#include "tests/support/DrawnChartLabels.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TextInk.h"
#include "windows/Plotform.h"

#include <QApplication>
#include <QClipboard>

namespace TEST_FILE {

namespace {

class TimeSeriesTest : public DataAnalysisTest {
protected:
    static const vb::ChartSettings& chart() { return Plotform::instance().MSChart1()->settings(); }
    static PictureReading strip() { return PictureReading(Plotform::instance().Picture1(), 0, 1.0f); }

    // The weeks' draws alternate between Low and High; the example's draw is
    // Example. Returns the weekly values as the drawing makes them.
    std::vector<double> drawWeeks(float weeks, float points, double example, bool hasExample = true)
    {
        openSubTopic(w(), 11);
        measureSixPerCharacter();
        w().Weeks = weeks;
        w().AveragePoints = points;
        std::vector<double> draws;
        std::vector<double> data;
        for (int week = 0; week <= int(weeks); ++week) {
            draws.push_back(week % 2 ? 0.6 : 0.2);
            data.push_back(25 * draws.back() + week / double(weeks));
        }
        draws.push_back(example);
        const ScriptedRandom random(draws);
        w().results();
        EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(int(weeks) + (hasExample ? 2 : 1)));
        return data;
    }

    // The quarters' draws, then a reseed and the example's three draws.
    void drawQuarters(float quarters, double draw)
    {
        openSubTopic(w(), 12);
        measureSixPerCharacter();
        w().Quarters = quarters;
        const ScriptedRandom random({ draw });
        w().results();
        EXPECT_EQ(random.events(), std::string(size_t(quarters), 'd') + ScriptedRandom::reseedThenDraws(3));
    }
    static bool onSeasonTable(const QString& text, double x, double y, bool right = true)
    {
        return drawnAt(w().Picture1(), 0, 1.28f, text, x, y, right);
    }
    // The numbers of a text, in order.
    static std::vector<double> numbersIn(const QString& text)
    {
        std::vector<double> out;
        static const QRegularExpression number(QStringLiteral("[0-9]*\\.?[0-9]+"));
        for (auto it = number.globalMatch(text); it.hasNext();)
            out.push_back(it.next().captured().toDouble());
        return out;
    }
};

TEST_F(TimeSeriesTest, TwentyWeeksOfFivePoints)
{
    drawWeeks(20, 5, 0.0);
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Moving Average."));
    EXPECT_EQ(w().Picture1()->toolTip(), QString());
    const PictureReading p = picture(20);
    for (int week = 1; week <= 20; ++week)
        EXPECT_TRUE(drawnAt(w().Picture1(), 20, 1.28f, QString::number(week), 70, 12 * week + 20, true)) << week;
    // Sums on rows 5 to 20 only, in colour 12, right-aligned at 205.
    int sums = 0;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (op.colour == paletteColour(12) && op.text.trimmed().toDouble() > 40) {
            ++sums;
            const double y = op.p1.y() / 1.28;
            EXPECT_TRUE(y > 12 * 5 + 19 && y < 12 * 20 + 21) << y;
        }
    EXPECT_EQ(sums, 16);
    // Weeks 1 to 5: 15 + 5 + 15 + 5 + 15, plus (1 + 2 + 3 + 4 + 5) / 20.
    EXPECT_TRUE(drawnAt(w().Picture1(), 20, 1.28f, QStringLiteral("55.75"), 205, 80, true));
    // Its average half a run above, right-aligned at 270.
    EXPECT_EQ(p.line(50, 2), QStringLiteral("11.15"));
    EXPECT_TRUE(drawnAt(w().Picture1(), 20, 1.28f, QStringLiteral("11.15"), 270, 50, true));
    EXPECT_TRUE(p.has(QStringLiteral("5 weeks")));
    EXPECT_EQ(p.line(77, 12), QStringLiteral("="));
    EXPECT_TRUE(drawnAt(w().Picture1(), 20, 1.28f, QStringLiteral(" = "), 157, 77, false));
}

// The first run's measure, its " = " and the sum beside it: a run of 20 weeks
// (its sum past 100) and the longest run typed stand clear at their places; a
// run of 50 weeks keeps its label in sight. The weekly table itself may run
// below the picture (the chart shows every week): its numbers are let be.
TEST_F(TimeSeriesTest, TheFirstRunsMeasureAndSumStandClear)
{
    constexpr const char* Longest = "999999999999999";
    const ClearPlace places[] = {
        { 11, { { 1, "20" } }, false },
        { 11, { { 1, "20" } }, true },
        { 11, { { 1, Longest } }, false },
        { 11, { { 1, Longest } }, true },
        { 11, { { 0, Longest }, { 1, Longest } }, false },
        { 11, { { 0, Longest }, { 1, Longest } }, true },
    };
    static const QRegularExpression tableNumberBelow(QStringLiteral("^ *-?[0-9]*\\.?[0-9]+ \\(.* outside "));
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        QStringList found = textsOutsideOrOverAt(w(), place);
        found.removeIf([](const QString& line) { return tableNumberBelow.match(line).hasMatch(); });
        EXPECT_EQ(found, QStringList {});
    }
    EXPECT_TRUE(picture(20).has(QStringLiteral("50 weeks")));
}

TEST_F(TimeSeriesTest, TheExampleFollowsAWeekWithASum)
{
    for (const double example : { 0.0, 0.99 }) {
        SCOPED_TRACE(example);
        drawWeeks(20, 5, example);
        const int j = example == 0 ? 6 : 20;
        EXPECT_EQ(w().ExampleWeek, j);
        const PictureReading p = picture(100);
        EXPECT_TRUE(p.placedAt(QStringLiteral("Example."), 280, 105));
        EXPECT_TRUE(p.placedAt(QStringLiteral("Sum for week %1 = Sum for wk.%2").arg(j).arg(j - 1), 280, 130));
        EXPECT_TRUE(p.placedAt(QStringLiteral("+ (Data wk. %1 - Data wk. %2)").arg(j).arg(j - 5), 280, 145));
        // The new sum is the previous sum plus the week's value less the
        // value five weeks before.
        const QString panel = calculations().line(25);
        const std::vector<double> n = numbersIn(panel);
        ASSERT_EQ(n.size(), 5u) << panel.toStdString();
        EXPECT_EQ(n[0], j);
        EXPECT_NEAR(n[1] + n[2] - n[3], n[4], 0.02);
        ASSERT_FALSE(numbersIn(p.line(160)).empty());
        EXPECT_EQ(numbersIn(p.line(160)).back(), n[4]) << p.line(160).toStdString();
    }
}

TEST_F(TimeSeriesTest, NoExampleWhenEveryWeekIsInTheFirstRun)
{
    drawWeeks(5, 5, 0.5, false);
    EXPECT_FALSE(picture(100).has(QStringLiteral("Example.")));
    EXPECT_TRUE(calculations().allTexts().isEmpty());
}

TEST_F(TimeSeriesTest, TheMovingAverageChart)
{
    const QString kept = QStringLiteral("the student's own copy");
    QApplication::clipboard()->setText(kept);
    const std::vector<double> data = drawWeeks(20, 5, 0.5);
    const vb::ChartSettings& s = chart();
    ASSERT_EQ(s.RowCount, 20);
    ASSERT_EQ(s.ColumnCount, 2);
    EXPECT_EQ(s.rowLabels.first(), QStringLiteral(" 1"));
    EXPECT_EQ(s.rowLabels.last(), QStringLiteral(" 20"));
    EXPECT_EQ(s.labelStep(), 1);
    EXPECT_EQ(s.seriesPen.at(1), QColor(5, 13, 168));
    EXPECT_EQ(s.seriesPen.at(2), QColor(65, 196, 57));
    EXPECT_EQ(s.axisTitle[0], QStringLiteral("Weeks"));
    EXPECT_EQ(s.axisTitle[1], QStringLiteral("Data"));
    for (int week = 1; week <= 20; ++week) {
        SCOPED_TRACE(week);
        EXPECT_NEAR(s.values[size_t(week - 1)][0], data[size_t(week)], 1e-4);
        double expected = data[size_t(week)];
        if (week >= 3 && week <= 18)
            expected = (data[size_t(week - 2)] + data[size_t(week - 1)] + data[size_t(week)] + data[size_t(week + 1)]
                           + data[size_t(week + 2)])
                / 5;
        EXPECT_NEAR(s.values[size_t(week - 1)][1], expected, 1e-4);
    }
    EXPECT_TRUE(strip().placedAt(QStringLiteral("Weekly data"), 100, 2));
    EXPECT_TRUE(strip().drawnIn(QStringLiteral("Weekly data"), 1));
    EXPECT_TRUE(strip().placedAt(QStringLiteral("Moving average"), 240, 2));
    EXPECT_TRUE(strip().drawnIn(QStringLiteral("Moving average"), 2));
    EXPECT_EQ(Plotform::instance().Caption(), QStringLiteral("DATA ANALYSIS:   Moving Average."));
    EXPECT_FALSE(Plotform::instance().Visible());
    EXPECT_EQ(Shared.CurrentForm, &w());
    EXPECT_EQ(QApplication::clipboard()->text(), kept);
}

// The weeks as the chart draws them: every label whole, and the axis ending
// at the last week whatever the label step.
TEST_F(TimeSeriesTest, TheChartDrawsEveryWeekLabelWhole)
{
    const struct {
        int weeks;
        const char* labels;
    } cases[] = {
        { 20, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20" },
        { 24, "1 3 5 7 9 11 13 15 17 19 21 23" },
        { 25, "1 3 5 7 9 11 13 15 17 19 21 23 25" },
        { 50, "1 6 11 16 21 26 31 36 41 46" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weeks);
        drawWeeks(c.weeks, 5, 0.5);
        vb::ChartControl& shown = *Plotform::instance().MSChart1();
        EXPECT_EQ(drawnCategoryLabels(shown).join(QLatin1Char(' ')), QString::fromLatin1(c.labels));
    }
}

TEST_F(TimeSeriesTest, AnEvenRunStoresItsAverageHalfARunBeforeItsEnd)
{
    const std::vector<double> data = drawWeeks(20, 6, 0.5);
    // Weeks 1 to 6 average at week 3, printed on row 3.
    double first = 0;
    for (int week = 1; week <= 6; ++week)
        first += data[size_t(week)];
    EXPECT_NEAR(chart().values[2][1], first / 6, 1e-4);
    EXPECT_NEAR(chart().values[1][1], data[2], 1e-4);
    EXPECT_FALSE(picture(20).line(56, 2).isEmpty());
    EXPECT_TRUE(picture(20).line(50, 2).isEmpty());
}

TEST_F(TimeSeriesTest, FiftyWeeksOfFortyPoints)
{
    const std::vector<double> data = drawWeeks(50, 40, 0.5);
    EXPECT_EQ(chart().RowCount, 50);
    EXPECT_EQ(chart().labelStep(), 5);
    EXPECT_NEAR(chart().values[49][0], data[50], 1e-4);
    EXPECT_EQ(w().ExampleWeek, 46);
}

TEST_F(TimeSeriesTest, EightQuartersOfHalfTheirRange)
{
    drawQuarters(8, 0.5);
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Seasonality."));
    const char* data[] = { " .5", " 1", " 1.5", " 2" };
    const char* deviations[] = { "-.33", " .05", " .43", " .81", "-.81", "-.43", "-.05", " .33" };
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        const int y = 12 * x + 22;
        EXPECT_EQ(picture(0).line(y, 12), QString::fromLatin1(data[x % 4]).trimmed());
        EXPECT_TRUE(onSeasonTable(QString::fromLatin1(data[x % 4]), 175, y));
        EXPECT_TRUE(onSeasonTable(QString::number(x % 4 + 1), 97, y, false));
        EXPECT_EQ(picture(0).line(y, 6), QString::fromLatin1(deviations[x]).trimmed());
        EXPECT_TRUE(onSeasonTable(QString::fromLatin1(deviations[x]), 637, y));
    }
    EXPECT_TRUE(onSeasonTable(QStringLiteral("2000"), 26, 22, false));
    EXPECT_TRUE(onSeasonTable(QStringLiteral("2001"), 26, 70, false));
    EXPECT_TRUE(onSeasonTable(QStringLiteral("28"), 260, 128));
    EXPECT_TRUE(onSeasonTable(QStringLiteral("140"), 429, 128));
    const PictureReading p = picture(0);
    EXPECT_TRUE(p.line(290).contains(QStringLiteral("= 0.12"))) << p.line(290).toStdString();
    EXPECT_TRUE(p.line(290).endsWith(QStringLiteral("= 0.83"))) << p.line(290).toStdString();
    EXPECT_TRUE(p.placedAt(QStringLiteral("Year 2000, Qrt.3 = m \u00D7 x + c =  1.07"), 420, 245));

    const PictureReading c = calculations();
    EXPECT_TRUE(c.has(QStringLiteral("(8 \u00D7 40 ) - ( 28 \u00D7 10 )")));
    EXPECT_TRUE(c.has(QStringLiteral("(8 \u00D7 140) - 28\u00B2")));
    EXPECT_TRUE(c.line(35).endsWith(QStringLiteral("= 0.12"))) << c.line(35).toStdString();
    EXPECT_TRUE(c.line(75).endsWith(QStringLiteral("= 0.83"))) << c.line(75).toStdString();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Year 2000, Qrt.3 = 0.12 \u00D7 2 + 0.83 =  1.07"), 10, 120));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Qrt. Avg."), 15, 215));
    const char* averages[] = { "(-0.57)", "(-0.19)", "0.19", "0.57" };
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(drawnAt(w().Calcbox(), 0, 1.0f, QString::fromLatin1(averages[k - 1]), 85 * k + 70, 215, true)) << k;
}

TEST_F(TimeSeriesTest, TheSeasonalityChartHasARowPerQuarter)
{
    w().QuarterlyData(8) = 1000; // what an earlier drawing left beyond the quarters
    drawQuarters(8, 0.5);
    const vb::ChartSettings& s = chart();
    ASSERT_EQ(s.RowCount, 8);
    EXPECT_EQ(s.rowLabels, (QStringList { " 1", " 2", " 3", " 4", " 1", " 2", " 3", " 4" }));
    EXPECT_EQ(s.seriesPen.at(1), QColor(132, 134, 51));
    EXPECT_EQ(s.seriesPen.at(2), QColor(75, 129, 95));
    EXPECT_EQ(s.axisTitle[0], QStringLiteral("Quarters"));
    EXPECT_EQ(s.axisTitle[1], QStringLiteral("Data"));
    EXPECT_NEAR(s.values[0][0], -0.33, 1e-5);
    EXPECT_NEAR(s.values[7][1], 0.12 * 7 + 0.83, 1e-5);
    EXPECT_TRUE(strip().placedAt(QStringLiteral("Trend line"), 50, 2));
    EXPECT_TRUE(strip().drawnIn(QStringLiteral("Trend line"), 3));
    EXPECT_TRUE(strip().placedAt(QStringLiteral("Deviations"), 250, 2));
    EXPECT_TRUE(strip().drawnIn(QStringLiteral("Deviations"), 6));
    EXPECT_FALSE(Plotform::instance().Visible());
}

TEST_F(TimeSeriesTest, SeasonalFactorsOverTheYearsBegun)
{
    // Six quarters: m = 0.04, c = 0.98; all four averages divide by 2.
    drawQuarters(6, 0.5);
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Qrt. Avg."), 15, 215));
    // Quarters 1 and 2 halve two deviations, 3 and 4 their single one.
    for (const auto& [k, average] : { std::pair { 1, "(-0.56)" }, std::pair { 3, "0.22" }, std::pair { 4, "0.45" } })
        EXPECT_TRUE(drawnAt(w().Calcbox(), 0, 1.0f, QString::fromLatin1(average), 85 * k + 70, 215, true)) << k;

    drawQuarters(16, 0.5);
    const PictureReading sixteen = calculations();
    for (int year = 0; year < 4; ++year)
        EXPECT_TRUE(sixteen.placedAt(QStringLiteral("200%1").arg(year), 15, 15 * year + 180)) << year;
    EXPECT_TRUE(sixteen.placedAt(QStringLiteral("Qrt. Avg."), 15, 245));

    drawQuarters(4, 0.5);
    EXPECT_TRUE(calculations().placedAt(QStringLiteral("Qrt. Avg."), 15, 200));
    EXPECT_EQ(chart().RowCount, 4);
}

TEST_F(TimeSeriesTest, ANegativeTrendStandsClearOfTheAndAfterIt)
{
    // A first year high and a second low: the trend falls, and m is written
    // in brackets, at the picture's own text widths. Four quarters falling
    // from .96 and 1.92 to nothing give the longest m a fall can have: a
    // bracket, a sign and two decimals.
    struct Case {
        float quarters;
        std::vector<double> draws;
        const char* m;
    };
    const Case cases[] = {
        { 8, { 0.9, 0.9, 0.9, 0.9, 0.1, 0.1, 0.1, 0.1, 0.5 }, nullptr },
        { 4, { 0.96, 0.96, 0, 0, 0.5 }, "= (-0.48)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarters);
        openSubTopic(w(), 12);
        w().Quarters = c.quarters;
        const ScriptedRandom random(c.draws);
        w().results();
        const vb::PictureBox& picture = *w().Picture1();
        std::optional<QRectF> m;
        double blank = 0;
        for (const vb::PictureOp& op : picture.ops(vb::PictureOp::Kind::Text))
            if (op.text.startsWith(QStringLiteral("= (-"))) {
                if (c.m) {
                    EXPECT_EQ(op.text, QString::fromUtf8(c.m));
                }
                m = textInk(picture, op);
                // The ink gap one blank leaves between m and "and" written as one text.
                const QFontMetricsF metrics(picture.qtFont(op.font));
                const auto inkWidth = [&](const QString& text) { return metrics.tightBoundingRect(text).width(); };
                blank
                    = inkWidth(op.text + QStringLiteral(" and")) - inkWidth(op.text) - inkWidth(QStringLiteral("and"));
            }
        const std::optional<QRectF> conjunction = textInk(picture, QStringLiteral("and"));
        ASSERT_TRUE(m && conjunction);
        // A gap a reader sees between two words, not only no overlap.
        EXPECT_GE(conjunction->left() - m->right(), blank) << m->right() << " to " << conjunction->left();
        // c after it still ends inside the picture.
        for (const vb::PictureOp& op : picture.ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.y() - 290 * 1.28) < 1) {
                EXPECT_LE(textInk(picture, op).right(), picture.width()) << op.text.toStdString();
            }
    }
}

} // namespace

} // namespace TEST_FILE
