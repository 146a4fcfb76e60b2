/*
 * The window of the Angles and Parallels chapter. Its constructor hands the template five
 * sub-topics built from a static table. Each sub-topic's set-up applies its own slider range and
 * start, and its draw calls one of the drawing functions with this window. createControls adds the
 * slider and the instruction label to the template's input panel and wires the slider's Change to
 * results(). controlsDestroyed nulls both pointers alongside the template's own teardown.
 */
#include "topics/triangles/AnglesParallel.h"

#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "topics/triangles/AnglesParallelDrawings.h"

namespace {

// Places in twips inside the input panel: the slider, and the instruction under it.
constexpr int AngleInputLeft = 6840;
constexpr int AngleSliderTop = 240;
constexpr int InstructionTop = 600;
constexpr int AngleInputWidth = 3495;
constexpr int AngleInputHeight = 255;

} // namespace

AnglesParallel::AnglesParallel()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("ANGLES AND PARALLELS"),
        .scale = 1.0f,
        .clearsCalcbox = true,
        .resetsOffsetInProc1 = true })
{
    setSubTopics(rows());
}

std::vector<SubTopicSpec> AnglesParallel::rows()
{
    struct Row {
        const char* heading;
        SliderSetting slider;
        void (*draw)(AnglesParallel&);
    };
    // Each row's slider is {min, max, start}. For example, Angle Names runs from 0 to 360 and
    // starts at 45, while the three transversal rows run from 10 to 90 and start at 50.
    static constexpr Row Rows[] = {
        { "Angle Names.", { 0, 360, 45 }, DrawAngleNames },
        { "Vertically Opposite Angles.", { 20, 75, 48 }, DrawVerticallyOppositeAngles },
        { "Alternate Angles.", { 10, 90, 50 }, DrawAlternateAngles },
        { "Corresponding Angles.", { 10, 90, 50 }, DrawCorrespondingAngles },
        { "Supplementary Angles.", { 10, 90, 50 }, DrawSupplementaryAngles },
    };
    std::vector<SubTopicSpec> subTopics;
    for (const Row& row : Rows)
        subTopics.push_back({
            .heading = QString::fromUtf8(row.heading),
            .setUp = [this, setting = row.slider] { setSlider(setting); },
            // Print and copy only: the window has no notes and shows no calculations.
            .notesFlag = false,
            .draw = [this, draw = row.draw] { draw(*this); },
        });
    return subTopics;
}

vb::Slider* AnglesParallel::Slider1()
{
    // Both accessors go through loaded(), so the window is loaded before the control is returned.
    return loaded(Slider1_);
}

vb::Label* AnglesParallel::Label1()
{
    return loaded(Label1_);
}

void AnglesParallel::setSlider(const SliderSetting& setting)
{
    // Min, Max, then Value: a change any of them makes redraws at once.
    vb::skip([&] { Slider1()->setMin(setting.min); });
    vb::skip([&] { Slider1()->setMax(setting.max); });
    vb::skip([&] { Slider1()->setValue(setting.start); });
}

int16_t AnglesParallel::sliderValue()
{
    // CInt rounds the slider's value to the 16-bit integer every drawing reads.
    return vb::CInt(double(Slider1()->Value()));
}

void AnglesParallel::setInstruction(const QString& text)
{
    Label1()->setCaption(text);
}

void AnglesParallel::Slider1_Change()
{
    results();
}

void AnglesParallel::beforeDrawing()
{
    Picture1()->setToolTip(QStringLiteral("Drag or click slider pointer to adjust angles."));
}

void AnglesParallel::createControls(QWidget* form)
{
    // The base controls are created first, so Panel3D1() exists to parent the slider and label.
    TopicTemplate::createControls(form);
    vb::Panel3D* panel = Panel3D1();
    // Both controls share the panel's left edge, width and height, converted from twips to pixels;
    // only their tops differ.
    const auto placeInPanel = [](QWidget* control, int topTwips) {
        control->setGeometry(vb::twipsToPixels(AngleInputLeft), vb::twipsToPixels(topTwips),
            vb::twipsToPixels(AngleInputWidth), vb::twipsToPixels(AngleInputHeight));
    };
    Slider1_ = new vb::Slider(panel);
    Slider1_->setObjectName(QStringLiteral("Slider1"));
    placeInPanel(Slider1_, AngleSliderTop);
    // Every slider change goes through Slider1_Change to results().
    Slider1_->Change = [this] { Slider1_Change(); };
    Label1_ = new vb::Label(panel);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setFont(QFont(QStringLiteral("Arial"), 9));
    placeInPanel(Label1_, InstructionTop);
}

void AnglesParallel::controlsDestroyed()
{
    // The base tears down first, then both guarded pointers are reset to null.
    TopicTemplate::controlsDestroyed();
    Slider1_ = nullptr;
    Label1_ = nullptr;
}
