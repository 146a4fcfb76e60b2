/*
 * Runs whole programs through AddCode and Run("Main") on an engine with an Output object
 * registered, whose Show and Clear collect lines. Results are compared as those lines joined with
 * '|', or on failure as the error number with its row. Tests cover the control statements,
 * procedures and argument passing, error positions in the added text, a module that grows across
 * AddCode calls, and very long lists. Containment tests cover step and memory limits, a stop
 * requested from another thread and re-entry refused from the progress handler. Fixture tests
 * share one engine and one Output; table tests build a fresh engine per row.
 */
#include "ScriptTestSupport.h"

#include <QStringList>
#include <atomic>
#include <chrono>
#include <thread>

namespace TEST_FILE {

using namespace scripttest;
using vb::ScriptControl;
using vb::ScriptValue;

namespace {

// The programming window's output object: Show appends a line, Clear empties.
class Output : public vb::ScriptObject {
public:
    // Show takes one argument and appends its text form; Clear discards every collected line. Both
    // return an empty ScriptValue.
    Output()
    {
        addMethod(QStringLiteral("Show"), 1, 1, [this](const QList<ScriptValue>& a) {
            lines << a[0].toText();
            return ScriptValue();
        });
        addMethod(QStringLiteral("Clear"), 0, 0, [this](const QList<ScriptValue>&) {
            lines.clear();
            return ScriptValue();
        });
    }
    // Lines are kept in call order; tests read and clear this list directly.
    QStringList lines;
};

// Lines joined as the programming window's translation joins them.
QString program(std::initializer_list<const char*> lines)
{
    // A CRLF follows every line, and a single space comes before every line but the first, so
    // {"a", "b"} gives "a\r\n b\r\n".
    QString text;
    bool first = true;
    for (const char* l : lines) {
        if (!first)
            text += QLatin1Char(' ');
        text += QString::fromUtf8(l) + QStringLiteral("\r\n");
        first = false;
    }
    return text;
}

class ScriptProgram : public ::testing::Test {
protected:
    // Registering Output here makes it visible to every program the fixture's engine runs. Because
    // output is declared before engine, it is constructed first and destroyed after the engine
    // that was given its address.
    ScriptProgram() { engine.AddObject(QStringLiteral("Output"), &output, true); }

    // Adds the code and runs Main; the output lines, or the error as "#n row r".
    QString runMain(const QString& code)
    {
        // The failure text comes from engine.Error() rather than the exception, as in "#13 row 3".
        // On success, a run with no output gives an empty string.
        try {
            engine.AddCode(code);
            engine.Run(QStringLiteral("Main"));
        } catch (const vb::VbError&) {
            return QStringLiteral("#%1 row %2").arg(engine.Error().Number).arg(engine.Error().Line);
        }
        return output.lines.join(QLatin1Char('|'));
    }

    Output output;
    ScriptControl engine;
};

TEST_F(ScriptProgram, PrintOfASum)
{
    // The "+ 0 +" form of the samples gives the numeric sum 2 + 0 + 3 = 5, with the keyword in
    // capitals and extra spaces.
    EXPECT_EQ(runMain(program({ "Sub Main()", "SHOW 2  + 0 + 3", "End Sub" })), QStringLiteral("5"));
}

// The sample "Programming." as the window translates it, with three typed numbers.
TEST_F(ScriptProgram, SampleProgrammingAddsThreeTypedNumbers)
{
    // The handler records each prompt and answers by position: "1", then "2.5", then "30", summed
    // as 1 + 0 + 2.5 + 0 + 30 = 33.5. QStringList::value gives an empty string for any call past
    // the third.
    QStringList prompts;
    const QStringList answers = { QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("30") };
    engine.setInputBoxHandler([&](const QString& prompt, const QString&, const QString&) {
        prompts << prompt;
        return answers.value(prompts.size() - 1);
    });
    const QString code = program({ "REM A really simple start.", "", "Sub Main()", "",
        "REM - inputs -------------------------------------------", "", " FIRSTNO = InputBox(\"First Number\")", "",
        " SECONDNO = InputBox(\"Second Number\")", "", " THIRDNO = InputBox(\"Third Number\")", "",
        "REM - Calculates ---------------------------------------", "", "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO",
        "", "REM - Prints result ------------------------------------", "", "SHOW SUM", "", "End Sub", " ",
        "REM program creates three variables with user input, sums and prints the result.", "",
        "REM Second on its own as a variable could not be used, as it's a reserved TIME function.", " ", "" });
    EXPECT_EQ(runMain(code), QStringLiteral("33.5"));
    EXPECT_EQ(prompts,
        QStringList(
            { QStringLiteral("First Number"), QStringLiteral("Second Number"), QStringLiteral("Third Number") }));
    // texts typed without the + 0 + trick are joined
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("FIRSTNO + SECONDNO"))), QStringLiteral("n:0"));
}

