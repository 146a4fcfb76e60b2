/*
 * Checks that the script engine reports failures with the expected error number, a description
 * that is not empty and a position. It covers expressions passed to Eval and single statements
 * passed to ExecuteStatement. It also checks that a refused statement or a refused direct number
 * assignment leaves the earlier value in place. Most cases build a fresh ScriptControl, so
 * declarations from one table row never reach the next. errorOf turns a thrown VbError into the
 * engine's Error() record, or into Number 0 when nothing was raised. Further tests cover names
 * that ignore case, constants and arrays refusing plain assignment, and setNumber matching the
 * number text vb::Str produces.
 */
#include "ScriptTestSupport.h"

#include "platform/vbrt.h"

#include <cmath>
#include <limits>

namespace TEST_FILE {

using namespace scripttest;
using vb::ScriptControl;

namespace {

// One row of the Eval table: the setup statements run first, then the expression is evaluated and
// the raised error is compared with number, line and, where given, column.
struct FailureCase {
    const char* setup; // statements separated by ';'
    const char* expression;
    int number;
    int line;
    int column; // 0: not checked
};

// Syntax rows give the column where parsing stopped, so "1 +" expects column 4, one past its last
// character. Runtime rows pass 0, so only their number and line are compared.
const FailureCase evalFailures[] = {
    // syntax, with the row and column where the text stops making sense
    { "", "1 +", 1023, 1, 4 },
    { "", "(1 + 2", 1006, 1, 7 },
    { "", "2 * * 3", 1023, 1, 5 },
    { "", "3Exp(1)", 1025, 1, 2 },
    { "", "\"abc", 1033, 1, 1 },
    { "", "1 # 2", 1032, 1, 3 },
    { "", "a = ", 1023, 1, 5 },
    { "", "Sqr(1, 2)", 450, 1, 1 },
    // failing computations
    { "", "1 / 0", 11, 1, 0 },
    { "", "5 \\ 0", 11, 1, 0 },
    { "", "5 Mod 0.4", 11, 1, 0 },
    { "", "Sqr(-1)", 5, 1, 0 },
    { "", "Log(0)", 5, 1, 0 },
    { "", "(-8) ^ (1 / 3)", 5, 1, 0 },
    { "", "Exp(1000)", 6, 1, 0 },
    { "", "10 ^ 400", 6, 1, 0 },
    { "", "CInt(40000)", 6, 1, 0 },
    { "", "Mid(\"abc\", 0)", 5, 1, 0 },
    { "", "Left(\"abc\", -1)", 5, 1, 0 },
    { "Public k(6)", "k(7)", 9, 1, 0 },
    { "Public k(6)", "k(-1)", 9, 1, 0 },
    { "Public k(6)", "k(1, 1)", 9, 1, 0 },
    { "Public a", "a(1)", 13, 1, 0 },
    { "", "\"abc\" * 2", 13, 1, 0 },
    { "", "1 + \"abc\"", 13, 1, 0 },
    { "", "\"\" + 1", 13, 1, 0 },
    { "", "Foo(2)", 13, 1, 0 },
    { "", "CreateObject(\"Scripting.FileSystemObject\")", 13, 1, 0 },
    { "", "Output.Show(1)", 424, 1, 0 },
    { "", "UCase(String(500001, Chr(223)))", 7, 1, 0 },
};

void runSetup(ScriptControl& engine, const char* setup)
{
    // SkipEmptyParts makes an empty setup run nothing. A setup statement that raised would escape
    // the loop and fail the whole test rather than the row.
    for (const QString& s : QString::fromUtf8(setup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        engine.ExecuteStatement(s);
}

TEST(ScriptFailures, EvalTable)
{
    for (const auto& c : evalFailures) {
        // A fresh engine per row keeps a row's declarations, such as Public k(6), away from the
        // rows after it.
        ScriptControl engine;
        runSetup(engine, c.setup);
        // Because errorOf gives Number 0 when nothing is raised, an expression that unexpectedly
        // succeeds fails the number comparison below.
        const vb::ScriptError e = errorOf(engine, [&] { engine.Eval(QString::fromUtf8(c.expression)); });
        EXPECT_EQ(e.Number, c.number) << c.expression << " -> " << e.Description.toStdString();
        EXPECT_FALSE(e.Description.isEmpty()) << c.expression;
        EXPECT_EQ(e.Line, c.line) << c.expression;
        if (c.column) {
            EXPECT_EQ(e.Column, c.column) << c.expression;
        }
    }
}

TEST(ScriptFailures, RaisedErrorCarriesNumberAndRecordClearsOnSuccess)
{
    // The exception itself carries the number and description, and Error() still holds the same
    // number after the throw. The successful Eval that follows resets that record to 0.
    ScriptControl engine;
    try {
        engine.Eval(QStringLiteral("1 / 0"));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 11);
        EXPECT_EQ(e.description(), QStringLiteral("Division by zero"));
    }
    EXPECT_EQ(engine.Error().Number, 11);
    engine.Eval(QStringLiteral("1"));
    EXPECT_EQ(engine.Error().Number, 0);
}

// ExecuteStatement takes one declaration or assignment; a statement that fails
// leaves the variable as it was.
TEST(ScriptFailures, StatementTable)
{
    // Every row starts from A = 1, so reading A afterwards shows that the failing statement left
    // it at 1, even for rows that assign A.
    const struct {
        const char* statement;
        int number;
    } cases[] = {
        { "A = ", 1023 },
        { "A = 1 / 0", 11 },
        { "A = 2 : B = 3", 1025 },
        { "A = 2 B", 1025 },
        { "Call Foo", 1002 },
        { "Show 5", 1002 },
        { "Sub Main()", 1002 },
        { "If 1 Then A = 2", 1002 },
        { "Const", 1010 },
        { "Public k(2000000)", 7 },
        { "A(1) = 2", 13 },
        { "Dim = 5", 1010 },
        { "Rem = 5", 1024 },
        { "Public k(2) : k = 5", 1025 },
        { "x = 1E999", 6 },
    };
    for (const auto& c : cases) {
        ScriptControl engine;
        engine.ExecuteStatement(QStringLiteral("A = 1"));
        const vb::ScriptError e = errorOf(engine, [&] { engine.ExecuteStatement(QString::fromUtf8(c.statement)); });
        EXPECT_EQ(e.Number, c.number) << c.statement << " -> " << e.Description.toStdString();
        EXPECT_EQ(describe(engine.Eval(QStringLiteral("A"))), QStringLiteral("n:1")) << c.statement;
    }
}

TEST(ScriptFailures, NamesAreCaseBlindAndDeclarationsKeepValues)
{
    ScriptControl engine;
    // The same names are written in mixed case across statements, so a * x giving 2.5 * 4 = 10
    // shows that lookups ignore case.
    execute(engine, { "Public a, b, c, d, y, x", "A = 2.5", "X = 4" });
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("a * x"))), QStringLiteral("n:10"));
    // Declaring an existing name again keeps its value, so A still reads 2.5.
    engine.ExecuteStatement(QStringLiteral("Public a"));
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("A"))), QStringLiteral("n:2.5"));
    engine.ExecuteStatement(QStringLiteral("Const Limit = 5"));
    // The constant, spelled here in lower case, refuses assignment with 501, and the read below
    // shows it still holds 5.
    EXPECT_EQ(errorOf(engine, [&] { engine.ExecuteStatement(QStringLiteral("limit = 6")); }).Number, 501);
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("LIMIT"))), QStringLiteral("n:5"));
    engine.ExecuteStatement(QStringLiteral("Public k(2)"));
    EXPECT_EQ(errorOf(engine, [&] { engine.ExecuteStatement(QStringLiteral("k = 5")); }).Number, 10);
    // A signed exponent, a leading-dot literal and extra spaces: -1500 * 0.5 gives -750.
    execute(engine, { "y=-1.5E+3", "  Z =  .5  " });
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("y * z"))), QStringLiteral("n:-750"));
}

