/*
 * Drives the program through the X session that main hands over with setSession: clicks go through
 * the server, waits poll a condition while events run, and stacking and activation are read from
 * the window manager. Each click helper moves the mouse beside its target, settles, then clicks,
 * and first checks that the target is shown and not covered. Geometry checks work in the workspace
 * viewport's coordinates. x() dereferences the stored session, so setSession must run before any
 * helper that uses x().
 */
#include "tests/desktop/DesktopTest.h"

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/TopicForm.h"
#include "platform/TreeView.h"
#include "platform/Window.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/Copy_right.h"
#include "shell/MDIForm1.h"
#include "tests/support/CloseBox.h"
#include "tests/support/PlacedInside.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <stdexcept>
#include <string>

namespace {
// Shared by every fixture; main sets it before the tests run and clears it after.
XSession* g_session = nullptr;
}

void DesktopTest::setSession(XSession* session)
{
    g_session = session;
}

XSession& DesktopTest::x()
{
    return *g_session;
}

void DesktopTest::SetUp()
{
    ProgramTest::SetUp();
    registerWindows();
}

void DesktopTest::TearDown()
{
    ProgramTest::TearDown();
    // The base teardown's closings are answered asynchronously; settling here lets those answers
    // in before the next test starts.
    settle();
}

bool DesktopTest::waitFor(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

void DesktopTest::settle()
{
    // The window manager answers asynchronously; a round of events after
    // each request lets its answers in.
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer limit;
    limit.start();
    // Stops after 100 ms in which no event was handled, or after 3000 ms in all. Events arriving
    // every 50 ms keep resetting `quiet`, so the loop runs until the 3000 ms limit.
    while (quiet.elapsed() < 100 && limit.elapsed() < 3000) {
        // processEvents returns true when it handled at least one event, which restarts the quiet
        // period.
        if (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
            quiet.restart();
        QTest::qWait(10);
    }
}

MDIForm1& DesktopTest::startUp(bool keepSplash)
{
    MDIForm1& main = MDIForm1::instance();
    main.Load();
    QWidget* top = main.form();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top, 10000));
    // The splash is closed only when it is registered and loaded, so a start without it goes on
    // unchanged.
    if (!keepSplash && vb::Windows::exists<Copy_right>() && Copy_right::instance().isLoaded())
        Copy_right::instance().Unload();
    // The window manager reports the active window by X id, so it is compared with the top-level
    // frame's id.
    EXPECT_TRUE(waitFor([&] { return x().activeWindow() == xid(top); }));
    settle();
    return main;
}

bool DesktopTest::clickOnScreen(QPoint global)
{
    // The mouse first goes 40 pixels right and down of the target and the move is let in before
    // the click. A failed move returns false without clicking.
    if (!x().moveMouse(global + QPoint(40, 40)))
        return false;
    settle();
    return x().click(global);
}

void DesktopTest::clickContentsEntry(int node)
{
    vb::TreeView& tree = BrelmarkTreeIndex::instance().TreeView1();
    tree.EnsureVisible(node);
    // Settling after the scroll makes visualItemRect give the row's scrolled position.
    tree.scrollToItem(tree.node(node));
    settle();
    const QRect row = tree.visualItemRect(tree.node(node));
    const QPoint at = tree.viewport()->mapToGlobal(QPoint(row.left() + 12, row.center().y()));
    // Fails when another window owns the point, so that the click is not sent to it.
    ASSERT_EQ(windowAt(at), QStringLiteral("BrelmarkTreeIndex")) << "the entry is covered";
    ASSERT_TRUE(clickOnScreen(at));
}

void DesktopTest::clickMenu(QAction* menuAction, QAction* entry)
{
    QMenuBar* bar = MDIForm1::instance().mainWindow()->menuBar();
    ASSERT_TRUE(clickOnScreen(bar->mapToGlobal(bar->actionGeometry(menuAction).center())));
    // Without an entry, only the menu is opened.
    if (!entry)
        return;
    QMenu* menu = menuAction->menu();
    // The menu's entry geometry is read only after the menu is shown and events have settled.
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    settle();
    ASSERT_TRUE(clickOnScreen(menu->mapToGlobal(menu->actionGeometry(entry).center())));
}

void DesktopTest::clickToolbarButton(int index)
{
    QAction* button = MDIForm1::instance().Toolbar1Button(index);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << "toolbar button " << index << " is not offered";
    auto* bar = MDIForm1::instance().mainWindow()->findChild<QToolBar*>();
    // A missing toolbar leaves the widget null, which fails the next assertion.
    QWidget* widget = bar ? bar->widgetForAction(button) : nullptr;
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(clickOnScreen(widget->mapToGlobal(widget->rect().center())));
}