TEST_F(ScriptProgram, SampleBlankRunsWithoutOutput)
{
    // Main holds only comments and blank lines, so nothing is shown and Error().Number stays 0.
    const QString code
        = program({ "Sub Main()", "", "", "REM..........Your Program Code goes here", "", "", "End Sub", " ", "" });
    EXPECT_EQ(runMain(code), QString());
    EXPECT_EQ(engine.Error().Number, 0);
}

// A program written in the script language itself (the last sample).
TEST_F(ScriptProgram, ScriptWithFunctionAndInputBox)
{
    // Every InputBox call gets "Ann". Taxes(200, 17.5) is 200 * 17.5 / 100 = 35, and both the bare
    // SHOW and Output.Show add lines to the same Output.
    engine.setInputBoxHandler([](const QString&, const QString&, const QString&) { return QStringLiteral("Ann"); });
    const QString code = QStringLiteral("REM Example of programming in the script language.\r\n"
                                        "Sub Main()\r\n"
                                        "  Dim Name, Tax\r\n"
                                        "  Name = InputBox(\"Your name?\")\r\n"
                                        "  Tax = Taxes(200, 17.5)\r\n"
                                        "  SHOW Name & \" pays \" & Tax\r\n"
                                        "  Output.Show \"done\"\r\n"
                                        "End Sub\r\n"
                                        "Function Taxes(Sales, Rate_Of_Tax)\r\n"
                                        "  Taxes = Sales * Rate_Of_Tax / 100\r\n"
                                        "End Function\r\n");
    EXPECT_EQ(runMain(code), QStringLiteral("Ann pays 35|done"));
}

