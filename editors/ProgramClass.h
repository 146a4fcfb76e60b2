#pragma once
// The output object of the programming window, known to scripts as "Output"
// with its members global: Show appends a line break and a value to the run
// pane, Clear empties it. There is one for the whole program; the window that
// shows the run pane points its sinks at the pane.

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptObject.h"

#include <QString>
#include <functional>

class ProgramClass : public vb::ScriptObject {
public:
    // Characters a run may append to the run pane; the Show that would go
    // beyond ends the program with outputLimitDescription.
    static constexpr qsizetype defaultOutputLimit = 1 << 20;
    static QString outputLimitDescription();
    static constexpr int outputLimitNumber = int(vb::ScriptErrorNumber::StoppedByHost);

    using AppendSink = std::function<void(const QString& appended)>;
    using ClearSink = std::function<void()>;

    ProgramClass();

    // The run pane's side: AppendSink receives only what is added (the pane
    // appends, it does not rebuild its text). Set both to {} when the pane
    // goes away.
    void setSinks(AppendSink append, ClearSink clear);
    void setOutputLimit(qsizetype characters);
    // Starts counting a run's output afresh.
    void beginRun();

    // A line break (CR LF) and the value's general text conversion: no
    // leading blank, True or False, nothing for Empty, and always the point
    // as the decimal separator (a comma could not be read back by the engine).
    void Show(const vb::ScriptValue& value);
    void Clear();

private:
    AppendSink append_;
    ClearSink clear_;
    qsizetype limit_ = defaultOutputLimit;
    qsizetype written_ = 0;
};

// The one output object of the program.
ProgramClass& OutputObject();
