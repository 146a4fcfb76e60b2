/*
 * Runs the supply and demand chart window: five diagrams chosen from a drop-down list. The first
 * four diagrams are driven by typed prompts and the fifth by two sliders. rows() binds each prompt
 * to a member field and each sub-topic to drawSupplyDemandDiagram with its index. diagramNames()
 * fills both the list and the headings, so a list position is also the sub-topic number. Choosing
 * an entry stores the sub-topic and redraws, and moving a slider redraws. The toolbar swaps
 * between the diagram and the notes and copies whichever one is showing.
 */
#include "topics/business/SupplyDemand.h"

#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "platform/PictureBox.h"
#include "topics/business/ChartWindowViews.h"
#include "topics/business/SupplyDemandDiagrams.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Where the views, panels and the sliders with their captions stand, in twips.
const QRect SupplyDemandPicturePlace(120, 480, 11775, 9930);
const QRect SupplyDemandNotesPlace(240, 600, 11655, 9810);
const QRect SupplyDemandListPlace(5640, 0, 4815, 345);
const QRect SupplyDemandInputPanelPlace(12000, 480, 2100, 6855);
const QRect SupplyDemandTitlePanelPlace(12000, 7440, 2055, 3015);
const QRect SupplyPricePlace(120, 5280, 1935, 255);
const QRect SupplyCaptionPlace(240, 5640, 1695, 375);
const QRect DemandPricePlace(120, 6120, 1935, 255);
const QRect DemandCaptionPlace(240, 6480, 1695, 375);

// Limits of every prompt, in range mode 1.
constexpr double QuantityLimit = 340;
constexpr double PriceLimit = 270;
constexpr double ShiftLimit = 50;

// A price's label: the currency text, and for a price of 0 (whose currency
// text is empty) "£0.00", so that the label never reads empty.
void supplyDemandPriceLabel(float value, QString& out)
{
    FormatCurrency(value, out);
    if (out.isEmpty())
        out = QStringLiteral("\u00A30.00");
}

// Each price slider steps by 1, pages by 5 and has a tick every 10. It starts hidden; only
// showSliders(true) shows it.
vb::Slider* createPriceSlider(QWidget* panel, const char* name, const QRect& place, int low, int high, int start)
{
    auto* slider = new vb::Slider(panel);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setGeometry(chartPixels(place));
    slider->setRange(low, high);
    slider->setValue(start);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->hide();
    return slider;
}

vb::Label* createSliderCaption(QWidget* panel, const char* name, const QRect& place, const char* caption)
{
    auto* label = new vb::Label(panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(chartPixels(place));
    label->setFont(QFont(QStringLiteral("Arial"), 9));
    label->setCaption(QString::fromUtf8(caption));
    label->hide();
    return label;
}

} // namespace

SupplyDemand::SupplyDemand()
    : TopicWindowOf(QStringLiteral("SUPPLY AND DEMAND"))
{
    setSubTopics(rows());
}

// Entry n heads row n of rows() and is list index n, so the order here is the sub-topic order.
QStringList SupplyDemand::diagramNames()
{
    return { QStringLiteral("Price Elasticity of Demand PED."), QStringLiteral("Price for Shifts in Demand."),
        QStringLiteral("Effect of Price and Supply."), QStringLiteral("Changes in Demand for Shifts in Supply."),
        QStringLiteral("Excess Supply or Demand and Market Price.") };
}

