#pragma once
// Fixture of the desktop suite: a fresh program per test, started as the
// tutor starts, on the X display of the run. Waits poll a condition with a
// deadline; nothing sleeps for a fixed time.

#include "tests/desktop/XSession.h"
#include "tests/support/TestSupport.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class MDIForm1;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TopicForm;
class TopicWindow;

namespace vb {
class Window;
}

class DesktopTest : public ProgramTest {
public:
    static void setSession(XSession* session);

protected:
    void SetUp() override;
    void TearDown() override;

    XSession& x();
    // The main window's start-up, waited until the window manager shows it
    // active with the splash (closed at once unless `keepSplash`).
    MDIForm1& startUp(bool keepSplash = false);
    // Polls `condition` (handling events) until it holds or `ms` pass.
    static bool waitFor(const std::function<bool()>& condition, int ms = 5000);
    // Lets queued events run; returns once nothing was pending for a moment.
    static void settle();

    // Opens a topic through the contents tree, as a student's click does, and
    // waits until the window manager has made it the active child.
    TopicWindow& openTopic(int nodeIndex);
    // The same for a topic drawn by the topic template.
    TopicForm& openTopicForm(int nodeIndex);

    // A click through the X server at a point of the screen, the mouse coming
    // from beside it (so that the widget there sees it arrive).
    bool clickOnScreen(QPoint global);
    // A click on a contents entry, the tree scrolled to show it as a student scrolls.
    void clickContentsEntry(int node);
    // A click on a command of the menu bar, and on an entry of its menu.
    void clickMenu(QAction* menuAction, QAction* entry = nullptr);
    // A click on a button of the main window's toolbar (1 to 7), which must be offered.
    void clickToolbarButton(int index);
    // A click on a child window's title bar close box, scrolled into view first.
    void clickCloseBox(QMdiSubWindow* sub);

    // The child window in front inside the main window (nullptr: none).
    static QMdiSubWindow* frontChild();
    static QMdiSubWindow* activeChild();
    // Name of our window that owns the widget at a point of the screen.
    static QString windowAt(QPoint global);
    // The X id of a window's top-level frame, as the window manager knows it.
    static unsigned long xid(QWidget* widget);
    // Whether the window manager stacks `upper` above `lower`.
    bool stackedAbove(QWidget* upper, QWidget* lower);

    static QMdiArea* workspace();
    // A child window's title bar in the workspace's viewport.
    static QRect titleBar(vb::Window& window);
    static void expectTitleBarInside(vb::Window& window);
    // Along each side of the workspace's viewport: the child window's frame
    // wholly inside where it fits (its close box clear of the scroll bars),
    // at the start where it does not.
    static void expectFrameInside(vb::Window& window);

    MessageRecorder messages_;
};
