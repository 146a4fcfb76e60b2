// The contents window closed and opened again through the menu, as a student
// does: it reads its own caption, and it keeps its one size whatever asks for
// it to fill the workspace.
#include "common/TopicWindow.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/CloseBox.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>

namespace TEST_FILE {

namespace {

// The size every resize gives the contents back: 9330 by 5355 twips.
const QSize ContentsSize(622, 357);

class ContentsWindowDesktopTest : public DesktopTest {
protected:
    QAction* topLevelMenu(const char* name)
    {
        for (QAction* a : MDIForm1::instance().topLevelMenus())
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    }
    // A click on the maximise box of a child window's title bar, where it offers one.
    bool clickMaximiseBox(QMdiSubWindow* sub)
    {
        const QRect box = titleBarButtonRect(sub, QStyle::SC_TitleBarMaxButton);
        if (box.isEmpty())
            return false;
        EXPECT_TRUE(clickOnScreen(sub->mapToGlobal(box.center())));
        return true;
    }
};

TEST_F(ContentsWindowDesktopTest, ReopenedItReadsContentsAndKeepsItsOneSize)
{
    startUp();
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    auto* sub = qobject_cast<QMdiSubWindow*>(contents.frame());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle(), "Contents : Brelmark V10");
    ASSERT_TRUE(clickOnScreen(workspace()->viewport()->mapToGlobal(titleBar(contents).center())));
    ASSERT_TRUE(waitFor([&] { return activeChild() == sub; }));
    settle();
    ASSERT_TRUE(x().keys(QStringLiteral("ctrl+F4")));
    ASSERT_TRUE(waitFor([&] { return !contents.isLoaded(); }));
    settle();

    QAction* contentsMenu = topLevelMenu("ContentsMenu");
    ASSERT_NE(contentsMenu, nullptr);
    clickMenu(contentsMenu);
    ASSERT_TRUE(waitFor([&] { return contents.isLoaded() && activeChild() == contents.frame(); }));
    settle();
    sub = qobject_cast<QMdiSubWindow*>(contents.frame());
    EXPECT_EQ(contents.Caption(), "Contents");
    EXPECT_EQ(sub->windowTitle(), "Contents");
    EXPECT_EQ(sub->size(), ContentsSize);

    // Its title bar offers no maximise box.
    EXPECT_TRUE(titleBarButtonRect(sub, QStyle::SC_TitleBarMaxButton).isEmpty());

    // A topic maximised, then the contents chosen in the Window menu: the
    // workspace maximises it as the window before it; it takes its size back.
    TopicWindow& topic = openTopic(37);
    auto* topicFrame = qobject_cast<QMdiSubWindow*>(topic.frame());
    ASSERT_TRUE(clickMaximiseBox(topicFrame));
    ASSERT_TRUE(waitFor([&] { return topicFrame->isMaximized(); }));
    settle();
    QAction* windowMenu = topLevelMenu("WinMenu");
    ASSERT_NE(windowMenu, nullptr);
    clickMenu(windowMenu);
    QMenu* menu = windowMenu->menu();
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    settle();
    QAction* entry = nullptr;
    for (QAction* a : MDIForm1::instance().windowListActions())
        if (a->text().contains(QLatin1String(" Contents")))
            entry = a;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(clickOnScreen(menu->mapToGlobal(menu->actionGeometry(entry).center())));
    ASSERT_TRUE(waitFor([&] { return activeChild() == sub; }));
    settle();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->size(), ContentsSize);
    EXPECT_TRUE(messages_.messages().empty());
}

} // namespace

} // namespace TEST_FILE
