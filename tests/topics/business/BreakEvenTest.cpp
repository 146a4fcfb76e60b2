// The break-even window: its prompts, the summary rows on both pictures, the
// chart's settings, the calculations view, the range limits, the figures that
// cannot be worked, and the three views. (The text primitives print texts
// without their outer blanks.)
#include "tests/support/TopicTestSupport.h"

#include "tests/support/TextInk.h"

#include "common/Colours.h"
#include "platform/ChartControl.h"
#include "topics/business/BreakEven.h"

#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolBar>
#include <vector>

namespace TEST_FILE {

namespace {

// The plus-minus sign opens the three percentage-change prompts.
const QString PlusMinus = QString(QChar(0x00B1));
// The pound sign ends the three money prompts.
const QString Pound = QString(QChar(0x00A3));

class BreakEvenTest : public TopicsTest {
protected:
    static BreakEven& w() { return BreakEven::instance(); }
    static bool shown(QWidget* control) { return !control->isHidden(); }

    // The window as the Charts menu first opens it (set up again when it is
    // open already).
    static void open()
    {
        // Sub-topic 0 is chosen before either path, so both paths start from the same statement.
        Shared.SubTopic(0) = 0;
        // A window that is already loaded is set up again through Proc_1 instead of being shown a
        // second time.
        if (w().isLoaded())
            w().Proc_1();
        else
            w().Show();
    }
    static void pressToolbar(const QString& tip)
    {
        // This triggers every action whose tooltip matches; if none matches, it does nothing.
        for (QAction* action : w().Toolbar1()->actions())
            if (action->toolTip() == tip)
                action->trigger();
    }
};

TEST_F(BreakEvenTest, OpensWithSevenPromptsAndItsOwnToolbar)
{
    open();
    EXPECT_EQ(w().Caption(), QStringLiteral("BREAK-EVEN:   Break-Even Chart with Change Comparison."));
    const QString prompts[] = { QStringLiteral("Units of Output"), QStringLiteral("Sales Revenue ") + Pound,
        PlusMinus + QStringLiteral("% Sales Revenue"), QStringLiteral("Fixed Costs ") + Pound,
        PlusMinus + QStringLiteral("% Fixed Costs"), QStringLiteral("Variable Costs ") + Pound,
        PlusMinus + QStringLiteral("% Variable Costs") };
    // These are the defaults: 300 units, 250 sales, 50 fixed and 150 variable costs, with every
    // change at 0.
    const char* labels[] = { "300", "250", "0", "50", "0", "150", "0" };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(prompt(w(), i), prompts[i]);
        EXPECT_EQ(label(w(), i), QString::fromLatin1(labels[i]));
        EXPECT_TRUE(shown(&(*w().SelectButton())(i))) << i;
        EXPECT_TRUE(shown(&(*w().InputLabel())(i))) << i;
        // Each pair steps 960 twips down, and the label sits 480 twips below its button: for i = 1
        // the button is at 1080 / 15 = 72 and the label at 1560 / 15 = 104.
        EXPECT_EQ((*w().SelectButton())(i).y(), (120 + 960 * i) / 15);
        EXPECT_EQ((*w().InputLabel())(i).y(), (600 + 960 * i) / 15);
    }
    // There are only seven prompts, so the eighth button stays hidden.
    EXPECT_FALSE(shown(&(*w().SelectButton())(7)));
    EXPECT_EQ(Shared.LastInput, 6);
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
    EXPECT_EQ(Shared.DrawOffsetX, 0);
    EXPECT_EQ(w().Calcbox(), nullptr);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("Break-even Chart"));
    QStringList tips;
    for (QAction* action : w().Toolbar1()->actions())
        tips << action->toolTip();
    EXPECT_EQ(
        tips, (QStringList { QStringLiteral("Notes"), QStringLiteral("Edit Chart"), QStringLiteral("Calculations") }));
    for (QAction* action : w().Toolbar1()->actions())
        EXPECT_FALSE(action->icon().isNull());
    // The chart view first.
    EXPECT_TRUE(shown(w().Picture1()));
    EXPECT_FALSE(shown(w().Picture2()));
    EXPECT_FALSE(shown(w().Label12()));
    // The notes label holds eight paragraphs separated by blank lines.
    EXPECT_EQ(w().Label12()->text().split(QStringLiteral("\n\n")).size(), 8);
}

