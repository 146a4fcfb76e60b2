#pragma once
// The script engine a window carries: it holds the window's script variables,
// evaluates expression texts and runs the programs the student writes.
// Discarding it discards its variables and code.
//
// Every operation that fails raises a ScriptException (a vb::VbError) and
// records the error in Error(). A running program is contained: it has no
// reach outside the engine, it stops after a budget of statements or when
// requestStop() is called (from any thread), its recursion, arrays and texts
// are capped, and the memory its values hold together is limited. The engine never blocks on its own; input boxes go to
// the host's handler.

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vb {

namespace script {
class Engine;
}

class ScriptControl {
public:
    ScriptControl();
    ~ScriptControl();
    ScriptControl(const ScriptControl&) = delete;
    ScriptControl& operator=(const ScriptControl&) = delete;

    // One declaration or assignment at module level ("Public a, b", "A = 2.5").
    void ExecuteStatement(const QString& statement);
    // The value of an expression with the current variables; a blank text is Empty.
    ScriptValue Eval(const QString& expression);
    // Sets a module-level variable to a number as the statement "name = value"
    // would, errors included, without reading a statement: a plot sets x once
    // for every point.
    void setNumber(const QString& name, double value);
    // Makes a host object callable as name.Method, and with membersGlobal also
    // as plain Method. The object must outlive the engine.
    void AddObject(const QString& name, ScriptObject* object, bool membersGlobal = false);
    // Adds procedures to the module (a later one of the same name replaces the
    // earlier) and runs the text's module-level statements.
    void AddCode(const QString& code);
    // Runs a procedure of the module; its result for a function.
    ScriptValue Run(const QString& procedureName, const QList<ScriptValue>& args = {});
    // The last error; Number is 0 when the last operation succeeded.
    const ScriptError& Error() const;

    // --- containment and host services ---
    // Units of work a single operation may take: a statement is one, long
    // texts and big arrays count in proportion to their size. About a tenth
    // of a second: an expression or statement of an editor never needs more.
    static constexpr qint64 defaultStepLimit = 5'000'000;
    void setStepLimit(qint64 statements);
    // Bytes the texts and array elements of all the engine's values may hold
    // together (vb::ScriptBudget::defaultMemoryLimit unless set); past it a
    // program ends with Out of memory (7).
    void setMemoryLimit(qint64 bytes);
    qint64 memoryHeld() const; // once the last run's values are freed
    void requestStop(); // thread-safe; the running program ends with StoppedByUser
    bool isRunning() const;
    // Called every few thousand statements (long texts and big arrays count
    // in proportion), and at least every few hundredths of a second, while a
    // program runs, e.g. to keep the window responsive and let the student
    // press a stop button.
    void setProgressHandler(std::function<void()> handler);

    using InputBoxHandler
        = std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;
    void setInputBoxHandler(InputBoxHandler handler); // none: the default text comes back
    void setRandomSource(std::function<double()> source); // none: the engine's own generator
    void setClock(std::function<QDateTime()> clock); // none: the system clock

private:
    std::unique_ptr<script::Engine> engine_;
};

} // namespace vb
