// The tutor's entry point: the main window's start-up does the rest.
#include "app/RegisterWindows.h"
#include "platform/RuntimeFolder.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    vb::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelmark V10"));
    registerWindows();
    return runTutor(app);
}
