// Benchmark companion of BareMdiWindow: the tutor's own start-up, as `brelmark`
// does it, up to the main window shown and painted once, then it quits
// before the work put off until the student is first waited for. With
// its own lock folder, so a tutor already running changes nothing. StartupBench
// runs it beside the bare window.
//
//   TutorStartup

#include "app/RegisterWindows.h"
#include "platform/RuntimeFolder.h"
#include "platform/SingleInstance.h"
#include "shell/MDIForm1.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelmark V10"));
    QTemporaryDir lockFolder;
    vb::SingleInstance::setLockFolder(lockFolder.path());
    registerWindows();
    // Paint the whole main window once, as its first expose would, then leave.
    QTimer::singleShot(0, &app, [] {
        if (QMainWindow* window = MDIForm1::instance().mainWindow())
            (void)window->grab();
        // The measure ends here: what start-up put off until the student is
        // first waited for (the sponsor page's fetch) is dropped unrun.
        QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::exit(0); // not quit(): that asks the windows first
    });
    return runTutor(app);
}
