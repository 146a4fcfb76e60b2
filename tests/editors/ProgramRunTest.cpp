/*
 * Runs programs through the fixture's ProgramRunner and checks what reaches the run pane and the
 * error report that comes back. An empty report means the program ran to its end. A report has a
 * title and a text made of the engine's description, a newline and "In Row n"; in the
 * script-language case a column is added. The tests also cover: numbers printed the same in any
 * locale, a module that keeps its contents between runs, and stops asked for from the progress
 * handler or from the input box. They also cover the step and output limits, hostile programs and
 * random text, after each of which the runner is left idle.
 */
#include "editors/ProgramRun.h"

#include "common/SharedState.h"
#include "editors/ProgramClass.h"
#include "platform/script/ScriptError.h"
#include "tests/editors/ProgramRunFixture.h"

#include <QLocale>
#include <QRandomGenerator>

namespace TEST_FILE {

namespace {

// Turns a Latin-1 literal into a QString for comparisons.
QString q(const char* text)
{
    return QString::fromLatin1(text);
}

// Gives the engine's description for an error number, used to build the expected report texts.
QString described(vb::ScriptErrorNumber number)
{
    return vb::scriptErrorDescription(number);
}

class ProgramRunTest : public ProgramRunFixture { };

TEST_F(ProgramRunTest, PrintsEachValueOnItsOwnLine)
{
    const struct {
        const char* program;
        QStringList answers;
        const char* pane;
    } cases[] = {
        { "START\r\nPRINT 2 + 3\r\nFINISH", {}, "\r\n5" },
        { "START\r\nPRINT 1 = 1\r\nPRINT 1 / 4\r\nFINISH", {}, "\r\nTrue\r\n0.25" },
        // The input box gives a text; the widened "+" adds it as a number.
        { "START\r\nINPUT Your age, AGE\r\nLET OLDER = AGE + 1\r\nPRINT OLDER\r\nFINISH", { "15" }, "\r\n16" },
        { "START\r\nLET A = \"x\" & 2\r\nPRINT A\r\nPRINT B\r\nPRINT -1.5\r\nFINISH", {}, "\r\nx2\r\n\r\n-1.5" },
        // A script in its own right; Output's members also by name.
        { "Sub Main()\r\nOutput.Show \"a\"\r\nClear\r\nShow 1 < 0\r\nEnd Sub", {}, "\r\nFalse" },
    };
    for (const auto& c : cases) {
        answers = c.answers;
        // The pane is seeded with text that no program prints. Since every expected pane lacks it
        // and starts with CR LF, this shows that each run clears the pane first.
        pane = q("Run Pane.\r\n");
        EXPECT_FALSE(run(c.program).has_value()) << c.program;
        // Each printed value is written as CR LF followed by the value, so PRINT 2 + 3 leaves
        // "\r\n5". In the script case, Clear removes the "a" that was shown, leaving only
        // "\r\nFalse".
        EXPECT_EQ(pane, q(c.pane)) << c.program;
    }
    // prompts builds up over all the cases, and only one case contains INPUT.
    EXPECT_EQ(prompts, QStringList { q("Your age") });
}

TEST_F(ProgramRunTest, ShowsThePointWhateverTheLocale)
{
    const QLocale before;
    // German writes a decimal comma, yet the pane must still show 0.25 and 1.25 with a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto report = run("START\r\nPRINT 1 / 4\r\nPRINT 1 / 4 + 1\r\nFINISH");
    // The locale is put back before the expectations run, so a failing check cannot leave German
    // as the default.
    QLocale::setDefault(before);
    EXPECT_FALSE(report.has_value());
    EXPECT_EQ(pane, q("\r\n0.25\r\n1.25"));
}

TEST_F(ProgramRunTest, ReportsAnErrorWithItsRow)
{
    const QString divide = described(vb::ScriptErrorNumber::DivisionByZero);
    const struct {
        const char* program;
        // An empty textStart always matches startsWith, so for those cases only the row suffix is
        // checked.
        QString textStart; // the engine's description
        const char* textEnd;
        const char* pane;
    } cases[] = {
        // Untranslated, the engine rejects it; no "()" in the pane: no column.
        { "START\r\nINPUT,X\r\nFINISH", {}, "\nIn Row 2", "" },
        { "START\r\nPRINT 1\r\nPRINT 1 / 0\r\nFINISH", divide, "\nIn Row 3", "\r\n1" },
        { "Sub Main()\r\nSHOW 1 / 0\r\nEnd Sub", divide, "\nIn Row 2, column 1", "" },
        { "START\r\nprint 1\r\nFINISH", {}, "\nIn Row 2", "" },
        { "START\r\nLET X=5\r\nFINISH", {}, "\nIn Row 2", "" },
    };
    for (const auto& c : cases) {
        const auto report = run(c.program);
        ASSERT_TRUE(report.has_value()) << c.program;
        EXPECT_EQ(report->title, q("Error in program")) << c.program;
        EXPECT_TRUE(report->text.startsWith(c.textStart)) << report->text.toStdString();
        EXPECT_TRUE(report->text.endsWith(q(c.textEnd))) << report->text.toStdString();
        // Exactly one newline: the description, then the row, with nothing after.
        EXPECT_EQ(report->text.count(QLatin1Char('\n')), 1) << report->text.toStdString();
        EXPECT_EQ(pane, q(c.pane)) << c.program;
    }
}

// Statements outside any procedure run as the code is added; then there is
// no Main to run, and no row to name.
TEST_F(ProgramRunTest, AProgramWithoutMainIsReported)
{
    // REM and PRINT 1 run while the code is being added, which puts "\r\n1" in the pane. The
    // search for Main then fails with ProcedureNotFound at row 0.
    const auto report = run("REM no main here\r\nPRINT 1");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->title, q("Error in program"));
    EXPECT_TRUE(report->text.startsWith(described(vb::ScriptErrorNumber::ProcedureNotFound)))
        << report->text.toStdString();
    EXPECT_TRUE(report->text.endsWith(q("\nIn Row 0"))) << report->text.toStdString();
    EXPECT_EQ(pane, q("\r\n1"));
}

TEST_F(ProgramRunTest, AnErrorTheEngineDidNotRecordGoesUnderTheTitle)
{
    Shared.ProductTitle = q("Tutor");
    std::optional<ProgramErrorReport> inner;
    // The handler is called while the outer run is busy, and the nested run it starts is refused
    // with EngineBusy. That report uses ProductTitle as its title and "ERROR # n", then the
    // description, as its text, rather than "Error in program". The inner check allows only one
    // nested attempt; requestStop then ends the endless outer loop.
    runner.setProgressHandler([&] {
        if (!inner)
            inner = runner.run(q("START\r\nPRINT 9\r\nFINISH"));
        runner.requestStop();
    });
    run("START\r\nPRINT 1\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH");
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(inner->title, q("Tutor"));
    EXPECT_EQ(inner->text,
        q("ERROR # %1\n%2")
            .arg(int(vb::ScriptErrorNumber::EngineBusy))
            .arg(described(vb::ScriptErrorNumber::EngineBusy)));
    EXPECT_EQ(pane, q("\r\n1")); // the refused run touched nothing
}

TEST_F(ProgramRunTest, TheModuleGrowsFromRunToRun)
{
    // COUNT is declared outside Main, so it stays in the module: the first run prints 1, and the
    // second adds to it and prints 2.
    EXPECT_FALSE(run("DIM COUNT\r\nSTART\r\nLET COUNT = COUNT + 1\r\nPRINT COUNT\r\nFINISH").has_value());
    EXPECT_FALSE(run("START\r\nLET COUNT = COUNT + 1\r\nPRINT COUNT\r\nFINISH").has_value());
    EXPECT_EQ(pane, q("\r\n2"));
    // No Main of its own: the last one runs again.
    EXPECT_FALSE(run("REM nothing here").has_value());
    EXPECT_EQ(pane, q("\r\n3"));
}

TEST_F(ProgramRunTest, TheStudentStopsAnEndlessLoop)
{
    int progressCalls = 0;
    // The handler is called during the run, when isRunning is true, and asks for a stop on its
    // third call.
    runner.setProgressHandler([&] {
        EXPECT_TRUE(runner.isRunning());
        if (++progressCalls == 3)
            runner.requestStop();
    });
    const auto report = run("START\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->title, q("Error in program"));
    const QString stopped = described(vb::ScriptErrorNumber::StoppedByUser);
    // The stop can land on the DO UNTIL row or the LOOP row, so either row is accepted.
    EXPECT_TRUE(report->text == stopped + q("\nIn Row 2") || report->text == stopped + q("\nIn Row 3"))
        << report->text.toStdString();
    EXPECT_EQ(progressCalls, 3);
    EXPECT_FALSE(runner.isRunning());

    // The stop is over: the next run goes to its end.
    EXPECT_FALSE(run("START\r\nPRINT 2 + 3\r\nFINISH").has_value());
    // After the earlier stop, the pane holds only this run's output.
    EXPECT_EQ(pane, q("\r\n5"));
}

// A long pasted program is translated with the window answering every few
// thousand rows; a stop asked for then ends the run before any of it runs,
// and the report names the row the translation had come to.
TEST_F(ProgramRunTest, TheStudentStopsTheTranslationOfALongProgram)
{
    // Rows: START is 1, PRINT 1 is 2, the X lines fill rows 3 to 20002 and FINISH is 20003.
    QString program = q("START\r\nPRINT 1\r\n");
    for (int row = 3; row <= 20002; ++row)
        program += q("X = X + 1\r\n");
    program += q("FINISH");
    int progressCalls = 0;
    runner.setProgressHandler([&] {
        EXPECT_TRUE(runner.isRunning());
        ++progressCalls;
        runner.requestStop();
    });
    const auto report = runner.run(program);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->title, q("Error in program"));
    EXPECT_EQ(report->text, described(vb::ScriptErrorNumber::StoppedByUser) + q("\nIn Row 4096"));
    // The stop is asked for on the first call, made at row 4096 of the translation, so there is no
    // second call.
    EXPECT_EQ(progressCalls, 1);
    EXPECT_EQ(pane, QString()); // nothing of it ran
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(ProgramRunTest, StopFromTheInputBox)
{
    // The handler asks for a stop and still returns an answer. The run ends at the INPUT on row 3,
    // before PRINT N writes anything.
    runner.setInputBoxHandler([&](const QString&, const QString&, const QString&) {
        runner.requestStop();
        return q("1");
    });
    const auto report = run("START\r\nDO UNTIL 1 = 2\r\nINPUT Number, N\r\nPRINT N\r\nLOOP\r\nFINISH");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->text, described(vb::ScriptErrorNumber::StoppedByUser) + q("\nIn Row 3"));
    EXPECT_EQ(pane, QString());
}

TEST_F(ProgramRunTest, ARunawayProgramEndsOnItsOwn)
{
    // With a step limit of 100000, the endless loop ends with StoppedTooLong, and the 7 printed
    // before the loop stays in the pane.
    runner.setStepLimit(100000);
    const auto report = run("START\r\nPRINT 7\r\nDO UNTIL 1 = 2\r\nLOOP\r\nFINISH");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->title, q("Error in program"));
    EXPECT_TRUE(report->text.startsWith(described(vb::ScriptErrorNumber::StoppedTooLong) + q("\nIn Row ")))
        << report->text.toStdString();
    EXPECT_EQ(pane, q("\r\n7"));
}