TEST_F(ScriptProgram, StatementsOfTheButtons)
{
    // In "by reference", Twice x doubles 4 to 8, Keep takes ByVal so x stays 8, and Twice (x) also
    // leaves 8. In "locals", Local set inside Touch does not change Main's Local.
    const struct {
        const char* name;
        const char* code;
        const char* output;
    } cases[] = {
        { "arrays",
            "Sub Main()\r\nDIM MyArray (25)\r\nFor j = 1 to 25\r\nMyArray(j) = 5 * j\r\nNext\r\n"
            "SHOW \"Array Position  \" & 3 & \"  Times 5 =  \" & CSTR(MyArray(3))\r\nEnd Sub",
            "Array Position  3  Times 5 =  15" },
        { "counting",
            "CONST MAXCOUNT  = 3\r\nSub Main()\r\nFOR  J = 1 TO MAXCOUNT\r\nSHOW \"J   =   \" & J\r\nNEXT J\r\n"
            "End Sub",
            "J   =   1|J   =   2|J   =   3" },
        { "step down", "Sub Main()\r\nFor i = 3 To 1 Step -1\r\nShow i\r\nNext\r\nEnd Sub", "3|2|1" },
        { "do until",
            "Sub Main()\r\nJ = 0\r\nDO  UNTIL J > 6\r\nSHOW CSTR(J) & \" \" & CSTR(J * J)\r\nJ = J + 2\r\nLOOP\r\n"
            "End Sub",
            "0 0|2 4|4 16|6 36" },
        { "loop while",
            "Sub Main()\r\nDo\r\nn = n + 1\r\nLoop While n < 4\r\nShow n\r\nDo While n > 0\r\nn = n - 3\r\n"
            "Loop\r\nShow n\r\nEnd Sub",
            "4|-2" },
        { "if blocks",
            "Sub Main()\r\nA = 4\r\nB = 5\r\nIF A >=B THEN\r\nSHOW \"A is greater\"\r\nELSEIF A = 4 THEN\r\n"
            "SHOW \"A is four\"\r\nELSE\r\nSHOW \"B is greater\"\r\nEND IF\r\nIf A < B Then Show 1 Else Show 2\r\n"
            "If A > B Then Show 3 Else Show 4 : Show 5\r\nEnd Sub",
            "A is four|1|4|5" },
        { "select",
            "Sub Main()\r\nFor Each0 = 1 To 4\r\nSelect Case Each0\r\nCase 1, 2\r\nShow \"low\"\r\nCase 3\r\n"
            "Show \"three\"\r\nCase Else\r\nShow \"other\"\r\nEnd Select\r\nNext\r\nEnd Sub",
            "low|low|three|other" },
        { "select on typed text",
            "Sub Main()\r\nI = \"2\"\r\nSELECT CASE I\r\nCASE 1\r\nSHOW \"one\"\r\nCASE 2\r\n"
            "SHOW \"two\"\r\nEND SELECT\r\nEnd Sub",
            "two" },
        { "strings",
            "Sub Main()\r\nT = \"This is a string of text.  \"\r\nSHOW LEFT(T, 4)\r\nSHOW MID(T, 6, 2)\r\n"
            "SHOW Right(T, 7)\r\nSHOW LEN(T)\r\nSHOW UCASE(LEFT(T, 4)) & LCASE(\"IS\")\r\nEnd Sub",
            "This|is|text.  |27|THISis" },
        { "show with bracket first", "Sub Main()\r\nA = 2\r\nB = 3\r\nSHOW (A  + 0 + B) * 2\r\nShow(7)\r\nEnd Sub",
            "10|7" },
        { "subroutines",
            "Dim DayNo\r\nSub Main()\r\nCALL Month\r\nCall Day(\"Monday\")\r\nSetDay\r\n"
            "SHOW \"Day =  \" & DayNo\r\nEnd Sub\r\nSub Month()\r\nShow \"June\"\r\nEnd Sub\r\n"
            "Sub Day(Name)\r\nShow Name\r\nEnd Sub\r\nSub SetDay\r\nDayNo = 12\r\nEnd Sub",
            "June|Monday|Day =  12" },
        { "functions and recursion",
            "Sub Main()\r\nShow Fact(10)\r\nShow Result(2)\r\nEnd Sub\r\n"
            "Function Fact(n)\r\nIf n <= 1 Then\r\nFact = 1\r\nElse\r\nFact = n * Fact(n - 1)\r\n"
            "End If\r\nEnd Function\r\nFUNCTION Result(INDEX)\r\nSELECT CASE INDEX\r\nCASE 1\r\n"
            "Result = \"first\"\r\nCASE 2\r\nResult = (15.25 / 2.6) * 12.5\r\nEND SELECT\r\n"
            "END FUNCTION",
            "3628800|73.3173076923077" },
        { "exits",
            "Sub Main()\r\nFor i = 1 To 10\r\nIf i = 3 Then Exit For\r\nNext\r\nShow i\r\nDo\r\nk = k + 1\r\n"
            "If k = 5 Then Exit Do\r\nLoop\r\nShow k\r\nShow Half(9)\r\nEarly\r\nShow \"after\"\r\nEnd Sub\r\n"
            "Function Half(v)\r\nHalf = v / 2\r\nExit Function\r\nHalf = 0\r\nEnd Function\r\n"
            "Sub Early\r\nExit Sub\r\nShow \"never\"\r\nEnd Sub",
            "3|5|4.5|after" },
        // Exit For in a Do inside a For leaves both.
        { "exit through an inner loop",
            "Sub Main()\r\nFor i = 1 To 5\r\nDo\r\nIf i = 2 Then Exit For\r\nExit Do\r\nLoop\r\nNext\r\nShow i\r\n"
            "End Sub",
            "2" },
        { "by reference",
            "Sub Main()\r\nx = 4\r\nTwice x\r\nShow x\r\nKeep x\r\nShow x\r\nTwice (x)\r\nShow x\r\n"
            "End Sub\r\nSub Twice(v)\r\nv = v * 2\r\nEnd Sub\r\nSub Keep(ByVal v)\r\nv = 0\r\nEnd Sub",
            "8|8|8" },
        { "locals and module variables",
            "Dim Shared\r\nSub Main()\r\nShared = 1\r\nLocal = 1\r\nTouch\r\n"
            "Show Shared & \" \" & Local\r\nEnd Sub\r\nSub Touch\r\nShared = 2\r\nLocal = 2\r\n"
            "End Sub",
            "2 1" },
        { "comments and continuation",
            "Sub Main() ' starts here\r\n  REM a note\r\n  rem another\r\n  x = 1 + _\r\n"
            "      2\r\n  Show x : Show \"y\"\r\nEnd Sub",
            "3|y" },
        { "clear", "Sub Main()\r\nShow 1\r\nClear\r\nShow 2\r\nOutput.Clear\r\nOutput.Show 3\r\nEnd Sub", "3" },
        { "two dimensions",
            "Sub Main()\r\nDim g(2, 3)\r\ng(2, 3) = 7\r\nShow g(2, 3) + g(0, 0) & \" \" & UBound(g, 2)\r\n"
            "End Sub",
            "7 3" },
    };
    // Each row gets its own engine and Output, so module variables and lines never carry over. A
    // raised error is rendered with its description so that a failing row shows why.
    for (const auto& c : cases) {
        Output out;
        ScriptControl fresh;
        fresh.AddObject(QStringLiteral("Output"), &out, true);
        QString result;
        try {
            fresh.AddCode(QString::fromUtf8(c.code));
            fresh.Run(QStringLiteral("Main"));
            result = out.lines.join(QLatin1Char('|'));
        } catch (const vb::VbError& e) {
            result = QStringLiteral("#%1 %2 row %3").arg(e.number()).arg(e.description()).arg(fresh.Error().Line);
        }
        EXPECT_EQ(result, QString::fromUtf8(c.output)) << c.name;
    }
}