TEST_F(BreakEvenTest, SummaryRowsOnBothPictures)
{
    // Each case types at most one value; a prompt of −1 types nothing. Each row gives the x and y
    // of a text on the picture, the text itself and its palette colour.
    const struct {
        const char* name;
        int prompt;
        const char* value;
        struct {
            int x, y;
            const char* text;
            int colour;
        } rows[4];
    } cases[] = {
        { "defaults", -1, "",
            { { 20, 595, "Sales Revenue = £250.00", 9 }, { 20, 635, "Original Break-Even point = 150", 0 },
                { 265, 635, "Adjusted Break-Even point = 150", 0 }, { 520, 635, "Margin of Safety = 0 Units", 0 } } },
        { "fixed costs +10", 4, "10",
            { { 265, 595, "Fixed Costs = £50.00", 12 }, { 265, 615, "Adjusted Fixed Costs = £55.00", 12 },
                { 265, 635, "Adjusted Break-Even point = 165", 0 }, { 520, 635, "Margin of Safety = 15 Units", 0 } } },
        { "sales -20", 2, "-20",
            { { 520, 595, "Variable Costs = £150.00", 2 }, { 20, 615, "Adjusted Sales = £200.00", 9 },
                { 265, 635, "Adjusted Break-Even point = 300", 0 }, { 520, 635, "Margin of Safety = 150 Units", 0 } } },
        { "fixed costs 0", 3, "0",
            { { 265, 595, "Fixed Costs =", 12 }, { 20, 635, "Original Break-Even point = 0", 0 },
                { 20, 595, "Sales Revenue = £250.00", 9 }, { 520, 635, "Margin of Safety = 0 Units", 0 } } },
    };
    for (const auto& c : cases) {
        open();
        if (c.prompt >= 0)
            enterValue(w(), c.prompt, QString::fromLatin1(c.value));
        // The chart picture and the calculations picture carry the same summary rows at the same
        // places.
        for (vb::PictureBox* picture : { w().Picture1(), w().Picture2() })
            for (const auto& row : c.rows) {
                const auto op = drawn::textAt(picture, row.x, row.y, 1.0);
                ASSERT_TRUE(op) << c.name << " " << row.text;
                EXPECT_EQ(op->text, QString::fromUtf8(row.text)) << c.name;
                EXPECT_EQ(op->colour, paletteColour(row.colour)) << c.name << " " << row.text;
                EXPECT_TRUE(op->font.bold);
                EXPECT_FLOAT_EQ(op->font.size, 9.0f); // size 7 at zoom step 1
            }
    }
}

