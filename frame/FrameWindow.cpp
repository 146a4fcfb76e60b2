#include "frame/FrameWindow.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"

void FrameWindow::Form_Activate()
{
    Shared.CurrentForm = this;
    switch (activation()) {
    case Activation::ShowsTopicWindow:
        Shared.FullPrecision = false;
        ShowTopicWindow(Shared.ToolbarMask(TopicSlot()));
        break;
    case Activation::EditorLike:
        PrepareEditorWindow();
        break;
    case Activation::CurrentFormOnly:
        break;
    }
}

void FrameWindow::Form_Resize()
{
    if (const std::optional<QSize> size = fixedSizeTwips()) {
        // Setting the size raises this handler again on Qt: that inner run
        // returns at once, and the frame is then held at the size, so a later
        // hand resize cannot start another round.
        if (settingFixedSize_)
            return;
        settingFixedSize_ = true;
        vb::skip([&] { setWidth(size->width()); });
        vb::skip([&] { setHeight(size->height()); });
        frame()->setFixedSize(frame()->size());
        settingFixedSize_ = false;
        return;
    }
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
