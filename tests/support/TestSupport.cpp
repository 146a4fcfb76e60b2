#include "tests/support/TestSupport.h"

#include "platform/FileDialogs.h"
#include "platform/Printer.h"
#include "platform/ResetHooks.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>

namespace {
MessageRecorder* g_recorder = nullptr; // the innermost live one
QString g_lockFolder;

int answerBox(const QString& text, int style, const QString& title)
{
    return g_recorder ? g_recorder->record(text, style, title) : int(vb::vbOK);
}

void applyTestRun()
{
    vb::setMessageBoxResponder(answerBox);
    vb::SingleInstance::setLockFolder(g_lockFolder);
    // No dialog waits for a person: file dialogs are cancelled, and the print
    // dialog is accepted only where a test named a PDF file for the page.
    vb::setFileDialogStandIn([](const vb::FileDialogRequest&) { return std::optional<QString>(); });
    vb::Printer::setDialogStandIn([] { return !vb::Printer::pdfOutput().isEmpty(); });
}
} // namespace

MessageRecorder::MessageRecorder(int answer)
    : answer_(answer)
    , outer_(g_recorder)
{
    g_recorder = this;
    vb::setMessageBoxResponder(answerBox);
}

MessageRecorder::~MessageRecorder()
{
    g_recorder = outer_;
    vb::setMessageBoxResponder(answerBox);
}

int MessageRecorder::record(const QString& text, int style, const QString& title)
{
    messages_.push_back({ text, style, title });
    return answer_;
}

void setUpTestRun()
{
    // Start-up tests take the single-instance lock in a folder of their own.
    g_lockFolder
        = QDir::temp().filePath(QStringLiteral("brelmark-test-lock-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(g_lockFolder);
    applyTestRun();
}

void tearDownTestRun()
{
    vb::resetProcessState();
    QDir(g_lockFolder).removeRecursively();
}

void resetProgramState()
{
    vb::resetProcessState();
    applyTestRun();
}

QString testOutputDir()
{
    // ctest names the folder; a test run by hand writes beside the build's own.
    QString dir = qEnvironmentVariable("BRELMARK_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QStringLiteral(BRELMARK_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    return dir;
}