// Long entries put the summary's lines over further rows where their texts
// cannot stand side by side: each text whole, inside the picture, clear of
// every other text and, under the chart, below it.
TEST_F(BreakEvenTest, LongValuesKeepEverySummaryTextInsideThePictureAndClearOfTheOthers)
{
    // These are the openings of the nine summary lines, used to tell summary texts apart from the
    // rest.
    const char* const labels[] = { "Sales Revenue =", "Fixed Costs =", "Variable Costs =", "Adjusted Sales =",
        "Adjusted Fixed Costs =", "Adjusted Variable Costs =", "Original Break-Even point =",
        "Adjusted Break-Even point =", "Margin of Safety =" };
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> entries; // prompt, typed value
        // 999999999999999 kept in single precision shows as 999999986991104, which is why the
        // expected amounts differ from what was typed.
        const char* whole; // one summary text as it must show
    } cases[] = {
        { "long fixed costs", { { 3, "999999999999999" } }, "Original Break-Even point = 3.00000002808218E+15" },
        { "long sales revenue", { { 1, "999999999999999" } }, "Sales Revenue = £999999986991104.00" },
        { "long variable costs", { { 5, "999999999999999" } }, "Variable Costs = £999999986991104.00" },
        { "long sales and fixed costs", { { 1, "999999999999999" }, { 3, "999999999999999" } },
            "Fixed Costs = £999999986991104.00" },
        { "long fixed and variable costs, both raised",
            { { 3, "999999999999999" }, { 4, "100" }, { 5, "999999999999999" }, { 6, "100" } },
            "Adjusted Fixed Costs = £1999999973982210.00" },
        { "every amount long and changed",
            { { 1, "999999999999999" }, { 2, "-99.9999" }, { 3, "999999999999999" }, { 4, "100" },
                { 5, "9999999.9999999" }, { 6, "-100" } },
            "Sales Revenue = £999999986991104.00" },
        // Every line over two rows.
        { "long amounts with close prices",
            { { 0, "1000" }, { 1, "999999999999999" }, { 2, "10" }, { 3, "999999999999999" }, { 4, "100" },
                { 5, "999999900000000" }, { 6, "10" } },
            "Adjusted Variable Costs = £1099999844761600.00" },
    };
    open();
    // The chart's place at the defaults is kept, to check at the end that long values move it only
    // while they last.
    const QRect chartAtTheDefaults = w().MSChart1()->geometry();
    for (const auto& c : cases) {
        open();
        for (const auto& [prompt, typed] : c.entries)
            enterValue(w(), prompt, QString::fromLatin1(typed));
        for (vb::PictureBox* picture : { w().Picture1(), w().Picture2() }) {
            SCOPED_TRACE(testing::Message() << c.name << (picture == w().Picture1() ? ", chart" : ", calculations"));
            EXPECT_TRUE(drawn::hasText(picture, QString::fromUtf8(c.whole)));
            // The picture's area is widened by one pixel on each side, so ink that reaches the
            // very edge still counts as inside.
            const QRectF area = QRectF(picture->rect()).adjusted(-1, -1, 1, 1);
            // The chart stands over the picture: a text under it is hidden.
            const QRectF chart = picture == w().Picture1() ? QRectF(w().MSChart1()->geometry()) : QRectF();
            std::vector<std::pair<QString, QRectF>> inks;
            size_t summaryTexts = 0;
            for (const vb::PictureOp& op : picture->ops(vb::PictureOp::Kind::Text)) {
                // Blank texts are skipped, since they leave no ink.
                if (op.text.trimmed().isEmpty())
                    continue;
                // The calculations' own margin line names the points after its "=".
                const bool summary = !op.text.contains(QStringLiteral("point - "))
                    && std::any_of(std::begin(labels), std::end(labels),
                        [&](const char* label) { return op.text.startsWith(QString::fromUtf8(label)); });
                // The summary texts first.
                inks.emplace(
                    summary ? inks.begin() + qsizetype(summaryTexts++) : inks.end(), op.text, textInk(*picture, op));
            }
            // Each picture must carry exactly one text for each of the nine labels.
            EXPECT_EQ(summaryTexts, std::size(labels));
            for (size_t i = 0; i < summaryTexts; ++i) {
                const auto& [text, ink] = inks[i];
                EXPECT_TRUE(area.contains(ink)) << text.toStdString() << " at " << ink.left() << ", " << ink.top()
                                                << " to " << ink.right() << ", " << ink.bottom();
                EXPECT_FALSE(ink.intersects(chart)) << text.toStdString() << " under the chart";
                // Each summary text is compared with every later entry, summary or not, so every
                // pair involving a summary text is checked once.
                for (size_t j = i + 1; j < inks.size(); ++j)
                    EXPECT_FALSE(ink.intersects(inks[j].second))
                        << text.toStdString() << " (" << ink.left() << ", " << ink.top() << " to " << ink.right()
                        << ", " << ink.bottom() << ") over " << inks[j].first.toStdString() << " ("
                        << inks[j].second.left() << ", " << inks[j].second.top() << ")";
            }
        }
    }
    // Short values again: the chart at its own place.
    open();
    // Once the values are short again, the chart must be back at the place it had at the defaults.
    EXPECT_EQ(w().MSChart1()->geometry(), chartAtTheDefaults);
}

