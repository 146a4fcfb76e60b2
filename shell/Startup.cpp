#include "shell/Startup.h"

#include "platform/Fonts.h"
#include "platform/SingleInstance.h"
#include "platform/Window.h"
#include "shell/MDIForm1.h"

#include <QApplication>

int runTutor(QApplication& app)
{
    vb::installFontSubstitutes();
    // Closing the main window ends the process; the splash closing first must not.
    app.setQuitOnLastWindowClosed(false);
    MDIForm1& main = MDIForm1::instance();
    // Not quit(): that first asks every top-level window to close, and ours
    // refuse a close from outside (each unloads by its own road), which would
    // cancel the ending and leave the tutor running unseen.
    main.setEndProcess([] { QCoreApplication::exit(0); });
    main.Load();
    int code = 0;
    if (!main.endRequested())
        code = app.exec();
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return code;
}
