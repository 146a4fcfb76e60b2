#pragma once
// The break-even chart, opened from the Charts menu (no contents chapter): the
// fixed-cost, sales-revenue and total-cost lines and their twins after a
// percentage change of each money value, the two break-even points and the
// margin of safety, the two calculations worked step by step, and notes. Its
// own toolbar switches between the three views; it hides the main toolbar.
//
// It shares SubTopic entry 0 with the supply-and-demand window, whose list
// writes it; having one drawing, it sets up and draws that one whatever the
// entry holds, and never writes it.

#include "frame/TopicWindowOf.h"
#include "topics/business/ChartWindow.h"

#include <QPointer>

class BreakEven : public TopicWindowOf<BreakEven, "BreakEven", 0, ChartWindow> {
public:
    BreakEven();

    int16_t UnitsOfOutput = 300;
    float SalesRevenue = 250;
    float SalesRevenueChange = 0; // percent
    float FixedCosts = 50;
    float FixedCostsChange = 0;
    float VariableCosts = 150;
    float VariableCostsChange = 0;
    // The units as entered (a whole number, limited before it is stored as
    // UnitsOfOutput, so that no entry overflows the 16-bit field).
    float UnitsEntered = 300;

    vb::ChartControl* MSChart1() override;
    // The chart at its own place, its foot raised by Pixels (0: none) where
    // the summary under it, grown over more rows, rose as far.
    void shortenChart(int Pixels);

    // Button 1 the notes, 2 the chart, 3 the calculations; none redraws.
    void Toolbar1_ButtonClick(int Button) override;

    // Every redraw clears the calculations view too, drawn or not.
    void results() override;
    const SubTopicSpec* currentSubTopic() const override;

    Activation activation() const override { return Activation::EditorLike; }

protected:
    bool showsPromptsPerSubTopic() const override { return false; }
    void resetValues() override;
    void showViewsForLoad() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    std::vector<SubTopicSpec> rows();

    QPointer<vb::ChartControl> chart_;
};
