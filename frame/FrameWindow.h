#pragma once
// A window that lives in the topic-window frame: the topic windows, and the
// editors and charts that make themselves CurrentForm. On activation it
// becomes CurrentForm and shows its toolbar choice, on a resize it lays itself
// out and redraws, and when it is closed it hides the toolbar buttons.
// Windows that override these handlers call the base first; a window whose
// activation or resize differs says so through the two hooks below.

#include "common/TopicWindow.h"

#include <QSize>
#include <optional>

class FrameWindow : public TopicWindow {
public:
    using TopicWindow::TopicWindow;

    // What an activation does besides making the window CurrentForm.
    enum class Activation {
        ShowsTopicWindow, // ShowTopicWindow with the window's toolbar mask
        EditorLike, // PrepareEditorWindow: DrawScale 1.0, the seven toolbar buttons hidden
        CurrentFormOnly // nothing more: the toolbar stays as it was
    };
    virtual Activation activation() const { return Activation::ShowsTopicWindow; }

    // A window of one size, in twips of its outer frame: a resize only sets
    // that size again (no layout, no redraw), the frame is held at it so that
    // no hand can resize it, and the frame's layout leaves its panels where
    // the window put them. None: the frame lays it out and redraws.
    virtual std::optional<QSize> fixedSizeTwips() const { return std::nullopt; }

protected:
    // Becomes CurrentForm and acts as activation() says.
    void Form_Activate() override;
    // Lays itself out again and redraws (only once its controls exist); a
    // window of one size takes that size again instead.
    void Form_Resize() override;
    // Hides the toolbar buttons once the tutor is back to its shared windows,
    // and whenever the window the toolbar acts on goes.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    bool settingFixedSize_ = false;
};
