#pragma once
// The "Graphing" chapter: lines parallel to the axes on a wide grid, lines and
// quadratic curves plotted on the chart over x = -R to R, the gradient of a
// fixed curve read with a ruler the student turns or with a chord, and the
// speed read from a day's journey on a distance/time graph.

#include "frame/TopicWindowOf.h"

class Graphing : public TopicWindowOf<Graphing, "Graphing", 73> {
public:
    Graphing();

    // Every set-up of any sub-topic starts from these, then the sub-topic's own.
    float GraphingValue = -4.5f; // n, N or a
    float GraphingM = 0.45f;
    float GraphingC = -4;
    float GraphingB = 6;
    int16_t GraphingRange = 100; // x runs from -R to R on the chart
    float GraphingX1 = 6.5f; // x, x1 or the start time
    float GraphingY1 = -3; // y, y1 or the start miles
    float RulerAngle = 56; // degrees
    float GraphingX2 = 8.2f; // x2 or the end time
    float GraphingY2 = -1; // y2 or the end miles

    vb::ChartControl* MSChart1() override;
    // UpDown1(0) turns the ruler by 10 degrees, UpDown1(1) by 1.
    vb::ControlArray<vb::SpinButton>* UpDown1();
    vb::Label* Label1();
    vb::Label* Label2();

    // The chart sub-topics print and copy the chart in place of the picture.
    bool printsChart() const override { return showsChart(currentSubTopicNumber()); }
    bool copiesChart() const override { return showsChart(currentSubTopicNumber()); }
    static bool showsChart(int subTopic) { return subTopic >= 2 && subTopic <= 6; }

    // The spin buttons' handlers: the ruler turned by Degrees, then redrawn.
    void UpDown1_UpClick(int index);
    void UpDown1_DownClick(int index);

protected:
    void resetValues() override;
    void beforeDrawing() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    void showSubTopicControls(bool chart, bool ruler);
    void turnRuler(float degrees);

    QPointer<vb::ChartControl> chart_;
    vb::ControlArray<vb::SpinButton> upDown_;
    QPointer<vb::Label> rotateLabel_;
    QPointer<vb::Label> angleLabel_;
};