TEST_F(ProgramRunTest, EndlessOutputIsBounded)
{
    // Under the default limit, each PRINT adds "\r\n1", three characters. The pane stops where one
    // more would pass the limit, so it ends less than three characters short of it.
    const auto report = run("START\r\nDO UNTIL 1 = 2\r\nPRINT 1\r\nLOOP\r\nFINISH");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->text, ProgramClass::outputLimitDescription() + q("\nIn Row 3"));
    EXPECT_LE(pane.size(), ProgramClass::defaultOutputLimit);
    EXPECT_GT(pane.size(), ProgramClass::defaultOutputLimit - 3);
    EXPECT_TRUE(pane.endsWith(q("\r\n1\r\n1")));

    // Counted afresh for each run; clearing does not reset the count.
    OutputObject().setOutputLimit(6);
    EXPECT_FALSE(run("START\r\nPRINT 1\r\nPRINT 2\r\nFINISH").has_value());
    EXPECT_TRUE(run("START\r\nPRINT 1\r\nCLEAR\r\nPRINT 2\r\nPRINT 3\r\nFINISH").has_value());
    EXPECT_EQ(pane, q("\r\n2"));
}

// Programs that would exhaust the tutor end with a report, quickly.
TEST_F(ProgramRunTest, HostileProgramsEndWithAReport)
{
    // The step limit also covers endless recursion through a SUB and through a Function, very
    // large arrays, a string that doubles without end and a FOR loop with STEP 0.
    runner.setStepLimit(200000);
    const char* programs[] = {
        "START\r\nCALL DEEP\r\nFINISH\r\nSUB DEEP\r\nCALL DEEP\r\nEND SUB",
        "Function F(N)\r\nF = F(N + 1)\r\nEnd Function\r\nSub Main()\r\nShow F(1)\r\nEnd Sub",
        "START\r\nDIM A(100000000)\r\nFINISH",
        "START\r\nDIM A(999, 999, 999)\r\nFINISH",
        "START\r\nLET S = \"x\"\r\nDO UNTIL 1 = 2\r\nLET S = S & S\r\nLOOP\r\nFINISH",
        "START\r\nFOR I = 1 TO 10 STEP 0\r\nNEXT\r\nFINISH",
    };
    for (const char* program : programs) {
        const auto report = run(program);
        ASSERT_TRUE(report.has_value()) << program;
        EXPECT_EQ(report->title, q("Error in program")) << program;
        EXPECT_FALSE(runner.isRunning());
    }
    // After every hostile program, the same runner still runs a plain program to its end.
    EXPECT_FALSE(run("START\r\nPRINT 2 + 3\r\nFINISH").has_value());
    EXPECT_EQ(pane, q("\r\n5"));
}

