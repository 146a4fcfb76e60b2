#pragma once
// The built-in functions of the script language, as a table.

#include "platform/script/ScriptValue.h"

#include <QString>

namespace vb::script {

// What a built-in may ask of the engine that runs it.
class BuiltinContext {
public:
    virtual ~BuiltinContext() = default;
    virtual double nextRandom() = 0;
    virtual double lastRandom() = 0;
    virtual void reseedRandom(double seed) = 0;
    virtual void randomizeFromClock() = 0;
    virtual double nowSerial() = 0; // the clock as a date serial number
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

using BuiltinFunction = ScriptValue (*)(BuiltinContext& context, const ScriptValue* args, int count);

struct Builtin {
    const char* name; // lower case
    int minArgs;
    int maxArgs; // a built-in that needs none is also called without brackets (Date, Rnd)
    BuiltinFunction function;
};

const Builtin* findBuiltin(const QString& lowerName);

} // namespace vb::script
