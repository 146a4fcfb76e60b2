/*
 * Keeps the host object's methods in a hash keyed by lower-cased name, so registering, checking
 * and calling all ignore case. call validates the argument count against the registered range
 * before invoking the method.
 */
#include "platform/script/ScriptObject.h"

#include "platform/script/ScriptError.h"

namespace vb {

void ScriptObject::addMethod(const QString& name, int minArgs, int maxArgs, Method method)
{
    // insert replaces an entry with the same lower-cased name, so the later registration wins.
    methods_.insert(name.toLower(), Entry { minArgs, maxArgs, std::move(method) });
}

bool ScriptObject::hasMethod(const QString& name) const
{
    return methods_.contains(name.toLower());
}

ScriptValue ScriptObject::call(const QString& name, const QList<ScriptValue>& args) const
{
    const auto it = methods_.constFind(name.toLower());
    if (it == methods_.constEnd())
        raise(ScriptErrorNumber::NoSuchMember, name);
    if (args.size() < it->minArgs || args.size() > it->maxArgs)
        raise(ScriptErrorNumber::WrongArgumentCount, name);
    return it->method(args);
}

} // namespace vb
