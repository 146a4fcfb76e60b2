#pragma once
// The supply-and-demand chart, opened from the Charts menu (no contents
// chapter): five diagrams of a market chosen from its own list, each drawn on
// price and quantity axes from the student's prices, quantities and shifts or,
// for the market price, from two sliders. Its own toolbar switches between the
// diagram and its notes and copies either to the clipboard.
//
// It shares SubTopic entry 0 with the break-even window: this window's list
// writes it, and every load starts again at the first diagram.

#include "frame/TopicWindowOf.h"
#include "platform/Slider.h"
#include "topics/business/ChartWindow.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>

class SupplyDemand : public TopicWindowOf<SupplyDemand, "SupplyDemand", 0, ChartWindow> {
public:
    SupplyDemand();

    static constexpr int DiagramCount = 5;
    // The list's entries, in the order of the diagrams.
    static QStringList diagramNames();

    QString NoteBreak;
    float PriceP1 = 140;
    float PriceP2 = 160;
    float QuantityQ1 = 140;
    float QuantityQ2 = 220;
    float DemandShift = 40; // quantity units, positive to the right
    float SupplyShift = -40;
    int16_t ChartView = 1; // 1 the diagram, 2 the notes: what the copy button copies
    int16_t SavedZoom = 0;

    QComboBox* Combo1();
    vb::Slider* Slider1(); // the demand price, 20 to 140
    vb::Slider* Slider2(); // the supply price, 140 to 260
    vb::Label* Label1();
    vb::Label* Label2();

    // Every redraw gives the notes their usual size first.
    void results() override;
    void Combo1_Click();
    void Slider1_Change();
    void Slider2_Change();
    // Button 1 the notes, 2 the diagram, 3 copies the view last chosen.
    void Toolbar1_ButtonClick(int Button) override;
    void Picture1_Click() override { }

    Activation activation() const override { return Activation::CurrentFormOnly; }

protected:
    void resetValues() override;
    void showViewsForLoad() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    std::vector<SubTopicSpec> rows();
    // Picture1 shown, the notes view hidden; ChartView is left as it is.
    void showDiagramView();
    void showSliders(bool shown);

    QPointer<QComboBox> list_;
    QPointer<vb::Slider> demandSlider_, supplySlider_;
    QPointer<vb::Label> supplyCaption_, demandCaption_;
};
