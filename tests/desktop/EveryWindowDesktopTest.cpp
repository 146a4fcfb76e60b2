// Every topic window, business chart, simulator window and shared viewer, each
// on a fresh start, opened the way a student opens it (a click on its contents
// entry, the Charts menu or a toolbar button through the X server; the tools'
// opener for the windows nothing in the tutor opens), then closed by a click
// on its title bar's close box: it opens in front with its title bar inside
// the workspace, closes without a fault, a message or a window left behind,
// and the tutor opens the next window in front.
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "shell/ContentsTree.h"
#include "shell/UnlistedTopicWindows.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ClosedWindowKinds.h"
#include "tests/support/ContentsNodes.h"
#include "windows/Plotform.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace TEST_FILE {

namespace {

// How a student reaches the window.
enum class Road {
    Contents, // its chapter's first entry in the contents tree; the second entry changes the sub-topic
    ChartsMenu, // an entry of the Charts menu
    ToolsOnly, // nothing in the tutor opens it: the tools' opener
    Toolbar, // a toolbar button over a topic opened through the contents
};

struct WindowCase {
    std::string name; // the window's name
    Road road;
    int chapter = 0; // Contents: 1 to 36; Toolbar: the host topic's chapter
    int subTopic = 0; // the sub-topic opened (Toolbar: the host topic's)
    int entry = 0; // ChartsMenu: the menu entry's index; Toolbar: the button (1 to 7)
    // An animation running when the window is closed: the sub-topic's name and
    // the extra button that starts it (-1: it starts with the drawing).
    std::string animation = {};
    int startButton = -1;

    std::string caseName() const { return animation.empty() ? name : name + "_" + animation; }
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.caseName();
}

// The windows nothing in the tutor opens (the tools and the tests do).
const char* const toolsOnlyWindows[] = { "Algebra0", "Algebra1Maths", "CircleAngles", "ComplexNumbers",
    "CompoundMeasures", "Geometry", "Instr_1", "Instructions", "RatioMaths" };

// The toolbar's notes, calculations and chart buttons.
constexpr int NotesButton = 3, CalculationsButton = 4, GraphButton = 5;

std::vector<WindowCase> everyWindow()
{
    std::vector<WindowCase> cases;
    int chapter = 0;
    for (const ContentsChapter& row : contentsChapters())
        cases.push_back({ row.window, Road::Contents, ++chapter });
    cases.push_back({ "SupplyDemand", Road::ChartsMenu, 0, 0, 0 });
    cases.push_back({ "BreakEven", Road::ChartsMenu, 0, 0, 2 });
    for (const char* name : toolsOnlyWindows)
        cases.push_back({ name, Road::ToolsOnly });
    // The viewers, each over a topic that offers its button: Number Systems'
    // "Addition", Hardware Devices' "Disk Drives" and Data Analysis' "Moving Average".
    cases.push_back({ "Theory", Road::Toolbar, chapterOf("NumberSystems"), 0, NotesButton });
    cases.push_back({ "CalcForm", Road::Toolbar, chapterOf("ComputerHardware"), 7, CalculationsButton });
    cases.push_back({ "Plotform", Road::Toolbar, chapterOf("DataAnalysis"), 11, GraphButton });
    // The sub-topics whose timers tick for real here, closed while they run.
    const auto animated = [&](const char* window, int subTopic, const char* animation, int startButton = -1) {
        cases.push_back({ window, Road::Contents, chapterOf(window), subTopic, 0, animation, startButton });
    };
    animated("ComputerHardware", 3, "RasterScan");
    animated("ComputerHardware", 8, "CdRom");
    animated("DataHandling", 3, "Scanner");
    animated("DataFiles", 1, "SequentialSearch", 0);
    animated("ComputerProgramming", 7, "ForNextLoop", 0);
    animated("ComputerProgramming", 8, "DoUntilLoop", 0);
    // The simulator's clock and blinking chip, which tick while the window is active.
    cases.push_back({ "Instructions", Road::ToolsOnly, 0, 2, 0, "ControlSignals" });
    cases.push_back({ "Instructions", Road::ToolsOnly, 0, 3, 0, "ChipSelect" });
    return cases;
}

vb::Window* windowNamed(const std::string& name)
{
    const QString n = QString::fromStdString(name);
    if (TopicWindow* topic = topicWindowByName(n))
        return topic;
    for (vb::Window* viewer :
        std::initializer_list<vb::Window*> { &Theory::instance(), &CalcForm::instance(), &Plotform::instance() })
        if (viewer->name() == n)
            return viewer;
    return nullptr;
}

// Windows on show that a student would have to close: child windows and top-level
// windows, tool tips and menus aside.
QSet<QWidget*> windowsOnShow()
{
    QSet<QWidget*> shown;
    for (QMdiSubWindow* sub : MDIForm1::instance().mdiArea()->subWindowList())
        if (sub->isVisible())
            shown.insert(sub);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (top->isVisible() && type != Qt::ToolTip && type != Qt::Popup)
            shown.insert(top);
    }
    return shown;
}

