#include "editors/ProgramRun.h"

#include "common/SharedState.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramTranslation.h"
#include "platform/script/ScriptError.h"

ProgramRunner::ProgramRunner(ProgramClass& output)
    : output_(output)
{
    engine_.AddObject(QStringLiteral("Output"), &output_, true);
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

void ProgramRunner::requestStop()
{
    if (!engine_.isRunning())
        return;
    stopRequested_ = true;
    engine_.requestStop();
}

bool ProgramRunner::isRunning() const
{
    return engine_.isRunning();
}

std::optional<ProgramErrorReport> ProgramRunner::run(const QString& programPaneText)
{
    if (engine_.isRunning()) {
        const auto busy = vb::ScriptErrorNumber::EngineBusy;
        return ProgramErrorReport { Shared.ProductTitle,
            QStringLiteral("ERROR # %1\n%2").arg(int(busy)).arg(vb::scriptErrorDescription(busy)) };
    }
    stopRequested_ = false;
    output_.Clear();
    output_.beginRun();
    converted_ = ConvertProgram(programPaneText);
    try {
        engine_.AddCode(converted_);
        engine_.Run(QStringLiteral("Main"));
        return std::nullopt;
    } catch (const vb::VbError& error) {
        const vb::ScriptError& recorded = engine_.Error();
        if (recorded.Number == 0)
            return ProgramErrorReport { Shared.ProductTitle,
                QStringLiteral("ERROR # %1\n%2").arg(error.number()).arg(error.description()) };
        QString text = recorded.Description + QStringLiteral("\nIn Row ") + QString::number(recorded.Line);
        if (programPaneText.contains(QStringLiteral("()")))
            text += QStringLiteral(", column ") + QString::number(recorded.Column);
        return ProgramErrorReport { QStringLiteral("Error in program"), text };
    }
}
