#pragma once
// A program run as the programming window makes it, with the run pane as a
// text, input boxes answered from a list and their prompts recorded.

#include "editors/ProgramClass.h"
#include "editors/ProgramRun.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <QStringList>

class ProgramRunFixture : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        OutputObject().setSinks([this](const QString& appended) { pane += appended; }, [this] { pane.clear(); });
        runner.setInputBoxHandler([this](const QString& prompt, const QString&, const QString&) {
            prompts << prompt;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }

    std::optional<ProgramErrorReport> run(const char* program) { return runner.run(QString::fromLatin1(program)); }

    QString pane;
    QStringList answers;
    QStringList prompts;
    ProgramRunner runner;
};
