// Pictures of the whole screen at the moments a new student meets, for
// people to look at (test-output/desktop-<width>x<height>-*.png).
#include "common/SharedState.h"
#include "editors/GraphEditor.h"
#include "editors/Programming.h"
#include "frame/TopicForm.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "windows/InputForm.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace TEST_FILE {

namespace {

class ScreenshotsTest : public DesktopTest {
protected:
    void shoot(const char* moment)
    {
        settle();
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString path = testOutputDir()
            + QStringLiteral("/desktop-%1x%2-%3.png")
                  .arg(screen->size().width())
                  .arg(screen->size().height())
                  .arg(QString::fromLatin1(moment));
        const QPixmap shot = screen->grabWindow(0);
        EXPECT_EQ(shot.size(), screen->size());
        EXPECT_TRUE(shot.save(path)) << qPrintable(path);
    }
};

TEST_F(ScreenshotsTest, TheMomentsANewStudentMeets)
{
    MDIForm1& main = startUp();
    shoot("1-start-up");

    BrelmarkTreeIndex::instance().TreeView1_NodeClick(37);
    auto* topic = dynamic_cast<TopicForm*>(Shared.CurrentForm);
    ASSERT_NE(topic, nullptr);
    ASSERT_TRUE(waitFor([&] { return activeChild() == topic->frame(); }));
    main.Toolbar1_ButtonClick(3);
    shoot("2-topic-notes");
    // A click on a prompt brings the topic in front again, with the keypad.
    QTest::mouseClick(&(*topic->SelectButton())(0), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(InputForm::instance().form(), 5000));
    shoot("3-topic-keypad");
    InputForm::instance().Cancel_Click();

    main.CasWindows_Click(2);
    shoot("4-cascade");
    main.ContentsMenu_Click();
    shoot("5-contents");
    main.CasWindows_Click(4);
    shoot("6-about-box");
}

TEST_F(ScreenshotsTest, ALargeEditorAndTheWorkspaceAfterClosingWindows)
{
    MDIForm1& main = startUp();
    main.editor_Click(2); // the graph editor, larger than the workspace at 1024x768
    ASSERT_TRUE(waitFor([] { return activeChild() == GraphEditor::instance().frame(); }));
    shoot("7-graph-editor");
    main.editor_Click(10);
    ASSERT_TRUE(waitFor([] { return activeChild() == Programming::instance().frame(); }));
    shoot("8-programming");
    // Closed by their close boxes, clicked through the X server.
    for (vb::Window* window :
        { static_cast<vb::Window*>(&Programming::instance()), static_cast<vb::Window*>(&GraphEditor::instance()) }) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window->frame());
        ASSERT_NE(sub, nullptr);
        clickCloseBox(sub);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(waitFor([&] { return !window->isLoaded(); })) << qPrintable(window->name());
        settle();
    }
    shoot("9-after-closing");
}

} // namespace

} // namespace TEST_FILE
