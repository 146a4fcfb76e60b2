// The Graphing window: its set-up per sub-topic, the chart it fills, the wide
// grids, the ruler turned by the spin buttons, the chord, and the toolbar's
// print and copy rule with the chart.
#include "tests/support/ClearPlaces.h"
#include "tests/support/TopicTestSupport.h"

#include "frame/PrintAndCopy.h"
#include "frame/ToolbarActions.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"
#include "tests/support/TextInk.h"
#include "topics/graphs/Graphing.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include <QApplication>
#include <QClipboard>

#include <utility>
#include <vector>

namespace TEST_FILE {

namespace {

// Every accessor goes through Graphing::instance(), so one window and its values carry over from
// test to test until a sub-topic is opened again.
class GraphingTest : public TopicsTest {
protected:
    static Graphing& w() { return Graphing::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }
    static const vb::ChartSettings& chart() { return w().MSChart1()->settings(); }
    static QString label2() { return w().Label2()->Caption(); }

    // The texts of the picture or Calcbox (scale 1) on line y.
    static QString lineOf(const vb::PictureBox* picture, int y) { return drawn::line(picture, y, std::nullopt, 1.0); }
    // Gives an empty string when nothing was reported, otherwise the text of the latest message,
    // which the range checks compare against.
    QString lastMessage() const { return messages.messages().empty() ? QString() : messages.messages().back().text; }
};

TEST_F(GraphingTest, DiagonalsChartAtTheDefaults)
{
    openSubTopic(w(), 2);
    EXPECT_EQ(w().Caption(), QStringLiteral("GRAPHING:   Diagonals Graph: y = x  and  y = Nx"));
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Value N"));
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("±   x range"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("(-4.50)"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("100"));
    EXPECT_TRUE((*w().SelectButton())(2).isHidden());
    EXPECT_FALSE(w().MSChart1()->isHidden());
    EXPECT_TRUE((*w().UpDown1())(0).isHidden());
    EXPECT_TRUE(w().Label1()->isHidden());

    // Range 100 gives 201 categories from -100 to 100. The two series are y = x and N × x, with
    // the labels held apart, so the first row reads -100 and -4.5 × -100 = 450.
    EXPECT_EQ(chart().RowCount, 201);
    EXPECT_EQ(chart().rowLabels.first(), QStringLiteral("-100"));
    EXPECT_EQ(chart().rowLabels.last(), QStringLiteral("100"));
    EXPECT_EQ(chart().ColumnCount, 2);
    EXPECT_DOUBLE_EQ(chart().value(0, 0), -100);
    EXPECT_DOUBLE_EQ(chart().value(0, 1), 450);
    EXPECT_EQ(chart().seriesPen.at(1), QColor(255, 0, 0));
    EXPECT_EQ(chart().seriesPen.at(2), QColor(38, 53, 242));
    EXPECT_EQ(chart().axisTitle[0], QStringLiteral("Equation 3.    y = x  and  y = Nx"));
    EXPECT_TRUE(chart().axisTitle[1].isEmpty());
    EXPECT_EQ(chart().chartType, vb::ChartType::Line);

    // The calculation panel writes its lines at x 10, 25 units apart, with negative values in
    // brackets.
    EXPECT_EQ(drawn::textOf(calc(), 10, 25, 1.0), QStringLiteral("y = x"));
    EXPECT_EQ(drawn::textOf(calc(), 10, 50, 1.0), QStringLiteral("N = (-4.50)"));
    EXPECT_EQ(drawn::textOf(calc(), 10, 75, 1.0), QStringLiteral("y = (-4.50) × x"));
    // The chart stands over the picture: 0.85 of its width, all its height.
    EXPECT_EQ(w().MSChart1()->parentWidget(), pic());
    EXPECT_NEAR(w().MSChart1()->width(), pic()->width() * 0.85, 1);
    EXPECT_EQ(w().MSChart1()->height(), pic()->height());
}

TEST_F(GraphingTest, RangeIsLimitedAndSetsTheCategories)
{
    openSubTopic(w(), 2);
    // 150 is above the range's limit, so it is stored as 100 and the message says so. The label
    // then shows the stored value, not the typed one.
    enterValue(w(), 1, QStringLiteral("150"));
    EXPECT_EQ(w().GraphingRange, 100);
    EXPECT_EQ(lastMessage(), QStringLiteral("Your input value is out of range and has been restricted to 100"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("100"));
    enterValue(w(), 1, QStringLiteral("20"));
    EXPECT_EQ(chart().RowCount, 41);
    EXPECT_EQ(chart().rowLabels.first(), QStringLiteral("-20"));
    EXPECT_EQ(chart().rowLabels.last(), QStringLiteral("20"));
    EXPECT_EQ(chart().labelStep(), 4);
    // A range of nothing either side: one category, and the calculations.
    enterValue(w(), 1, QStringLiteral("0"));
    EXPECT_EQ(chart().RowCount, 1);
    EXPECT_EQ(chart().rowLabels, QStringList { QStringLiteral("0") });
    EXPECT_EQ(drawn::textOf(calc(), 10, 75, 1.0), QStringLiteral("y = (-4.50) × x"));
    EXPECT_FALSE(w().MSChart1()->picture().isNull());
}

TEST_F(GraphingTest, QuadraticTitleCategoriesAndTable)
{
    openSubTopic(w(), 4);
    EXPECT_EQ(label(w(), 0), QStringLiteral("5.60"));
    enterValue(w(), 0, QStringLiteral("-0.5"));
    enterValue(w(), 1, QStringLiteral("10"));
    EXPECT_EQ(chart().axisTitle[0], QStringLiteral("Equation 5.    y = -ax²"));
    // With a = -0.5 the title takes the minus, and range 10 gives 21 categories. The third table
    // row has -0.5 × 9 = -4.5, floored and bracketed as "(-5)".
    EXPECT_EQ(chart().RowCount, 21);
    // The third row at X = 3: -4.5 floored.
    EXPECT_EQ(drawn::textOf(calc(), 90, 139, 1.0), QStringLiteral("(-5)"));

    openSubTopic(w(), 4);
    enterValue(w(), 1, QStringLiteral("21"));
    // With range 21, the staggered x values step right by 30 and down by 12. They read as the
    // single-precision sums checked in the arithmetic tests.
    QStringList xs;
    for (int k = 0; k < 13; ++k)
        xs << drawn::textOf(calc(), 30 + 30 * k, 35 + 12 * k, 1.0);
    EXPECT_EQ(xs.join(QLatin1Char(' ')), QStringLiteral("2 4 6 8 10 12 14 16 18 21 23 25 27"));
}

// The table rows are Singles: 5.6 × 100 is 560 in single precision, where the
// exact product of the Single 5.6 is a little less and read 559.
TEST_F(GraphingTest, QuadraticTableRowsAreSingles)
{
    const struct {
        int subTopic;
        const char* a; // typed for "Value a"; empty: the default
        int row; // from 0
        const char* texts; // columns k = 0 to 12
    } cases[] = {
        { 4, "", 1, "100 400 900 1600 2500 3600 4900 6400 8100 10000 12100 14400 16900" },
        { 4, "", 2, "560 2240 5040 8960 14000 20160 27440 35840 45360 56000 67760 80640 94640" },
        { 5, "5.6", 1, "560 2240 5040 8960 14000 20160 27440 35840 45360 56000 67760 80640 94640" },
        { 5, "5.6", 2, "60 120 180 240 300 360 420 480 540 600 660 720 780" },
        { 5, "5.6", 3, "616 2356 5216 9196 14296 20516 27856 36316 45896 56596 68416 81356 95416" },
    };
    // Row r, column k stands at (30 + 30k, 35 + 40r + 12k). An empty entry leaves the default a in
    // place. In sub-topic 5, row 3 is rows 1 and 2 summed, minus 4: 560 + 60 − 4 = 616, and 2240 +
    // 120 − 4 = 2356.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.subTopic) + " row " + std::to_string(c.row));
        openSubTopic(w(), c.subTopic);
        if (*c.a)
            enterValue(w(), 0, QString::fromLatin1(c.a));
        QStringList row;
        for (int k = 0; k < 13; ++k)
            row << drawn::textOf(calc(), 30 + 30 * k, 35 + 40 * c.row + 12 * k, 1.0);
        EXPECT_EQ(row.join(QLatin1Char(' ')), QString::fromLatin1(c.texts));
    }
}

// The table's columns stand 30 apart at the first size; one Scale Up larger
// they close to 29, so that the last column's five digits stay inside.
TEST_F(GraphingTest, QuadraticTableColumnsCloseOnlyWhereTheLastWouldPassTheEdge)
{
    MDIForm1::instance().Load();
    // Column 12 of row 2 is read at 30 + step × 12, with a step of 30 at the first size and 29
    // after one Scale Up. At both sizes no text may leave the panel or overlap another.
    for (const auto& [larger, step] : { std::pair { false, 30 }, std::pair { true, 29 } }) {
        SCOPED_TRACE(larger ? "larger" : "first size");
        openSubTopic(w(), 4);
        if (larger)
            ToolbarButtonAction(toolbar::ScaleUp);
        EXPECT_EQ(drawn::textOf(calc(), 30 + step * 12, 35 + 80 + 12 * 12, 1.0), QStringLiteral("94640"));
        EXPECT_EQ(textsOutsideOrOver(*calc()), QStringList {});
    }
    // Undoes the one Scale Up, so later tests draw at the first size.
    ToolbarButtonAction(toolbar::ScaleDown);
}

// Values too wide for the staggered table stand on lines of their own under
// each row's heading, clear of each other and of the notes, the panel grown
// to hold them, at both sizes.
TEST_F(GraphingTest, LongQuadraticValuesStandClearOfEachOtherAndOfTheNotes)
{
    MDIForm1::instance().Load();
    const QString nines = QStringLiteral("999999999999999");
    const struct {
        int subTopic;
        std::vector<int> prompts; // each given the longest entry
    } cases[] = { { 4, { 0 } }, { 5, { 0 } }, { 5, { 1 } }, { 5, { 0, 1, 2 } } };
    for (bool larger : { false, true }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (larger ? "larger" : "first size") << " sub-topic " << c.subTopic
                                            << " prompts " << c.prompts.size());
            openSubTopic(w(), c.subTopic);
            // The zoom stays raised from one case to the next, so Scale Up is pressed only while
            // the zoom is still below 1.
            if (larger && Shared.DisplayZoom < 1)
                ToolbarButtonAction(toolbar::ScaleUp);
            for (int prompt : c.prompts)
                enterValue(w(), prompt, nines);
            EXPECT_EQ(textsOutsideOrOver(*calc()), QStringList {});
            // The notes must still be drawn in the panel alongside the long values.
            EXPECT_FALSE(drawn::textsContaining(calc(), QStringLiteral("Only +x values")).isEmpty());
        }
    }
    ToolbarButtonAction(toolbar::ScaleDown);
}

TEST_F(GraphingTest, SimultaneousEquationsCrossing)
{
    openSubTopic(w(), 6);
    EXPECT_EQ(chart().axisTitle[0], QStringLiteral("Equation 7.    y = -x   :   y = mx + c"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 2.76")));
    // The defaults, m 0.45 and c -4, give x = 4 / 1.45 = 2.76 and the point (2.76,-2.76) on the
    // line at y 175. m = -1 makes the lines parallel and shows the zero point.
    EXPECT_EQ(drawn::textOf(calc(), 10, 175, 1.0), QStringLiteral("= (2.76,-2.76)"));
    const struct {
        const char* m;
        const char* point;
    } cases[] = { { "0", "= (4.00,-4.00)" }, { "-1", "= (0.00,0.00)" } };
    for (const auto& c : cases) {
        enterValue(w(), 0, QString::fromUtf8(c.m));
        EXPECT_EQ(drawn::textOf(calc(), 10, 175, 1.0), QString::fromUtf8(c.point)) << c.m;
    }
}

TEST_F(GraphingTest, HorizontalAndVerticalLines)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("(-85)"));
    enterValue(w(), 0, QStringLiteral("0"));
    bool found = false;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Line))
        found = found || (op.colour == paletteColour(12) && op.p1 == QPointF(110, 164) && op.p2 == QPointF(590, 164));
    EXPECT_TRUE(found) << "the line y = 0";
    EXPECT_EQ(drawn::textOf(pic(), 70, 340, 1.0), QStringLiteral("y = 0"));
    EXPECT_EQ(drawn::textOf(calc(), 10, 15, 1.0), QStringLiteral("n = 0"));
    EXPECT_EQ(drawn::textOf(calc(), 10, 40, 1.0), QStringLiteral("y = 0"));
    // Entries above 120 are clamped to 120, with a message naming the limit.
    enterValue(w(), 0, QStringLiteral("150"));
    EXPECT_EQ(w().GraphingValue, 120);
    EXPECT_EQ(lastMessage(), QStringLiteral("Your input value is out of range and has been restricted to 120"));

    openSubTopic(w(), 1);
    enterValue(w(), 0, QStringLiteral("400"));
    found = false;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Line))
        found = found || (op.colour == paletteColour(12) && op.p1.x() == 591 && op.p2.x() == 591);
    EXPECT_TRUE(found) << "the line x = 400";
}

