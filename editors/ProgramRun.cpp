/*
 * Runs one student program at a time on a script engine that lives as long as the runner, so code
 * added by earlier runs stays in its module. The constructor adds the output object and installs
 * two engine handlers. Both pass control to the window's callbacks and then check stopRequested_,
 * a flag that lasts for the whole run. run() clears the output, translates the pane's text with a
 * progress callback that can throw, adds the result, runs "Main" and turns any failure into a
 * report.
 */
#include "editors/ProgramRun.h"

#include "common/SharedState.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramTranslation.h"
#include "platform/script/ScriptError.h"

#include <QScopedValueRollback>

ProgramRunner::ProgramRunner(ProgramClass& output)
    : output_(output)
{
    // Scripts reach the output object under the name "Output".
    engine_.AddObject(QStringLiteral("Output"), &output_, true);
    // Runs use runStepLimit until setStepLimit changes it.
    engine_.setStepLimit(runStepLimit);
    // The engine forgets a stop request when an operation starts; ours lasts
    // for the whole run, so a stop between adding the code and running Main
    // still ends it.
    engine_.setProgressHandler([this] {
        if (progress_)
            progress_();
        if (stopRequested_)
            engine_.requestStop();
    });
    // Without a window handler the program gets the default text. A stop asked for while the
    // dialog was open ends the program at this InputBox call instead of handing it the answer.
    engine_.setInputBoxHandler([this](const QString& prompt, const QString& title, const QString& defaultText) {
        QString answer = inputBox_ ? inputBox_(prompt, title, defaultText) : defaultText;
        if (stopRequested_)
            throw vb::ScriptException(vb::ScriptErrorNumber::StoppedByUser);
        return answer;
    });
}

ProgramRunner::~ProgramRunner()
{
    // The running program's frames live on the stack below us: going on would
    // run it inside freed memory.
    if (engine_.isRunning())
        qFatal("ProgramRunner destroyed while its program runs");
}

void ProgramRunner::setStepLimit(qint64 statements)
{
    engine_.setStepLimit(statements);
}

void ProgramRunner::setInputBoxHandler(vb::ScriptControl::InputBoxHandler handler)
{
    inputBox_ = std::move(handler);
}

void ProgramRunner::setProgressHandler(std::function<void()> handler)
{
    progress_ = std::move(handler);
}

// Outside a run this does nothing, so no stale stop reaches the next run; run() also resets the
// flag.
void ProgramRunner::requestStop()
{
    if (!isRunning())
        return;
    stopRequested_ = true;
    engine_.requestStop();
}

bool ProgramRunner::isRunning() const
{
    // inRun_ covers the translation, before the engine itself counts as running.
    return inRun_ || engine_.isRunning();
}

void ProgramRunner::translationProgress(int row)
{
    if (progress_)
        progress_();
    if (stopRequested_)
        throw vb::ScriptException(vb::ScriptErrorNumber::StoppedByUser, row, 1);
}

// For example "Type mismatch", row 3, column 7 gives "Type mismatch\nIn Row 3" and adds ", column
// 7" only when the pane's text holds "()".
ProgramErrorReport ProgramRunner::errorReport(
    const QString& description, int row, int column, const QString& programPaneText)
{
    QString text = description + QStringLiteral("\nIn Row ") + QString::number(row);
    if (programPaneText.contains(QStringLiteral("()")))
        text += QStringLiteral(", column ") + QString::number(column);
    return ProgramErrorReport { QStringLiteral("Error in program"), text };
}

std::optional<ProgramErrorReport> ProgramRunner::run(const QString& programPaneText)
{
    // A run started from inside a handler during a run gets the busy report and changes nothing.
    if (isRunning()) {
        const auto busy = vb::ScriptErrorNumber::EngineBusy;
        return ProgramErrorReport { Shared.ProductTitle,
            QStringLiteral("ERROR # %1\n%2").arg(int(busy)).arg(vb::scriptErrorDescription(busy)) };
    }
    stopRequested_ = false;
    // inRun_ goes back to false on every return, thrown exceptions included.
    const QScopedValueRollback<bool> running(inRun_, true);
    // The pane empties before the translation, so a failed translation still leaves it clear.
    output_.Clear();
    output_.beginRun();
    try {
        // A long program takes a while to translate: the window answers meanwhile, and STOP ends it.
        converted_ = ConvertProgram(programPaneText, [this](int row) { translationProgress(row); });
    } catch (const vb::ScriptException& stopped) {
        // A stopped translation leaves no converted text behind for convertedProgram().
        converted_.clear();
        return errorReport(stopped.description(), stopped.line(), stopped.column(), programPaneText);
    }
    try {
        // Added to the module that earlier runs filled.
        engine_.AddCode(converted_);
        engine_.Run(QStringLiteral("Main"));
        return std::nullopt;
    } catch (const vb::VbError& error) {
        const vb::ScriptError& recorded = engine_.Error();
        // Number 0 means the engine recorded nothing; the exception's own number and description
        // are reported instead.
        if (recorded.Number == 0)
            return ProgramErrorReport { Shared.ProductTitle,
                QStringLiteral("ERROR # %1\n%2").arg(error.number()).arg(error.description()) };
        return errorReport(recorded.Description, recorded.Line, recorded.Column, programPaneText);
    }
}
