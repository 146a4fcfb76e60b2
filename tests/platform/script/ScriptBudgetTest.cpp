#include "ScriptTestSupport.h"
#include "platform/script/ValueRelease.h"

#include <QStringList>
#include <chrono>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace TEST_FILE {

using namespace scripttest;
using vb::ScriptControl;
using vb::ScriptValue;

namespace {

// A program's runs are ended by the student, not by a count.
constexpr qint64 ProgramBudget = 1'000'000'000'000;

// Mark records how often the progress handler has run so far; Pause sleeps a
// few milliseconds, as a slow host call would.
class Host : public vb::ScriptObject {
public:
    Host()
    {
        addMethod(QStringLiteral("Show"), 1, 1, [this](const QList<ScriptValue>& a) {
            lines << a[0].toText();
            return ScriptValue();
        });
        addMethod(QStringLiteral("Mark"), 0, 0, [this](const QList<ScriptValue>&) {
            marks.push_back(progressCalls);
            return ScriptValue();
        });
        addMethod(QStringLiteral("Pause"), 0, 0, [](const QList<ScriptValue>&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return ScriptValue();
        });
    }
    QStringList lines;
    std::vector<qint64> marks;
    qint64 progressCalls = 0;
};

class ScriptBudgetTest : public ::testing::Test {
protected:
    ScriptBudgetTest()
    {
        engine.AddObject(QStringLiteral("Host"), &host, true);
        engine.setStepLimit(ProgramBudget);
        engine.setProgressHandler([this] { ++host.progressCalls; });
    }

    // Adds the code and runs Main: the error number, 0 when it ended normally.
    int runMain(const QString& code)
    {
        return errorOf(engine, [&] {
            engine.AddCode(code);
            engine.Run(QStringLiteral("Main"));
        }).Number;
    }

    // Progress calls between the first two marks of the program.
    qint64 callsBetweenMarks() const { return host.marks.size() >= 2 ? host.marks[1] - host.marks[0] : -1; }

    // Reading Code brings at least Calls checks, and a stop asked at the third
    // ends the reading with the stop's error on row 2, where its long row stands.
    void expectChecksAndAStopOnRowTwo(const QString& Code, qint64 Calls, const char* what)
    {
        qint64 calls = 0;
        engine.setProgressHandler([&] { ++calls; });
        ASSERT_EQ(errorOf(engine, [&] { engine.AddCode(Code); }).Number, 0) << what;
        EXPECT_GE(calls, Calls) << what;

        calls = 0;
        engine.setProgressHandler([&] {
            if (++calls == 3)
                engine.requestStop();
        });
        const vb::ScriptError stopped = errorOf(engine, [&] { engine.AddCode(Code); });
        EXPECT_EQ(stopped.Number, 10002) << what;
        EXPECT_EQ(stopped.Line, 2) << what;
    }

    Host host;
    ScriptControl engine;
};

constexpr qint64 MB = 1 << 20;

// --- memory ---------------------------------------------------------------------

// The first of the five programs: every text below its own cap, all of them together far beyond
// any budget. With the budget lowered it ends quickly, with what it printed kept.
TEST_F(ScriptBudgetTest, ManyLongTextsEndWithOutOfMemory)
{
    engine.setMemoryLimit(40 * MB);
    const int number
        = runMain(QStringLiteral("Sub Main()\r\nDim A(10000)\r\nShow \"start\"\r\nS = Space(999990)\r\n"
                                 "For I = 1 To 10000\r\nA(I) = S & I\r\nNext\r\nShow \"done\"\r\nEnd Sub"));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(engine.Error().Description, QStringLiteral("Out of memory"));
    EXPECT_EQ(engine.Error().Line, 6);
    EXPECT_EQ(host.lines, QStringList { QStringLiteral("start") });
    // Unwound: the procedure's texts and array are given back.
    EXPECT_LT(engine.memoryHeld(), MB);
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("Len(Space(1000))"))), QStringLiteral("n:1000"));
}