TEST_F(GraphingTest, DistanceTimeSpeed)
{
    openSubTopic(w(), 9);
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("End time"));
    EXPECT_EQ(label(w(), 2), QStringLiteral("125"));
    // The defaults draw 1 hour and 38 miles, so 38 m.p.h. The later entries give 240 / 8 = 30,
    // shown in both picture and panel.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("1")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("38")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 38 m.p.h.")));
    enterValue(w(), 0, QStringLiteral("900"));
    enterValue(w(), 1, QStringLiteral("1700"));
    enterValue(w(), 2, QStringLiteral("0"));
    enterValue(w(), 3, QStringLiteral("240"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("8")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("240")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 30 m.p.h.")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 30 m.p.h.")));

    // A start after the end is pulled back to the end, 1700. An end before the start is raised to
    // the start, 900, with its own message.
    enterValue(w(), 0, QStringLiteral("1800"));
    EXPECT_EQ(w().GraphingX1, 1700);
    EXPECT_EQ(lastMessage(), QStringLiteral("Your input value is out of range and has been restricted to 1700"));
    enterValue(w(), 1, QStringLiteral("800"));
    EXPECT_EQ(w().GraphingX2, 900);
    EXPECT_EQ(lastMessage(), QStringLiteral("Your input value is out of range and must be greater than 900"));
}

