// Quitting the tutor as a student does, on the real program: the main
// window's close box or Alt+F4 ends the process (the programming window's
// question asked once and answered first where its program changed), and the
// next start opens the tutor again; Cancel on the question keeps it running.
#include "tests/desktop/DesktopTest.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <set>

namespace TEST_FILE {

namespace {

const QString kMainTitle = QStringLiteral("Brelmark V10 : Fully functioning DEMO DOWNLOAD.");
const QString kQuestionTitle = QStringLiteral("New Program or Change?");
// Hang detectors, not timings: a start shows its splash for five seconds.
constexpr int kStartLimitMs = 30000;
constexpr int kEndLimitMs = 30000;

enum class Ending { CloseBox, AltF4 };
enum class ChangedProgram { None, AnsweredYes, AnsweredNo };

class QuitDesktopTest : public DesktopTest {
protected:
    void TearDown() override
    {
        if (tutor_.state() != QProcess::NotRunning) {
            tutor_.kill();
            tutor_.waitForFinished(5000);
        }
        DesktopTest::TearDown();
    }

    // The program started as a student starts it, with a lock folder and a
    // documents folder of its own; waits until its splash has come and gone
    // and the main window is the active one. The splash opens a moment after
    // the main window (on a slow start long enough for a click or a key to
    // reach the main window first, the splash then taking the next one).
    void startTutor()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Under the sanitizer build a leak report at the child's exit would
        // change its exit code, which these cases read as the ending's own;
        // leaks are checked by the tests that run in process.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
            asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
        tutor_.setProcessEnvironment(env);
        tutor_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tutor_.start(QStringLiteral(BRELMARK_PROGRAM), {});
        ASSERT_TRUE(tutor_.waitForStarted(kStartLimitMs));
        main_ = 0;
        bool splashShown = false;
        ASSERT_TRUE(waitFor(
            [&] {
                const QList<unsigned long> windows = x().windowsOf(tutor_.processId());
                splashShown = splashShown || windows.size() > 1;
                if (!splashShown || windows.size() != 1 || x().title(windows[0]) != kMainTitle)
                    return false;
                main_ = windows[0];
                return x().activeWindow() == main_;
            },
            kStartLimitMs))
            << "the tutor's main window did not open with its splash and then stand alone and active";
    }
    bool running() const { return tutor_.state() == QProcess::Running; }

    // Every save question the tutor has shown so far, each box a window of its own.
    void noteQuestions()
    {
        for (unsigned long id : x().windowsOf(tutor_.processId()))
            if (x().title(id) == kQuestionTitle)
                questions_.insert(id);
    }
    // The save question, answered by its key once it is the active window.
    void answerQuestion(const char* key)
    {
        ASSERT_TRUE(waitForActive(kQuestionTitle));
        noteQuestions();
        ASSERT_TRUE(x().keys(QString::fromLatin1(key)));
    }

    // A window of the tutor's with this title, made the active one: the
    // window manager may leave a window that opens while the student types
    // behind, and the student then clicks on it.
    bool waitForActive(const QString& title)
    {
        unsigned long shown = 0;
        const bool opened = waitFor(
            [&] {
                for (unsigned long id : x().windowsOf(tutor_.processId()))
                    if (x().title(id) == title)
                        shown = id;
                return shown != 0;
            },
            kStartLimitMs);
        if (!opened)
            return false;
        if (!waitFor([&] { return x().activeWindow() == shown; }, 1000))
            x().click(x().geometry(shown).topLeft() + QPoint(8, -8));
        return waitFor([&] { return x().activeWindow() == shown; }, kStartLimitMs);
    }

    // The programming window opened from the first menu, its last entry, and
    // a line typed into its program (whose pane lies under the middle of the
    // main window).
    void changeAProgram()
    {
        const QRect client = x().geometry(main_);
        ASSERT_TRUE(x().click(client.topLeft() + QPoint(40, 8)));
        ASSERT_TRUE(x().keys(QStringLiteral("Down Down Down Down Down Return")));
        ASSERT_TRUE(x().click(client.center()));
        ASSERT_TRUE(x().type(QStringLiteral("PRINT 1")));
    }
    QStringList savedPrograms() const
    {
        return QDir(home_.path()).entryList({ QStringLiteral("*.QLM"), QStringLiteral("*.qlm") }, QDir::Files);
    }