TEST_F(ScriptProgram, ErrorsCarryTheRowInTheAddedText)
{
    // Line and column are counted from 1 within the added text. Rows with 0 for both expect no
    // position, as for a Main with a parameter or a module with no Main.
    const struct {
        const char* code;
        int number;
        int line;
        int column;
    } cases[] = {
        { "Sub Main()\r\n Show 1\r\n Show 1 / 0\r\nEnd Sub", 11, 3, 2 },
        { "Sub Main()\r\n x = \r\nEnd Sub", 1023, 2, 6 },
        { "Sub Main()\r\n Function F()\r\n End Function\r\nEnd Sub", 1002, 2, 2 },
        { "Sub Main()\r\n If 1 Then\r\nEnd Sub", 1012, 3, 5 },
        { "Sub Main()\r\n For i = 1\r\n Next\r\nEnd Sub", 1013, 2, 11 },
        { "Sub Main()\r\n print x\r\nEnd Sub", 13, 2, 2 },
        { " = 5\r\n", 1024, 1, 2 },
        { "Sub Main()\r\n Do\r\nEnd Sub", 1019, 3, 1 },
        { "Sub Main()\r\nEnd Sub\r\nSub Main()\r\nEnd Sub", 1041, 3, 1 },
        { "Sub Main()\r\n Show Undefined(3)\r\nEnd Sub", 13, 2, 2 },
        { "Sub Main()\r\n Call Nowhere\r\nEnd Sub", 13, 2, 2 },
        { "Sub Main(a)\r\nEnd Sub", 450, 0, 0 },
        { "Sub Other()\r\nEnd Sub", 35, 0, 0 },
        { "Sub Main()\r\n Show Abs\r\nEnd Sub", 450, 2, 7 },
        { "Sub Main()\r\n Exit Loop\r\nEnd Sub", 1048, 2, 7 },
        // Exit outside what it names, refused as the text is read, where the
        // loops are known, so a procedure never called is refused too.
        { "Sub Main()\r\n Exit For\r\nEnd Sub", 1048, 2, 2 },
        { "Sub Main()\r\n For i = 1 To 2\r\n Next\r\n  Exit Do\r\nEnd Sub", 1048, 4, 3 },
        { "Sub Main()\r\n Do\r\n  Exit For\r\n Loop\r\nEnd Sub", 1048, 3, 3 },
        { "Sub Main()\r\n If 1 Then Exit For\r\nEnd Sub", 1048, 2, 12 },
        { "Sub Main()\r\n Exit Function\r\nEnd Sub", 1048, 2, 2 },
        { "Sub Main()\r\nEnd Sub\r\nFunction Never()\r\n Exit Sub\r\nEnd Function", 1048, 4, 2 },
        { "Exit Do\r\nSub Main()\r\nEnd Sub", 1048, 1, 1 },
        { "Sub Main()\r\n Dim a(3)\r\n a = 5\r\nEnd Sub", 10, 3, 2 },
        { "x = 1\r\n\r\n  y = x / 0\r\nSub Main()\r\nEnd Sub", 11, 3, 3 },
    };
    // Rows use a fresh engine but share the fixture's Output, whose lines these rows never check.
    for (const auto& c : cases) {
        ScriptControl fresh;
        fresh.AddObject(QStringLiteral("Output"), &output, true);
        const vb::ScriptError e = errorOf(fresh, [&] {
            fresh.AddCode(QString::fromUtf8(c.code));
            fresh.Run(QStringLiteral("Main"));
        });
        EXPECT_EQ(e.Number, c.number) << c.code << " -> " << e.Description.toStdString();
        EXPECT_EQ(e.Line, c.line) << c.code;
        EXPECT_EQ(e.Column, c.column) << c.code;
    }
}