TEST_F(GraphingTest, SpinButtonsTurnTheRuler)
{
    openSubTopic(w(), 7);
    // Sub-topic 7 shows both spin buttons and the angle label and hides the chart. The ruler
    // starts at 56 degrees, shown with a leading space.
    EXPECT_FALSE((*w().UpDown1())(0).isHidden());
    EXPECT_FALSE((*w().UpDown1())(1).isHidden());
    EXPECT_EQ(w().Label1()->Caption(), QStringLiteral("Rotate"));
    EXPECT_FALSE(w().Label2()->isHidden());
    EXPECT_TRUE(w().MSChart1()->isHidden());
    EXPECT_EQ(label2(), QStringLiteral(" 56°"));

    (*w().UpDown1())(1).clickUp();
    // Spin button 1 steps by one degree. Spin button 0 from 356 up passes 360 and reads 0; from 4
    // down it passes 0 and reads 360.
    EXPECT_EQ(label2(), QStringLiteral(" 57°"));
    w().RulerAngle = 356;
    (*w().UpDown1())(0).clickUp();
    EXPECT_EQ(label2(), QStringLiteral(" 0°"));
    w().RulerAngle = 4;
    (*w().UpDown1())(0).clickDown();
    EXPECT_EQ(label2(), QStringLiteral(" 360°"));
    (*w().UpDown1())(1).clickDown();
    EXPECT_EQ(w().RulerAngle, 359);

    // An upright ruler has no gradient: the sign alone.
    w().RulerAngle = 90;
    // results() redraws the panel from the angle just set by hand.
    w().results();
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= +")));
    // One ruler named from either end: falling to the right, negative both times.
    for (float angle : { 135.0f, 315.0f }) {
        w().RulerAngle = angle;
        w().results();
        const QStringList results = drawn::textsContaining(calc(), QStringLiteral("= "));
        // Exactly one result line must appear, and it must start with the minus for both 135 and
        // 315.
        ASSERT_EQ(results.size(), 1) << angle;
        EXPECT_TRUE(results[0].startsWith(QStringLiteral("= -"))) << results[0].toStdString();
    }

    // The entered 2 does not survive: reopening sub-topic 7 brings back X1 6.5, Y1 -3 and the 56
    // degree ruler.
    enterValue(w(), 0, QStringLiteral("2"));
    openSubTopic(w(), 3);
    EXPECT_TRUE((*w().UpDown1())(0).isHidden());
    openSubTopic(w(), 7);
    EXPECT_EQ(w().GraphingX1, 6.5f);
    EXPECT_EQ(w().GraphingY1, -3);
    EXPECT_EQ(w().RulerAngle, 56);
}

