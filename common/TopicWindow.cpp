#include "common/TopicWindow.h"

#include "common/SharedState.h"
#include "common/TopicFrame.h"

#include <QMap>

namespace {
QMap<QString, TopicWindowAccessor>& accessors()
{
    static QMap<QString, TopicWindowAccessor> map;
    return map;
}
} // namespace

void TopicWindow::Form_Activate()
{
    Shared.CurrentForm = this;
    Shared.FullPrecision = false;
    ShowTopicWindow(Shared.ToolbarMask(TopicSlot()));
}

void TopicWindow::Form_Resize()
{
    // Resizes while the controls are being built come before the window is shown.
    if (frame()->isHidden())
        return;
    Shared.CurrentForm = this;
    vb::skipOnError([] { LayoutTopicWindow(); });
    vb::skipOnError([this] { results(); });
}

void TopicWindow::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    vb::skipOnError([] { HideToolbarButtons(); });
    // The closing window still counts as loaded above, so after the last topic
    // window the buttons would stay and act on a closed window: hide them when
    // the window they act on goes. Activating another topic window shows them again.
    if (Shared.CurrentForm == this)
        hideToolbarButtonsNow();
}

void registerTopicWindow(const QString& name, TopicWindowAccessor accessor)
{
    accessors().insert(name, std::move(accessor));
}

void unregisterTopicWindow(const QString& name)
{
    accessors().remove(name);
}

TopicWindow* topicWindowByName(const QString& name)
{
    auto it = accessors().find(name);
    if (it == accessors().end())
        return nullptr;
    return &(*it)();
}

QStringList registeredTopicWindows()
{
    return accessors().keys();
}

bool currentFormIsOpen()
{
    return Shared.CurrentForm && Shared.CurrentForm->isLoaded();
}