TEST_F(ScriptProgram, OutputBeforeAnErrorStays)
{
    // Row 3 raises 13. The line shown before it stays in the output, and the Show after it never
    // runs.
    EXPECT_EQ(runMain(program({ "Sub Main()", "Show 1", "Show \"a\" * 2", "Show 3", "End Sub" })),
        QStringLiteral("#13 row 3"));
    EXPECT_EQ(output.lines, QStringList({ QStringLiteral("1") }));
}

// The module grows with every run: a later Main replaces the earlier one and
// module-level variables keep their values.
TEST_F(ScriptProgram, LaterCodeReplacesMainAndModuleVariablesStay)
{
    // The first text declares Runs at module level. The second text adds only a new Main, which
    // replaces the first while Runs carries on from 1 to 2.
    EXPECT_EQ(runMain(QStringLiteral("Dim Runs\r\nSub Main()\r\nRuns = Runs + 1\r\nShow \"first \" & Runs\r\nEnd Sub")),
        QStringLiteral("first 1"));
    output.lines.clear();
    EXPECT_EQ(runMain(QStringLiteral("Sub Main()\r\nRuns = Runs + 1\r\nShow \"second \" & Runs\r\nEnd Sub")),
        QStringLiteral("second 2"));
    output.lines.clear();
    // The procedure is found by its lower-case name, and this third run makes Runs 3.
    engine.Run(QStringLiteral("main"));
    EXPECT_EQ(output.lines, QStringList({ QStringLiteral("second 3") }));
    // a text that does not parse adds nothing
    EXPECT_THROW(engine.AddCode(QStringLiteral("Sub Main()\r\nShow 9\r\n")), vb::VbError);
    output.lines.clear();
    // After the refused text, Main is still the second one, so Runs goes on to 4.
    engine.Run(QStringLiteral("Main"));
    EXPECT_EQ(output.lines, QStringList({ QStringLiteral("second 4") }));
}

