#include "tests/support/TestSupport.h"

#include "common/SharedState.h"
#include "platform/SingleInstance.h"
#include "platform/Window.h"

#include <QDir>

MessageRecorder::MessageRecorder(int answer) : answer_(answer)
{
    vb::setMessageBoxResponder([this](const QString& text, int style, const QString& title) {
        messages_.push_back({text, style, title});
        return answer_;
    });
}

MessageRecorder::~MessageRecorder()
{
    // Back to the silent default of the test run: answer OK, record nothing.
    vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbOK); });
}

void resetProgramState()
{
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    Shared.reset();
    vb::setClock({});
    vb::setRandomSource({});
    vb::seedRandom(1);
    vb::setHourglass(false);
}

QString testOutputDir()
{
    QString dir = qEnvironmentVariable("BRELMARK_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::currentPath() + QStringLiteral("/test-output");
    QDir().mkpath(dir);
    return dir;
}
