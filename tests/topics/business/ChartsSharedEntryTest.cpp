// The break-even and supply-and-demand charts share one sub-topic entry,
// which the supply-and-demand list moves: the break-even chart opens drawn
// whichever diagram the other showed last, and leaves an open
// supply-and-demand window on the diagram its list shows.
#include "tests/support/TopicTestSupport.h"

#include "platform/ChartControl.h"
#include "shell/MDIForm1.h"
#include "topics/business/BreakEven.h"
#include "topics/business/SupplyDemand.h"

#include <QComboBox>

namespace TEST_FILE {

namespace {

// Menu entries of Charts.
constexpr int SupplyAndDemandEntry = 0, BreakEvenEntry = 2;

// What a student sees of the break-even window: prompts, value labels, the
// texts of both pictures and the size of the chart's data.
struct BreakEvenShown {
    QStringList prompts, labels, chartTexts, calculationTexts;
    int chartColumns = 0, chartRows = 0;
    bool operator==(const BreakEvenShown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BreakEvenShown& s)
{
    return out << "prompts " << s.prompts.join(u'|').toStdString() << "; labels " << s.labels.join(u'|').toStdString()
               << "; " << s.chartTexts.size() << " chart texts, " << s.calculationTexts.size()
               << " calculation texts, chart " << s.chartColumns << "x" << s.chartRows;
}

QStringList textsOf(vb::PictureBox* picture)
{
    QStringList texts;
    for (const vb::PictureOp& op : picture->ops(vb::PictureOp::Kind::Text))
        texts << op.text;
    return texts;
}

class ChartsSharedEntryTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        MDIForm1::instance().Load();
    }
    static BreakEven& breakEven() { return BreakEven::instance(); }
    static SupplyDemand& supplyDemand() { return SupplyDemand::instance(); }
    static void openFromTheChartsMenu(int entry) { MDIForm1::instance().ChartSubMenu_Click(entry); }
    // A diagram picked in the list, as the student's choice does.
    static void pickDiagram(int entry)
    {
        QComboBox* list = supplyDemand().Combo1();
        list->setCurrentIndex(entry);
        Q_EMIT list->activated(entry);
    }
    static BreakEvenShown shown()
    {
        BreakEvenShown s;
        for (int i = 0; i < 7; ++i) {
            s.prompts << prompt(breakEven(), i);
            s.labels << label(breakEven(), i);
        }
        s.chartTexts = textsOf(breakEven().Picture1());
        s.calculationTexts = textsOf(breakEven().Picture2());
        s.chartColumns = breakEven().MSChart1()->ColumnCount();
        s.chartRows = breakEven().MSChart1()->RowCount();
        return s;
    }
};

TEST_F(ChartsSharedEntryTest, BreakEvenAfterEverySupplyAndDemandDiagramDrawsAsWhenOpenedFirst)
{
    openFromTheChartsMenu(BreakEvenEntry);
    const BreakEvenShown first = shown();
    ASSERT_EQ(first.prompts.count(QString()), 0);
    ASSERT_FALSE(first.chartTexts.isEmpty());
    breakEven().Unload();
    for (int diagram = 0; diagram < 5; ++diagram) {
        SCOPED_TRACE(diagram);
        openFromTheChartsMenu(SupplyAndDemandEntry);
        pickDiagram(diagram);
        supplyDemand().Unload();
        openFromTheChartsMenu(BreakEvenEntry);
        EXPECT_EQ(shown(), first);
        // A typed value is taken and drawn.
        enterValue(breakEven(), 3, QStringLiteral("70"));
        EXPECT_TRUE(textsOf(breakEven().Picture1()).contains(QStringLiteral("Fixed Costs = £70.00")));
        breakEven().Unload();
    }
}

TEST_F(ChartsSharedEntryTest, AnOpenSupplyAndDemandKeepsItsDiagramWhenBreakEvenOpens)
{
    openFromTheChartsMenu(SupplyAndDemandEntry);
    pickDiagram(2);
    openFromTheChartsMenu(BreakEvenEntry);
    EXPECT_EQ(Shared.SubTopic(0), 2);
    enterValue(supplyDemand(), 0, QStringLiteral("150"));
    EXPECT_FLOAT_EQ(supplyDemand().PriceP1, 150.0f);
    EXPECT_EQ(prompt(supplyDemand(), 0), QStringLiteral("Price P1"));
    // And the break-even chart, open beside it, still takes and draws its values.
    enterValue(breakEven(), 3, QStringLiteral("70"));
    EXPECT_TRUE(textsOf(breakEven().Picture1()).contains(QStringLiteral("Fixed Costs = £70.00")));
    EXPECT_EQ(Shared.SubTopic(0), 2);
}

} // namespace

} // namespace TEST_FILE