// Lists longer than one piece of the reader (constants, names declared, case
// values, parameters, arguments) keep every item in its place, beyond the
// first few thousand names of the engine too; a long program replaced by a
// later one (freed on the release thread) leaves the new one whole.
TEST_F(ScriptProgram, ListsOfThousandsKeepEveryItemInItsPlace)
{
    // Each list has 20000 items, built for example as "C1 = 1, C2 = 2, ...". V19999 = C4097 +
    // C20000 = 24097, Case 20000 matches the last value in its list, and Pick returns its 1st,
    // 4096th, 4097th and 20000th parameters.
    constexpr int count = 20000;
    const auto list = [](const char* pattern) {
        QStringList items;
        for (int i = 1; i <= count; ++i)
            items << QString::fromLatin1(pattern).arg(i);
        return items.join(QStringLiteral(", "));
    };
    const QString first = QStringLiteral("Sub Main()\r\nConst ") + list("C%1 = %1") + QStringLiteral("\r\nDim ")
        + list("V%1") + QStringLiteral("\r\nV19999 = C4097 + C20000\r\nSelect Case 20000\r\nCase ") + list("%1")
        + QStringLiteral("\r\nShow \"case\"\r\nEnd Select\r\nShow Pick(") + list("%1")
        + QStringLiteral(") & \" \" & V19999\r\nEnd Sub\r\nFunction Pick(") + list("P%1")
        + QStringLiteral(")\r\nPick = P1 & \",\" & P4096 & \",\" & P4097 & \",\" & P20000\r\nEnd Function");
    EXPECT_EQ(runMain(first), QStringLiteral("case|1,4096,4097,20000 24097"));
    output.lines.clear();
    // V19999 was declared inside the earlier Main, so here it adds nothing to "again", and the
    // one-parameter Pick replaces the 20000-parameter one.
    EXPECT_EQ(runMain(QStringLiteral("Sub Main()\r\nShow Pick(\"again\") & V19999\r\nEnd Sub\r\n"
                                     "Function Pick(A)\r\nPick = A\r\nEnd Function")),
        QStringLiteral("again"));
}

TEST_F(ScriptProgram, ModuleLevelStatementsRunWhenAdded)
{
    // Statements outside any procedure run during AddCode itself: the Show appears and Total can
    // be read with no Run.
    engine.AddCode(QStringLiteral("Show \"added\"\r\nTotal = 5"));
    EXPECT_EQ(output.lines, QStringList({ QStringLiteral("added") }));
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("Total"))), QStringLiteral("n:5"));
}

// --- containment -------------------------------------------------------------

TEST_F(ScriptProgram, RunawayProgramsEndWithTheirError)
{
    // Endless loops and a zero step expect 10001, endless recursion expects 28, and the allocation
    // rows expect 7.
    const struct {
        const char* name;
        const char* code;
        int number;
        int line;
    } cases[] = {
        { "endless do", "Sub Main()\r\nDo\r\nLoop\r\nEnd Sub", 10001, 2 },
        { "step zero", "Sub Main()\r\nFor i = 1 To 2 Step 0\r\nNext\r\nEnd Sub", 10001, 2 },
        { "loop counter reset", "Sub Main()\r\nJ = 0\r\nDo Until J = 25\r\nJ = J + 2\r\nLoop\r\nEnd Sub", 10001, 0 },
        { "endless recursion",
            "Sub Main()\r\nShow Deep(1)\r\nEnd Sub\r\nFunction Deep(n)\r\nDeep = Deep(n + 1)\r\n"
            "End Function",
            28, 5 },
        { "recursion without arguments", "Sub Main()\r\nMain\r\nEnd Sub", 28, 2 },
        { "huge array", "Sub Main()\r\nDim a(100000000)\r\nEnd Sub", 7, 2 },
        { "huge table", "Sub Main()\r\nDim a(999, 999, 9)\r\nEnd Sub", 7, 2 },
        { "many arrays",
            "Sub Main()\r\nCall Grow(1)\r\nEnd Sub\r\nSub Grow(n)\r\nDim a(999999)\r\nGrow n + 1\r\n"
            "End Sub",
            7, 5 },
        { "doubling text", "Sub Main()\r\ns = \"x\"\r\nDo\r\ns = s & s\r\nLoop\r\nEnd Sub", 7, 4 },
        { "long space", "Sub Main()\r\ns = Space(2000000000)\r\nEnd Sub", 7, 2 },
    };
    for (const auto& c : cases) {
        ScriptControl fresh;
        fresh.AddObject(QStringLiteral("Output"), &output, true);
        // Memory runs out long before this budget; the loops reach it at once.
        fresh.setStepLimit(c.number == 7 ? 50'000'000 : 100000);
        const vb::ScriptError e = errorOf(fresh, [&] {
            fresh.AddCode(QString::fromUtf8(c.code));
            fresh.Run(QStringLiteral("Main"));
        });
        EXPECT_EQ(e.Number, c.number) << c.name << " -> " << e.Description.toStdString();
        // A row of 0 means the position is not checked. In "loop counter reset", J goes 0, 2, ...,
        // 24, 26 and never equals 25, so the error can fall on whichever row is running.
        if (c.line) {
            EXPECT_EQ(e.Line, c.line) << c.name;
        }
        EXPECT_FALSE(e.Description.isEmpty());
    }
}

