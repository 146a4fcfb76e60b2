#pragma once
// The "Angles and Parallels" chapter: the names of angles on a turning arm,
// and the angles where two lines cross or a transversal crosses two parallel
// lines. Five sub-topics on the topic-window template with no prompts and no
// extra buttons: the one input is the slider in the input panel, and every
// change of it redraws.

#include "frame/TopicWindowOf.h"
#include "platform/Controls.h"
#include "platform/Slider.h"

#include <QPointer>
#include <cstdint>

class QWidget;

class AnglesParallel : public TopicWindowOf<AnglesParallel, "AnglesParallel", 120> {
public:
    AnglesParallel();

    // The slider's range and start value, set in this order by every set-up.
    struct SliderSetting {
        int min, max, start;
    };

    // The angle input and the instruction under it (loading the window when it is not).
    vb::Slider* Slider1();
    vb::Label* Label1();

    // The slider's value as the drawings read it, a 16-bit Integer.
    int16_t sliderValue();
    // Writes the instruction under the slider.
    void setInstruction(const QString& text);

    void Slider1_Change();

protected:
    void beforeDrawing() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    std::vector<SubTopicSpec> rows();
    void setSlider(const SliderSetting& setting);

    QPointer<vb::Slider> Slider1_;
    QPointer<vb::Label> Label1_;
};
