/*
 * Forwards each call of the public script interface to the single Engine the control creates in
 * its constructor and destroys with itself. The setters only store limits and host callbacks on
 * that engine, where later operations read them.
 */
#include "platform/script/ScriptControl.h"

#include "platform/script/Engine.h"

namespace vb {

ScriptControl::ScriptControl()
    : engine_(std::make_unique<script::Engine>())
{
}

// Defined here, where Engine is a complete type, so the unique_ptr can delete it.
ScriptControl::~ScriptControl() = default;

void ScriptControl::ExecuteStatement(const QString& statement)
{
    engine_->executeStatement(statement);
}

ScriptValue ScriptControl::Eval(const QString& expression)
{
    return engine_->eval(expression);
}

void ScriptControl::setNumber(const QString& name, double value)
{
    engine_->assignNumber(name, value);
}

void ScriptControl::AddObject(const QString& name, ScriptObject* object, bool membersGlobal)
{
    engine_->addObject(name, object, membersGlobal);
}

void ScriptControl::AddCode(const QString& code)
{
    engine_->addCode(code);
}

ScriptValue ScriptControl::Run(const QString& procedureName, const QList<ScriptValue>& args)
{
    return engine_->run(procedureName, args);
}

const ScriptError& ScriptControl::Error() const
{
    return engine_->error();
}

void ScriptControl::setStepLimit(qint64 statements)
{
    // Clamped to at least 1, so zero or a negative count still leaves a budget of one unit.
    engine_->stepLimit = std::max<qint64>(1, statements);
}

void ScriptControl::setMemoryLimit(qint64 bytes)
{
    // A negative size becomes 0, after which any take of a positive number of bytes fails with Out
    // of memory.
    engine_->budget->memoryLimit = std::max<qint64>(0, bytes);
}

qint64 ScriptControl::memoryHeld() const
{
    // Waits for values being released on another thread first, so the count already includes the
    // bytes they give back.
    engine_->waitForRelease();
    return engine_->budget->memoryHeld();
}

void ScriptControl::requestStop()
{
    engine_->stopRequested = true;
}

bool ScriptControl::isRunning() const
{
    return engine_->busy();
}

void ScriptControl::setProgressHandler(std::function<void()> handler)
{
    engine_->progressHandler = std::move(handler);
}

void ScriptControl::setInputBoxHandler(InputBoxHandler handler)
{
    engine_->inputBoxHandler = std::move(handler);
}

void ScriptControl::setRandomSource(std::function<double()> source)
{
    engine_->randomSource = std::move(source);
}

void ScriptControl::setClock(std::function<QDateTime()> clock)
{
    engine_->clock = std::move(clock);
}

} // namespace vb
