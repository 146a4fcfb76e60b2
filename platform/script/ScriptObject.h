#pragma once
// An object of the host that scripts may call, such as the programming
// window's output object: a table of named methods.

#include "platform/script/ScriptValue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace vb {

class ScriptObject {
public:
    using Method = std::function<ScriptValue(const QList<ScriptValue>& args)>;

    virtual ~ScriptObject() = default;

    // Names are case-blind, as in scripts.
    void addMethod(const QString& name, int minArgs, int maxArgs, Method method);
    bool hasMethod(const QString& name) const;
    // Wrong number of arguments (450) or no such member (438) are raised here.
    ScriptValue call(const QString& name, const QList<ScriptValue>& args) const;

private:
    struct Entry {
        int minArgs = 0;
        int maxArgs = 0;
        Method method;
    };
    QHash<QString, Entry> methods_;
};

} // namespace vb
