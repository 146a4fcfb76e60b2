// A click on a child window's close box (×), through Qt's own title-bar mouse
// handlers: the window unloads, the tutor carries on and the next window opens.
#include "tests/support/CloseBox.h"
#include "editors/ProgramPane.h"
#include "platform/FileDialogs.h"
#include "tests/support/ClosedWindowKinds.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace TEST_FILE {

namespace {

// This must be the only message recorded each time the program window is closed.
const QString kSaveQuestion = QStringLiteral("Do you want to save your existing program?");

// Each parameter is one closed_windows::Kind, which opens its own window.
class CloseBoxTest : public ProgramTest, public ::testing::WithParamInterface<closed_windows::Kind> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        MDIForm1::instance().Load();
        // Events queued by the load run before any test opens a window.
        runQueuedEvents();
    }
    // qobject_cast gives null when the frame is not an MDI sub-window, and the test asserts
    // against that null.
    static QMdiSubWindow* subWindowOf(vb::Window& window) { return qobject_cast<QMdiSubWindow*>(window.frame()); }
    // The tutor still answers: a menu command opens the next window in front.
    static void expectTheNextWindowOpens()
    {
        // A failing ASSERT here returns only from this helper, not from the test that calls it.
        ASSERT_TRUE(MDIForm1::instance().isLoaded());
        MDIForm1::instance().editor_Click(closed_windows::AlgebraEditorEntry);
        runQueuedEvents();
        EXPECT_TRUE(AlgebraEditor::instance().Visible());
        EXPECT_EQ(MDIForm1::instance().mdiArea()->activeSubWindow(), AlgebraEditor::instance().frame());
    }
    // The recorder keeps every message shown and gives back the answer set with setAnswer.
    MessageRecorder messages;
};

TEST_P(CloseBoxTest, TheCloseBoxUnloadsTheWindowAndTheTutorCarriesOn)
{
    vb::Window& window = GetParam().open();
    runQueuedEvents();
    QMdiSubWindow* sub = subWindowOf(window);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->isVisible());
    clickCloseBox(sub);
    // The close click's queued events must run before the unload is checked.
    runQueuedEvents();
    EXPECT_FALSE(window.isLoaded());
    expectTheNextWindowOpens();
}

// Each instance is named after its Kind's name.
INSTANTIATE_TEST_SUITE_P(Windows, CloseBoxTest, ::testing::ValuesIn(closed_windows::kinds),
    [](const ::testing::TestParamInfo<closed_windows::Kind>& info) { return std::string(info.param.name); });

// Used with TEST_F, this fixture keeps the set-up and the recorder but never calls GetParam.
class ProgrammingCloseBoxTest : public CloseBoxTest { };

TEST_F(ProgrammingCloseBoxTest, EveryAnswerToTheSaveQuestionIsSafeAndCancelAsksAgainAtTheNextClick)
{
    QTemporaryDir folder;
    const QString savedFile = folder.filePath(QStringLiteral("closed.QLM"));
    // Every file dialog answers with savedFile inside the temporary folder, so any save writes
    // there.
    vb::setFileDialogStandIn([&](const vb::FileDialogRequest&) { return std::optional<QString>(savedFile); });
    for (const closed_windows::SaveAnswer& c : closed_windows::saveAnswers) {
        SCOPED_TRACE(c.answer);
        messages.clear();
        // This answer decides the save question for the first click.
        messages.setAnswer(c.button);
        Programming& window = static_cast<Programming&>(
            closed_windows::openEditor(closed_windows::ProgrammingEntry, Programming::instance()));
        window.Program().setTextValue(c.program);
        runQueuedEvents();
        clickCloseBox(subWindowOf(window));
        runQueuedEvents();
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, kSaveQuestion);
        // An answer that closes unloads the window; any other answer keeps the window loaded.
        EXPECT_EQ(window.isLoaded(), !c.closes);
        if (c.closes) {
            expectTheNextWindowOpens();
            continue;
        }
        // Kept with its program; the next click on the box asks again.
        EXPECT_EQ(window.Program().Text(), c.program);
        // On the second click the answer No closes the window without saving, after a second
        // question.
        messages.setAnswer(vb::vbNo);
        clickCloseBox(subWindowOf(window));
        runQueuedEvents();
        EXPECT_EQ(messages.messages().size(), 2u);
        EXPECT_FALSE(window.isLoaded());
        expectTheNextWindowOpens();
    }
    // The file in the fresh folder exists only if some answer saved the program through the dialog
    // set above.
    EXPECT_TRUE(QFileInfo::exists(savedFile));
}

} // namespace

} // namespace TEST_FILE