// A number set straight into a variable acts as the statement "name = value":
// the same value, the same refusals, and the variable kept on a refusal.
TEST(ScriptFailures, NumbersSetDirectlyActAsTheirStatement)
{
    // Rows cover valid names, the constant, the array, non-finite values and malformed names.
    // Infinities and NaN expect error 6 and leave x at its setup value of 1.
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double value;
        int number;
        const char* read; // the variable afterwards, or nullptr: not read
    } cases[] = {
        { "X", 2.5, 0, "n:2.5" },
        { "y_2", -1e300, 0, "n:-1E+300" },
        { "Limit", 6, 501, "n:5" },
        { "k", 6, 10, nullptr },
        { "x", infinity, 6, "n:1" },
        { "x", -infinity, 6, "n:1" },
        { "x", std::nan(""), 6, "n:1" },
        { "", 1, 1010, nullptr },
        { "2x", 1, 1010, nullptr },
        { "x y", 1, 1010, nullptr },
        { "x(1)", 1, 1010, nullptr },
        { "Rem", 1, 1010, nullptr },
        { "\u00e9", 1, 1010, nullptr },
    };
    for (const auto& c : cases) {
        ScriptControl engine;
        // The setup matches the read column: Limit is 5, k is an array and x is 1 before each
        // setNumber call.
        execute(engine, { "Const Limit = 5", "Public k(2)", "x = 1" });
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(errorOf(engine, [&] { engine.setNumber(name, c.value); }).Number, c.number) << c.name;
        if (c.read) {
            EXPECT_EQ(describe(engine.Eval(name)), QString::fromLatin1(c.read)) << c.name;
        }
    }
}

// The plot's samples, x1 / 10 to x2 / 10 in hundredths over the widest range:
// set as numbers they hold exactly what their plain number text gives.
TEST(ScriptFailures, SamplesSetAsNumbersEqualTheirText)
{
    ScriptControl direct, byText;
    // i from -10000 to 9999 gives x from -100 to 99.99 in steps of 0.01. Each value goes into one
    // engine through setNumber and into the other through the text vb::Str makes of it. ASSERT
    // stops at the first mismatch instead of reporting thousands.
    for (int i = -10000; i < 10000; ++i) {
        const double x = i / 100.0;
        direct.setNumber(QStringLiteral("x"), x);
        byText.ExecuteStatement(QStringLiteral("x = ") + vb::Str(x));
        ASSERT_EQ(direct.Eval(QStringLiteral("x")).toNumber(), byText.Eval(QStringLiteral("x")).toNumber()) << i;
    }
}

} // namespace

} // namespace TEST_FILE