// Live values count, not all that were ever made; texts shared by many
// elements count once; texts and array elements share one budget.
TEST_F(ScriptBudgetTest, TheBudgetCountsWhatIsHeldNow)
{
    const struct {
        const char* what;
        const char* body;
        int number;
    } cases[] = {
        { "a text replaced a thousand times", "For I = 1 To 1000\r\nS = Space(999990) & I\r\nNext", 0 },
        { "one text in every element", "Dim A(2000)\r\nS = Space(999990)\r\nFor I = 1 To 2000\r\nA(I) = S\r\nNext", 0 },
        { "texts made in a called function",
            "For I = 1 To 500\r\nS = Twice(Space(400000))\r\nNext\r\nEnd Sub\r\nFunction Twice(T)\r\n"
            "Twice = T & T",
            0 },
        { "an array beside a text", "Dim A(300000)\r\nS = Space(999990) & \"x\"\r\nT = S & \"y\"", 7 },
        { "an array copied", "Dim A(300000)\r\nB = A", 7 },
        { "arrays passed by value",
            "Dim A(150000)\r\nCall Keep(A, 3)\r\nEnd Sub\r\nSub Keep(ByVal X, n)\r\nIf n > 0 Then Call Keep(X, n - 1)",
            7 },
    };
    for (const auto& c : cases) {
        ScriptControl fresh;
        fresh.setStepLimit(ProgramBudget);
        fresh.setMemoryLimit(16 * MB);
        const vb::ScriptError e = errorOf(fresh, [&] {
            fresh.AddCode(QStringLiteral("Sub Main()\r\n") + QString::fromLatin1(c.body) + QStringLiteral("\r\nEnd ")
                + (QString::fromLatin1(c.body).contains(QStringLiteral("Function")) ? QStringLiteral("Function")
                                                                                    : QStringLiteral("Sub")));
            fresh.Run(QStringLiteral("Main"));
        });
        EXPECT_EQ(e.Number, c.number) << c.what << ": " << e.Description.toStdString();
        EXPECT_LE(fresh.memoryHeld(), 16 * MB) << c.what;
    }
}

// Module-level values keep their memory from one operation to the next, and
// give it back when replaced.
TEST_F(ScriptBudgetTest, ModuleValuesStayCountedUntilReplaced)
{
    engine.setMemoryLimit(5 * MB);
    engine.ExecuteStatement(QStringLiteral("S = Space(999999)"));
    engine.ExecuteStatement(QStringLiteral("T = Space(999999)"));
    EXPECT_GE(engine.memoryHeld(), 2 * 2 * 999999);
    const vb::ScriptError full = errorOf(engine, [&] { engine.ExecuteStatement(QStringLiteral("U = S & \"x\"")); });
    EXPECT_EQ(full.Number, 7);
    engine.ExecuteStatement(QStringLiteral("S = 0"));
    engine.ExecuteStatement(QStringLiteral("T = 0"));
    EXPECT_LT(engine.memoryHeld(), MB);
    engine.ExecuteStatement(QStringLiteral("U = Space(999999) & \"x\""));
    EXPECT_EQ(engine.Error().Number, 0);
}

// An engine that goes (its window is closed) leaves many module values to a
// thread of their own, as a run leaves its locals; a few are freed at once.
TEST_F(ScriptBudgetTest, ADiscardedEngineFreesManyModuleValuesOnAThread)
{
    const struct {
        const char* statement;
        qint64 releases;
    } cases[] = {
        { "Dim A(500000)", 1 }, // half a million elements: over 16 MB
        { "Dim A(1000)", 0 },
        { "S = Space(999999)", 0 },
    };
    for (const auto& c : cases) {
        const qint64 before = vb::script::ValueRelease::started();
        {
            ScriptControl discarded;
            discarded.ExecuteStatement(QString::fromLatin1(c.statement));
            ASSERT_EQ(discarded.Error().Number, 0) << c.statement;
        }
        EXPECT_EQ(vb::script::ValueRelease::started() - before, c.releases) << c.statement;
    }
    vb::script::ValueRelease::lasting().wait();
}

