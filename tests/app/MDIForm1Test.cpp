/*
 * Tests the main window's start-up, its menus and toolbar, and the events that close the viewer
 * windows. SetUp only registers the windows; each test calls startUp to load MDIForm1, so a test
 * can change the conditions first, as the second-copy test does by taking the lock. win<T> fetches
 * a registered window and loaded<T> tells whether it is open. A parameterised suite runs the
 * resize and background-click handlers directly, and further tests reach the same handlers through
 * real Qt resize, window-state and mouse events. Menu tests read the action tree as text and check
 * each control array's indexes, separators and gaps.
 */
#include "shell/MDIForm1.h"

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "editors/EquationEditor.h"
#include "editors/Programming.h"
#include "platform/SingleInstance.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/Copy_right.h"
#include "shell/SponsorWebSite.h"
#include "tests/support/TestSupport.h"
#include "topics/business/BreakEven.h"
#include "topics/business/SupplyDemand.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/Plotform.h"
#include "windows/SubText.h"
#include "windows/Theory.h"

#include <QAction>
#include <QApplication>
#include <QLockFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace TEST_FILE {

namespace {

template <class T> T& win()
{
    return vb::Windows::get<T>();
}

// exists is checked first, so a window that was never created reads as closed without going
// through get.
template <class T> bool loaded()
{
    return vb::Windows::exists<T>() && vb::Windows::get<T>().isLoaded();
}

class MDIForm1Test : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // As the program's start does: the menus open the editors and charts by name.
        registerWindows();
    }
    MDIForm1& startUp()
    {
        MDIForm1& main = MDIForm1::instance();
        main.Load();
        return main;
    }
    // Records every message box shown during a test so it can be checked afterwards; at start-up
    // it stays empty.
    MessageRecorder messages_;
};

TEST_F(MDIForm1Test, StartUpSetsTitleCaptionAndSharedTexts)
{
    MDIForm1& main = startUp();
    EXPECT_EQ(Shared.ProductTitle, QStringLiteral("Brelmark V10"));
    EXPECT_EQ(main.Caption(), QStringLiteral("Brelmark V10 : Fully functioning DEMO DOWNLOAD."));
    EXPECT_EQ(main.form()->windowTitle(), main.Caption());
    EXPECT_EQ(Shared.ParaBreak, QStringLiteral("\n\n"));
    EXPECT_EQ(Shared.DrawScale, 1.0f);
    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_FALSE(main.endRequested());
}

TEST_F(MDIForm1Test, StartUpOpensContentsSponsorAndSplashOverTheShownMainWindow)
{
    MDIForm1& main = startUp();
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(win<BrelmarkTreeIndex>().Visible());
    EXPECT_EQ(win<BrelmarkTreeIndex>().Caption(), QStringLiteral("Contents : Brelmark V10"));
    EXPECT_TRUE(win<SponsorWebSite>().Visible());
    // The main window was shown before the splash, so its first resize did
    // not close it.
    EXPECT_TRUE(loaded<Copy_right>());
    EXPECT_TRUE(win<Copy_right>().Visible());
}

TEST_F(MDIForm1Test, SplashCountsItselfAndItsTickClosesItForGood)
{
    startUp();
    // The count is four with the splash open, and its tick brings it down to three.
    EXPECT_EQ(Shared.WindowCount, 4);
    Copy_right& splash = win<Copy_right>();
    EXPECT_TRUE(splash.Timer1().Enabled());
    EXPECT_EQ(splash.Timer1().Interval(), 5000);
    // fire runs the tick at once instead of waiting out the 5000 ms interval.
    splash.Timer1().fire();
    EXPECT_EQ(Shared.WindowCount, 3);
    EXPECT_FALSE(splash.isLoaded()); // not loaded again by its own timer
}

TEST_F(MDIForm1Test, AllSevenToolbarButtonsAreHiddenWithTheirToolTips)
{
    MDIForm1& main = startUp();
    const char* const tips[] = { "Print.", "Copy graphics or text to clipboard.", "Topic notes.", "Show calculations.",
        "Show graph.", "Scale Down", "Scale Up" };
    // Buttons are numbered from 1, so button i takes its tip from tips[i - 1].
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(main.Toolbar1Button(i), nullptr);
        EXPECT_FALSE(main.Toolbar1Button(i)->isVisible());
        EXPECT_EQ(main.Toolbar1Button(i)->toolTip(), QString::fromUtf8(tips[i - 1]));
        EXPECT_FALSE(main.Toolbar1Button(i)->icon().isNull());
    }
    // Indexes just outside 1 to 7 return null rather than a button.
    EXPECT_EQ(main.Toolbar1Button(0), nullptr);
    EXPECT_EQ(main.Toolbar1Button(8), nullptr);
}

