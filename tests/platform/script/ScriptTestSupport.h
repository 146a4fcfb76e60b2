#pragma once
// Helpers shared by the script engine tests: what a value is, in one word.

#include "platform/script/ScriptControl.h"
#include "tests/support/QStringPrinting.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

#include <ostream>

namespace scripttest {

// "n:64", "b:True", "t:56", "e:" (Empty), "d:..." (date): kind and text together.
inline QString describe(const vb::ScriptValue& v)
{
    switch (v.kind()) {
    case vb::ScriptValue::Kind::Empty:
        return QStringLiteral("e:");
    case vb::ScriptValue::Kind::Boolean:
        return QStringLiteral("b:") + v.toText();
    case vb::ScriptValue::Kind::Number:
        return QStringLiteral("n:") + v.toText();
    case vb::ScriptValue::Kind::Text:
        return QStringLiteral("t:") + v.toText();
    case vb::ScriptValue::Kind::Date:
        return QStringLiteral("d:") + v.toText();
    case vb::ScriptValue::Kind::Array:
        return QStringLiteral("a:");
    }
    return {};
}

inline void execute(vb::ScriptControl& engine, std::initializer_list<const char*> statements)
{
    for (const char* s : statements)
        engine.ExecuteStatement(QString::fromUtf8(s));
}

// The error an operation raised, or Number 0 when it raised none.
template <class F> vb::ScriptError errorOf(vb::ScriptControl& engine, F&& operation)
{
    try {
        operation();
    } catch (const vb::VbError&) {
        return engine.Error();
    }
    return vb::ScriptError();
}

} // namespace scripttest
