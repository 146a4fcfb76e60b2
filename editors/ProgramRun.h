#pragma once
// A run of the student's program, contained: the programming window owns one
// ProgramRunner for as long as it is loaded. The runner holds the window's
// script engine (its module grows from run to run; module-level variables
// keep their values), with the output object added as "Output".
//
// How the window uses it:
// - Point OutputObject()'s sinks at the run pane (append, clear) while the
//   pane exists; the run pane's text is what the sinks received. run() empties
//   the pane itself through the clear sink.
// - setInputBoxHandler: a modal dialog with the prompt, OK, Cancel (returns
//   "") and "Stop program" (calls requestStop() and returns anything).
// - setProgressHandler: called every few thousand statements, and at least
//   every few hundredths of a second, while a program runs; process events there, with every action that would re-enter
//   the engine or change the panes disabled, so STOP (requestStop()) can be clicked.
// - run(programPaneText) with the pane's text in CR LF; a returned report is
//   shown with vb::MsgBox(report->text, vb::vbOKOnly, report->title).
// - The runner must not be destroyed while isRunning(): on closing, call
//   requestStop() and close once run() has returned.

#include "platform/script/ScriptControl.h"

#include <QString>
#include <functional>
#include <optional>

class ProgramClass;
ProgramClass& OutputObject();

struct ProgramErrorReport {
    QString title;
    QString text;
};

class ProgramRunner {
public:
    explicit ProgramRunner(ProgramClass& output = OutputObject());
    ~ProgramRunner();
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    vb::ScriptControl& engine() { return engine_; }

    // A run is ended by the student (STOP, Esc, closing), by its memory and
    // by its output, not by a count: only a program left running for about
    // ten minutes reaches this budget.
    static constexpr qint64 runStepLimit = 20'000'000'000;
    void setStepLimit(qint64 statements); // runStepLimit unless set
    void setInputBoxHandler(vb::ScriptControl::InputBoxHandler handler);
    void setProgressHandler(std::function<void()> handler);

    // Ends the running program with "Program stopped by the student" at its
    // next check (from the progress or input-box handler; while the program
    // is translated, at the next few thousand rows); nothing otherwise.
    void requestStop();
    bool stopRequested() const { return stopRequested_; } // during this run
    bool isRunning() const;

    // Translates the program pane's text, adds it to the module and runs
    // "Main". No report when the program ended normally; otherwise "Error in
    // program" with the engine's description and the row (and the column
    // when the pane's text holds "()"), or, for an error the engine did not
    // record, "ERROR # " with its number and description under the
    // application's title. Output printed before an error stays.
    std::optional<ProgramErrorReport> run(const QString& programPaneText);

    // The translated script of the last run.
    const QString& convertedProgram() const { return converted_; }

private:
    void translationProgress(int row);
    static ProgramErrorReport errorReport(
        const QString& description, int row, int column, const QString& programPaneText);

    ProgramClass& output_;
    vb::ScriptControl engine_;
    vb::ScriptControl::InputBoxHandler inputBox_;
    std::function<void()> progress_;
    bool stopRequested_ = false;
    bool inRun_ = false; // from the translation to the end of the run
    QString converted_;
};