QStringList describe(const QSet<QWidget*>& windows)
{
    QStringList names;
    for (QWidget* w : windows)
        names << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
    return names;
}

class EveryWindowDesktopTest : public DesktopTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void waitUntilInFront(vb::Window& window)
    {
        ASSERT_TRUE(waitFor([&] { return window.isLoaded() && activeChild() == window.frame(); }))
            << qPrintable(window.name()) << " is not the active child window";
        settle();
        EXPECT_EQ(frontChild(), window.frame());
    }
    void openTopicThroughTheContents(int chapter, int subTopic)
    {
        const int node = contentsNode(chapter, subTopic);
        ASSERT_GT(node, 0);
        clickContentsEntry(node);
        ASSERT_TRUE(waitFor([&] { return currentFormIsOpen(); }));
        waitUntilInFront(*Shared.CurrentForm);
        ASSERT_EQ(Shared.SubTopic(Shared.CurrentForm->TopicSlot()), subTopic);
    }
    // Brings the contents in front through its menu command, then picks the
    // chapter's second entry: the open window draws that sub-topic.
    void chooseSecondSubTopic(TopicWindow& topic, int chapter)
    {
        const int node = contentsNode(chapter, 1);
        if (node == 0)
            return;
        clickMenu(MDIForm1::instance().mainWindow()->findChild<QAction*>(QStringLiteral("ContentsMenu")));
        ASSERT_TRUE(waitFor([] { return activeChild() == BrelmarkTreeIndex::instance().frame(); }));
        settle();
        clickContentsEntry(node);
        ASSERT_TRUE(waitFor([&] { return Shared.SubTopic(topic.TopicSlot()) == 1; }));
        waitUntilInFront(topic);
    }
    // A click on the first prompt on show, on the value entry's key "1" and on
    // its OK: the window takes the value and stays in front.
    void enterAValue(vb::Window& window)
    {
        auto* topic = dynamic_cast<TopicWindow*>(&window);
        vb::ControlArray<vb::CommandButton>* prompts = topic ? topic->SelectButton() : nullptr;
        if (!prompts)
            return;
        vb::CommandButton* prompt = nullptr;
        for (int i : prompts->indexes())
            if (!prompt && prompts->get(i)->isVisible())
                prompt = prompts->get(i);
        if (!prompt)
            return;
        const QPoint at = prompt->mapToGlobal(prompt->rect().center());
        ASSERT_EQ(windowAt(at), window.name()) << "the prompt is covered";
        ASSERT_TRUE(clickOnScreen(at));
        InputForm& entry = InputForm::instance();
        ASSERT_TRUE(waitFor([&] { return entry.isLoaded() && entry.form()->isVisible(); }))
            << "the prompt opened no value entry";
        ASSERT_TRUE(waitFor([&] { return x().activeWindow() == xid(entry.form()); }));
        settle();
        vb::CommandButton* one = nullptr;
        for (int i : entry.Digits().indexes())
            if (entry.Digits()(i).Caption() == QStringLiteral("1"))
                one = entry.Digits().get(i);
        ASSERT_NE(one, nullptr);
        ASSERT_TRUE(clickOnScreen(one->mapToGlobal(one->rect().center())));
        ASSERT_TRUE(waitFor([&] { return entry.InputValue().Text().endsWith(QLatin1Char('1')); }));
        vb::CommandButton& ok = entry.OK();
        ASSERT_TRUE(clickOnScreen(ok.mapToGlobal(ok.rect().center())));
        ASSERT_TRUE(waitFor([&] { return !entry.isLoaded(); })) << "the value entry stayed open";
        settle();
        waitUntilInFront(window);
    }
    vb::Window& open(const WindowCase& c)
    {
        vb::Window* window = windowNamed(c.name);
        if (!window)
            throw std::runtime_error("no window named " + c.name);
        switch (c.road) {
        case Road::Contents:
            openTopicThroughTheContents(c.chapter, c.subTopic);
            break;
        case Road::ChartsMenu: {
            QMenu* charts = MDIForm1::instance().mainWindow()->findChild<QMenu*>(QStringLiteral("ChartSubMenu"));
            clickMenu(charts->menuAction(), MDIForm1::instance().ChartSubMenu().get(c.entry));
            break;
        }
        case Road::ToolsOnly:
            openOnSubTopic(*static_cast<TopicWindow*>(window), c.subTopic);
            break;
        case Road::Toolbar:
            openTopicThroughTheContents(c.chapter, c.subTopic);
            break;
        }
        return *window;
    }
    // Starts the sub-topic's animation where a button starts it; either way one
    // of the window's timers runs.
    void startTheAnimation(vb::Window& window, const WindowCase& c)
    {
        if (c.startButton >= 0) {
            auto* topic = dynamic_cast<TopicWindow*>(&window);
            ASSERT_TRUE(topic && topic->Trigger() && topic->Trigger()->contains(c.startButton));
            vb::CommandButton& button = (*topic->Trigger())(c.startButton);
            ASSERT_TRUE(button.isVisible());
            const QPoint at = button.mapToGlobal(button.rect().center());
            ASSERT_EQ(windowAt(at), window.name()) << "the button is covered";
            ASSERT_TRUE(clickOnScreen(at));
        }
        const auto running = [&] {
            for (const vb::Timer* timer : window.form()->findChildren<vb::Timer*>())
                if (timer->Enabled())
                    return true;
            return false;
        };
        ASSERT_TRUE(waitFor(running)) << "no timer of the window runs";
        settle();
    }
    void expectTheNextWindowOpensInFront()
    {
        ASSERT_TRUE(MDIForm1::instance().isLoaded());
        MDIForm1& main = MDIForm1::instance();
        QMenu* editors = main.mainWindow()->findChild<QMenu*>(QStringLiteral("editor"));
        clickMenu(editors->menuAction(), main.editor().get(closed_windows::AlgebraEditorEntry));
        waitUntilInFront(AlgebraEditor::instance());
    }
};