TEST_F(BreakEvenTest, VerticalTitleStepsSeventeenUnits)
{
    open();
    // The vertical title's letters step 17 units down from y = 75: the second letter sits at 92,
    // and the twenty-third at 75 + 17 × 22 = 449.
    EXPECT_EQ(drawn::textOf(w().Picture1(), 10, 75, 1.0), QStringLiteral("C"));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 10, 92, 1.0), QStringLiteral("o"));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 10, 75 + 17 * 22, 1.0), QStringLiteral("e"));
    EXPECT_EQ(drawn::textAt(w().Picture1(), 10, 75, 1.0)->colour, paletteColour(0));
}

TEST_F(BreakEvenTest, ChartSettingsAtTheDefaults)
{
    open();
    const vb::ChartSettings& chart = w().MSChart1()->settings();
    // There is one row for each unit count from 0 to 300, and the chart draws six series from the
    // table's eight columns.
    ASSERT_EQ(chart.RowCount, 301);
    ASSERT_EQ(chart.ColumnCount, 6);
    EXPECT_EQ(chart.rowLabels.front(), QStringLiteral("0"));
    EXPECT_EQ(chart.rowLabels.back(), QStringLiteral("300"));
    // Every 30th row is labelled.
    EXPECT_EQ(chart.labelStep(), 30);
    const QColor pens[]
        = { { 255, 0, 0 }, { 38, 53, 242 }, { 65, 196, 57 }, { 255, 0, 0 }, { 65, 196, 57 }, { 38, 53, 242 } };
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(chart.seriesPen.at(s), pens[s - 1]) << s;
    EXPECT_NEAR(chart.value(0, 0), 50, 1e-4);
    EXPECT_NEAR(chart.value(0, 1), 0, 1e-4);
    EXPECT_NEAR(chart.value(0, 2), 50, 1e-4);
    // At 150 units, sales of 150 × 250 / 300 = 125 meet total costs of 50 + 150 × 0.5 = 125, which
    // is the break-even point.
    EXPECT_NEAR(chart.value(150, 1), 125, 1e-3);
    EXPECT_NEAR(chart.value(150, 2), 125, 1e-3);
    EXPECT_EQ(chart.axisTitle[0], QStringLiteral("Units of Output."));
    EXPECT_EQ(chart.axisTitle[1], QString());

    // The adjusted fixed and total costs lie 5 above the originals after +10 %.
    enterValue(w(), 4, QStringLiteral("10"));
    // The check is sampled every 50 rows, from row 0 through row 300.
    for (int row = 0; row <= 300; row += 50) {
        EXPECT_NEAR(w().MSChart1()->settings().value(row, 3) - w().MSChart1()->settings().value(row, 0), 5, 1e-3);
        EXPECT_NEAR(w().MSChart1()->settings().value(row, 4) - w().MSChart1()->settings().value(row, 2), 5, 1e-3);
    }
}