TEST_F(ProgramRunTest, RandomTextNeverHangs)
{
    runner.setStepLimit(200000);
    const QStringList fragments = { q("START"), q("FINISH"), q("PRINT"), q("INPUT"), q("LET"), q("DO UNTIL"), q("LOOP"),
        q("FOR I = 1 TO 9"), q("NEXT"), q("SUB"), q("END SUB"), q("IF"), q("THEN"), q("ELSE"), q("END IF"), q("CALL"),
        q("Main()"), q("\""), q("("), q(")"), q(","), q("+"), q("="), q("&"), q(" "), q("\r\n"), q("X"), q("1"), q("/"),
        q("0"), q("DIM A(3)"), q("A(4)"), q("SELECT CASE"), q("CASE") };
    // The fixed seed makes the 300 programs the same each time the test runs.
    QRandomGenerator random(29);
    for (int program = 0; program < 300; ++program) {
        QString text;
        // bounded(1, 40) picks between 1 and 39 fragments.
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i)
            text += fragments.at(random.bounded(int(fragments.size())));
        // Answers are refilled for every program, because INPUT fragments use them up.
        answers = { q("3"), q("x") };
        const auto report = runner.run(text);
        // A random program may or may not end in a report; only that a report's text is non-empty
        // is checked.
        if (report) {
            EXPECT_FALSE(report->text.isEmpty()) << text.toStdString();
        }
        EXPECT_FALSE(runner.isRunning()) << text.toStdString();
    }
}

} // namespace

} // namespace TEST_FILE
