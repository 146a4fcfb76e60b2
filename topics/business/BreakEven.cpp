#include "topics/business/BreakEven.h"

#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "platform/ChartControl.h"
#include "topics/business/BreakEvenChart.h"
#include "topics/business/BreakEvenNotes.h"
#include "topics/business/ChartWindowViews.h"

#include <algorithm>

namespace {

// Where the views and panels stand, in twips.
const QRect BreakEvenViewPlace(120, 480, 11775, 9930);
const QRect BreakEvenChartPlace(360, 120, 11280, 8775);
const QRect BreakEvenInputPanelPlace(11970, 480, 2055, 6855);
const QRect BreakEvenTitlePanelPlace(11970, 7455, 2055, 600);

} // namespace

BreakEven::BreakEven()
    : TopicWindowOf(QStringLiteral("BREAK-EVEN"))
{
    setSubTopics(rows());
}

std::vector<SubTopicSpec> BreakEven::rows()
{
    // The units are entered as a whole number and limited in a Single, then
    // kept in their 16-bit field: an entry of any size is limited to 1000.
    PromptSpec units = prompt("Units of Output", InputKinds::PositiveInteger, UnitsEntered, 300, { atMost(1000) });
    units.conversion = InputConversion::RoundHalfEven;
    units.afterChecks = [this] { UnitsOfOutput = int16_t(UnitsEntered); };
    const auto change = [](const char* what, float& field) {
        return prompt(
            QString(Symbol::PlusMinus) + QString::fromUtf8(what), InputKinds::Decimal, field, 0, { atMost(100) });
    };
    return { SubTopicSpec {
        .prompts = { units, prompt("Sales Revenue £", InputKinds::Decimal, SalesRevenue, 250),
            change("% Sales Revenue", SalesRevenueChange), prompt("Fixed Costs £", InputKinds::Decimal, FixedCosts, 50),
            change("% Fixed Costs", FixedCostsChange),
            prompt("Variable Costs £", InputKinds::Decimal, VariableCosts, 150),
            change("% Variable Costs", VariableCostsChange) },
        .draw = [this] { ShowBreakEvenChart(*this); },
    } };
}

void BreakEven::resetValues()
{
    // The defaults are set whatever the shared entry holds; the pairs are
    // always shown, captioned or not.
    const SubTopicSpec& row = subTopics().front();
    for (const PromptSpec& p : row.prompts)
        vb::skip(&FieldRef::store, p.field, *p.defaultValue);
    UnitsOfOutput = int16_t(UnitsEntered);
    for (int i = 0; i < int(row.prompts.size()); ++i) {
        vb::skip([&] { (*SelectButton())(i).setVisible(true); });
        vb::skip([&] { (*InputLabel())(i).setVisible(true); });
    }
}

const SubTopicSpec* BreakEven::currentSubTopic() const
{
    // One drawing, whatever the shared entry holds: a list moved in the
    // supply-and-demand window must not leave this one blank.
    return &subTopics().front();
}

void BreakEven::showViewsForLoad()
{
    Show();
    Shared.CurrentForm = this;
    hideSecondView();
    vb::skip([&] { Label12()->setText(breakEvenNotes()); });
}

void BreakEven::results()
{
    vb::skip([&] { Picture2()->Cls(); });
    ChartWindow::results();
}

void BreakEven::Toolbar1_ButtonClick(int Button)
{
    if (Button == 1)
        showViews(false, true, true);
    else if (Button == 2)
        showViews(true, false, false);
    else if (Button == 3)
        showViews(false, true, false);
}

void BreakEven::createControls(QWidget* form)
{
    ChartWindow::createControls(form);
    createToolbar(form, 11895,
        { { "Notes", ChartToolbarImage::Notes }, { "Edit Chart", ChartToolbarImage::EditChart },
            { "Calculations", ChartToolbarImage::Calculations } });

    vb::PictureBox* picture = Picture1();
    picture->setGeometry(chartPixels(BreakEvenViewPlace));
    chart_ = new vb::ChartControl(picture);
    chart_->setObjectName(QStringLiteral("MSChart1"));
    chart_->setChartType(vb::ChartType::Line);
    chart_->setGeometry(chartPixels(BreakEvenChartPlace));
    // The chart covers most of the picture: a click on it is a click on the picture.
    chart_->Click = [this] { Picture1_Click(); };

    createSecondView(form, BreakEvenViewPlace, 10);

    Panel3D1()->setGeometry(chartPixels(BreakEvenInputPanelPlace));
    SSPanel1()->setGeometry(chartPixels(BreakEvenTitlePanelPlace));
    SSPanel1()->setCaption(QStringLiteral("Break-even Chart"));
}

void BreakEven::controlsDestroyed()
{
    ChartWindow::controlsDestroyed();
    chart_ = nullptr;
}

void BreakEven::shortenChart(int Pixels)
{
    vb::ChartControl* chart = MSChart1();
    QRect place = chartPixels(BreakEvenChartPlace);
    place.setHeight(std::max(1, place.height() - std::max(0, Pixels)));
    if (chart->geometry() != place)
        chart->setGeometry(place);
}

vb::ChartControl* BreakEven::MSChart1()
{
    return loaded(chart_).data();
}