TEST_F(BreakEvenTest, CalculationsView)
{
    open();
    vb::PictureBox* calculations = w().Picture2();
    // The original point's working opens the calculations picture with an underlined heading.
    const auto heading = drawn::textAt(calculations, 100, 50, 1.0);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, QStringLiteral("Original Break-Even point"));
    EXPECT_EQ(heading->colour, paletteColour(6));
    EXPECT_TRUE(heading->font.underline);
    EXPECT_TRUE(drawn::hasText(calculations, QStringLiteral("50")));
    // The price per unit 250 / 300 and the variable cost per unit 150 / 300 are shown to two
    // places.
    EXPECT_TRUE(drawn::hasText(calculations, QStringLiteral("0.83 - 0.50")));
    EXPECT_TRUE(drawn::hasText(calculations, QStringLiteral("= 150 Units of Output")));
    EXPECT_EQ(drawn::textOf(calculations, 100, 450, 1.0),
        QStringLiteral("Margin of Safety = Adjusted Break-even point - Original Break-even point"));
    EXPECT_EQ(drawn::textAt(calculations, 100, 450, 1.0)->colour, paletteColour(3));
    EXPECT_EQ(drawn::textOf(calculations, 235, 500, 1.0), QStringLiteral("= 150 - 150 = 0 Units"));
    EXPECT_EQ(drawn::textOf(calculations, 100, 250, 1.0), QStringLiteral("Adjusted Break-Even point"));
    EXPECT_EQ(drawn::textAt(calculations, 100, 250, 1.0)->colour, paletteColour(1));

    // Sales −20 % make the price 200 / 300, shown as 0.67, and move the adjusted point to 300, so
    // the margin becomes 150.
    enterValue(w(), 2, QStringLiteral("-20"));
    EXPECT_TRUE(drawn::hasText(calculations, QStringLiteral("0.67 - 0.50")));
    EXPECT_TRUE(drawn::hasText(calculations, QStringLiteral("= 300 Units of Output")));
    EXPECT_EQ(drawn::textOf(calculations, 235, 500, 1.0), QStringLiteral("= 300 - 150 = 150 Units"));
}

TEST_F(BreakEvenTest, ValuesBeyondTheirLimits)
{
    const struct {
        int prompt;
        const char* typed;
        const char* label;
        const char* limit;
    } cases[] = {
        { 0, "1500", "1000", "1000" },
        { 0, "40000", "1000", "1000" }, // beyond the 16-bit field as well
        { 0, "1E+30", "1000", "1000" },
        { 2, "150", "100", "100" },
        { 6, "-150", "(-100)", "(-100)" },
    };
    for (const auto& c : cases) {
        open();
        messages.clear();
        typeValue(w(), c.prompt, QString::fromLatin1(c.typed));
        // Each over-limit entry raises exactly one message, which names the limit.
        ASSERT_EQ(messages.messages().size(), 1u) << c.typed;
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(messages.messages()[0].text,
            QStringLiteral("Your input value is out of range and has been restricted to ")
                + QString::fromLatin1(c.limit));
        EXPECT_EQ(label(w(), c.prompt), QString::fromLatin1(c.label)) << c.typed;
    }
    open();
    // Units set to 40000 are stored as 1000, which gives 1001 chart rows labelled every 100th row.
    typeValue(w(), 0, QStringLiteral("40000"));
    EXPECT_EQ(w().UnitsOfOutput, 1000);
    EXPECT_EQ(w().MSChart1()->settings().RowCount, 1001);
    EXPECT_EQ(w().MSChart1()->settings().labelStep(), 100);
}