#if defined(__GLIBC__)
// A run that made and dropped many short texts leaves no freed blocks on the
// C library's lists of small ones: merged as they were freed, none wait for
// the next larger request (of the next statement, the next run) to merge them
// all at once.
TEST_F(ScriptBudgetTest, ManyShortTextsFreedLeaveNoBlocksToMergeLater)
{
    ASSERT_EQ(runMain(QStringLiteral("Sub Main()\r\nDim A(100000)\r\nFor I = 0 To 100000\r\nA(I) = \"t\" & I\r\n"
                                     "Next\r\nEnd Sub")),
        0);
    EXPECT_LT(engine.memoryHeld(), 1000); // waits for the values to be freed; the program's literal texts stay
    EXPECT_EQ(mallinfo2().smblks, 0u);
}
#endif

// --- work charged in proportion --------------------------------------------------------

// Each operation below is a single statement whose cost grows with its
// operands. An array copy or release reports its work as it goes: a call per
// checkInterval (4096) elements. A search reports it as it goes, 64
// characters a unit; the table a long search text needs (eight bytes for each
// of its characters) as the characters that would fill its memory. A long
// text made or compared is charged at once: the
// handler follows each one.
// Uncharged, a few dozen such statements would bring no call at all.
TEST_F(ScriptBudgetTest, CostlyStatementsBringTheProgressHandlerInProportion)
{
    const struct {
        const char* what;
        const char* setUp;
        const char* statement;
        int repeats;
        qint64 callsEach;
    } cases[] = {
        { "array copy", "Dim A(600000)", "B = A", 10, 600001 / 4096 },
        { "array passed by value", "Dim A(600000)", "Call Take(A)", 10, 600001 / 4096 },
        // Charged as the search goes: a charge at its start would bring one call.
        // 1,000,000 characters looked at and a table of 500,000 entries (the
        // memory of 2,000,000 characters) are 46,875 units; 9 calls leave room
        // for the rounding, and fail a table charged as 500,000 characters.
        { "search of a long text", "T = String(999999, \"a\")\r\nF = \"b\" & String(499999, \"a\")", "N = InStr(T, F)",
            10, 9 },
        { "search for a short text", "T = String(999999, \"a\")", "N = InStr(T, \"ab\")", 10, 3 },
        { "array freed", "Dim A(600000)\r\nB = A", "B = 0", 1, 600001 / 4096 },
        { "array of texts freed", "Dim A(300000)\r\nFor J = 0 To 300000\r\nA(J) = \"t\" & J\r\nNext\r\nB = A", "B = 0",
            1, 300001 / 4096 },
        { "comparison of long texts", "T = String(999999, \"a\")\r\nU = String(999999, \"a\")", "If T = U Then N = 1",
            50, 1 },
        { "building a text", "S = String(999990, \"a\")", "R = S & \"x\"", 50, 1 },
        { "string and joining", "", "R = String(999999, \"a\") & Space(1)", 20, 2 },
        // Reading 999,999 digits as a number is one charge of 15,624 units.
        { "IsNumeric of a long number", "T = String(999999, \"7\")", "N = IsNumeric(T)", 10, 1 },
        { "a long number compared with a number", "T = String(999999, \"7\")", "If T < 1 Then N = 1", 10, 1 },
        // 300,000 characters becoming 600,000 (ß is SS in capitals): about
        // 9,000 units as the capitals are made (two calls), then 9,375 at
        // once for the text kept (one); made with no charge, one call only.
        { "capitals of a text that grows", "S = String(300000, Chr(223))", "N = Len(UCase(S))", 5, 3 },
    };
    for (const auto& c : cases) {
        host.marks.clear();
        const QString code = QStringLiteral("Sub Main()\r\n") + QString::fromLatin1(c.setUp)
            + QStringLiteral("\r\nMark\r\nFor I = 1 To %1\r\n").arg(c.repeats) + QString::fromLatin1(c.statement)
            + QStringLiteral("\r\nNext\r\nMark\r\nEnd Sub\r\nSub Take(ByVal X)\r\nEnd Sub");
        ASSERT_EQ(runMain(code), 0) << c.what << ": " << engine.Error().Description.toStdString();
        EXPECT_GE(callsBetweenMarks(), c.repeats * c.callsEach) << c.what;
    }
}

