// The programming window under what students do to it: every sample run with
// its input boxes answered, long random runs of the statement and function
// buttons followed by RUN, and hostile programs with a lowered statement
// budget. Each run must end (no hang), give at most one report, leave RUN
// ready and the window usable: a plain program still prints.
#include "app/RegisterWindows.h"
#include "editors/InputTextForm.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramInputBox.h"
#include "editors/ProgramPane.h"
#include "editors/ProgramRun.h"
#include "editors/ProgramSamples.h"
#include "editors/Programming.h"
#include "editors/ProgrammingButtons.h"
#include "shell/MDIForm1.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace TEST_FILE {

namespace {

// Lowered statement budget, so endless programs are cut short by the runner. Each test that lowers
// it puts ProgramRunner::runStepLimit back before expectStillUsable, so the plain program runs
// under the normal budget.
constexpr qint64 LoweredBudget = 200'000;

class ProgrammingRobustnessTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        // The main form is loaded before its editor command is used.
        MDIForm1::instance().Load();
        MDIForm1::instance().editor_Click(10);
        // Every input box a program raises is answered with the current `answer` and counted in
        // inputBoxes, so programs that ask never wait.
        setProgramInputResponder([this](const QString&) {
            ++inputBoxes;
            return ProgramInputAnswer { answer };
        });
    }
    Programming& window() { return Programming::instance(); }
    // The output control's text, which starts with a line break before the first printed line (as
    // "\r\n42" below shows).
    QString output() { return window().RunProg().Text(); }

    // Runs the pane's program; it must end within the time a budgeted run takes.
    void runAndCheck(const std::string& what)
    {
        // Cleared first so the at-most-one-report check counts only this run's messages.
        messages.clear();
        QElapsedTimer clock;
        clock.start();
        window().RunButton_Click();
        // Elapsed milliseconds; 20000 is the bound past which the run counts as a hang.
        EXPECT_LT(clock.elapsed(), 20000) << what;
        EXPECT_FALSE(window().isRunning()) << what;
        // The caption back at "RUN" and Combo1 enabled show the window has left its running state.
        EXPECT_EQ(window().RunButton().Caption(), "RUN") << what;
        EXPECT_TRUE(window().Combo1().isEnabled()) << what;
        EXPECT_LE(messages.messages().size(), 1u) << what;
    }
    void expectStillUsable(const std::string& what)
    {
        // A known program: 40 + 2 must come out as "42" after the leading line break, with no
        // message, whatever earlier runs left behind.
        window().Program().setTextValue(QStringLiteral("START\r\nPRINT 40 + 2\r\nFINISH"));
        runAndCheck(what);
        EXPECT_TRUE(messages.messages().empty()) << what;
        EXPECT_EQ(output(), "\r\n42") << what;
    }

    MessageRecorder messages;
    QString answer = QStringLiteral("3");
    int inputBoxes = 0;
};

TEST_F(ProgrammingRobustnessTest, EverySampleRunsWithoutAReport)
{
    // Combo1 holds one entry more than there are samples; entries 1 to ProgramSampleCount are the
    // samples, so index 0 is never chosen.
    ASSERT_EQ(window().Combo1().count(), ProgramSampleCount + 1);
    for (int k = 1; k <= ProgramSampleCount; ++k) {
        const std::string what = window().Combo1().itemText(k).toStdString();
        window().Combo1().setCurrentIndex(k);
        // Combo1_Click loads the chosen sample into the pane, checked against ProgramSample(k)
        // before it runs.
        window().Combo1_Click();
        EXPECT_EQ(window().Program().Text(), ProgramSample(k)) << what;
        runAndCheck(what);
        EXPECT_TRUE(messages.messages().empty())
            << what << ": " << (messages.messages().empty() ? "" : messages.messages()[0].text.toStdString());
        // "Blank." is the only sample that prints nothing.
        if (k != 2) {
            // Output must start with the line break and hold more after it, so at least one
            // character was printed.
            EXPECT_TRUE(output().startsWith("\r\n") && output().size() > 2) << what;
        }
    }
    EXPECT_GT(inputBoxes, 0); // the samples that ask were answered
    expectStillUsable("after the samples");
}

