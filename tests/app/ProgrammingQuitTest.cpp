// Quitting the tutor with a changed program in the programming window offers
// to save it first; Cancel keeps the tutor and the program.
#include "app/RegisterWindows.h"
#include "editors/ProgramPane.h"
#include "editors/Programming.h"
#include "shell/MDIForm1.h"
#include "tests/support/CloseBox.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

// Only messages with exactly this text count as the save question; any other recorded message is
// ignored.
const QString kQuestion = QStringLiteral("Do you want to save your existing program?");

class ProgrammingQuitTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
    }
    Programming& openProgramming()
    {
        MDIForm1& main = MDIForm1::instance();
        main.Load();
        main.editor_Click(10);
        return Programming::instance();
    }
    // Counts every save question, so a close that asks twice shows up as 2 rather than passing.
    int questionsAsked(const MessageRecorder& recorder) const
    {
        return int(std::count_if(recorder.messages().begin(), recorder.messages().end(),
            [](const RecordedMessage& m) { return m.text == kQuestion; }));
    }
};

TEST_F(ProgrammingQuitTest, QuittingWithAChangedProgramAsksOnce)
{
    struct Case {
        const char* what;
        QString program;
        int answer;
        int questions;
        bool quits;
    };
    // Cancel keeps the tutor and the program text, and No quits. The design text counts as
    // unchanged, so no question is asked and the tutor quits even though the recorder would answer
    // Cancel.
    const Case cases[] = {
        { "changed, Cancel", QStringLiteral("START\r\nPRINT 1\r\nFINISH"), vb::vbCancel, 1, false },
        { "changed, No", QStringLiteral("START\r\nPRINT 1\r\nFINISH"), vb::vbNo, 1, true },
        { "design text", QStringLiteral("Programming Pane.\r\n"), vb::vbCancel, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting and registering again give each case fresh windows, so a quit requested in an
        // earlier case does not carry into the next.
        resetProgramState();
        registerWindows();
        MessageRecorder recorder(c.answer);
        Programming& window = openProgramming();
        window.Program().setTextValue(c.program);
        MDIForm1::instance().form()->close();
        // The answers are read only after queued events have run, so work the close leaves queued
        // is counted too.
        runQueuedEvents();
        EXPECT_EQ(questionsAsked(recorder), c.questions);
        EXPECT_EQ(MDIForm1::instance().endRequested(), c.quits);
        if (!c.quits) {
            // Only a kept tutor is checked for the program text; after a quit the window's text is
            // not asserted.
            EXPECT_EQ(window.Program().Text(), c.program);
        }
    }
}

} // namespace

} // namespace TEST_FILE
