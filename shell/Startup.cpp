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
    main.setEndProcess([&app] { app.quit(); });
    main.Load();
    int code = 0;
    if (!main.endRequested())
        code = app.exec();
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return code;
}
