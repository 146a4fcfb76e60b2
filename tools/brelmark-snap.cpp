// Test tool (not part of the tutor): opens one topic of the contents offscreen,
// optionally enters values for its prompts as a student would, and saves the
// main window and the topic's picture (and its calculations panel) as PNG.
//
//   brelmark-snap INDEX [VALUE0 [VALUE1 ...]] [--click N ...] [--toolbar N ...] [--out FOLDER]
//   brelmark-snap --window NAME [--sample K] [--out FOLDER]
//
// FOLDER defaults to the build folder's test-output.
//
// INDEX is the contents' topic index (38 is "Addition" of Number Systems).
// VALUEi goes to prompt i; "-" leaves that prompt alone. Each --click N then
// clicks the extra button N (screens, modes), in order; each --toolbar N then
// presses main-toolbar button N (4 shows the calculations, 7 zooms in).
// Message boxes are printed and answered with OK.
//
// --window NAME opens a window that is no topic of the contents (an editor,
// the programming window) by its registered name and saves it. With
// --sample K the programming window loads sample program K of its list and
// runs it, every input box answered "12".

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/ProgramInputBox.h"
#include "editors/Programming.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/RuntimeFolder.h"
#include "platform/SingleInstance.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The road of a typed value: the prompt opens the value entry, the text is
// typed into it and accepted, which writes the value label.
void enterValue(TopicWindow& window, int index, const QString& text)
{
    auto* prompts = window.SelectButton();
    if (!prompts || !prompts->contains(index) || prompts->get(index)->isHidden()) {
        std::fprintf(stderr, "prompt %d is not shown; value ignored\n", index);
        return;
    }
    prompts->get(index)->click();
    settle();
    InputForm& entry = InputForm::instance();
    // Typed key by key, so the entry window's key rules apply as for a student.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&entry.InputValue(), &press);
    }
    entry.OK().click();
    settle();
}

bool save(const QImage& image, const QString& path)
{
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QStringList args = QApplication::arguments().mid(1);
    // By default beside the tests' pictures in the build folder, not in the
    // folder it was started from (often the source tree).
    QString outDir = qEnvironmentVariable("BRELMARK_TEST_OUTPUT");
    if (outDir.isEmpty())
        outDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output"));
    const int outAt = int(args.indexOf(QStringLiteral("--out")));
    if (outAt >= 0 && outAt + 1 < args.size()) {
        outDir = args.at(outAt + 1);
        args.remove(outAt, 2);
    }
    QList<int> clicks;
    for (int at = int(args.indexOf(QStringLiteral("--click"))); at >= 0 && at + 1 < args.size();
         at = int(args.indexOf(QStringLiteral("--click")))) {
        clicks << args.at(at + 1).toInt();
        args.remove(at, 2);
    }
    QList<int> toolbar;
    for (int at = int(args.indexOf(QStringLiteral("--toolbar"))); at >= 0 && at + 1 < args.size();
         at = int(args.indexOf(QStringLiteral("--toolbar")))) {
        toolbar << args.at(at + 1).toInt();
        args.remove(at, 2);
    }
    QString windowName;
    const int windowAt = int(args.indexOf(QStringLiteral("--window")));
    if (windowAt >= 0 && windowAt + 1 < args.size()) {
        windowName = args.at(windowAt + 1);
        args.remove(windowAt, 2);
    }
    int sample = -1;
    const int sampleAt = int(args.indexOf(QStringLiteral("--sample")));
    if (sampleAt >= 0 && sampleAt + 1 < args.size()) {
        sample = args.at(sampleAt + 1).toInt();
        args.remove(sampleAt, 2);
    }
    bool ok = !windowName.isEmpty();
    const int index = ok || args.isEmpty() ? 0 : args.first().toInt(&ok);
    if (!ok) {
        std::fprintf(stderr,
            "usage: brelmark-snap INDEX [VALUE0 [VALUE1 ...]] [--click N ...] [--toolbar N ...] [--out FOLDER]\n"
            "       brelmark-snap --window NAME [--sample K] [--out FOLDER]\n");
        return 2;
    }
    const QStringList values = args.mid(1);
    QDir().mkpath(outDir);

    // A tutor of our own, whatever else runs on the machine.
    QTemporaryDir lockFolder;
    vb::SingleInstance::setLockFolder(lockFolder.path());
    vb::setMessageBoxResponder([](const QString& text, int, const QString& title) {
        std::fprintf(stderr, "message box \"%s\": %s\n", qPrintable(title), qPrintable(text));
        return int(vb::vbOK);
    });
    vb::installFontSubstitutes();
    registerWindows();

    MDIForm1& main = MDIForm1::instance();
    main.Load();
    settle();

    if (!windowName.isEmpty()) {
        vb::Window* window = vb::registeredWindow(windowName);
        bool saved = false;
        if (!window) {
            std::fprintf(stderr, "no window is registered as %s\n", qPrintable(windowName));
        } else {
            window->Show();
            window->ZOrder();
            settle();
            if (auto* programming = dynamic_cast<Programming*>(window); programming && sample > 0) {
                setProgramInputResponder([](const QString&) { return ProgramInputAnswer { QStringLiteral("12") }; });
                programming->Combo1().setCurrentIndex(sample);
                programming->Combo1_Click();
                programming->RunButton_Click();
                settle();
            }
            std::printf("%s\n", qPrintable(window->Caption()));
            const QString stem = outDir + QStringLiteral("/window-") + windowName;
            saved = save(main.mainWindow()->grab().toImage(), stem + QStringLiteral("-main.png"));
            saved = save(window->form()->grab().toImage(), stem + QStringLiteral(".png")) && saved;
        }
        std::fflush(stdout);
        vb::Windows::destroyAll();
        vb::SingleInstance::release();
        return saved ? 0 : 1;
    }

    int16_t topic = int16_t(index);
    bool notTopic = false;
    bool show = true;
    BrelmarkTreeIndex::instance().Contents(topic, notTopic, show);
    TopicWindow* window = Shared.CurrentForm;
    if (notTopic || !window) {
        std::fprintf(stderr, "%d is no topic of the contents\n", index);
        vb::Windows::destroyAll();
        return 1;
    }
    window->ZOrder();
    window->Proc_1();
    settle();
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i) != QLatin1String("-"))
            enterValue(*window, i, values.at(i));
    for (int n : clicks) {
        auto* buttons = window->Trigger();
        if (!buttons || !buttons->contains(n) || buttons->get(n)->isHidden()) {
            std::fprintf(stderr, "button %d is not shown; click ignored\n", n);
            continue;
        }
        buttons->get(n)->click();
        settle();
    }
    for (int n : toolbar) {
        main.Toolbar1_ButtonClick(n);
        settle();
    }

    std::printf("%s\n", qPrintable(window->Caption()));
    const QString stem = outDir + QStringLiteral("/topic-%1").arg(index);
    bool saved = save(main.mainWindow()->grab().toImage(), stem + QStringLiteral("-main.png"));
    if (window->Picture1())
        saved = save(window->Picture1()->image(), stem + QStringLiteral("-picture.png")) && saved;
    if (window->Calcbox() && !window->Calcbox()->ops(vb::PictureOp::Kind::Text).empty())
        saved = save(window->Calcbox()->image(), stem + QStringLiteral("-calculations.png")) && saved;

    std::fflush(stdout);
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return saved ? 0 : 1;
}
