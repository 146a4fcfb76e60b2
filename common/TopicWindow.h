#pragma once
// What the main window and the common library need of every topic window (and
// of the editors and business charts that make themselves CurrentForm): the
// three public operations, called by name in the old program, and the named
// controls, each nullptr where the window has none. Only an interface: what a
// topic window does with the frame (activation, layout, toolbar) is the frame
// layer's FrameWindow.

#include "platform/Controls.h"
#include "platform/Window.h"

#include <functional>

namespace vb {
class PictureBox;
class ChartControl;
} // namespace vb

class TopicWindow : public vb::Window {
public:
    using vb::Window::Window;

    // The window's entry in the per-slot tables SubTopic and ToolbarMask.
    virtual int TopicSlot() const = 0;

    // Sets up the current sub-topic (defaults, prompts, toolbar flags) and redraws.
    virtual void Proc_1() = 0;
    // Clears and redraws the worked example.
    virtual void results() = 0;
    // Fills the four theory paragraphs and the theory window's caption.
    virtual void TheoryButton() { }
    // False for the windows that offer no topic notes (the business charts).
    virtual bool hasTheoryButton() const { return true; }
    // The graph editor's public flag: True while it shows its examples instead
    // of its chart (the copy command then copies the picture).
    virtual bool ExamplesShown() const { return false; }
    // A value label's caption changed.
    virtual void InputLabel_Change(int index) { (void)index; }

    // Named controls; reaching one loads the window.
    virtual vb::PictureBox* Picture1() { return nullptr; }
    virtual vb::PictureBox* Calcbox() { return nullptr; }
    virtual vb::Panel3D* Panel3D1() { return nullptr; }
    virtual vb::Panel3D* SSPanel1() { return nullptr; }
    virtual vb::ControlArray<vb::CommandButton>* SelectButton() { return nullptr; }
    virtual vb::ControlArray<vb::Label>* InputLabel() { return nullptr; }
    virtual vb::ControlArray<vb::CommandButton>* Trigger() { return nullptr; }
    virtual vb::ChartControl* MSChart1() { return nullptr; }

protected:
    bool isMdiChild() const override { return true; }
};

// Topic windows are found by their window name (the contents opens chapters by
// name). Each topic area registers its windows at start-up.
using TopicWindowAccessor = std::function<TopicWindow&()>;
void registerTopicWindow(const QString& name, TopicWindowAccessor accessor);
// Forgets a registration (tests that stand in a window of their own).
void unregisterTopicWindow(const QString& name);
// nullptr when no window of that name is registered.
TopicWindow* topicWindowByName(const QString& name);
QStringList registeredTopicWindows();

// True while CurrentForm is a window whose controls are loaded; commands that
// act on CurrentForm check it so that a closed window is never loaded again
// behind the student's back.
bool currentFormIsOpen();
