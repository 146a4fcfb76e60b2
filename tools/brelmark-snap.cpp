// Test tool (not part of the tutor): opens one topic of the contents offscreen,
// optionally enters values for its prompts as a student would, and saves the
// main window and the topic's picture (and its calculations panel) as PNG.
//
//   brelmark-snap INDEX [VALUE0 [VALUE1 ...]] [--click N ...] [--drop X] [--slider V] [--keys TEXT] [--ticks N]
//                 [--toolbar N ...] [--press X,Y ...] [--seed N] [--out FOLDER]
//   brelmark-snap --window NAME [VALUE0 ...] [--sub K] [--choose LIST=ITEM ...] [--enter LABEL=VALUE ...]
//                 [--check BOX ...] [--action TEXT ...] [--sample K]
//                 [--out FOLDER]
//
// FOLDER defaults to the build folder's test-output.
//
// INDEX is the contents' topic index (38 is "Addition" of Number Systems).
// VALUEi goes to prompt i; "-" leaves that prompt alone. Each --click N then
// clicks the extra button N (screens, modes), in order; --drop X then drops
// the window's draggable object Picture2 on its picture at x X; --slider V
// then sets the window's slider Slider1 to V; each --toolbar N then
// presses main-toolbar button N (4 shows the calculations, 7 zooms in).
// After them --keys TEXT types TEXT into the picture key by key (\r stands for
// Enter, \b for Backspace, \e for Escape), and --ticks N fires every running
// timer of the window N times. Timers never tick by themselves here, so the
// picture does not depend on how long the tool took. Each --press X,Y then
// presses the mouse on the picture at (X, Y) in its scale units; where that
// opens the hot-spot text window, it is saved too. --seed N gives the same
// random data every run (a fixed seed, the clock standing still).
// Message boxes are printed and answered with OK.
//
// --window NAME opens a window that is no topic of the contents (an editor,
// the programming window, a topic window no contents chapter opens) by its
// registered name and saves it, with its calculations panel where it drew on
// it. For a window that keeps a sub-topic slot, --sub K sets that slot and
// sets the window up (Proc_1); VALUEi goes to its prompt i as above. Then, in the order given, --choose picks the item
// captioned ITEM in the list named LIST as a student's choice does (or moves the slider named LIST to ITEM), and
// --enter clicks the label named LABEL and enters VALUE in the value entry it opens (the statistics editor's labels are
// Values<i>, Values1_<i> and Freq<i>), and
// --check clicks the check box named BOX, --action triggers the window's own
// toolbar button of that text ("Notes"). A window with a chart saves it as well,
// and one with a second view drawn (Picture2) that view; so does a topic that
// filled the chart window.
// With --sample K the programming window loads sample program K of its list
// and runs it, every input box answered "12".

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/ProgramInputBox.h"
#include "editors/Programming.h"
#include "platform/AutomaticDrag.h"
#include "platform/ChartControl.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/RuntimeFolder.h"
#include "platform/SingleInstance.h"
#include "platform/Slider.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"
#include "windows/Plotform.h"
#include "windows/SubText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Types `text` into the open value entry key by key and accepts it.
void typeIntoValueEntry(const QString& text)
{
    InputForm& entry = InputForm::instance();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&entry.InputValue(), &press);
    }
    entry.OK().click();
    settle();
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
    // Typed key by key, so the entry window's key rules apply as for a student.
    typeIntoValueEntry(text);
}

// A click on a window's check box, by object name.
bool checkBox(QWidget* form, const QString& name)
{
    auto* box = form->findChild<QCheckBox*>(name);
    if (!box) {
        std::fprintf(stderr, "the window has no check box %s\n", qPrintable(name));
        return false;
    }
    box->click();
    settle();
    return true;
}

// One --choose or --enter of a window: the control's name and the text.
struct WindowStep {
    enum class Kind { Choose, Enter, Action, Check } kind = Kind::Choose;
    QString control, text;
};