    void end(Ending ending)
    {
        if (ending == Ending::AltF4) {
            ASSERT_TRUE(x().keys(QStringLiteral("alt+F4")));
            return;
        }
        // The window manager's title bar: its close box is the last button at the right end.
        const QRect client = x().geometry(main_);
        const QList<int> extents = x().frameExtents(main_);
        ASSERT_EQ(extents.size(), 4);
        const int titleHeight = extents[2];
        ASSERT_TRUE(x().click(QPoint(client.right() - titleHeight / 2, client.top() - titleHeight / 2)));
    }

    // Waits for the ending; a save question asked again stops the wait, unanswered.
    void expectEndedWell(int questions = 0)
    {
        waitFor(
            [&] {
                noteQuestions();
                return !running() || int(questions_.size()) > questions;
            },
            kEndLimitMs);
        EXPECT_EQ(int(questions_.size()), questions) << "save questions shown";
        questions_.clear();
        ASSERT_FALSE(running()) << "the tutor is still running";
        EXPECT_EQ(tutor_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tutor_.exitCode(), 0);
    }

    QTemporaryDir runtime_;
    QTemporaryDir home_;
    QProcess tutor_;
    unsigned long main_ = 0;
    std::set<unsigned long> questions_;
};

TEST_F(QuitDesktopTest, TheMainWindowsCloseBoxOrAltF4EndsTheTutorAndItStartsAgain)
{
    struct Case {
        const char* what;
        Ending ending;
        ChangedProgram program;
    };
    const Case cases[] = {
        { "close box", Ending::CloseBox, ChangedProgram::None },
        { "Alt+F4", Ending::AltF4, ChangedProgram::None },
        { "close box, changed program saved", Ending::CloseBox, ChangedProgram::AnsweredYes },
        { "close box, changed program not saved", Ending::CloseBox, ChangedProgram::AnsweredNo },
        { "Alt+F4, changed program saved", Ending::AltF4, ChangedProgram::AnsweredYes },
        { "Alt+F4, changed program not saved", Ending::AltF4, ChangedProgram::AnsweredNo },
    };
    ASSERT_TRUE(savedPrograms().isEmpty());
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startTutor();
        if (c.program != ChangedProgram::None)
            changeAProgram();
        end(c.ending);
        if (c.program == ChangedProgram::AnsweredYes) {
            answerQuestion("y");
            // The save dialog's file name box has the keyboard.
            ASSERT_TRUE(waitForActive(QStringLiteral("Save As")));
            ASSERT_TRUE(x().type(home_.filePath(QStringLiteral("quitting%1.QLM").arg(++saves))));
            ASSERT_TRUE(x().keys(QStringLiteral("Return")));
        } else if (c.program == ChangedProgram::AnsweredNo) {
            answerQuestion("n");
        }
        expectEndedWell(c.program == ChangedProgram::None ? 0 : 1);
        EXPECT_EQ(savedPrograms().size(), saves);
    }
    // The next start is not refused as a second copy.
    startTutor();
    end(Ending::CloseBox);
    expectEndedWell();
}

TEST_F(QuitDesktopTest, CancelOnTheSaveQuestionKeepsTheTutorRunning)
{
    startTutor();
    changeAProgram();
    end(Ending::CloseBox);
    answerQuestion("Escape");
    ASSERT_TRUE(waitFor([&] { return x().activeWindow() == main_; }, kStartLimitMs));
    settle();
    EXPECT_TRUE(running());
    EXPECT_EQ(x().windowsOf(tutor_.processId()), QList<unsigned long> { main_ });
    // It still quits at the next close, the program then left unsaved.
    end(Ending::CloseBox);
    answerQuestion("n");
    expectEndedWell(2);
}

} // namespace

} // namespace TEST_FILE
