// The statistics editor among the other windows on a real desktop: where it
// opens, and that the student's clicks make it, and then a topic window, the
// window the shared commands act on.
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/StatsEditor.h"
#include "frame/TopicFrame.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace TEST_FILE {

namespace {

class StatsEditorDesktopTest : public DesktopTest {
protected:
    static bool anyToolbarButtonShown()
    {
        for (int i = 1; i <= 7; ++i)
            if (toolbarButtonVisible(i))
                return true;
        return false;
    }
    // The screen as the student sees it, for people to look at.
    static void shoot(const char* moment)
    {
        settle();
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString path = testOutputDir()
            + QStringLiteral("/desktop-%1x%2-%3.png")
                  .arg(screen->size().width())
                  .arg(screen->size().height())
                  .arg(QString::fromLatin1(moment));
        EXPECT_TRUE(screen->grabWindow(0).save(path)) << qPrintable(path);
    }
};

TEST_F(StatsEditorDesktopTest, TheStudentsClicksMakeItTheCurrentWindowCentredInTheMainWindow)
{
    MDIForm1& main = startUp();
    TopicWindow* topic = &openTopic(37); // Number Systems: Addition

    main.editor_Click(4);
    StatsEditor& editor = StatsEditor::instance();
    ASSERT_TRUE(waitFor([&] { return activeChild() == editor.frame(); }));
    settle();
    EXPECT_EQ(Shared.CurrentForm, &editor);
    EXPECT_FALSE(anyToolbarButtonShown());
    // Centred in the main window's outer size; along a side where the
    // workspace is too small for it, at the workspace's start.
    const QSize room = main.mdiArea()->viewport()->size();
    EXPECT_EQ(
        editor.Left(), editor.frame()->width() > room.width() ? 0 : std::max(0, (main.Width() - editor.Width()) / 2));
    EXPECT_EQ(editor.Top(),
        editor.frame()->height() > room.height() ? 0 : std::max(0, (main.Height() - editor.Height()) / 2));
    EXPECT_GE(editor.frame()->x(), 0);
    EXPECT_GE(editor.frame()->y(), 0);
    shoot("statistics-editor");

    // Back to the topic by a click on it, then to the editor by a click on its chart.
    QTest::mouseClick(topic->frame(), Qt::LeftButton, {}, QPoint(topic->frame()->width() / 2, 8));
    ASSERT_TRUE(waitFor([&] { return activeChild() == topic->frame(); }));
    EXPECT_EQ(Shared.CurrentForm, topic);
    QTest::mouseClick(editor.Picture1(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(waitFor([&] { return activeChild() == editor.frame(); }));
    settle();
    EXPECT_EQ(Shared.CurrentForm, &editor);
    EXPECT_FALSE(anyToolbarButtonShown());
    EXPECT_EQ(editor.Caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    EXPECT_TRUE(messages_.messages().empty());
}

} // namespace

} // namespace TEST_FILE