TEST_F(MDIForm1Test, SecondCopyStopsAfterOneMessageAndShowsNoWindow)
{
    QLockFile firstCopy(vb::SingleInstance::lockFilePath());
    // Holding the single-instance lock before startUp makes the load behave as a second copy;
    // tryLock(0) takes the lock without waiting.
    ASSERT_TRUE(firstCopy.tryLock(0));
    MDIForm1& main = startUp();
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, QStringLiteral("Your program is already running"));
    EXPECT_EQ(messages_.messages()[0].title, QStringLiteral("Invalid User Message."));
    EXPECT_EQ(messages_.messages()[0].style, vb::vbOKOnly);
    EXPECT_TRUE(main.endRequested());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(loaded<BrelmarkTreeIndex>());
    EXPECT_FALSE(loaded<SponsorWebSite>());
    EXPECT_FALSE(loaded<Copy_right>());
}

// Opens the windows that the main window's resize and background click close.
void openViewers()
{
    win<InputForm>().Show();
    win<Copy_right>().Show();
    win<Theory>().Show();
    win<CalcForm>().Show();
    win<Plotform>().Show();
    win<SubText>().Show();
}

// One run of the suite: its name for the test's name, the handler to call, and whether InputForm
// survives that handler.
struct MainEventCase {
    const char* name;
    void (MDIForm1::*event)();
    bool inputFormStaysOpen;
};

class MainEventTest : public MDIForm1Test, public ::testing::WithParamInterface<MainEventCase> { };

TEST_P(MainEventTest, ClosesTheViewersAndHidesTheChart)
{
    MDIForm1& main = startUp();
    openViewers();
    (main.*GetParam().event)();
    EXPECT_EQ(loaded<InputForm>(), GetParam().inputFormStaysOpen);
    EXPECT_FALSE(loaded<Copy_right>());
    EXPECT_FALSE(loaded<Theory>());
    EXPECT_FALSE(loaded<CalcForm>());
    EXPECT_FALSE(loaded<SubText>());
    // The handlers hide the chart window but leave it loaded, unlike the other viewers.
    EXPECT_TRUE(loaded<Plotform>()); // hidden, not closed
    EXPECT_FALSE(win<Plotform>().Visible());
    EXPECT_TRUE(loaded<BrelmarkTreeIndex>());
    EXPECT_TRUE(loaded<SponsorWebSite>());
}

TEST_P(MainEventTest, LeavesClosedWindowsClosed)
{
    MDIForm1& main = startUp();
    // Closes the splash first, so the test shows the handler does not load the closed windows
    // again.
    win<Copy_right>().Timer1().fire();
    (main.*GetParam().event)();
    EXPECT_FALSE(loaded<Copy_right>());
    EXPECT_FALSE(loaded<Theory>());
    EXPECT_FALSE(loaded<Plotform>());
    EXPECT_FALSE(loaded<InputForm>());
}

// The empty prefix and the name lambda make the test names end in Resize and BackgroundClick.
INSTANTIATE_TEST_SUITE_P(, MainEventTest,
    ::testing::Values(MainEventCase { "Resize", &MDIForm1::MDIForm_Resize, false },
        MainEventCase { "BackgroundClick", &MDIForm1::MDIForm_Click, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MDIForm1Test, ResizingTheMainWindowRunsTheResizeEvent)
{
    MDIForm1& main = startUp();
    win<Theory>().Show();
    // A real resize of the frame, 40 by 30 pixels larger, has to reach MDIForm_Resize, which
    // closes Theory and the splash.
    main.frame()->resize(main.frame()->width() + 40, main.frame()->height() + 30);
    EXPECT_FALSE(loaded<Theory>());
    EXPECT_FALSE(loaded<Copy_right>());
}

TEST_F(MDIForm1Test, MinimisingOrRestoringRunsTheResizeEvent)
{
    MDIForm1& main = startUp();
    win<Theory>().Show();
    win<InputForm>().Show();
    // InputForm closes as it does in the Resize case, showing that a window-state change runs the
    // resize handler.
    QWindowStateChangeEvent change(Qt::WindowNoState);
    QApplication::sendEvent(main.form(), &change);
    EXPECT_FALSE(loaded<Theory>());
    EXPECT_FALSE(loaded<InputForm>());
}

TEST_F(MDIForm1Test, ClickOnTheEmptyBackgroundRunsTheClickEvent)
{
    MDIForm1& main = startUp();
    win<Theory>().Show();
    win<InputForm>().Show();
    // A press at (5, 5) on the empty workspace viewport; InputForm stays open, as it does in the
    // BackgroundClick case.
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main.mdiArea()->viewport(), &press);
    EXPECT_FALSE(loaded<Theory>());
    EXPECT_TRUE(loaded<InputForm>());
}

TEST_F(MDIForm1Test, ClosingTheMainWindowClosesTheViewersAndEndsTheProcess)
{
    MDIForm1& main = startUp();
    openViewers();
    main.Unload();
    EXPECT_TRUE(main.endRequested());
    for (bool open : { loaded<CalcForm>(), loaded<Copy_right>(), loaded<SubText>(), loaded<Plotform>(),
             loaded<InputForm>(), loaded<Theory>() })
        EXPECT_FALSE(open);
    // Three, the same count that the splash's own tick leaves.
    EXPECT_EQ(Shared.WindowCount, 3);
}

// The menu tree as it reads, with separators as "-" and submenus in brackets.
QStringList menuTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << a->text() + QStringLiteral(" [") + menuTexts(a->menu()).join(QStringLiteral("|"))
                    + QStringLiteral("]");
        else
            out << a->text();
    }
    return out;
}

