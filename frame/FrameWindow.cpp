#include "frame/FrameWindow.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"

void FrameWindow::Form_Activate()
{
    Shared.CurrentForm = this;
    Shared.FullPrecision = false;
    ShowTopicWindow(Shared.ToolbarMask(TopicSlot()));
}

void FrameWindow::Form_Resize()
{
    // Resizes while the controls are being built come before the window is shown.
    if (frame()->isHidden())
        return;
    Shared.CurrentForm = this;
    vb::skip(LayoutTopicWindow);
    vb::skip(&FrameWindow::results, this);
}

void FrameWindow::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    vb::skip(HideToolbarButtons);
    // The closing window still counts as loaded above, so after the last topic
    // window the buttons would stay and act on a closed window: hide them when
    // the window they act on goes. Activating another topic window shows them again.
    if (Shared.CurrentForm == this)
        hideToolbarButtonsNow();
}