TEST_P(EveryWindowDesktopTest, OpensInFrontInsideTheWorkspaceAndClosesByItsCloseBox)
{
    const WindowCase& c = GetParam();
    startUp();
    vb::Window& window = *windowNamed(c.name);
    QPointer<QWidget> host;
    if (c.road == Road::Toolbar) {
        open(c);
        host = Shared.CurrentForm->frame();
    }
    const QSet<QWidget*> before = windowsOnShow();
    if (c.road == Road::Toolbar)
        clickToolbarButton(c.entry);
    else
        open(c);
    if (HasFatalFailure())
        return;
    waitUntilInFront(window);
    expectTitleBarInside(window);
    expectFrameInside(window);
    EXPECT_TRUE(messages_.messages().empty()) << qPrintable(messages_.messages().front().text);
    if (c.road == Road::Contents && c.animation.empty())
        chooseSecondSubTopic(static_cast<TopicWindow&>(window), c.chapter);
    if (HasFatalFailure())
        return;
    enterAValue(window);
    if (HasFatalFailure())
        return;
    if (!c.animation.empty())
        startTheAnimation(window, c);
    if (HasFatalFailure())
        return;
    // A range message about the value is the window's answer, not a fault.
    messages_.clear();

    auto* sub = qobject_cast<QMdiSubWindow*>(window.frame());
    ASSERT_NE(sub, nullptr);
    clickCloseBox(sub);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(waitFor([&] { return !window.isLoaded(); })) << "still loaded after its close box";
    settle();
    const QSet<QWidget*> after = windowsOnShow();
    EXPECT_EQ(after, before) << "left behind: " << qPrintable(describe(after - before).join(QStringLiteral(", ")))
                             << "; gone: " << qPrintable(describe(before - after).join(QStringLiteral(", ")));
    if (host) {
        EXPECT_TRUE(host->isVisible()) << "the topic under the viewer closed with it";
    }
    EXPECT_TRUE(messages_.messages().empty()) << qPrintable(messages_.messages().front().text);
    expectTheNextWindowOpensInFront();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowDesktopTest, ::testing::ValuesIn(everyWindow()),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.caseName(); });

class EveryWindowTableTest : public DesktopTest { };

// The table keeps up with the windows: every registered topic window is in it.
TEST_F(EveryWindowTableTest, NamesEveryRegisteredTopicWindow)
{
    QStringList inTable;
    for (const WindowCase& c : everyWindow())
        inTable << QString::fromStdString(c.name);
    for (const QString& name : registeredTopicWindows())
        EXPECT_TRUE(inTable.contains(name)) << qPrintable(name);
    for (const QString& name : unlistedTopicWindows())
        EXPECT_TRUE(std::find(std::begin(toolsOnlyWindows), std::end(toolsOnlyWindows), name.toStdString())
            != std::end(toolsOnlyWindows))
            << qPrintable(name) << " is opened by nothing in the tutor";
}

} // namespace

} // namespace TEST_FILE