TEST_F(MDIForm1Test, MenuTreeReadsAsGiven)
{
    MDIForm1& main = startUp();
    QStringList top;
    for (QAction* a : main.topLevelMenus())
        top << a->text();
    EXPECT_EQ(top, (QStringList { "Editors and Programming", "Charts", "Contents", "Window", "<", "Search   >" }));
    const QList<QAction*> menus = main.topLevelMenus();
    EXPECT_EQ(menuTexts(menus[0]->menu()),
        (QStringList { "Equation Editor", "-", "Graph Editor", "-", "Statistics Editor", "-", "Algebra Editor", "-",
            "BASIC Programming" }));
    EXPECT_EQ(menuTexts(menus[1]->menu()), (QStringList { "Supply and Demand", "-", "Break Even" }));
    // Contents, "<" and "Search   >" are plain top-level commands with no submenu.
    EXPECT_EQ(menus[2]->menu(), nullptr);
    EXPECT_EQ(menuTexts(menus[3]->menu()),
        (QStringList { "Cascade Windows", "-", "Brelmark V10 : FREE Download.", "-",
            "Additional Information [Selecting Topics|Open Window List|Changing Values|Output "
            "Results|Closing Windows|Printing|Display Settings|Overseas Users|Disclaimer]",
            "-", "Acknowledgement" }));
    EXPECT_EQ(menus[4]->menu(), nullptr);
    EXPECT_EQ(menus[5]->menu(), nullptr);
}

TEST_F(MDIForm1Test, MenuControlArraysHaveTheGivenIndexes)
{
    MDIForm1& main = startUp();
    // The indexes have gaps: editor has no 7 or 8, so asking for 7 throws VbError, while 9 is a
    // separator.
    EXPECT_EQ(main.editor().indexes(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 9, 10 }));
    EXPECT_EQ(main.ChartSubMenu().indexes(), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(main.CasWindows().indexes(), (std::vector<int> { 2, 3, 4, 5, 9, 10, 11 }));
    EXPECT_EQ(main.InfoSubMenu().indexes(), (std::vector<int> { 2, 3, 4, 5, 7, 8, 11, 12, 13 }));
    EXPECT_TRUE(main.editor()(9).isSeparator());
    EXPECT_EQ(main.CasWindows()(11).text(), QStringLiteral("Acknowledgement"));
    EXPECT_THROW(main.editor()(7), vb::VbError);
}

TEST_F(MDIForm1Test, EditorAndChartEntriesOpenTheirWindows)
{
    MDIForm1& main = startUp();
    main.editor_Click(0);
    EXPECT_TRUE(win<EquationEditor>().Visible());
    // Index 10 is BASIC Programming; on the charts menu, 0 is Supply and Demand and 2 is Break
    // Even, with 1 a separator between them.
    main.editor_Click(10);
    EXPECT_TRUE(win<Programming>().Visible());
    main.ChartSubMenu_Click(0);
    EXPECT_TRUE(win<SupplyDemand>().Visible());
    main.ChartSubMenu_Click(2);
    EXPECT_TRUE(win<BreakEven>().Visible());
    // The chart opened last becomes the active child.
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), win<BreakEven>().frame());
}