TEST_F(BreakEvenTest, FiguresThatCannotBeWorkedAreLeftOut)
{
    open();
    // With no units nothing is per unit, so all three point lines carry only their labels, the
    // chart has row 0 alone, and the calculations give no units.
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 20, 635, 1.0), QStringLiteral("Original Break-Even point ="));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 265, 635, 1.0), QStringLiteral("Adjusted Break-Even point ="));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 520, 635, 1.0), QStringLiteral("Margin of Safety ="));
    EXPECT_EQ(w().MSChart1()->settings().RowCount, 1);
    EXPECT_TRUE(drawn::textsContaining(w().Picture2(), QStringLiteral("Units of Output")).isEmpty());

    open();
    // Sales of 150 equal the variable costs, so the price per unit matches the variable cost per
    // unit and there is no contribution. The points are left out, but the chart keeps all its
    // rows.
    enterValue(w(), 1, QStringLiteral("150"));
    EXPECT_EQ(drawn::textOf(w().Picture2(), 20, 635, 1.0), QStringLiteral("Original Break-Even point ="));
    EXPECT_TRUE(drawn::hasText(w().Picture2(), QStringLiteral("0.50 - 0.50")));
    EXPECT_TRUE(drawn::textsContaining(w().Picture2(), QStringLiteral("Units of Output")).isEmpty());
    EXPECT_EQ(drawn::textOf(w().Picture2(), 235, 500, 1.0), drawn::noText());
    EXPECT_EQ(w().MSChart1()->settings().RowCount, 301);
    // A failed division must never surface as an infinity or a NaN in any text on either picture.
    for (vb::PictureBox* picture : { w().Picture1(), w().Picture2() })
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text)) {
            EXPECT_FALSE(op.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << op.text.toStdString();
            EXPECT_FALSE(op.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << op.text.toStdString();
        }
}

TEST_F(BreakEvenTest, ToolbarSwitchesViewsWithoutRedrawing)
{
    open();
    // The logs' sizes are recorded, so any drawing during a view switch would show.
    const size_t chartOps = w().Picture1()->log().size();
    const size_t calculationOps = w().Picture2()->log().size();
    const struct {
        const char* tip;
        bool chart, calculations, notes;
    } cases[] = {
        { "Notes", false, true, true },
        { "Calculations", false, true, false },
        { "Edit Chart", true, false, false },
    };
    for (const auto& c : cases) {
        pressToolbar(QString::fromLatin1(c.tip));
        EXPECT_EQ(shown(w().Picture1()), c.chart) << c.tip;
        EXPECT_EQ(shown(w().Picture2()), c.calculations) << c.tip;
        EXPECT_EQ(shown(w().Label12()), c.notes) << c.tip;
        // Switching views only shows and hides; it draws nothing new.
        EXPECT_EQ(w().Picture1()->log().size(), chartOps);
        EXPECT_EQ(w().Picture2()->log().size(), calculationOps);
    }
}

TEST_F(BreakEvenTest, TextsAtZoomStepOneWhateverTheStudentsZoom)
{
    // The student's zoom is set before opening, so the open must neither change it nor use it for
    // the texts.
    Shared.DisplayZoom = 2;
    open();
    EXPECT_FLOAT_EQ(Shared.DisplayZoom, 2.0f);
    // The summary text stays at 9 points, the size at zoom step 1, and so does the redraw after
    // sales are entered.
    EXPECT_FLOAT_EQ(drawn::textAt(w().Picture1(), 20, 595, 1.0)->font.size, 9.0f);
    enterValue(w(), 1, QStringLiteral("300"));
    EXPECT_FLOAT_EQ(Shared.DisplayZoom, 2.0f);
    EXPECT_FLOAT_EQ(drawn::textAt(w().Picture2(), 20, 595, 1.0)->font.size, 9.0f);
}

TEST_F(BreakEvenTest, ARedrawLeavesTheClipboardAlone)
{
    open();
    // The text is put on the clipboard first, so a redraw that used the clipboard would overwrite
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("the student's text"));
    enterValue(w(), 1, QStringLiteral("300"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the student's text"));
}

TEST_F(BreakEvenTest, ChartClickActsAsPictureClick)
{
    open();
    CalcForm::instance().Show();
    Theory::instance().Show();
    // A chart click hides the frames of both shared windows, just as a picture click does.
    w().MSChart1()->Click();
    EXPECT_TRUE(CalcForm::instance().frame()->isHidden());
    EXPECT_TRUE(Theory::instance().frame()->isHidden());
}

} // namespace

} // namespace TEST_FILE
