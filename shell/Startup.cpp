#include "shell/Startup.h"

#include "platform/Window.h"

#include <QApplication>
#include <QMainWindow>

int runTutor(QApplication& app)
{
    QMainWindow placeholder;
    placeholder.setWindowTitle(QStringLiteral("Brelmark V10"));
    placeholder.resize(800, 600);
    placeholder.show();
    const int code = app.exec();
    vb::Windows::destroyAll();
    return code;
}