TEST_F(ProgrammingRobustnessTest, RandomButtonsThenRun)
{
    window().runner().setStepLimit(LoweredBudget);
    // Fixed seed, so every run clicks the same sequence and a failure repeats.
    QRandomGenerator random(20261213);
    const auto statements = statementButtons();
    const auto functions = functionButtons();
    for (int round = 0; round < 12; ++round) {
        // Odd rounds start from an empty main block, even rounds from an empty pane, so buttons
        // are tried both inside a main block and with none.
        window().Program().setTextValue(round % 2 ? QStringLiteral("START\r\n\r\nFINISH") : QString());
        for (int click = 0; click < 40; ++click) {
            // One click in three is a statement button, the rest function buttons.
            if (random.bounded(3) == 0) {
                const StatementButtonSpec& spec = statements[random.bounded(int(statements.size()))];
                window().StateMents_Click(int16_t(spec.index));
                // A statement button may open InputTextForm. It is answered here with 0 to 3
                // random keypad keys, so the loop never goes on with the form open.
                if (InputTextForm::instance().isLoaded()) {
                    // The entry completed with keypad keys, or left.
                    for (int key = random.bounded(4); key > 0; --key)
                        InputTextForm::instance().Digits_Click(int16_t(random.bounded(51)));
                    // One entry in four is cancelled, the rest accepted.
                    if (random.bounded(4) == 0)
                        InputTextForm::instance().Cancel_Click();
                    else
                        InputTextForm::instance().OK_Click();
                }
            } else {
                window().Functions_Click(int16_t(functions[random.bounded(int(functions.size()))].index));
            }
            // One click in ten moves the cursor. bounded(characterCount) gives 0 to characterCount
            // - 1, so later insertions land anywhere in the text.
            if (random.bounded(10) == 0) {
                QTextCursor cursor = window().Program().textCursor();
                cursor.setPosition(random.bounded(window().Program().document()->characterCount()));
                window().Program().setTextCursor(cursor);
            }
        }
        runAndCheck("round " + std::to_string(round));
    }
    window().runner().setStepLimit(ProgramRunner::runStepLimit);
    expectStillUsable("after the random buttons");
}

TEST_F(ProgrammingRobustnessTest, HostileProgramsEndWithAReport)
{
    window().runner().setStepLimit(LoweredBudget);
    const struct {
        const char* what;
        const char* program;
    } cases[] = {
        { "endless loop", "START\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH" },
        { "endless recursion", "START\r\nCALL Deeper\r\nFINISH\r\nSUB Deeper\r\nCALL Deeper\r\nEND SUB" },
        { "huge array", "START\r\nDIM A(2000000000)\r\nPRINT 1\r\nFINISH" },
        { "endless output", "START\r\nDO UNTIL 1 = 2\r\nPRINT \"aaaaaaaaaaaaaaaaaaaa\"\r\nLOOP\r\nFINISH" },
        { "text growing for ever", "START\r\nS = \"ab\"\r\nDO UNTIL 1 = 2\r\nS = S & S\r\nLOOP\r\nFINISH" },
        { "input in an endless loop", "START\r\nDO UNTIL 1 = 2\r\nINPUT Again, X\r\nLOOP\r\nFINISH" },
        { "no main", "PRINT 1" },
        { "main inside main", "START\r\nSTART\r\nFINISH\r\nFINISH" },
    };
    for (const auto& c : cases) {
        window().Program().setTextValue(QString::fromLatin1(c.program));
        runAndCheck(c.what);
        // Each hostile case must give exactly one report, tighter than runAndCheck's at most one.
        EXPECT_EQ(messages.messages().size(), 1u) << c.what;
        // Endless output must stay within twice the class's default output limit.
        EXPECT_LE(output().size(), 2 * ProgramClass::defaultOutputLimit) << c.what;
    }
    // Seed 7 fixes the random texts. Each has up to 199 characters; each character is a code from
    // 9 to 126 or one of the ten line-break and punctuation characters.
    QRandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
        QString text;
        for (int i = random.bounded(200); i > 0; --i)
            text += QChar(random.bounded(2) ? char16_t(random.bounded(9, 127)) : u"\r\n()\"=+&:'"[random.bounded(10)]);
        window().Program().setTextValue(
            round % 2 ? QStringLiteral("START\r\n") + text + QStringLiteral("\r\nFINISH") : text);
        // A random text may or may not draw a report, so only runAndCheck's at-most-one rule
        // applies.
        runAndCheck("random text " + std::to_string(round));
    }
    window().runner().setStepLimit(ProgramRunner::runStepLimit);
    expectStillUsable("after the hostile programs");
}

} // namespace

} // namespace TEST_FILE