void runWindowStep(vb::Window& window, const WindowStep& step)
{
    if (step.kind == WindowStep::Kind::Action) {
        for (QAction* action : window.form()->findChildren<QAction*>())
            if (action->text() == step.text && action->isEnabled()) {
                action->trigger();
                settle();
                return;
            }
        std::fprintf(stderr, "no button %s; ignored\n", qPrintable(step.text));
        return;
    }
    if (step.kind == WindowStep::Kind::Check) {
        checkBox(window.form(), step.control);
        return;
    }
    const bool enter = step.kind == WindowStep::Kind::Enter;
    QWidget* control = window.form()->findChild<QWidget*>(step.control);
    if (!control || !control->isVisible() || !control->isEnabled()) {
        std::fprintf(stderr, "%s is not shown or not enabled; ignored\n", qPrintable(step.control));
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(control); list && !enter) {
        // An item's caption, or else its position in the list.
        int index = list->findText(step.text);
        bool isPosition = false;
        if (const int position = step.text.toInt(&isPosition);
            index < 0 && isPosition && position >= 0 && position < list->count())
            index = position;
        if (index < 0) {
            std::fprintf(stderr, "%s has no item %s; ignored\n", qPrintable(step.control), qPrintable(step.text));
            return;
        }
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        settle();
        return;
    }
    if (auto* slider = qobject_cast<QSlider*>(control); slider && !enter) {
        slider->setValue(step.text.toInt());
        settle();
        return;
    }
    auto* label = qobject_cast<vb::Label*>(control);
    if (!enter || !label || !label->Click) {
        std::fprintf(stderr, "%s cannot take that step; ignored\n", qPrintable(step.control));
        return;
    }
    label->Click();
    settle();
    if (InputForm::instance().isLoaded())
        typeIntoValueEntry(step.text);
}

// Types TEXT into the picture as keys; the escapes \r, \b and \e are Enter,
// Backspace and Escape.
void typeIntoPicture(QWidget* picture, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        int key = 0;
        QString typed(text.at(i));
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar escape = text.at(++i);
            key = escape == QLatin1Char('r') ? Qt::Key_Return
                : escape == QLatin1Char('b') ? Qt::Key_Backspace
                : escape == QLatin1Char('e') ? Qt::Key_Escape
                                             : 0;
            typed = key == Qt::Key_Return  ? QStringLiteral("\r")
                : key == Qt::Key_Backspace ? QStringLiteral("\b")
                : key == Qt::Key_Escape    ? QStringLiteral("\x1b")
                                           : QString(escape);
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(picture, &press);
        settle();
    }
}

// A left-button press and release on the picture at (X, Y) in its scale units.
void pressOnPicture(vb::PictureBox* picture, QPointF at)
{
    const QPointF pixel = picture->toPixels(at);
    const QPointF global = picture->mapToGlobal(pixel);
    QMouseEvent press(QEvent::MouseButtonPress, pixel, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &release);
    settle();
}