// Reading a long program is charged as running it: its checks come while
// it is read, a stop asked for then ends the reading, and what ends it
// names the row it had come to.
TEST_F(ScriptBudgetTest, ReadingALongProgramBringsTheChecksAndNamesItsRow)
{
    QString program = QStringLiteral("Sub Main()\r\n");
    for (int row = 2; row <= 40001; ++row)
        program += QStringLiteral("X = X + 1\r\n");
    program += QStringLiteral("End Sub\r\n");
    ASSERT_EQ(errorOf(engine, [&] { engine.AddCode(program); }).Number, 0);
    // 40,002 rows read and 40,000 statements: about 19 calls by the count alone.
    EXPECT_GE(host.progressCalls, 15);

    int callsBeforeStop = 0;
    engine.setProgressHandler([&] {
        if (++callsBeforeStop == 3)
            engine.requestStop();
    });
    const vb::ScriptError stopped = errorOf(engine, [&] { engine.AddCode(program); });
    EXPECT_EQ(stopped.Number, 10002);
    EXPECT_GT(stopped.Line, 1);
    EXPECT_LE(stopped.Line, 40001);

    // A literal no value could hold, on row 3.
    const QString literal = QStringLiteral("Sub Main()\r\nShow 1\r\nShow \"") + QString(5'000'000, QLatin1Char('a'))
        + QStringLiteral("\"\r\nEnd Sub");
    const vb::ScriptError tooLong = errorOf(engine, [&] { engine.AddCode(literal); });
    EXPECT_EQ(tooLong.Number, 7);
    EXPECT_EQ(tooLong.Line, 3);
    EXPECT_EQ(tooLong.Column, 6);
}

// One row that declares many names is charged a statement per name: the
// checks come while it is carried out, and a stop asked for then ends it,
// naming its row, before the statement after it.
TEST_F(ScriptBudgetTest, DeclaringManyNamesBringsTheChecksAndAStop)
{
    constexpr int names = 50000;
    const struct {
        const char* what;
        const char* item; // %1: the name's number
    } cases[] = {
        { "Dim ", "V%1" },
        { "Const ", "C%1 = %1" },
    };
    for (const auto& c : cases) {
        QStringList items;
        for (int i = 1; i <= names; ++i)
            items << QString::fromLatin1(c.item).arg(i);
        const QString code = QStringLiteral("Sub Main()\r\nMark\r\n") + QString::fromLatin1(c.what)
            + items.join(QStringLiteral(", ")) + QStringLiteral("\r\nMark\r\nShow \"declared\"\r\nEnd Sub");

        host.marks.clear();
        engine.setProgressHandler([this] { ++host.progressCalls; });
        ASSERT_EQ(runMain(code), 0) << c.what << engine.Error().Description.toStdString();
        EXPECT_GE(callsBetweenMarks(), names / 4096) << c.what;

        host.marks.clear();
        host.lines.clear();
        host.progressCalls = 0;
        engine.setProgressHandler([this] {
            if (!host.marks.empty() && ++host.progressCalls == 3)
                engine.requestStop();
        });
        EXPECT_EQ(runMain(code), 10002) << c.what;
        EXPECT_EQ(engine.Error().Line, 3) << c.what;
        EXPECT_TRUE(host.lines.isEmpty()) << c.what;
    }
}

// A single long row is charged as it is read, not only at its end: a
// comment of five million characters, and a row of a million characters
// naming 130,000 variables, bring the checks while they are read, and a stop
// then ends the reading on their row.
TEST_F(ScriptBudgetTest, ReadingOneLongRowBringsTheChecksAndNamesItsRow)
{
    QStringList names;
    for (int i = 1; i <= 130000; ++i)
        names << QStringLiteral("V%1").arg(i);
    const struct {
        const char* what;
        QString row;
        qint64 calls; // by the count of units alone
    } cases[] = {
        { "comment", QStringLiteral("X = 1 ' ") + QString(5'000'000, QLatin1Char('x')), 5'000'000 / 64 / 4096 },
        { "names", QStringLiteral("Dim ") + names.join(QStringLiteral(", ")), 1'000'000 / 64 / 4096 },
    };
    for (const auto& c : cases) {
        expectChecksAndAStopOnRowTwo(
            QStringLiteral("Sub Main()\r\n") + c.row + QStringLiteral("\r\nEnd Sub"), c.calls, c.what);
    }
}

