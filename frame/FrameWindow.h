#pragma once
// A window that lives in the topic-window frame: the topic windows, and the
// editors and charts that make themselves CurrentForm. On activation it
// becomes CurrentForm and shows its toolbar choice, on a resize it lays itself
// out and redraws, and when it is closed it hides the toolbar buttons.
// Windows that override these handlers call the base first.

#include "common/TopicWindow.h"

class FrameWindow : public TopicWindow {
public:
    using TopicWindow::TopicWindow;

protected:
    // Becomes CurrentForm and offers its toolbar choice.
    void Form_Activate() override;
    // Lays itself out again and redraws (only once its controls exist).
    void Form_Resize() override;
    // Hides the toolbar buttons once the tutor is back to its shared windows,
    // and whenever the window the toolbar acts on goes.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};
