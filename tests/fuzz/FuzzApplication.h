#pragma once
// The offscreen application the widget targets run in, with message boxes
// answered at once (a fuzzer cannot close one). A critical message is what
// the event boundary reports for a fault of ours: it ends the run as a finding.

#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

inline void startFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the windows outlive every run and go with the process.
    new QApplication(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    vb::setMessageBoxResponder([](const QString&, int, const QString&) { return int(vb::vbOK); });
    vb::installFontSubstitutes();
    // No assistive technology listens here; telling it of every widget made
    // and destroyed is a tenth of a window target's time.
    QAccessible::setActive(false);
}

// Closes the windows before the process ends. Called after a run has made and
// closed windows, so that Qt's own statics, made on first use, outlive them.
inline void closeWindowsAtExit()
{
    static const bool registered = std::atexit([] { vb::Windows::destroyAll(); }) == 0;
    (void)registered;
}