// One row listing many items (case values, arguments, names, constants,
// parameters) is charged an item at a time as it is read: the checks come
// once per 4096 items by the count alone (the characters of these rows bring
// one for every 100,000 items or more), and a stop then ends the reading on
// the row. A number of a million digits is charged as it is read, as other
// long rows are.
TEST_F(ScriptBudgetTest, ReadingALongListBringsTheChecksItemByItem)
{
    constexpr int items = 200000;
    const QString ones = QStringLiteral("1,").repeated(items - 1) + QStringLiteral("1");
    QStringList names, constants, parameters;
    for (int i = 1; i <= items; ++i) {
        names << QStringLiteral("V%1").arg(i);
        constants << QStringLiteral("C%1 = 1").arg(i);
        parameters << QStringLiteral("P%1").arg(i);
    }
    // Each program has its long row on row 2.
    const auto inMain = [](const QString& row) {
        return QStringLiteral("Sub Main()\r\n") + row
            + QStringLiteral("\r\nEnd Sub\r\nFunction Take(A)\r\nEnd Function");
    };
    const struct {
        const char* what;
        QString code;
        qint64 calls;
    } cases[] = {
        { "case values", inMain(QStringLiteral("Select Case 2 : Case ") + ones + QStringLiteral("\r\nEnd Select")),
            items / 4096 },
        { "arguments", inMain(QStringLiteral("Show ") + ones), items / 4096 },
        { "arguments in brackets", inMain(QStringLiteral("X = Take(") + ones + QStringLiteral(")")), items / 4096 },
        { "names declared", inMain(QStringLiteral("Dim ") + names.join(QStringLiteral(", "))), items / 4096 },
        { "constants", inMain(QStringLiteral("Const ") + constants.join(QStringLiteral(", "))), items / 4096 },
        { "parameters",
            QStringLiteral("' many\r\nSub Many(") + parameters.join(QStringLiteral(", "))
                + QStringLiteral(")\r\nEnd Sub"),
            items / 4096 },
        { "digits", inMain(QStringLiteral("X = ") + QString(999'999, QLatin1Char('0')) + QStringLiteral("1")),
            1'000'000 / 64 / 4096 },
    };
    for (const auto& c : cases) {
        expectChecksAndAStopOnRowTwo(c.code, c.calls, c.what);
    }
}

// Carried out, the items of one statement are charged one by one as well:
// the values of a Case compared, the arguments of a call evaluated.
TEST_F(ScriptBudgetTest, RunningALongListBringsTheChecksItemByItem)
{
    constexpr int items = 200000;
    const QString ones = QStringLiteral("1,").repeated(items - 1) + QStringLiteral("1");
    const struct {
        const char* what;
        QString statement;
    } cases[] = {
        { "case values", QStringLiteral("Select Case 2\r\nCase ") + ones + QStringLiteral("\r\nEnd Select") },
        { "arguments to a procedure", QStringLiteral("X = Take(") + ones + QStringLiteral(")") },
    };
    QStringList parameters;
    for (int i = 1; i <= items; ++i)
        parameters << QStringLiteral("P%1").arg(i);
    for (const auto& c : cases) {
        host.marks.clear();
        const QString code = QStringLiteral("Sub Main()\r\nMark\r\n") + c.statement
            + QStringLiteral("\r\nMark\r\nEnd Sub\r\nFunction Take(") + parameters.join(QStringLiteral(", "))
            + QStringLiteral(")\r\nEnd Function");
        // Read first, so that only the run is counted between the marks.
        ASSERT_EQ(errorOf(engine, [&] { engine.AddCode(code); }).Number, 0) << c.what;
        ASSERT_EQ(errorOf(engine, [&] { engine.Run(QStringLiteral("Main")); }).Number, 0)
            << c.what << ": " << engine.Error().Description.toStdString();
        EXPECT_GE(callsBetweenMarks(), items / 4096) << c.what;
    }
}

// The search is linear whatever the texts hold: the text that made the
// library's search take the square of its length is answered, and every
// kind of match is where it should be.
TEST_F(ScriptBudgetTest, InStrFindsLongRepetitiveTexts)
{
    const QString ab20 = QStringLiteral("ab").repeated(20);
    const struct {
        QString expression;
        const char* value;
    } cases[] = {
        { QStringLiteral("InStr(String(999999, \"a\"), \"b\" & String(499999, \"a\"))"), "n:0" },
        { QStringLiteral("InStr(String(999999, \"a\") & \"b\", String(499999, \"a\") & \"b\")"), "n:500001" },
        { QStringLiteral("InStr(String(40, \"a\") & \"b\" & String(40, \"a\"), \"ab\" & String(39, \"a\"))"), "n:40" },
        { QStringLiteral("InStr(42, String(40, \"a\") & \"b\" & String(40, \"a\"), String(17, \"a\"))"), "n:42" },
        { QStringLiteral("InStr(43, \"%1%1%1\", \"%1\")").arg(ab20), "n:43" },
        { QStringLiteral("InStr(44, \"%1%1ab\", \"b%1\")").arg(ab20), "n:0" },
        { QStringLiteral("InStr(\"xxabcabcabdabcabcabcabdx%1\", \"abcabcabcabdx%1\")")
                .arg(QString(20, QLatin1Char('c'))),
            "n:12" },
        { QStringLiteral("InStr(\"abc\", \"\")"), "n:1" },
        { QStringLiteral("InStr(3, \"abc\", \"\")"), "n:3" },
        { QStringLiteral("InStr(4, \"abc\", \"\")"), "n:0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(engine.Eval(c.expression)), QString::fromLatin1(c.value)) << c.expression.toStdString();
}

// A program whose statements are few but slow (a host call) still brings the
// handler: checks come by the clock as well as by the count.
TEST_F(ScriptBudgetTest, SlowStatementsBringTheHandlerByTime)
{
    ASSERT_EQ(runMain(QStringLiteral("Sub Main()\r\nMark\r\nFor I = 1 To 300\r\nPause\r\nNext\r\nMark\r\nEnd Sub")), 0);
    // 300 pauses of 2 ms are at least 600 ms; about 900 units would bring no call by the count.
    EXPECT_GE(callsBetweenMarks(), 5);
}

// A budget of units stops a single big copy in its middle, and everything it
// had made is given back.
TEST_F(ScriptBudgetTest, TheStepBudgetEndsALongCopyInItsMiddle)
{
    engine.setStepLimit(900000);
    const int number = runMain(QStringLiteral("Sub Main()\r\nDim A(600000)\r\nB = A\r\nShow \"copied\"\r\nEnd Sub"));
    EXPECT_EQ(number, 10001);
    EXPECT_EQ(engine.Error().Line, 3);
    EXPECT_TRUE(host.lines.isEmpty());
    EXPECT_LT(engine.memoryHeld(), 1000); // the program's literal texts
}

// Stop requested while a copy runs takes effect inside it.
TEST_F(ScriptBudgetTest, StopActsInsideALongCopy)
{
    engine.setProgressHandler([this] {
        if (!host.marks.empty() && ++host.progressCalls == 3)
            engine.requestStop();
    });
    const int number
        = runMain(QStringLiteral("Sub Main()\r\nDim A(900000)\r\nMark\r\nB = A\r\nShow \"copied\"\r\nEnd Sub"));
    EXPECT_EQ(number, 10002);
    EXPECT_EQ(engine.Error().Line, 4);
    EXPECT_TRUE(host.lines.isEmpty());
}

} // namespace

} // namespace TEST_FILE
