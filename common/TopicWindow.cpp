#include "common/TopicWindow.h"

#include <QMap>

namespace {
QMap<QString, TopicWindowAccessor>& accessors()
{
    static QMap<QString, TopicWindowAccessor> map;
    return map;
}
}  // namespace

void registerTopicWindow(const QString& name, TopicWindowAccessor accessor) { accessors().insert(name, std::move(accessor)); }

TopicWindow* topicWindowByName(const QString& name)
{
    auto it = accessors().find(name);
    if (it == accessors().end())
        return nullptr;
    return &(*it)();
}

QStringList registeredTopicWindows() { return accessors().keys(); }
