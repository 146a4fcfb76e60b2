// The keyboard road through the contents and the child windows, and a
// toolbar that keeps its height whichever window is active.
#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/EquationEditor.h"
#include "platform/TreeView.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/support/CloseBox.h"
#include "tests/support/TestSupport.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>

namespace TEST_FILE {

namespace {

// Each test starts with the contents search folder set, the main window loaded and queued events
// drained, so the contents tree and search list are ready to receive keys.
class KeyboardAndToolbarTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        // The search file shipped with the tutor.
        const QString source = qEnvironmentVariable("BRELMARK_SOURCE_DIR");
        // A fatal failure in SetUp stops the test body from running, so no test runs against a
        // search folder built from an empty path.
        ASSERT_FALSE(source.isEmpty()) << "BRELMARK_SOURCE_DIR is not set (run the tests through ctest)";
        // Set before Load, which opens the contents window whose search list the second test
        // reads.
        BrelmarkTreeIndex::setSearchFileFolder(source + QStringLiteral("/data"));
        MDIForm1::instance().Load();
        // Lets the windows shown by Load settle before a test sends them keys.
        runQueuedEvents();
    }
    static BrelmarkTreeIndex& contents() { return BrelmarkTreeIndex::instance(); }
    static QMdiSubWindow* activeChild() { return MDIForm1::instance().mdiArea()->activeSubWindow(); }
    MessageRecorder messages;
};

TEST_F(KeyboardAndToolbarTest, EnterOnAContentsEntryOpensItsTopicAsAClickDoes)
{
    vb::TreeView& tree = contents().TreeView1();
    const int node = 37; // Number Systems: Addition
    contents().TreeView1_NodeClick(node);
    TopicWindow* byClick = Shared.CurrentForm;
    ASSERT_NE(byClick, nullptr);
    // Closing the window and clearing CurrentForm means the later check can only pass if the Enter
    // key sets it again.
    byClick->Unload();
    Shared.CurrentForm = nullptr;
    runQueuedEvents();

    // Makes node 37 visible in the tree so its item can become the current one that Enter acts on.
    tree.EnsureVisible(node);
    tree.setCurrentItem(tree.node(node));
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Return);
    runQueuedEvents();
    // Compared with the pointer from the click, so Enter must reopen the very window a click
    // opens.
    ASSERT_EQ(Shared.CurrentForm, byClick);
    EXPECT_TRUE(byClick->Visible());
    EXPECT_EQ(activeChild(), byClick->frame());
}

TEST_F(KeyboardAndToolbarTest, EnterOnASearchHitOpensItsTopic)
{
    // Typing into the search box fills List1 with hits; the first hit is chosen below.
    contents().Text1().setTextValue(QStringLiteral("Addition"));
    vb::ListBox& hits = contents().List1();
    ASSERT_GT(hits.ListCount(), 0);
    // With no topic open yet, a non-null CurrentForm afterwards can only come from the Enter key.
    ASSERT_EQ(Shared.CurrentForm, nullptr);
    hits.setListIndex(0);
    hits.setFocus();
    // Key_Enter here and Key_Return in the first test cover both Enter keys.
    QTest::keyClick(&hits, Qt::Key_Enter);
    runQueuedEvents();
    ASSERT_NE(Shared.CurrentForm, nullptr);
    EXPECT_TRUE(Shared.CurrentForm->Visible());
}

TEST_F(KeyboardAndToolbarTest, CtrlF4ClosesTheActiveChildWindow)
{
    MDIForm1::instance().editor_Click(0);
    runQueuedEvents();
    ASSERT_EQ(activeChild(), EquationEditor::instance().frame());
    // Shortcuts reach only the active window.
    QWidget* main = MDIForm1::instance().form();
    // Ctrl+F4 is only delivered once the main window is active, so the test waits for that before
    // sending it.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(EquationEditor::instance().form(), Qt::Key_F4, Qt::ControlModifier);
    runQueuedEvents();
    EXPECT_FALSE(EquationEditor::instance().isLoaded());
    // Only the active child closes: the contents window, though also a child, stays loaded.
    EXPECT_TRUE(contents().isLoaded());
}

TEST_F(KeyboardAndToolbarTest, TheToolbarKeepsItsHeightWithAndWithoutATopicWindow)
{
    auto* toolbar = MDIForm1::instance().mainWindow()->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(toolbar, nullptr);
    // The workspace's top edge in form coordinates moves whenever the toolbar's height changes, so
    // it is checked alongside the toolbar height.
    auto workspaceTop = [] { return MDIForm1::instance().mdiArea()->mapTo(MDIForm1::instance().form(), QPoint()).y(); };
    contents().TreeView1_NodeClick(37);
    runQueuedEvents();
    ASSERT_TRUE(MDIForm1::instance().Toolbar1Button(1)->isVisible());
    const int withButtons = toolbar->height();
    const int topWithButtons = workspaceTop();
    // The 20-pixel floor rules out a collapsed toolbar, whose height would also stay the same.
    EXPECT_GE(withButtons, 20);
    MDIForm1::instance().editor_Click(0); // an editor hides every button
    runQueuedEvents();
    for (int i = 1; i <= 7; ++i)
        ASSERT_FALSE(MDIForm1::instance().Toolbar1Button(i)->isVisible()) << i;
    EXPECT_EQ(toolbar->height(), withButtons);
    EXPECT_EQ(workspaceTop(), topWithButtons);
}

} // namespace

} // namespace TEST_FILE
