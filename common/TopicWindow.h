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

    // What the frame and the toolbar commands need to know of a window. A
    // window that differs from the default says so by overriding; no layer
    // below the windows keeps lists of window names.

    // False for the windows that offer no topic notes (the business charts).
    virtual bool hasTheoryButton() const { return true; }
    // The editors, the programming and chart windows: the frame neither sizes
    // nor lays them out, and they hide the toolbar's topic buttons.
    virtual bool isToolWindow() const { return false; }
    // Where the show-calculations command shows the answers: in the
    // calculations window, or in the picture while RevealAnswers is set, by
    // running the set-up again (Proc_1) or by redrawing (results).
    enum class AnswerDisplay { CalculationsWindow, PictureAfterSetUp, PictureAfterRedraw };
    virtual AnswerDisplay answerDisplay() const { return AnswerDisplay::CalculationsWindow; }
    // Printing puts the last chart on the page in place of the picture.
    virtual bool printsChart() const { return false; }
    // Copying the topic view copies the chart (MSChart1) in place of the picture.
    virtual bool copiesChart() const { return false; }

protected:
    bool isMdiChild() const override { return true; }
};

// Topic windows are found by their window name (the contents opens chapters by
// name). app/ registers every window at start-up.
using TopicWindowAccessor = std::function<TopicWindow&()>;
void registerTopicWindow(const QString& name, TopicWindowAccessor accessor);
// Registers a window class under the name it declares: T::Name and
// T::instance(), which TopicWindowOf gives every topic window.
template <class T> void registerTopicWindow()
{
    registerTopicWindow(QString::fromLatin1(T::Name), []() -> TopicWindow& { return T::instance(); });
}
// Forgets a registration (tests that stand in a window of their own).
void unregisterTopicWindow(const QString& name);
// nullptr when no window of that name is registered.
TopicWindow* topicWindowByName(const QString& name);
QStringList registeredTopicWindows();

// True while CurrentForm is a window whose controls are loaded; commands that
// act on CurrentForm check it so that a closed window is never loaded again
// behind the student's back.
bool currentFormIsOpen();
