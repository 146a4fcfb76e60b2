/*
 * Checks how the script engine evaluates expressions. A table of setup statements and expressions
 * is run row by row, each row on a fresh engine, and every result is compared through describe().
 * Further tests evaluate the algebra and graph editors' sample formulas against plain numbers,
 * check how results print as plain number text, and check that Rnd and Date come from the host's
 * random source and clock or from the engine's own seeded generator. In every test,
 * ExecuteStatement comes before Eval so that the values an expression reads already exist.
 */
#include "ScriptTestSupport.h"

#include <QDateTime>
#include <cmath>

namespace TEST_FILE {

using namespace scripttest;
using vb::ScriptControl;

namespace {

// One row of the table: setup is run first, then expression is evaluated, and describe() of its
// value must equal expected, a kind prefix such as n:, t:, b: or e: followed by the value.
struct ExpressionCase {
    const char* setup; // statements separated by ';', run first
    const char* expression;
    const char* expected; // describe() of the value
};

// Pieces split on ';' with empty ones dropped, so an empty setup runs nothing; errors are not
// checked here, so a failing setup shows only as a wrong value.
void runSetup(ScriptControl& engine, const char* setup)
{
    for (const QString& s : QString::fromUtf8(setup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        engine.ExecuteStatement(s);
}

const ExpressionCase expressionCases[] = {
    // precedence and associativity
    { "", "2 ^ 3 ^ 2", "n:64" },
    { "", "-2 ^ 2", "n:-4" },
    { "", "7 \\ 2 * 2", "n:1" },
    { "", "7.5 \\ 2", "n:4" },
    { "", "6.5 \\ 2", "n:3" },
    { "", "-7 Mod 3", "n:-1" },
    { "", "7 Mod 4 \\ 2", "n:1" },
    { "", "7Mod 2", "n:1" },
    { "", "2 * 3 & 4", "t:64" },
    { "", "2 + 3 * 4", "n:14" },
    { "", "10 - 2 - 3", "n:5" },
    { "", "1 + 2 = 2 + 1", "b:True" },
    { "", "1 + 2 = 5", "b:False" },
    { "", "1 < 2 = True", "b:True" },
    { "", "(1 < 2) * 5", "n:-5" },
    { "", "Not 1 = 2", "b:True" },
    { "", "True And False", "b:False" },
    { "", "True Or False", "b:True" },
    { "", "12 And 10", "n:8" },
    { "", "Not 0", "n:-1" },
    { "", "6^-2", "n:0.0277777777777778" },
    { "", "2 ^ -2 ^ 2", "n:0.0625" },
    { "a = -4;x = 10", "x * a^-5", "n:-0.009765625" },
    // numbers as the keypads and captions write them
    { "", ".25 + 1", "n:1.25" },
    { "", "1.2E5", "n:120000" },
    { "", "2.5E6 / 1E-4", "n:25000000000" },
    { "", "1.5E+3", "n:1500" },
    // texts and the + 0 + rule
    { "", "\"5\" + 0 + \"6\"", "n:11" },
    { "", "\"5\" + \"6\"", "t:56" },
    { "", "\"21\" * 2", "n:42" },
    { "", "\"say \"\"hi\"\"\"", "t:say \"hi\"" },
    { "", "\"abc\" < \"abd\"", "b:True" },
    { "", "\"B\" < \"a\"", "b:True" },
    { "", "5 = \"5\"", "b:True" },
    { "", "10 > \"9\"", "b:True" },
    // functions
    { "", "Int(-2.5)", "n:-3" },
    { "", "Fix(-2.5)", "n:-2" },
    { "", "CInt(2.5)", "n:2" },
    { "", "CInt(3.5)", "n:4" },
    { "", "Abs(-3) + Sgn(-7)", "n:2" },
    { "", "Sqr(16) + Exp(0) + Log(1)", "n:5" },
    { "", "Atn(1) * 4", "n:3.14159265358979" },
    { "", "Log(32)/Log(10)", "n:1.50514997831991" },
    { "", "Int(25.63) / 5", "n:5" },
    { "", "CStr(2.5) & \"|\"", "t:2.5|" },
    { "", "LCase(\"AbC\") & UCase(\"AbC\")", "t:abcABC" },
    { "", "UCase(\"Straße \" & Chr(223)) & LCase(\"ÀÉ\")", "t:STRASSE SSàé" },
    // a character of two halves across the pieces a long text is converted in
    { "", "UCase(String(31, \"a\") & \"\U00010428\" & \"b\")", "t:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\U00010400B" },
    { "", "Len(UCase(String(500000, Chr(223))))", "n:1000000" },
    { "", "Len(\"This is\")", "n:7" },
    { "", "Left(\"string\", 3) & Right(\"string\", 2) & Mid(\"string\", 2, 3) & Mid(\"string\", 5)", "t:strngtring" },
    { "", "Mid(\"abc\", 9)", "t:" },
    // Empty: undeclared and declared names
    { "", "zz", "e:" },
    { "", "zz + 1", "n:1" },
    { "s = \"5\"", "s * 2 + 1 - -s", "n:16" },
    { "t = True", "t + t * 2", "n:-3" },
    { "t = True", "-(t)", "n:1" },
    { "", "zz & \"x\"", "t:x" },
    { "Public a, b", "a + b", "n:0" },
    { "", "A", "e:" },
    { "A = 2.5", "a * 2", "n:5" },
    { "R1 =  .25", "R1", "n:0.25" },
    { "R1 = True", "R1", "b:True" },
    { "Public k(6);k(0) = 5;k(6) = 2", "k(0) * k(6) + k(3)", "n:10" },
    // the equation editor's help line
    { "a = 2;b = 4;c = 8", "a / b = a * b / c", "b:False" },
    { "a = 4;b = 2;c = 1", "a / b = a * b / c", "b:False" },
};

// A fresh engine per row keeps one row's setup values from reaching the next; a failing row is
// reported with its setup and expression.
TEST(ScriptExpressions, TableOfValues)
{
    for (const auto& c : expressionCases) {
        ScriptControl engine;
        runSetup(engine, c.setup);
        EXPECT_EQ(describe(engine.Eval(QString::fromUtf8(c.expression))), QString::fromUtf8(c.expected))
            << c.setup << " | " << c.expression;
    }
}

// Empty text, spaces only and a bare line break all give an Empty value, and each leaves the error
// number at 0.
TEST(ScriptExpressions, BlankTextIsEmptyWithoutError)
{
    ScriptControl engine;
    for (const char* text : { "", "   ", "\r\n" }) {
        EXPECT_TRUE(engine.Eval(QString::fromUtf8(text)).isEmpty());
        EXPECT_EQ(engine.Error().Number, 0);
    }
}

// The samples of the algebra editor, with its sample values: every line of the
// simplification gives the same value.
TEST(ScriptExpressions, AlgebraEditorSamples)
{
    // pi and r are assigned below without being declared Public, as undeclared names may be.
    ScriptControl engine;
    execute(engine, { "Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8" });
    execute(engine,
        { "a = -4", "b = 6", "c = -4", "d = 25", "m = 0", "n = 5", "x = 10", "y = 25.63", "j = 19.3", "k = -56.2",
            "p = 44", "q = -12", "s = 250", "t = -42", "pi = 3.142", "r = 57.3" });
    const struct {
        const char* line;
        double value;
    } lines[] = {
        { "3 * a + 2 * a", -20 },
        { "R1 + R3 + R4 + R5 + R6 + R7 + R8", 0 },
        { "a * (b + c)", -8 },
        { "a * b + a * c", -8 },
        { "(3 * a - 2 * b - 4) * (-a + 4 * b - 3)", -700 },
        { "3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)", -700 },
        { "(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)", -700 },
        { "-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12", -700 },
    };
    // R1 to R8 are declared but not yet assigned, so they are Empty and add as 0, which the second
    // line expects.
    for (const auto& l : lines)
        EXPECT_DOUBLE_EQ(engine.Eval(QString::fromUtf8(l.line)).toNumber(), l.value) << l.line;
    // results are fed back as plain number text
    engine.ExecuteStatement(QStringLiteral("R1 = ") + engine.Eval(QStringLiteral("3 * a + 2 * a")).toPlainNumberText());
    // R1 was set from the plain number text of -20, and R3 is still Empty, so the sum is -20.
    EXPECT_DOUBLE_EQ(engine.Eval(QStringLiteral("R1 + R3")).toNumber(), -20);
}

// The graph editor's defaults and sample equations.
TEST(ScriptExpressions, GraphEditorDefaults)
{
    ScriptControl engine;
    execute(engine, { "Public a, b, c, d, m, n, x1, x2, k(6), q(2)" });
    execute(engine,
        { "a = -4", "b = 6", "c = -4", "d = 25", "m = 2", "n = 5", "x = 10", "pi = 3.142", "r = 57.3", "k(0) = 5",
            "k(1) = 7", "k(2) = 23", "k(3) = 14", "k(4) = 9", "k(5) = 32", "k(6) = 18", "q(0) = -5.3", "q(1) = 2",
            "q(2) = 8" });
    // Plain number text puts a space before a non-negative number: k(5) * (x * q(2)) is 32 * (10 *
    // 8) = 2560, giving " 2560"; -a * x^2 + b * x + c is 400 + 60 - 4 = 456.
    EXPECT_EQ(engine.Eval(QStringLiteral("k(5) * (x * q(2))")).toPlainNumberText(), QStringLiteral(" 2560"));
    EXPECT_EQ(engine.Eval(QStringLiteral("-a * x^2 + b * x + c")).toPlainNumberText(), QStringLiteral(" 456"));
    const double gauss
        = engine.Eval(QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6")).toNumber();
    // With d = 25, d ^ 2 is 625 and x ^ 2 / (2 * 625) is 100 / 1250 = 0.08, which is the exponent
    // in the C++ form.
    EXPECT_NEAR(gauss, (1 / std::sqrt(2 * 3.142 * 625)) * std::exp(-0.08) * 2.5e6, 1e-6);
    // x1 and x2 are declared but never assigned, so they add as 0.
    EXPECT_DOUBLE_EQ(engine.Eval(QStringLiteral("x1 + x2")).toNumber(), 0);
    const struct {
        const char* equation;
        double value;
    } samples[] = {
        { "-a * x^2", 400 },
        { "a * x^2 + b * x + c", -344 },
        { "m * x + c", 16 },
        { "a * x^n", -400000 },
        { "x^2 - 3 * x + c", 66 },
        { "5 + 8 * 9 + Abs(a)", 81 },
        { "(a + b + c) / n", -0.4 },
    };
    for (const auto& s : samples)
        EXPECT_DOUBLE_EQ(engine.Eval(QString::fromUtf8(s.equation)).toNumber(), s.value) << s.equation;
    engine.ExecuteStatement(QStringLiteral("x = 90"));
    // Sin works in radians here, so 90 / 57.3 is compared with std::sin of the same quotient.
    EXPECT_NEAR(engine.Eval(QStringLiteral("Sin(x / r)")).toNumber(), std::sin(90 / 57.3), 1e-12);
    engine.ExecuteStatement(QStringLiteral("x = -9.99"));
    EXPECT_DOUBLE_EQ(engine.Eval(QStringLiteral("x")).toNumber(), -9.99);
    // A space and no leading zero, as the editors write such numbers, still read as 0.01.
    engine.ExecuteStatement(QStringLiteral("x =  .01"));
    EXPECT_DOUBLE_EQ(engine.Eval(QStringLiteral("x")).toNumber(), 0.01);
}

// Positive numbers get a leading space and negative ones a minus, with no zero before the point; a
// Boolean prints as True, Empty as " 0", 1E15 as " 1E+15", and the text "64" made by & still
// prints as " 64". A text that is no number throws VbError.
TEST(ScriptExpressions, PlainNumberTextOfResults)
{
    ScriptControl engine;
    const struct {
        const char* expression;
        const char* text;
    } cases[] = {
        { "1 / 4", " .25" },
        { "-1 / 2", "-.5" },
        { "1 + 2 = 3", "True" },
        { "zz", " 0" },
        { "1E15", " 1E+15" },
        { "2 * 3 & 4", " 64" },
        { "10 / 3", " 3.33333333333333" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.Eval(QString::fromUtf8(c.expression)).toPlainNumberText(), QString::fromUtf8(c.text))
            << c.expression;
    EXPECT_THROW(engine.Eval(QStringLiteral("\"abc\"")).toPlainNumberText(), vb::VbError);
}

// Rnd(1) and Rnd() each take 0.25 from the host source, so their sum is 0.5; Date prints day first
// from the host clock, both alone and joined to a text.
TEST(ScriptExpressions, RndAndDateComeFromTheHost)
{
    ScriptControl engine;
    engine.setRandomSource([] { return 0.25; });
    engine.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 30)); });
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("Rnd"))), QStringLiteral("n:0.25"));
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("Rnd(1) + Rnd()"))), QStringLiteral("n:0.5"));
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("Date"))), QStringLiteral("d:05/03/2024"));
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("\"Today \" & Date"))), QStringLiteral("t:Today 05/03/2024"));
}

// With no host source, Rnd(-3) seeds the engine's own generator and gives a value in [0, 1).
// Rnd(0) repeats the value last given, here second, and seeding again with -3 gives first again,
// so a negative seed restarts the same sequence.
TEST(ScriptExpressions, OwnGeneratorRepeatsAfterNegativeSeed)
{
    ScriptControl engine;
    const double first = engine.Eval(QStringLiteral("Rnd(-3)")).toNumber();
    const double second = engine.Eval(QStringLiteral("Rnd")).toNumber();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
    EXPECT_DOUBLE_EQ(engine.Eval(QStringLiteral("Rnd(0)")).toNumber(), second);
    EXPECT_DOUBLE_EQ(engine.Eval(QStringLiteral("Rnd(-3)")).toNumber(), first);
}

} // namespace

} // namespace TEST_FILE