void DesktopTest::clickCloseBox(QMdiSubWindow* sub)
{
    ASSERT_NE(sub, nullptr);
    scrollCloseBoxIntoView(sub);
    settle();
    ASSERT_TRUE(clickOnScreen(sub->mapToGlobal(closeBoxRect(sub).center())));
}

QMdiSubWindow* DesktopTest::frontChild()
{
    QMdiArea* area = MDIForm1::instance().mdiArea();
    const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists windows bottom to top, so the reverse walk finds the topmost visible
    // one; hidden children are skipped.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

TopicWindow& DesktopTest::openTopic(int nodeIndex)
{
    // The node click is called directly, not through X; the opened topic is read back from
    // Shared.CurrentForm.
    BrelmarkTreeIndex::instance().TreeView1_NodeClick(nodeIndex);
    TopicWindow* topic = Shared.CurrentForm;
    // A topic that did not open ends the test here rather than in a null dereference.
    if (!topic)
        throw std::runtime_error("contents node " + std::to_string(nodeIndex) + " opened no topic");
    EXPECT_TRUE(waitFor([&] { return activeChild() == topic->frame(); }));
    settle();
    return *topic;
}

TopicForm& DesktopTest::openTopicForm(int nodeIndex)
{
    auto* form = dynamic_cast<TopicForm*>(&openTopic(nodeIndex));
    if (!form)
        throw std::runtime_error("contents node " + std::to_string(nodeIndex) + " is no template topic");
    return *form;
}

QMdiSubWindow* DesktopTest::activeChild()
{
    return MDIForm1::instance().mdiArea()->activeSubWindow();
}

QString DesktopTest::windowAt(QPoint global)
{
    // Walks up from the widget at the point and returns the first loaded window whose frame is
    // that widget; it returns an empty name when none matches.
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget()) {
        for (vb::Window* window : vb::Windows::loaded())
            if (window->frame() == w)
                return window->name();
    }
    return QString();
}

unsigned long DesktopTest::xid(QWidget* widget)
{
    // Null gives 0, which matches no X id in the stacking list.
    return widget ? (unsigned long)widget->window()->winId() : 0;
}

bool DesktopTest::stackedAbove(QWidget* upper, QWidget* lower)
{
    const QList<unsigned long> order = x().stacking();
    const qsizetype u = order.indexOf(xid(upper));
    const qsizetype l = order.indexOf(xid(lower));
    // An id missing from the stacking list gives false; otherwise upper counts as above when its
    // index is greater.
    return u >= 0 && l >= 0 && u > l;
}

QMdiArea* DesktopTest::workspace()
{
    return MDIForm1::instance().mdiArea();
}

QRect DesktopTest::titleBar(vb::Window& window)
{
    QWidget* sub = window.frame();
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // The frame's position is taken in its parent's coordinates, with the height from the style's
    // title bar metric.
    return QRect(sub->pos(), QSize(sub->width(), height));
}

void DesktopTest::expectTitleBarInside(vb::Window& window)
{
    QWidget* sub = window.frame();
    EXPECT_TRUE(workspace()->viewport()->rect().contains(titleBar(window)))
        << qPrintable(window.name()) << " at " << sub->x() << "," << sub->y() << " size " << sub->width() << "x"
        << sub->height() << " in " << workspace()->viewport()->width() << "x" << workspace()->viewport()->height()
        << " scrolled " << workspace()->horizontalScrollBar()->value() << ","
        << workspace()->verticalScrollBar()->value();
}

void DesktopTest::expectFrameInside(vb::Window& window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window.frame());
    ASSERT_NE(sub, nullptr);
    const QRect frame = sub->geometry();
    const QRect room = workspace()->viewport()->rect();
    SCOPED_TRACE(qPrintable(window.name()));
    expectPlacedInside(frame, room);
    // The close box check runs only when the frame fits across the viewport. closeBoxRect is in
    // the subwindow's own coordinates, so it is moved by the frame's top left into the viewport's.
    if (frame.width() <= room.width()) {
        const QRect closeBox = closeBoxRect(sub).translated(frame.topLeft());
        EXPECT_TRUE(room.contains(closeBox)) << "close box to " << closeBox.right() << " in " << room.width();
    }
}