std::vector<SubTopicSpec> SupplyDemand::rows()
{
    const QStringList names = diagramNames();
    const auto quantity = [](const char* caption, float& field, double start) {
        return prompt(caption, InputKinds::PositiveInteger, field, start, { atMost(QuantityLimit) });
    };
    // Price prompts also carry supplyDemandPriceLabel as their formatter. results() uses it to
    // fill a label that the value entry left empty.
    const auto price = [](const char* caption, float& field, double start) {
        return labelledBy(
            prompt(caption, InputKinds::Money, field, start, { atMost(PriceLimit) }), field, supplyDemandPriceLabel);
    };
    // The ± sign is put before the caption. A shift may be negative, as the supply shift's start
    // of -40 shows.
    const auto shift = [](const char* caption, float& field, double start) {
        return prompt(QString(Symbol::PlusMinus) + QString::fromUtf8(caption), InputKinds::Integer, field, start,
            { atMost(ShiftLimit) });
    };
    // Each call returns a callable that keeps its own number, so row n draws diagram n.
    const auto diagram = [this](int number) { return [this, number] { drawSupplyDemandDiagram(*this, number); }; };
    // Sub-topics 1, 2 and 3 bind the same PriceP1 and PriceP2 fields, each with its own start
    // values. Sub-topic 4 has no prompts; its set-up only shows the sliders.
    return {
        {
            .heading = names[0],
            .prompts = { quantity("Demand Q1", QuantityQ1, 140), quantity("Demand Q2", QuantityQ2, 220) },
            .draw = diagram(0),
        },
        {
            .heading = names[1],
            .prompts = { price("Price P1", PriceP1, 140), price("Price P2", PriceP2, 160),
                shift(" Demand Shift", DemandShift, 40) },
            .draw = diagram(1),
        },
        {
            .heading = names[2],
            .prompts = { price("Price P1", PriceP1, 100), price("Price P2", PriceP2, 220) },
            .draw = diagram(2),
        },
        {
            .heading = names[3],
            .prompts = { price("Price P1", PriceP1, 140), price("Price P2", PriceP2, 160),
                shift(" Supply Shift", SupplyShift, -40) },
            .draw = diagram(3),
        },
        {
            .heading = names[4],
            .setUp = [this] { showSliders(true); },
            .draw = diagram(4),
        },
    };
}

// Hides the sliders, so they appear only when the fifth diagram's set-up shows them again. It also
// returns to the diagram view.
void SupplyDemand::resetValues()
{
    // Nothing is offered on the main toolbar: the flags are cleared, not saved.
    Shared.ToolbarFlagNotes = false;
    Shared.ToolbarFlagPrint = false;
    Shared.ToolbarFlagCopy = false;
    Shared.ToolbarFlagCalc = false;
    Shared.ToolbarFlagGraph = false;
    showDiagramView();
    showSliders(false);
}

void SupplyDemand::showDiagramView()
{
    showViews(true, false, false);
}

// Both sliders and both captions are switched together, so a caption is never left without its
// slider.
void SupplyDemand::showSliders(bool shown)
{
    vb::skip([&] { Slider1()->setVisible(shown); });
    vb::skip([&] { Slider2()->setVisible(shown); });
    vb::skip([&] { Label1()->setVisible(shown); });
    vb::skip([&] { Label2()->setVisible(shown); });
}

void SupplyDemand::showViewsForLoad()
{
    NoteBreak = QStringLiteral("\n\n");
    Shared.SuppressInput = true;
    Shared.CurrentForm = this;
    // ChartView 1 marks the diagram as the current view, which is the value the copy button reads.
    ChartView = 1;
    Show();
    hideSecondView();
    // Showing the first entry counts as the student's choice: a reloaded
    // window starts again at the first diagram. The template's load then sets
    // it up (the set-up that choice would run).
    vb::skip([&] {
        Combo1()->clear();
        Combo1()->addItems(diagramNames());
        Combo1()->setCurrentIndex(0);
    });
    Shared.CurrentPicture = Picture1();
    // Sub-topic 0 matches the list index set above.
    Shared.SubTopic(TopicSlot()) = 0;
}

// Redraws, then repairs the price labels. For example, a price of 0 comes back from the value
// entry as an empty caption, so the formatter's "£0.00" is shown in its place.
void SupplyDemand::results()
{
    vb::skip([&] { Label12()->setFont(QFont(QStringLiteral("Verdana"), 12)); });
    ChartWindow::results();
    // The value entry writes a price of 0 as an empty text: the label shows
    // the price held instead.
    const SubTopicSpec* subTopic = currentSubTopic();
    // With no current sub-topic the loop does not run.
    for (int i = 0; subTopic && i < int(subTopic->prompts.size()); ++i) {
        const PromptSpec& p = subTopic->prompts[size_t(i)];
        if (p.formatter)
            vb::skip([&] {
                if ((*InputLabel())(i).Caption().isEmpty())
                    showDrawnValue(i, p.formatter());
            });
    }
}

void SupplyDemand::Combo1_Click()
{
    Shared.CurrentForm = this;
    Shared.CurrentPicture = Picture1();
    // currentIndex is -1 when no entry is current; std::max turns that into sub-topic 0.
    Shared.SubTopic(TopicSlot()) = int16_t(std::max(0, Combo1()->currentIndex()));
    showDiagramView();
    Proc_1();
}

// Goes back to the diagram view before redrawing, so moving a slider while the notes are showing
// brings the chart back.
void SupplyDemand::Slider1_Change()
{
    showDiagramView();
    results();
}