TEST_F(GraphingTest, ChordAndItsAngle)
{
    openSubTopic(w(), 8);
    EXPECT_EQ(label(w(), 2), QStringLiteral("7.70"));
    // The chord runs from (5, -5) to (7.70, -1): run 2.70, rise 4, and atan(4 / 2.70) = 55.98
    // degrees. Negative coordinates stand in brackets inside the pair.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("2.70")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("4")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(5, (-5))")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(7.70, (-1))")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("y2 - y1")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("x2 - x1")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 55.98°")));
    // A vertical chord stands at 90 degrees, not at the angle before.
    enterValue(w(), 2, QStringLiteral("5"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("=  90°")));
    // The chord's angle is kept in RulerAngle, so the vertical chord sets it to 90.
    EXPECT_EQ(w().RulerAngle, 90);
}

TEST_F(GraphingTest, PrintAndCopyFollowTheChart)
{
    // Toolbar mask entry 73 is 12 for sub-topics 2 to 6 and 15 for the rest. printsChart must be
    // true exactly where the mask is 12.
    const int masks[] = { 15, 15, 12, 12, 12, 12, 12, 15, 15, 15 };
    for (int subTopic = 0; subTopic < 10; ++subTopic) {
        openSubTopic(w(), subTopic);
        EXPECT_EQ(Shared.ToolbarMask(73), masks[subTopic]) << subTopic;
        EXPECT_EQ(w().printsChart(), masks[subTopic] == 12) << subTopic;
    }
    // Opening a chart sub-topic must leave the clipboard's text alone. Only the explicit copy with
    // viewer 0 puts an image there.
    QApplication::clipboard()->setText(QStringLiteral("my notes"));
    openSubTopic(w(), 3);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("my notes"));
    Shared.ActiveViewer = 0;
    CopyToClipboard();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(GraphingTest, ClickOnTheChartHidesTheNotesAndCalculations)
{
    openSubTopic(w(), 2);
    Theory::instance().Show();
    CalcForm::instance().Show();
    // A click on the chart must hide both the notes window and the calculations window.
    w().MSChart1()->Click();
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
}

