#pragma once
// The form every topic window shares: its standard controls, built and placed
// here once, in twips as the windows were designed.
//
//   Picture1   the drawing (white); the frame's layout sizes it to the window
//   Calcbox    the calculations panel (pale yellow): drawn into, never shown here
//   Panel3D1   the input panel under the picture: SelectButton(0..3) along its
//              top row, InputLabel(0..3) under them, Trigger(0..2) from the
//              right on the lower row; a window may place any of them
//              itself (ControlPlaces)
//   SSPanel1   the title panel, right of the input panel
//
// Prompts, labels and extra buttons start hidden; a window's set-up shows the
// ones a sub-topic uses. Clicks and label changes reach the handlers below
// through the event boundary. A window with further controls builds them in
// its own createControls after calling this one's.

#include "frame/FrameWindow.h"
#include "platform/PictureBox.h"

#include <QPoint>
#include <QPointer>
#include <array>
#include <optional>
#include <vector>

// Where a window puts the form's controls in its input panel, in twips (left
// and top), where it differs from the frame's rows: SelectButton(i) and
// InputLabel(i) from the lists' first entries on, the extra buttons Trigger(0)
// first, all of one width. Controls a list does not reach keep the frame's
// places; extra buttons a window places stay there when the panel is fitted.
struct ControlPlaces {
    std::vector<QPoint> prompts {};
    std::vector<QPoint> labels {};
    std::vector<QPoint> triggers {};
    std::optional<int> triggerWidth {};
};

class TopicForm : public FrameWindow {
public:
    static constexpr int PromptCount = 6; // SelectButton and InputLabel
    static constexpr int TriggerCount = 3;

    explicit TopicForm(QString name);

    vb::PictureBox* Picture1() override;
    vb::PictureBox* Calcbox() override;
    vb::Panel3D* Panel3D1() override;
    vb::Panel3D* SSPanel1() override;
    vb::ControlArray<vb::CommandButton>* SelectButton() override;
    vb::ControlArray<vb::Label>* InputLabel() override;
    vb::ControlArray<vb::CommandButton>* Trigger() override;

    // The input panel takes the width of the controls it shows: the shown
    // extra buttons close up after the shown prompts (in their order, the
    // last one leftmost), extra buttons the window placed itself
    // (placeTriggers) stay where they are, and every control shown in the
    // panel stays inside it, so that the title panel beside it has the rest.
    void fitInputPanel();

    // Event handlers, public so that the frame and tests can fire them; the
    // form's own do nothing.
    virtual void SelectButton_Click(int index);
    virtual void Trigger_Click(int index);
    virtual void Picture1_Click();

protected:
    // The window's own places for its controls; called by its constructor.
    void placeControls(ControlPlaces places) { places_ = std::move(places); }

    // The window's toolbar offer: stores the five toolbar flags as its choice
    // (at TopicSlot) and shows the window with the buttons of that choice.
    void offerToolbar();

    void createControls(QWidget* form) override;
    void controlsDestroyed() override;

private:
    QPointer<vb::PictureBox> Picture1_, Calcbox_;
    QPointer<vb::Panel3D> Panel3D1_, SSPanel1_;
    vb::ControlArray<vb::CommandButton> SelectButton_, Trigger_;
    vb::ControlArray<vb::Label> InputLabel_;
    ControlPlaces places_;
};
