// Test tool (not part of the tutor): opens one topic of the contents, or any
// registered window by name, offscreen; optionally enters values and uses its
// controls as a student would; and saves the main window and the window's
// pictures as PNG.
//
//   brelmark-snap INDEX [VALUE0 [VALUE1 ...]] [options]
//   brelmark-snap --window NAME [VALUE0 ...] [--sub K] [options]
//   brelmark-snap --list-windows
//   options: [--click N ...] [--choose LIST=ITEM ...] [--enter LABEL=VALUE ...] [--check BOX ...]
//            [--action TEXT ...] [--drop X] [--slider V] [--toolbar N ...] [--keys TEXT] [--ticks N]
//            [--press X,Y ...] [--sample K] [--seed N] [--out FOLDER]
//
// FOLDER defaults to the build folder's test-output.
//
// --list-windows prints, one per line, every registered window that no
// chapter of the contents opens and how many sub-topics it has (0 for a
// window that is no topic window), for pictures of every window.
//
// INDEX is the contents' topic index (38 is "Addition" of Number Systems).
// --window NAME opens a window that is no topic of the contents (an editor,
// the programming window, a topic window no contents chapter opens), or any
// other, by its registered name; for a topic window --sub K sets its sub-topic
// slot and sets it up (Proc_1). Every option works on both roads, in this
// order. VALUEi goes to prompt i; "-" leaves that prompt alone. Each --click N
// clicks the extra button N (screens, modes). Then, in the order given,
// --choose picks the item captioned ITEM in the list named LIST as a student's
// choice does (or moves the slider named LIST to ITEM), --enter clicks the
// label named LABEL and enters VALUE in the value entry it opens (the
// statistics editor's labels are Values<i>, Values1_<i> and Freq<i>), --check
// clicks the check box named BOX, and --action presses the window's own
// toolbar button or shown extra button of that text ("Notes", "Next Example").
// --drop X drops the window's draggable object Picture2 on its picture at x X;
// --slider V sets the window's slider Slider1 to V; each --toolbar N presses
// main-toolbar button N (4 shows the calculations, 7 zooms in); --keys TEXT
// types TEXT into the picture key by key (\r stands for Enter, \b for
// Backspace, \e for Escape); --ticks N fires every running timer of the window
// N times (timers never tick by themselves here, so the picture does not
// depend on how long the tool took); each --press X,Y presses the mouse on the
// picture at (X, Y) in its scale units, and a hot-spot text it opens is saved
// too. With --sample K the programming window loads sample program K of its
// list and runs it, every input box answered "12". --seed N gives the same
// random data every run (a fixed seed, the clock standing still).
//
// An option the tool cannot carry out (a button not shown, a window without a
// picture for --keys, an unknown option) is refused: a message on stderr and
// exit code 2, and nothing is saved. Message boxes are printed and answered
// with OK. A window with a chart saves it as well, and one with a second view
// drawn (Picture2) that view; so does a topic that filled the chart window.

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
#include "shell/ContentsTree.h"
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

// An option the tool cannot carry out is refused: a message, and the tool
// ends with exit code 2.
constexpr int Refused = 2;

// A refusal: the message on stderr, then exit code 2 from main.
struct Refusal {
    QString message;
};

[[noreturn]] void refuse(const QString& message)
{
    throw Refusal { message };
}

// A window's extra buttons (captioned command buttons) and its own toolbar
// buttons, by their text as the student reads it.
bool pressButtonCaptioned(vb::Window& window, const QString& caption)
{
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    for (QAction* action : window.form()->findChildren<QAction*>())
        if (plain(action->text()) == caption && action->isEnabled()) {
            action->trigger();
            settle();
            return true;
        }
    for (vb::CommandButton* button : window.form()->findChildren<vb::CommandButton*>())
        if (plain(button->Caption()) == caption && button->isVisible() && button->isEnabled()) {
            button->click();
            settle();
            return true;
        }
    return false;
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
    window.SelectButton()->get(index)->click();
    settle();
    // Typed key by key, so the entry window's key rules apply as for a student.
    typeIntoValueEntry(text);
}

// A click on a window's check box, by object name.
void checkBox(QWidget* form, const QString& name)
{
    auto* box = form->findChild<QCheckBox*>(name);
    if (!box)
        refuse(QStringLiteral("the window has no check box ") + name);
    box->click();
    settle();
}

// One --choose or --enter of a window: the control's name and the text.
struct WindowStep {
    enum class Kind { Choose, Enter, Action, Check } kind = Kind::Choose;
    QString control, text;
};