TEST_F(GraphingTest, NotesKeepTheirTrailingBlanks)
{
    // The notes keep their trailing blank, while TheoryText4 of sub-topic 9 has none.
    openSubTopic(w(), 2);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText3.endsWith(QStringLiteral("twice that for x. ")));
    openSubTopic(w(), 9);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.endsWith(QStringLiteral("travelling or not. ")));
    EXPECT_EQ(Shared.TheoryText4,
        QStringLiteral("Calculations are the same as for finding the gradient of the line or slope."));
}

// A point on the top row: its label, to the left above it, would lie over
// "+y"; it goes below the point, at either size.
TEST_F(GraphingTest, PointLabelsStandClearOfTheAxisLabels)
{
    // Each place enters a value for prompt 1 of sub-topic 8, once at the first size and once
    // larger. The values run from two digits to fifteen, with and without a point. No text may
    // leave the picture or overlap another, "+y" included.
    const ClearPlace places[] = {
        { 8, { { 1, "12" } }, false },
        { 8, { { 1, "12" } }, true },
        { 8, { { 1, "999999999999999" } }, false },
        { 8, { { 1, "999999999999999" } }, true },
        { 8, { { 1, "9999999.9999999" } }, false },
        { 8, { { 1, "9999999.9999999" } }, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
