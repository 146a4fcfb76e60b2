/*
 * Checks that the editor menu entries and a topic window's button bring the editor windows in
 * front. Before each menu entry, a topic window is shown and activated so that its toolbar buttons
 * appear. The chosen editor must then be visible, carry its caption, be the workspace's active
 * sub-window, hide toolbar buttons 1 to 7 and have a frame at least as large as its form.
 * Afterwards, the graph editor must hold its default plot and no message may have been shown.
 */
#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"
#include "topics/number/NumberSystems.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace TEST_FILE {

namespace {

class EditorWindowsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        MDIForm1::instance().Load();
    }
    static bool anyToolbarButtonShown()
    {
        // Buttons 1 to 7 are the ones a topic window shows and an editor must hide.
        for (int i = 1; i <= 7; ++i)
            if (toolbarButtonVisible(i))
                return true;
        return false;
    }
    MessageRecorder messages;
};

TEST_F(EditorWindowsTest, MenuEntriesShowTheEditorsInFrontWithoutTheToolbarButtons)
{
    MDIForm1& main = MDIForm1::instance();
    // The entry numbers are the menu's own indexes, so they are not consecutive.
    const struct {
        int entry;
        vb::Window* window;
        const char* caption;
    } cases[] = {
        { 0, &EquationEditor::instance(), "Equation Editor" },
        { 2, &GraphEditor::instance(), "Graph Editor" },
        { 6, &AlgebraEditor::instance(), "Algebra Editor" },
        { 4, &StatsEditor::instance(), "STATISTICS EDITOR:   Frequency Polygon." },
    };
    for (const auto& c : cases) {
        // A topic window first, so that its toolbar buttons show.
        NumberSystems::instance().Show();
        // Activating the topic window is what brings its toolbar buttons back before each editor
        // is opened.
        NumberSystems::instance().activate();
        ASSERT_TRUE(anyToolbarButtonShown());
        main.editor_Click(c.entry);
        c.window->activate();
        EXPECT_TRUE(c.window->Visible());
        EXPECT_EQ(c.window->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(main.mdiArea()->activeSubWindow(), c.window->frame());
        // The caption names the failing case in the output.
        EXPECT_FALSE(anyToolbarButtonShown()) << c.caption;
        // The sub-window wraps the whole fixed form.
        EXPECT_GE(c.window->frame()->width(), c.window->form()->width()) << c.caption;
        EXPECT_GE(c.window->frame()->height(), c.window->form()->height()) << c.caption;
    }
    // The graph editor came up plotted at its defaults.
    EXPECT_EQ(GraphEditor::instance().Label4()(0).Caption(), QStringLiteral(" =  2560"));
    // A chart of 200 rows is part of the default plot.
    EXPECT_EQ(GraphEditor::instance().MSChart1()->RowCount(), 200);
    // No message box may appear while any of the four editors opens.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EditorWindowsTest, TheTopicWindowsButtonShowsTheRealEquationEditor)
{
    NumberSystems::instance().Show();
    TopicTemplate::showEquationEditor();
    EquationEditor& editor = EquationEditor::instance();
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(MDIForm1::instance().mdiArea()->activeSubWindow(), editor.frame());
    EXPECT_EQ(editor.Digits().Count(), 43);
    // The sub-window wraps the whole form.
    EXPECT_GE(editor.frame()->width(), editor.form()->width());
    EXPECT_GE(editor.frame()->height(), editor.form()->height());
    // The form's width is 9345 twips converted to pixels.
    EXPECT_EQ(editor.form()->width(), vb::twipsToPixels(9345));
}

} // namespace

} // namespace TEST_FILE