TEST_F(ScriptProgram, StopFromAnotherThread)
{
    engine.AddCode(QStringLiteral("Sub Main()\r\nDo\r\nn = n + 1\r\nLoop\r\nEnd Sub"));
    // The progress handler sets started once Main is running. The other thread polls it every
    // millisecond before calling requestStop, so the stop can never arrive before the run begins.
    std::atomic<bool> started { false };
    engine.setProgressHandler([&] { started = true; });
    std::thread stopper([&] {
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.requestStop();
    });
    const vb::ScriptError e = errorOf(engine, [&] { engine.Run(QStringLiteral("Main")); });
    // The thread is joined before the checks, so it has finished with engine and started before
    // the test ends.
    stopper.join();
    EXPECT_EQ(e.Number, 10002);
    EXPECT_TRUE(e.Description.contains(QStringLiteral("stopped")));
    // The stop lands inside the loop, at row 2 or later.
    EXPECT_GE(e.Line, 2);
    // the engine works again afterwards
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("1 + 1"))), QStringLiteral("n:2"));
}

// The host's progress handler may not re-enter the engine while it runs.
TEST_F(ScriptProgram, ReentrantCallsAreRefused)
{
    // Each call of the handler tries AddCode while the run is active; only a refusal numbered
    // 10003 is counted. The handler then calls requestStop, and the run ends with 10002.
    int refused = 0;
    engine.setProgressHandler([&] {
        try {
            engine.AddCode(QStringLiteral("Sub Main()\r\nEnd Sub"));
        } catch (const vb::VbError& e) {
            refused += e.number() == 10003;
        }
        engine.requestStop();
    });
    engine.setStepLimit(1'000'000);
    const vb::ScriptError e = errorOf(engine, [&] {
        engine.AddCode(QStringLiteral("Sub Main()\r\nDo\r\nLoop\r\nEnd Sub"));
        engine.Run(QStringLiteral("Main"));
    });
    EXPECT_EQ(e.Number, 10002);
    // Exactly one refusal means the stop took effect before the handler was called again.
    EXPECT_EQ(refused, 1);
}

TEST_F(ScriptProgram, InputBoxWithoutHostGivesTheDefault)
{
    // With no input handler set, InputBox gives its third argument, or "" when there is none. The
    // brackets make the empty result visible.
    EXPECT_EQ(runMain(QStringLiteral("Sub Main()\r\nShow \"[\" & InputBox(\"Name?\", \"Title\", \"Bob\") & \"]\"\r\n"
                                     "Show \"[\" & InputBox(\"Name?\") & \"]\"\r\nEnd Sub")),
        QStringLiteral("[Bob]|[]"));
}

// A cancelled input box gives "", which does not add to a number.
TEST_F(ScriptProgram, CancelledInputIsATypeMismatchInASum)
{
    // The handler returns an empty QString for every prompt, so 1 + 0 + A raises 13 at row 3,
    // counting "Sub Main()" as row 1.
    engine.setInputBoxHandler([](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_EQ(runMain(program({ "Sub Main()", " A = InputBox(\"First\")", "SHOW 1  + 0 + A", "End Sub" })),
        QStringLiteral("#13 row 3"));
}

} // namespace

} // namespace TEST_FILE
