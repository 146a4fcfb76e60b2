/*
 * Implements the script output object: Show and Clear are registered as script methods and forward
 * to the run pane's sinks, and either sink may be unset. Show counts characters from beginRun
 * onward and throws a ScriptException when the limit would be passed. A reset hook empties both
 * sinks and restores the default limit.
 */
#include "editors/ProgramClass.h"

#include "platform/ResetHooks.h"
#include "platform/script/ScriptError.h"

namespace {

const vb::ResetRegistration outputReset("program output", [] {
    OutputObject().setSinks({}, {});
    OutputObject().setOutputLimit(ProgramClass::defaultOutputLimit);
});

} // namespace

QString ProgramClass::outputLimitDescription()
{
    return QStringLiteral("Program stopped: it printed too much output (is there an endless loop?)");
}

ProgramClass::ProgramClass()
{
    // Show takes exactly one argument and Clear takes none; both return an empty ScriptValue.
    addMethod(QStringLiteral("Show"), 1, 1, [this](const QList<vb::ScriptValue>& args) {
        Show(args.at(0));
        return vb::ScriptValue();
    });
    addMethod(QStringLiteral("Clear"), 0, 0, [this](const QList<vb::ScriptValue>&) {
        Clear();
        return vb::ScriptValue();
    });
}

void ProgramClass::setSinks(AppendSink append, ClearSink clear)
{
    append_ = std::move(append);
    clear_ = std::move(clear);
}

void ProgramClass::setOutputLimit(qsizetype characters)
{
    limit_ = characters;
}

void ProgramClass::beginRun()
{
    written_ = 0;
}

void ProgramClass::Show(const vb::ScriptValue& value)
{
    const QString appended = QStringLiteral("\r\n") + value.toText();
    // Counted over the whole run, so a program that clears and prints in a
    // loop is stopped too.
    if (appended.size() > limit_ - written_)
        throw vb::ScriptException(outputLimitNumber, outputLimitDescription(), 0, 0);
    // A refused Show appends nothing and leaves written_ unchanged: with a limit of 10 and 8
    // already written, "ab" becomes 4 characters and throws.
    written_ += appended.size();
    if (append_)
        append_(appended);
}

void ProgramClass::Clear()
{
    if (clear_)
        clear_();
}

ProgramClass& OutputObject()
{
    static ProgramClass output;
    return output;
}