void SupplyDemand::Slider2_Change()
{
    showDiagramView();
    results();
}

// Buttons are numbered in the order they were created: 1 notes, 2 edit chart, 3 copy. Button 1
// calls showViews(false, true, true) and sets ChartView to 2. Button 2 does the reverse and sets
// it to 1.
void SupplyDemand::Toolbar1_ButtonClick(int Button)
{
    if (Button == 1 || Button == 2) {
        const bool notes = Button == 1;
        showViews(!notes, notes, notes);
        ChartView = notes ? 2 : 1;
    } else if (Button == 3) {
        QClipboard* clipboard = QApplication::clipboard();
        // The clipboard is cleared first, so a ChartView other than 1 or 2 leaves it empty.
        clipboard->clear();
        if (ChartView == 1)
            vb::skip([&] { clipboard->setImage(Picture1()->image()); });
        else if (ChartView == 2)
            vb::skip([&] { clipboard->setText(Label12()->Caption()); });
    }
}

void SupplyDemand::createControls(QWidget* form)
{
    ChartWindow::createControls(form);
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    form->setPalette(palette);

    // Across the form's client area, as wide as the input panel reaches.
    createToolbar(form, 14100,
        { { "Notes", ChartToolbarImage::Notes }, { "Edit Chart", ChartToolbarImage::EditChart },
            { "Copy image or text to clipboard. ", ChartToolbarImage::Copy } });
    list_ = new QComboBox(form);
    list_->setObjectName(QStringLiteral("Combo1"));
    list_->setFont(QFont(QStringLiteral("Arial"), 9));
    list_->setGeometry(chartPixels(SupplyDemandListPlace));
    // activated fires only when the user picks an entry, not on setCurrentIndex. The list reset in
    // showViewsForLoad therefore does not run Combo1_Click.
    QObject::connect(
        list_, qOverload<int>(&QComboBox::activated), form, [this] { vb::guardEvent([this] { Combo1_Click(); }); });

    vb::PictureBox* picture = Picture1();
    picture->setGeometry(chartPixels(SupplyDemandPicturePlace));
    picture->setBackColor(Qt::white);

    createSecondView(form, SupplyDemandNotesPlace, 12);

    vb::Panel3D* panel = Panel3D1();
    panel->setGeometry(chartPixels(SupplyDemandInputPanelPlace));
    // The supply slider runs from 140 to 260 and starts at 200. The demand slider runs from 20 to
    // 140 and starts at 100, so the two ranges meet at 140.
    supplySlider_ = createPriceSlider(panel, "Slider2", SupplyPricePlace, 140, 260, 200);
    supplyCaption_ = createSliderCaption(panel, "Label1", SupplyCaptionPlace, "Suply");
    demandSlider_ = createPriceSlider(panel, "Slider1", DemandPricePlace, 20, 140, 100);
    demandCaption_ = createSliderCaption(panel, "Label2", DemandCaptionPlace, "Demand");
    // The handlers are attached only after setValue, so the start values reach neither of them.
    demandSlider_->Change = [this] { Slider1_Change(); };
    supplySlider_->Change = [this] { Slider2_Change(); };

    SSPanel1()->setGeometry(chartPixels(SupplyDemandTitlePanelPlace));
    SSPanel1()->setCaption(QStringLiteral("Supply and Demand Chart"));
    // The caption is wider than the panel: it wraps rather than being cut.
    SSPanel1()->captionLabel()->setWordWrap(true);
}

void SupplyDemand::controlsDestroyed()
{
    ChartWindow::controlsDestroyed();
    // The pointers are cleared after the base clean-up, so no member keeps pointing at a destroyed
    // widget.
    list_ = nullptr;
    demandSlider_ = nullptr;
    supplySlider_ = nullptr;
    supplyCaption_ = nullptr;
    demandCaption_ = nullptr;
}

QComboBox* SupplyDemand::Combo1()
{
    return loaded(list_).data();
}

// Slider1 is the demand slider and Slider2 the supply slider, while Label1 captions supply and
// Label2 captions demand.
vb::Slider* SupplyDemand::Slider1()
{
    return loaded(demandSlider_).data();
}

vb::Slider* SupplyDemand::Slider2()
{
    return loaded(supplySlider_).data();
}

vb::Label* SupplyDemand::Label1()
{
    return loaded(supplyCaption_).data();
}

vb::Label* SupplyDemand::Label2()
{
    return loaded(demandCaption_).data();
}
