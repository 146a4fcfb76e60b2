#pragma once
// The start-up every benchmark of the tutor's windows shares: offscreen unless
// a platform is named, the runtime folder, and once the application stands, the
// Fusion style, a lock folder of its own (so a tutor already running changes
// nothing) and message boxes answered OK and counted.

#include "app/RegisterWindows.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/RuntimeFolder.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace bench {

// Before the QApplication is made.
inline void prepareOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::provideRuntimeFolder();
}

// Made after the QApplication; lives as long as the benchmark.
class OffscreenTutor {
public:
    OffscreenTutor()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        vb::SingleInstance::setLockFolder(lockFolder_.path());
        vb::setMessageBoxResponder([this](const QString&, int, const QString&) {
            ++messageBoxes_;
            return int(vb::vbOK);
        });
    }
    OffscreenTutor(const OffscreenTutor&) = delete;
    OffscreenTutor& operator=(const OffscreenTutor&) = delete;

    // The fonts the windows ask for, and every window registered.
    static void registerEverything()
    {
        vb::installFontSubstitutes();
        registerWindows();
    }
    int messageBoxes() const { return messageBoxes_; }

private:
    QTemporaryDir lockFolder_;
    int messageBoxes_ = 0;
};

} // namespace bench
