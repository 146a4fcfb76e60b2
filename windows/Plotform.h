#pragma once
// The chart window: a chart with a text strip below it, filled by the topics
// that draw a chart into it, sized and laid out each time it becomes active.
// While a topic fills its chart it is the current window (CurrentForm), so it
// carries the topic-window interface, with nothing to set up or redraw.

#include "common/TopicWindow.h"

#include <QPointer>
#include <QRect>

class Plotform : public TopicWindow {
public:
    Plotform()
        : TopicWindow(QStringLiteral("Plotform"))
    {
    }
    static Plotform& instance() { return vb::Windows::get<Plotform>(); }

    int TopicSlot() const override { return -1; } // it keeps no toolbar choice
    void Proc_1() override { }
    void results() override { }
    bool hasTheoryButton() const override { return false; }
    bool isToolWindow() const override { return true; }

    vb::ChartControl* MSChart1() override;
    vb::PictureBox* Picture1() override; // the text strip under the chart
    vb::PictureBox* Picture2();

    // Where the last activation put the controls, in twips of the window's
    // inner area.
    QRect chartGeometry() const { return chart_; }
    QRect stripGeometry() const { return strip_; }

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Activate() override;
    // Not a topic window's: a resize or a close leaves CurrentForm and the
    // toolbar alone.
    void Form_Resize() override { }
    void Form_QueryUnload(int&, int) override { }
    void Form_Unload(int& cancel) override;

private:
    QPointer<vb::ChartControl> chartControl_;
    QPointer<vb::PictureBox> stripBox_;
    QPointer<vb::PictureBox> backdropBox_;
    QRect chart_ { -240, -120, 7890, 5135 };
    QRect strip_ { 0, 5030, 9500, 615 };
    QRect backdrop_ { 120, 120, 0, 0 };
};