// Every timer of the window that runs, fired `ticks` times while it still runs.
void fireTimers(vb::Window& window, int ticks)
{
    for (vb::Timer* timer : window.form()->findChildren<vb::Timer*>())
        timer->fireWhileEnabled(ticks);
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
    std::optional<float> dropX;
    const int dropAt = int(args.indexOf(QStringLiteral("--drop")));
    if (dropAt >= 0 && dropAt + 1 < args.size()) {
        dropX = args.at(dropAt + 1).toFloat();
        args.remove(dropAt, 2);
    }
    QString keys;
    std::optional<int> sliderValue;
    const int sliderAt = int(args.indexOf(QStringLiteral("--slider")));
    if (sliderAt >= 0 && sliderAt + 1 < args.size()) {
        sliderValue = args.at(sliderAt + 1).toInt();
        args.remove(sliderAt, 2);
    }
    const int keysAt = int(args.indexOf(QStringLiteral("--keys")));
    if (keysAt >= 0 && keysAt + 1 < args.size()) {
        keys = args.at(keysAt + 1);
        args.remove(keysAt, 2);
    }
    int ticks = 0;
    const int ticksAt = int(args.indexOf(QStringLiteral("--ticks")));
    if (ticksAt >= 0 && ticksAt + 1 < args.size()) {
        ticks = args.at(ticksAt + 1).toInt();
        args.remove(ticksAt, 2);
    }
    QList<int> toolbar;
    for (int at = int(args.indexOf(QStringLiteral("--toolbar"))); at >= 0 && at + 1 < args.size();
         at = int(args.indexOf(QStringLiteral("--toolbar")))) {
        toolbar << args.at(at + 1).toInt();
        args.remove(at, 2);
    }
    QList<QPointF> presses;
    for (int at = int(args.indexOf(QStringLiteral("--press"))); at >= 0 && at + 1 < args.size();
         at = int(args.indexOf(QStringLiteral("--press")))) {
        const QStringList xy = args.at(at + 1).split(QLatin1Char(','));
        if (xy.size() == 2)
            presses << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        args.remove(at, 2);
    }
    std::vector<WindowStep> windowSteps;
    for (int at = 0; at + 1 < args.size();) {
        const QString option = args.at(at), step = args.at(at + 1);
        const int equals = int(step.indexOf(QLatin1Char('=')));
        if (option == QLatin1String("--action"))
            windowSteps.push_back({ WindowStep::Kind::Action, QString(), step });
        else if (option == QLatin1String("--check"))
            windowSteps.push_back({ WindowStep::Kind::Check, step, QString() });
        else if (option != QLatin1String("--enter") && option != QLatin1String("--choose")) {
            ++at;
            continue;
        } else if (equals > 0) {
            const auto kind = option == QLatin1String("--enter") ? WindowStep::Kind::Enter : WindowStep::Kind::Choose;
            windowSteps.push_back({ kind, step.left(equals), step.mid(equals + 1) });
        }
        args.remove(at, 2);
    }
    int sub = -1;
    const int subAt = int(args.indexOf(QStringLiteral("--sub")));
    if (subAt >= 0 && subAt + 1 < args.size()) {
        sub = args.at(subAt + 1).toInt();
        args.remove(subAt, 2);
    }
    QString windowName;
    const int windowAt = int(args.indexOf(QStringLiteral("--window")));
    if (windowAt >= 0 && windowAt + 1 < args.size()) {
        windowName = args.at(windowAt + 1);
        args.remove(windowAt, 2);
    }
    // The same random data every run: a fixed seed, and a clock standing
    // still, so that reseeds from the clock repeat too.
    const int seedAt = int(args.indexOf(QStringLiteral("--seed")));
    std::optional<unsigned> seed;
    if (seedAt >= 0 && seedAt + 1 < args.size()) {
        seed = args.at(seedAt + 1).toUInt();
        args.remove(seedAt, 2);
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
            "usage: brelmark-snap INDEX [VALUE0 [VALUE1 ...]] [--click N ...] [--drop X] [--slider V] [--keys TEXT] "
            "[--ticks N] [--toolbar N ...] [--press X,Y ...] [--seed N] [--out FOLDER]\n"
            "       brelmark-snap --window NAME [VALUE0 ...] [--sub K] [--choose LIST=ITEM ...] [--enter LABEL=VALUE "
            "...] [--check BOX ...] [--action TEXT ...] [--sample K] [--out FOLDER]\n");
        return 2;
    }
    const QStringList values = windowName.isEmpty() ? args.mid(1) : args;
    QDir().mkpath(outDir);

    // A tutor of our own, whatever else runs on the machine.
    QTemporaryDir lockFolder;
    vb::SingleInstance::setLockFolder(lockFolder.path());
    vb::setMessageBoxResponder([](const QString& text, int, const QString& title) {
        std::fprintf(stderr, "message box \"%s\": %s\n", qPrintable(title), qPrintable(text));
        return int(vb::vbOK);
    });
    vb::installFontSubstitutes();
    vb::Timer::setManualTicks(true);
    registerWindows();
    if (seed) {
        vb::seedRandom(*seed);
        vb::setClock([at = double(*seed)] { return at; });
    }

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
            auto* topicWindow = dynamic_cast<TopicWindow*>(window);
            if (sub >= 0 && topicWindow) {
                vb::skip(openOnSubTopic, *topicWindow, sub);
                settle();
            }
            for (int i = 0; topicWindow && i < values.size(); ++i)
                if (values.at(i) != QLatin1String("-"))
                    enterValue(*topicWindow, i, values.at(i));
            for (const WindowStep& step : windowSteps)
                runWindowStep(*window, step);
            if (auto* programming = dynamic_cast<Programming*>(window); programming && sample > 0) {
                setProgramInputResponder([](const QString&) { return ProgramInputAnswer { QStringLiteral("12") }; });
                programming->Combo1().setCurrentIndex(sample);
                programming->Combo1_Click();
                programming->RunButton_Click();
                settle();
            }
            std::printf("%s\n", qPrintable(window->Caption()));
            QString stem = outDir + QStringLiteral("/window-") + windowName;
            if (sub >= 0)
                stem += QStringLiteral("-sub%1").arg(sub);
            saved = save(main.mainWindow()->grab().toImage(), stem + QStringLiteral("-main.png"));
            saved = save(window->form()->grab().toImage(), stem + QStringLiteral(".png")) && saved;
            if (topicWindow && topicWindow->Picture1())
                saved = save(topicWindow->Picture1()->image(), stem + QStringLiteral("-picture.png")) && saved;
            if (vb::PictureBox* calculations = topicWindow ? topicWindow->Calcbox() : nullptr;
                calculations && !calculations->ops(vb::PictureOp::Kind::Text).empty())
                saved = save(calculations->image(), stem + QStringLiteral("-calculations.png")) && saved;
            if (vb::ChartControl* chart = topicWindow ? topicWindow->MSChart1() : nullptr)
                saved = save(chart->picture(), stem + QStringLiteral("-chart.png")) && saved;
            // A second view drawn beside the picture (a chart window's calculations).
            if (auto* second = window->form()->findChild<vb::PictureBox*>(QStringLiteral("Picture2"));
                second && !second->ops(vb::PictureOp::Kind::Text).empty())
                saved = save(second->image(), stem + QStringLiteral("-picture2.png")) && saved;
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
    if (dropX) {
        vb::PictureBox* picture = window->Picture1();
        auto* object = picture ? picture->findChild<vb::PictureBox*>(QStringLiteral("Picture2")) : nullptr;
        if (object) {
            vb::dropOnto(*picture, object, *dropX, 0);
            settle();
        } else {
            std::fprintf(stderr, "the window has no object to drop; --drop ignored\n");
        }
    }
    if (sliderValue) {
        QWidget* form = window->Picture1() ? window->Picture1()->parentWidget() : nullptr;
        auto* slider = form ? form->findChild<vb::Slider*>(QStringLiteral("Slider1")) : nullptr;
        if (slider) {
            slider->setValue(*sliderValue);
            settle();
        } else {
            std::fprintf(stderr, "the window has no slider; --slider ignored\n");
        }
    }
    for (int n : toolbar) {
        main.Toolbar1_ButtonClick(n);
        settle();
    }
    if (!keys.isEmpty() && window->Picture1())
        typeIntoPicture(window->Picture1(), keys);
    if (ticks > 0)
        fireTimers(*window, ticks);
    for (QPointF at : presses)
        if (window->Picture1())
            pressOnPicture(window->Picture1(), at);

    std::printf("%s\n", qPrintable(window->Caption()));
    const QString stem = outDir + QStringLiteral("/topic-%1").arg(index);
    bool saved = save(main.mainWindow()->grab().toImage(), stem + QStringLiteral("-main.png"));
    if (window->Picture1())
        saved = save(window->Picture1()->image(), stem + QStringLiteral("-picture.png")) && saved;
    if (window->Calcbox() && !window->Calcbox()->ops(vb::PictureOp::Kind::Text).empty())
        saved = save(window->Calcbox()->image(), stem + QStringLiteral("-calculations.png")) && saved;
    if (!presses.isEmpty() && SubText::instance().isLoaded() && SubText::instance().Visible()) {
        std::printf("%s\n", qPrintable(SubText::instance().SubTextLabel()->Caption()));
        saved = save(SubText::instance().frame()->grab().toImage(), stem + QStringLiteral("-hotspot.png")) && saved;
    }
    // A topic that handed its data to the chart window (loaded, not shown):
    // the chart and the legend strip under it.
    if (Plotform& plot = Plotform::instance(); plot.isLoaded() && plot.MSChart1() && plot.MSChart1()->RowCount() > 0) {
        saved = save(plot.MSChart1()->picture(), stem + QStringLiteral("-chart.png")) && saved;
        saved = save(plot.Picture1()->image(), stem + QStringLiteral("-chart-legend.png")) && saved;
    }

    std::fflush(stdout);
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return saved ? 0 : 1;
}