void runWindowStep(vb::Window& window, const WindowStep& step)
{
    if (step.kind == WindowStep::Kind::Action) {
        if (!pressButtonCaptioned(window, step.text))
            refuse(QStringLiteral("no button ") + step.text + QStringLiteral(" is shown and enabled"));
        return;
    }
    if (step.kind == WindowStep::Kind::Check) {
        checkBox(window.form(), step.control);
        return;
    }
    const bool enter = step.kind == WindowStep::Kind::Enter;
    QWidget* control = window.form()->findChild<QWidget*>(step.control);
    if (!control || !control->isVisible() || !control->isEnabled())
        refuse(step.control + QStringLiteral(" is not shown or not enabled"));
    if (auto* list = qobject_cast<QComboBox*>(control); list && !enter) {
        // An item's caption, or else its position in the list.
        int index = list->findText(step.text);
        bool isPosition = false;
        if (const int position = step.text.toInt(&isPosition);
            index < 0 && isPosition && position >= 0 && position < list->count())
            index = position;
        if (index < 0)
            refuse(step.control + QStringLiteral(" has no item ") + step.text);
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
    if (!enter || !label || !label->Click)
        refuse(step.control + QStringLiteral(" cannot take that step"));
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

// Every picture of the window worth looking at, under `stem`: the main window,
// the window itself (when it is no topic of the contents), its picture and
// calculations, the hot-spot text a press opened, its chart, a second view,
// and the chart window a topic filled.
bool saveAll(MDIForm1& main, vb::Window& window, TopicWindow* topic, const QString& stem, bool withForm)
{
    bool saved = save(main.mainWindow()->grab().toImage(), stem + QStringLiteral("-main.png"));
    if (withForm)
        saved = save(window.form()->grab().toImage(), stem + QStringLiteral(".png")) && saved;
    if (topic && topic->Picture1())
        saved = save(topic->Picture1()->image(), stem + QStringLiteral("-picture.png")) && saved;
    if (vb::PictureBox* calculations = topic ? topic->Calcbox() : nullptr;
        calculations && !calculations->ops(vb::PictureOp::Kind::Text).empty())
        saved = save(calculations->image(), stem + QStringLiteral("-calculations.png")) && saved;
    if (SubText::instance().isLoaded() && SubText::instance().Visible()) {
        std::printf("%s\n", qPrintable(SubText::instance().SubTextLabel()->Caption()));
        saved = save(SubText::instance().frame()->grab().toImage(), stem + QStringLiteral("-hotspot.png")) && saved;
    }
    if (vb::ChartControl* chart = topic ? topic->MSChart1() : nullptr)
        saved = save(chart->picture(), stem + QStringLiteral("-chart.png")) && saved;
    // A second view drawn beside the picture (a chart window's calculations).
    if (auto* second = window.form()->findChild<vb::PictureBox*>(QStringLiteral("Picture2"));
        second && second != (topic ? topic->Picture1() : nullptr) && !second->ops(vb::PictureOp::Kind::Text).empty())
        saved = save(second->image(), stem + QStringLiteral("-picture2.png")) && saved;
    // A topic that handed its data to the chart window (loaded, not shown):
    // the chart and the legend strip under it.
    if (Plotform& plot = Plotform::instance(); plot.isLoaded() && plot.MSChart1() && plot.MSChart1()->RowCount() > 0) {
        saved = save(plot.MSChart1()->picture(), stem + QStringLiteral("-chart.png")) && saved;
        saved = save(plot.Picture1()->image(), stem + QStringLiteral("-chart-legend.png")) && saved;
    }
    return saved;
}

// What the options ask for, read from the command line.
struct Options {
    QString windowName;
    int sub = -1;
    QStringList values;
    QList<int> clicks;
    std::vector<WindowStep> windowSteps;
    std::optional<float> dropX;
    std::optional<int> sliderValue;
    QList<int> toolbar;
    QString keys;
    int ticks = 0;
    QList<QPointF> presses;
    std::optional<unsigned> seed;
    int sample = -1;
    QString outDir;
};

// The text after an option that takes one (another option is no value).
QString argumentOf(const QStringList& args, int& at)
{
    if (at + 1 >= args.size() || args.at(at + 1).startsWith(QLatin1String("--")))
        refuse(args.at(at) + QStringLiteral(" needs a value"));
    return args.at(++at);
}

int numberOf(const QString& option, const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        refuse(option + QStringLiteral(" takes a whole number, not ") + text);
    return n;
}

Options readOptions(QStringList args)
{
    Options o;
    QStringList positional;
    for (int at = 0; at < args.size(); ++at) {
        const QString option = args.at(at);
        if (!option.startsWith(QLatin1String("--"))) {
            positional << option;
            continue;
        }
        const QString value = argumentOf(args, at);
        if (option == QLatin1String("--out")) {
            o.outDir = value;
        } else if (option == QLatin1String("--window")) {
            o.windowName = value;
        } else if (option == QLatin1String("--sub")) {
            o.sub = numberOf(option, value);
        } else if (option == QLatin1String("--click")) {
            o.clicks << numberOf(option, value);
        } else if (option == QLatin1String("--drop")) {
            o.dropX = value.toFloat();
        } else if (option == QLatin1String("--slider")) {
            o.sliderValue = numberOf(option, value);
        } else if (option == QLatin1String("--keys")) {
            o.keys = value;
        } else if (option == QLatin1String("--ticks")) {
            o.ticks = numberOf(option, value);
        } else if (option == QLatin1String("--toolbar")) {
            o.toolbar << numberOf(option, value);
        } else if (option == QLatin1String("--press")) {
            const QStringList xy = value.split(QLatin1Char(','));
            if (xy.size() != 2)
                refuse(QStringLiteral("--press takes X,Y, not ") + value);
            o.presses << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        } else if (option == QLatin1String("--seed")) {
            o.seed = unsigned(numberOf(option, value));
        } else if (option == QLatin1String("--sample")) {
            o.sample = numberOf(option, value);
        } else if (option == QLatin1String("--action")) {
            o.windowSteps.push_back({ WindowStep::Kind::Action, QString(), value });
        } else if (option == QLatin1String("--check")) {
            o.windowSteps.push_back({ WindowStep::Kind::Check, value, QString() });
        } else if (option == QLatin1String("--enter") || option == QLatin1String("--choose")) {
            const int equals = int(value.indexOf(QLatin1Char('=')));
            if (equals <= 0)
                refuse(option + QStringLiteral(" takes NAME=TEXT, not ") + value);
            const auto kind = option == QLatin1String("--enter") ? WindowStep::Kind::Enter : WindowStep::Kind::Choose;
            o.windowSteps.push_back({ kind, value.left(equals), value.mid(equals + 1) });
        } else {
            refuse(QStringLiteral("unknown option ") + option);
        }
    }
    if (o.windowName.isEmpty()) {
        if (o.sub >= 0)
            refuse(QStringLiteral("--sub needs --window: a topic of the contents opens on its own sub-topic"));
        o.values = positional.mid(1);
        if (!positional.isEmpty())
            o.values.prepend(positional.first());
    } else {
        o.values = positional;
    }
    return o;
}

vb::PictureBox* pictureOf(TopicWindow* topic, const char* option)
{
    vb::PictureBox* picture = topic ? topic->Picture1() : nullptr;
    if (!picture)
        refuse(QString::fromLatin1(option) + QStringLiteral(" needs a window with a picture"));
    return picture;
}

// Everything the options do to the window once it is set up, in this order:
// values, extra-button clicks, the window's own steps, a drop, the slider,
// toolbar buttons, keys, timer ticks, presses on the picture, a sample program.
void runSteps(MDIForm1& main, vb::Window& window, TopicWindow* topic, const Options& o)
{
    for (int i = 0; i < o.values.size(); ++i) {
        if (o.values.at(i) == QLatin1String("-"))
            continue;
        auto* prompts = topic ? topic->SelectButton() : nullptr;
        if (!prompts || !prompts->contains(i) || prompts->get(i)->isHidden())
            refuse(QStringLiteral("prompt %1 is not shown").arg(i));
        enterValue(*topic, i, o.values.at(i));
    }
    for (int n : o.clicks) {
        auto* buttons = topic ? topic->Trigger() : nullptr;
        if (!buttons || !buttons->contains(n) || buttons->get(n)->isHidden())
            refuse(QStringLiteral("button %1 is not shown").arg(n));
        buttons->get(n)->click();
        settle();
    }
    for (const WindowStep& step : o.windowSteps)
        runWindowStep(window, step);
    if (o.dropX) {
        vb::PictureBox* picture = pictureOf(topic, "--drop");
        auto* object = picture->findChild<vb::PictureBox*>(QStringLiteral("Picture2"));
        if (!object)
            refuse(QStringLiteral("the window has no object to drop"));
        vb::dropOnto(*picture, object, *o.dropX, 0);
        settle();
    }
    if (o.sliderValue) {
        auto* slider = window.form()->findChild<vb::Slider*>(QStringLiteral("Slider1"));
        if (!slider)
            refuse(QStringLiteral("the window has no slider"));
        slider->setValue(*o.sliderValue);
        settle();
    }
    if (!o.toolbar.isEmpty() && !topic)
        refuse(QStringLiteral("--toolbar needs a topic window: the toolbar works on the current topic"));
    for (int n : o.toolbar) {
        Shared.CurrentForm = topic;
        main.Toolbar1_ButtonClick(n);
        settle();
    }
    if (!o.keys.isEmpty())
        typeIntoPicture(pictureOf(topic, "--keys"), o.keys);
    if (o.ticks > 0)
        fireTimers(window, o.ticks);
    for (QPointF at : o.presses)
        pressOnPicture(pictureOf(topic, "--press"), at);
    if (o.sample > 0) {
        auto* programming = dynamic_cast<Programming*>(&window);
        if (!programming)
            refuse(QStringLiteral("--sample needs the programming window"));
        setProgramInputResponder([](const QString&) { return ProgramInputAnswer { QStringLiteral("12") }; });
        programming->Combo1().setCurrentIndex(o.sample);
        programming->Combo1_Click();
        programming->RunButton_Click();
        settle();
    }
}

struct Listing { };

void listWindowsNoChapterOpens()
{
    QStringList names = vb::registeredWindowNames();
    for (const ContentsChapter& chapter : contentsChapters())
        names.removeAll(QString::fromUtf8(chapter.window));
    for (const QString& name : names) {
        const auto* topic = dynamic_cast<const TopicWindow*>(vb::registeredWindow(name));
        std::printf("%s %d\n", qPrintable(name), topic ? subTopicCount(*topic) : 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const bool listing = QApplication::arguments().mid(1) == QStringList { QStringLiteral("--list-windows") };
    Options options;
    int index = 0;
    try {
        if (listing)
            throw Listing {};
        options = readOptions(QApplication::arguments().mid(1));
        if (options.windowName.isEmpty()) {
            bool ok = false;
            index = options.values.isEmpty() ? 0 : options.values.first().toInt(&ok);
            if (!ok)
                refuse(QStringLiteral("no INDEX or --window NAME given"));
            options.values.removeFirst();
        }
    } catch (const Listing&) {
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal.message));
        std::fprintf(stderr,
            "usage: brelmark-snap INDEX [VALUE0 [VALUE1 ...]] [options]\n"
            "       brelmark-snap --window NAME [VALUE0 ...] [--sub K] [options]\n"
            "       brelmark-snap --list-windows\n"
            "options: [--click N ...] [--choose LIST=ITEM ...] [--enter LABEL=VALUE ...] [--check BOX ...] "
            "[--action TEXT ...] [--drop X] [--slider V] [--toolbar N ...] [--keys TEXT] [--ticks N] "
            "[--press X,Y ...] [--sample K] [--seed N] [--out FOLDER]\n");
        return Refused;
    }
    // By default beside the tests' pictures in the build folder, not in the
    // folder it was started from (often the source tree).
    QString outDir = options.outDir.isEmpty() ? qEnvironmentVariable("BRELMARK_TEST_OUTPUT") : options.outDir;
    if (outDir.isEmpty())
        outDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output"));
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
    if (options.seed) {
        vb::seedRandom(*options.seed);
        vb::setClock([at = double(*options.seed)] { return at; });
    }

    MDIForm1& main = MDIForm1::instance();
    main.Load();
    settle();
    if (listing) {
        listWindowsNoChapterOpens();
        vb::Windows::destroyAll();
        vb::SingleInstance::release();
        return 0;
    }

    int result = 0;
    try {
        vb::Window* window = nullptr;
        TopicWindow* topic = nullptr;
        QString stem;
        if (!options.windowName.isEmpty()) {
            window = vb::registeredWindow(options.windowName);
            if (!window)
                refuse(QStringLiteral("no window is registered as ") + options.windowName);
            window->Show();
            window->ZOrder();
            settle();
            topic = dynamic_cast<TopicWindow*>(window);
            if (options.sub >= 0) {
                if (!topic)
                    refuse(QStringLiteral("--sub needs a topic window; ") + options.windowName
                        + QStringLiteral(" is none"));
                vb::skip(openOnSubTopic, *topic, options.sub);
                settle();
            }
            stem = outDir + QStringLiteral("/window-") + options.windowName;
            if (options.sub >= 0)
                stem += QStringLiteral("-sub%1").arg(options.sub);
        } else {
            int16_t topicIndex = int16_t(index);
            bool notTopic = false;
            bool show = true;
            BrelmarkTreeIndex::instance().Contents(topicIndex, notTopic, show);
            topic = Shared.CurrentForm;
            if (notTopic || !topic)
                refuse(QStringLiteral("%1 is no topic of the contents").arg(index));
            window = dynamic_cast<vb::Window*>(topic);
            if (!window)
                refuse(QStringLiteral("%1 opens no window").arg(index));
            topic->ZOrder();
            topic->Proc_1();
            settle();
            stem = outDir + QStringLiteral("/topic-%1").arg(index);
        }
        runSteps(main, *window, topic, options);
        std::printf("%s\n", qPrintable(window->Caption()));
        result = saveAll(main, *window, topic, stem, !options.windowName.isEmpty()) ? 0 : 1;
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal.message));
        result = Refused;
    }
    std::fflush(stdout);
    vb::Windows::destroyAll();
    vb::SingleInstance::release();
    return result;
}