TEST_F(MDIForm1Test, SeparatorAndUnknownIndexesDoNothing)
{
    MDIForm1& main = startUp();
    const std::vector<vb::Window*> before = vb::Windows::loaded();
    const QString theoryCaption = vb::Windows::exists<Theory>() ? win<Theory>().Caption() : QString();
    // Editor separators 1, 3, 5 and 9, the missing 7, 8 and 11, and -1 must all leave the set of
    // loaded windows unchanged.
    for (int i : { 1, 3, 5, 7, 8, 9, 11, -1 })
        main.editor_Click(i);
    for (int i : { 1, 3 })
        main.ChartSubMenu_Click(i);
    // On the window menu, 3, 5 and 10 are separators, 9 only holds the submenu, and 0, 1, 6 and 12
    // are not indexes at all.
    for (int i : { 0, 1, 3, 5, 6, 9, 10, 12 })
        main.CasWindows_Click(i);
    EXPECT_EQ(vb::Windows::loaded(), before);
    // The splash timer is still running, so none of these indexes reached the about box entry.
    EXPECT_TRUE(win<Copy_right>().Timer1().Enabled());
}

TEST_F(MDIForm1Test, AboutBoxStaysOpenWithoutTimer)
{
    MDIForm1& main = startUp();
    win<Copy_right>().Timer1().fire();
    // Index 4, the "FREE Download." entry, opens the splash window again as an about box with no
    // timer.
    main.CasWindows_Click(4);
    EXPECT_TRUE(win<Copy_right>().Visible());
    EXPECT_FALSE(win<Copy_right>().Timer1().Enabled());
    // Back to four after the tick had brought the count down to three.
    EXPECT_EQ(Shared.WindowCount, 4);
}

TEST_F(MDIForm1Test, AboutBoxOverTheStartUpSplashSwitchesItsTimerOff)
{
    MDIForm1& main = startUp();
    main.CasWindows_Click(4);
    EXPECT_FALSE(win<Copy_right>().Timer1().Enabled());
    // Opening the about box while the splash is still open brings the count back to four, not
    // five.
    EXPECT_EQ(Shared.WindowCount, 4); // the same window, counted once
}

TEST_F(MDIForm1Test, ContentsCommandCascadesEveryChildWindow)
{
    MDIForm1& main = startUp();
    main.editor_Click(0);
    main.editor_Click(2);
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        sub->move(200, 150);
    main.ContentsMenu_Click();
    EXPECT_TRUE(win<BrelmarkTreeIndex>().Visible());
    QSet<QPair<int, int>> corners;
    int shown = 0;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (sub->isVisible()) {
            ++shown;
            corners.insert({ sub->x(), sub->y() });
        }
    EXPECT_GE(shown, 4); // contents, sponsor, two editors
    // As many distinct corners as visible children means no two share a corner.
    EXPECT_EQ(corners.size(), shown);
}

TEST_F(MDIForm1Test, CascadeEntryArrangesTheChildWindows)
{
    MDIForm1& main = startUp();
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        sub->move(200, 150);
    main.CasWindows_Click(2);
    QSet<QPair<int, int>> corners;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        corners.insert({ sub->x(), sub->y() });
    EXPECT_EQ(corners.size(), main.mdiArea()->subWindowList().size());
}

TEST_F(MDIForm1Test, WindowMenuListsTheOpenChildWindows)
{
    MDIForm1& main = startUp();
    main.editor_Click(0);
    // The window list is rebuilt explicitly before its actions are read.
    main.rebuildWindowList();
    QStringList titles;
    for (QAction* a : main.windowListActions())
        titles << a->text();
    EXPECT_TRUE(titles.filter(QStringLiteral("Contents : Brelmark V10")).size() == 1) << titles.join('|').toStdString();
    // Contents, sponsor and the editor, whose stand-in has no caption yet.
    EXPECT_EQ(titles.size(), 3) << titles.join('|').toStdString();
    // Choosing an entry brings that window to the front.
    for (QAction* a : main.windowListActions())
        if (a->text().contains(QStringLiteral("Contents")))
            a->trigger();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), win<BrelmarkTreeIndex>().frame());
    // Rebuilding replaces the list rather than adding to it.
    main.rebuildWindowList();
    // Rebuilding again keeps the same number of entries, and after the editor is unloaded the list
    // has one entry fewer.
    EXPECT_EQ(main.windowListActions().size(), titles.size());
    win<EquationEditor>().Unload();
    main.rebuildWindowList();
    EXPECT_EQ(main.windowListActions().size(), titles.size() - 1);
}

TEST_F(MDIForm1Test, ToolbarButtonAboveRangeIsHarmless)
{
    MDIForm1& main = startUp();
    // With no topic window open, 1 and 7 are valid buttons and 0, 8 and 99 are out of range; the
    // test passes as long as none of these clicks throws or crashes.
    for (int i : { 0, 1, 7, 8, 99 })
        main.Toolbar1_ButtonClick(i);
    SUCCEED();
}

} // namespace

} // namespace TEST_FILE
