#pragma once
// The form every topic window shares: its standard controls, built and placed
// here once, in twips as the windows were designed.
//
//   Picture1   the drawing (white); the frame's layout sizes it to the window
//   Calcbox    the calculations panel (pale yellow): drawn into, never shown here
//   Panel3D1   the input panel under the picture: SelectButton(0..7) along its
//              top row, InputLabel(0..7) under them (or a column of the pairs,
//              PromptPlaces), Trigger(0..3) from the right on the lower row; a
//              window may place any of them itself (ControlPlaces)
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

// Where the prompt pairs (SelectButton(i) over InputLabel(i)) stand in the
// input panel, in twips: a row (buttons at top 120, labels at top 600) or a
// column (buttons at top 120 + step·i, each label `labelBelow` under its
// button), from `left`, `step` apart, `width` wide, 375 high.
struct PromptPlaces {
    int left = 120;
    int step = 1440;
    int width = 1455;
    bool column = false;
    int labelBelow = 480;

    static PromptPlaces row(int left, int step, int width) { return { left, step, width }; }
    static PromptPlaces columnOf(int left, int step, int width, int labelBelow)
    {
        return { left, step, width, true, labelBelow };
    }
    bool operator==(const PromptPlaces&) const = default;
};

class TopicForm : public FrameWindow {
public:
    static constexpr int PromptCount = 8; // SelectButton and InputLabel
    static constexpr int TriggerCount = 4;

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
    // (ControlPlaces) stay where they are, and every control shown in the
    // panel stays inside it, so that the title panel beside it has the rest.
    // A column of prompts leaves the panel as the window placed it.
    void fitInputPanel();

    // Lays the prompt pairs at these places (now, and at every later load).
    void layPrompts(const PromptPlaces& places);
    const PromptPlaces& promptPlaces() const { return places_; }

    // Event handlers, public so that the frame and tests can fire them; the
    // form's own do nothing.
    virtual void SelectButton_Click(int index);
    virtual void Trigger_Click(int index);
    virtual void Picture1_Click();

protected:
    // False for a window with value labels and no prompt buttons: it has no
    // SelectButton array (SelectButton() is nullptr) and one value label,
    // InputLabel(0), inside the title panel.
    virtual bool hasPromptButtons() const { return true; }
    // False for a window with no calculations panel (Calcbox() is nullptr):
    // nothing clears or sizes one, and the toolbar's commands pass it over.
    virtual bool hasCalcbox() const { return true; }

    // The window's own places for its controls; called by its constructor.
    void placeControls(ControlPlaces places) { controlPlaces_ = std::move(places); }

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
    PromptPlaces places_;
    ControlPlaces controlPlaces_;
};
