/*
 * Keeps a set of topic-window names beside the general window registry. Registering adds the name
 * and passes the accessor to vb::registerWindow. Lookup answers only for names in this set and
 * casts the registered window to TopicWindow. A reset hook empties the set.
 */
#include "common/TopicWindow.h"

#include "common/SharedState.h"
#include "platform/ResetHooks.h"

#include <QSet>

namespace {
QSet<QString>& topicNames()
{
    static QSet<QString> names;
    return names;
}
const vb::ResetRegistration kTopicNamesReset("registered topic windows", [] { topicNames().clear(); });
} // namespace

void registerTopicWindow(const QString& name, TopicWindowAccessor accessor)
{
    topicNames().insert(name);
    vb::registerWindow(name, [accessor = std::move(accessor)]() -> vb::Window& { return accessor(); });
}

void unregisterTopicWindow(const QString& name)
{
    topicNames().remove(name);
    vb::unregisterWindow(name);
}

TopicWindow* topicWindowByName(const QString& name)
{
    if (!topicNames().contains(name))
        return nullptr;
    return static_cast<TopicWindow*>(vb::registeredWindow(name));
}

QStringList registeredTopicWindows()
{
    // A QSet has no defined order, so the names are sorted before they are returned.
    QStringList names = topicNames().values();
    names.sort();
    return names;
}

bool currentFormIsOpen()
{
    return Shared.CurrentForm && Shared.CurrentForm->isLoaded();
}
