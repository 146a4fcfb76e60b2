// Benchmark companion of BareMdiWindow: the tutor's own start-up, as `brelmark`
// does it, up to the main window shown and painted once, then it quits
// before the work put off until the student is first waited for. With
// its own lock folder, so a tutor already running changes nothing. StartupBench
// runs it beside the bare window.
//
//   TutorStartup

#include "app/RegisterWindows.h"
#include "bench/OffscreenTutor.h"
#include "bench/QuitWhenPainted.h"
#include "platform/SingleInstance.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelmark V10"));
    QTemporaryDir lockFolder;
    vb::SingleInstance::setLockFolder(lockFolder.path());
    registerWindows();
    bench::QuitWhenPainted quitWhenPainted;
    return runTutor(app);
}
