/*
 * Implements the script language's built-in functions and the table that names them. The engine
 * evaluates a call's arguments and hands each function a pointer to them plus their count, so a
 * function reads an optional argument only after testing that count. The helpers turn values into
 * numbers, text and non-negative counts, and most numeric results pass through checkedNumber
 * before they are wrapped. findBuiltin searches the table by lower-case name and returns the
 * entry, whose function the engine calls with itself as the BuiltinContext for random numbers, the
 * clock and input boxes.
 */
#include "platform/script/Builtins.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptOperators.h"
#include "platform/script/TextCase.h"
#include "platform/script/TextSearch.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

namespace vb::script {

namespace {

using V = ScriptValue;
using Args = const ScriptValue*;

V num(double v)
{
    return V::fromNumber(checkedNumber(v));
}
V text(const QString& t)
{
    return V::fromText(t);
}
double arg(Args a, int i)
{
    return a[i].toNumber();
}
QString str(Args a, int i)
{
    return a[i].toText();
}
// Builds n copies of c through scriptTextInBlocks; the callback fills each block it is handed with
// c.
QString repeated(qsizetype n, QChar c)
{
    return scriptTextInBlocks(
        n, [c](QChar* destination, qsizetype, qsizetype count) { std::fill_n(destination, count, c); });
}
// Zero is accepted and a negative count raises InvalidCall, so Left(t, 0) gives empty text and
// Left(t, -1) fails.
int count(Args a, int i)
{
    const int n = wholeNumber(a[i]);
    if (n < 0)
        raise(ScriptErrorNumber::InvalidCall);
    return n;
}

V fnAbs(BuiltinContext&, Args a, int)
{
    return num(std::fabs(arg(a, 0)));
}
V fnSgn(BuiltinContext&, Args a, int)
{
    const double x = arg(a, 0);
    // NaN satisfies neither comparison and gives 0.
    return V::fromNumber(x > 0 ? 1 : (x < 0 ? -1 : 0));
}
V fnSin(BuiltinContext&, Args a, int)
{
    return num(std::sin(arg(a, 0)));
}
V fnCos(BuiltinContext&, Args a, int)
{
    return num(std::cos(arg(a, 0)));
}
V fnTan(BuiltinContext&, Args a, int)
{
    return num(std::tan(arg(a, 0)));
}
V fnAtn(BuiltinContext&, Args a, int)
{
    return num(std::atan(arg(a, 0)));
}
V fnExp(BuiltinContext&, Args a, int)
{
    return num(std::exp(arg(a, 0)));
}
V fnLog(BuiltinContext&, Args a, int)
{
    const double x = arg(a, 0);
    if (x <= 0)
        raise(ScriptErrorNumber::InvalidCall);
    return num(std::log(x));
}
V fnSqr(BuiltinContext&, Args a, int)
{
    const double x = arg(a, 0);
    if (x < 0)
        raise(ScriptErrorNumber::InvalidCall);
    return num(std::sqrt(x));
}
V fnInt(BuiltinContext&, Args a, int)
{
    return V::fromNumber(Int(arg(a, 0)));
}
V fnFix(BuiltinContext&, Args a, int)
{
    return V::fromNumber(Fix(arg(a, 0)));
}
V fnRound(BuiltinContext&, Args a, int n)
{
    // The number of places is optional and defaults to 0; a negative one fails in count().
    const int places = n > 1 ? count(a, 1) : 0;
    return num(roundHalfEven(arg(a, 0), places));
}
V fnRnd(BuiltinContext& c, Args a, int n)
{
    // Rnd with no argument, or with a positive one, draws the next number; a negative argument
    // reseeds from its own value first, so the same negative argument returns the same first draw
    // of the engine's generator each time; zero repeats the last number drawn.
    if (n == 0)
        return V::fromNumber(c.nextRandom());
    const double x = arg(a, 0);
    if (x < 0) {
        c.reseedRandom(x);
        return V::fromNumber(c.nextRandom());
    }
    return V::fromNumber(x == 0 ? c.lastRandom() : c.nextRandom());
}
V fnRandomize(BuiltinContext& c, Args a, int n)
{
    if (n == 0)
        c.randomizeFromClock();
    else
        c.reseedRandom(arg(a, 0));
    return V();
}
V fnCInt(BuiltinContext&, Args a, int)
{
    return V::fromNumber(CInt(arg(a, 0)));
}
V fnCLng(BuiltinContext&, Args a, int)
{
    return V::fromNumber(CLng(arg(a, 0)));
}
V fnCDbl(BuiltinContext&, Args a, int)
{
    return V::fromNumber(arg(a, 0));
}
V fnCBool(BuiltinContext&, Args a, int)
{
    return V::fromBoolean(a[0].toBoolean());
}
V fnCStr(BuiltinContext&, Args a, int)
{
    return text(str(a, 0));
}
V fnDate(BuiltinContext& c, Args, int)
{
    // The whole part of the serial number is the day and the fraction is the time: with a serial
    // of 45000.75, Date gives 45000 and Time gives 0.75, which is 18:00.
    return V::fromDate(std::floor(c.nowSerial()));
}
V fnNow(BuiltinContext& c, Args, int)
{
    return V::fromDate(c.nowSerial());
}
V fnTime(BuiltinContext& c, Args, int)
{
    const double now = c.nowSerial();
    return V::fromDate(now - std::floor(now));
}
V fnLCase(BuiltinContext&, Args a, int)
{
    return text(convertedCase(str(a, 0), TextCase::Lower));
}
V fnUCase(BuiltinContext&, Args a, int)
{
    return text(convertedCase(str(a, 0), TextCase::Upper));
}
V fnLen(BuiltinContext&, Args a, int)
{
    return V::fromNumber(double(str(a, 0).size()));
}
V fnLeft(BuiltinContext&, Args a, int)
{
    return text(Left(str(a, 0), count(a, 1)));
}
V fnRight(BuiltinContext&, Args a, int)
{
    return text(Right(str(a, 0), count(a, 1)));
}
V fnMid(BuiltinContext&, Args a, int n)
{
    // The start position is one-based and checked here; a missing length is passed to Mid as -1.
    const int start = wholeNumber(a[1]);
    if (start < 1)
        raise(ScriptErrorNumber::InvalidCall);
    return text(Mid(str(a, 0), start, n > 2 ? count(a, 2) : -1));
}
V fnTrim(BuiltinContext&, Args a, int)
{
    return text(Trim(str(a, 0)));
}
V fnLTrim(BuiltinContext&, Args a, int)
{
    const QString t = str(a, 0);
    qsizetype i = 0;
    // Only spaces are stripped, not tabs or other white space, as in RTrim.
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    return text(t.mid(i));
}
V fnRTrim(BuiltinContext&, Args a, int)
{
    QString t = str(a, 0);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return text(t);
}
V fnInStr(BuiltinContext&, Args a, int n)
{
    // InStr([start,] text, find)
    int start = 1;
    int i = 0;
    // With three arguments the first is the start position and the text and search string shift
    // one place right.
    if (n == 3) {
        start = wholeNumber(a[0]);
        if (start < 1)
            raise(ScriptErrorNumber::InvalidCall);
        i = 1;
    }
    const QString t = str(a, i), find = str(a, i + 1);
    // A start past the end finds nothing without searching: InStr(5, "abc", "c") is 0, while a
    // start equal to the length still searches the last character.
    if (start > t.size())
        return V::fromNumber(0);
    // findText counts from zero; adding one gives the script's one-based position.
    return V::fromNumber(double(findText(t, find, start - 1) + 1));
}
V fnChr(BuiltinContext&, Args a, int)
{
    return text(Chr(wholeNumber(a[0])));
}
V fnAsc(BuiltinContext&, Args a, int)
{
    const QString t = str(a, 0);
    if (t.isEmpty())
        raise(ScriptErrorNumber::InvalidCall);
    // The first UTF-16 code unit of the text.
    return V::fromNumber(t[0].unicode());
}
V fnSpace(BuiltinContext&, Args a, int)
{
    const int n = count(a, 0);
    // The length is checked before any text is built, so an oversized request fails with
    // OutOfMemory and allocates nothing.
    if (n > scriptMaxTextLength)
        raise(ScriptErrorNumber::OutOfMemory);
    return text(repeated(n, QLatin1Char(' ')));
}
V fnString(BuiltinContext&, Args a, int)
{
    const int n = count(a, 0);
    if (n > scriptMaxTextLength)
        raise(ScriptErrorNumber::OutOfMemory);
    QChar c;
    // Text gives its first character and must not be empty; a number is turned into a character
    // through Chr.
    if (a[1].isText()) {
        if (a[1].text().isEmpty())
            raise(ScriptErrorNumber::InvalidCall);
        c = a[1].text()[0];
    } else {
        c = Chr(wholeNumber(a[1]))[0];
    }
    return text(repeated(n, c));
}
V fnIsNumeric(BuiltinContext&, Args a, int)
{
    // Text counts as numeric only when textAsNumber reads it; numbers, booleans and Empty do too,
    // and any other kind does not.
    if (a[0].isText()) {
        double v = 0;
        return V::fromBoolean(a[0].textAsNumber(v));
    }
    return V::fromBoolean(a[0].isNumber() || a[0].isBoolean() || a[0].isEmpty());
}
// Shared by UBound and LBound. The dimension is one-based and defaults to 1, and every lower bound
// is 0: after Dim a(4, 9), UBound(a, 2) is 9, LBound(a, 2) is 0 and UBound(a, 3) raises
// SubscriptOutOfRange.
V fnBound(Args a, int n, bool upper)
{
    if (!a[0].isArray())
        raise(ScriptErrorNumber::TypeMismatch);
    const auto& bounds = a[0].array()->upperBounds();
    const int dim = n > 1 ? wholeNumber(a[1]) : 1;
    if (dim < 1 || dim > int(bounds.size()))
        raise(ScriptErrorNumber::SubscriptOutOfRange);
    return V::fromNumber(upper ? bounds[size_t(dim - 1)] : 0);
}
V fnUBound(BuiltinContext&, Args a, int n)
{
    return fnBound(a, n, true);
}
V fnLBound(BuiltinContext&, Args a, int n)
{
    return fnBound(a, n, false);
}
V fnInputBox(BuiltinContext& c, Args a, int n)
{
    // A missing title or default reaches the context as a null QString.
    return text(c.inputBox(str(a, 0), n > 1 ? str(a, 1) : QString(), n > 2 ? str(a, 2) : QString()));
}

// Each entry holds a lower-case name, the least and most arguments, and its function. No entry
// allows more than three arguments, the size of the array the engine's callBuiltin fills; CSng
// shares CDbl's function.
constexpr Builtin builtins[] = {
    { "abs", 1, 1, fnAbs },
    { "sgn", 1, 1, fnSgn },
    { "sin", 1, 1, fnSin },
    { "cos", 1, 1, fnCos },
    { "tan", 1, 1, fnTan },
    { "atn", 1, 1, fnAtn },
    { "exp", 1, 1, fnExp },
    { "log", 1, 1, fnLog },
    { "sqr", 1, 1, fnSqr },
    { "int", 1, 1, fnInt },
    { "fix", 1, 1, fnFix },
    { "round", 1, 2, fnRound },
    { "rnd", 0, 1, fnRnd },
    { "randomize", 0, 1, fnRandomize },
    { "cint", 1, 1, fnCInt },
    { "clng", 1, 1, fnCLng },
    { "cdbl", 1, 1, fnCDbl },
    { "csng", 1, 1, fnCDbl },
    { "cbool", 1, 1, fnCBool },
    { "cstr", 1, 1, fnCStr },
    { "date", 0, 0, fnDate },
    { "now", 0, 0, fnNow },
    { "time", 0, 0, fnTime },
    { "lcase", 1, 1, fnLCase },
    { "ucase", 1, 1, fnUCase },
    { "len", 1, 1, fnLen },
    { "left", 2, 2, fnLeft },
    { "right", 2, 2, fnRight },
    { "mid", 2, 3, fnMid },
    { "trim", 1, 1, fnTrim },
    { "ltrim", 1, 1, fnLTrim },
    { "rtrim", 1, 1, fnRTrim },
    { "instr", 2, 3, fnInStr },
    { "chr", 1, 1, fnChr },
    { "asc", 1, 1, fnAsc },
    { "space", 1, 1, fnSpace },
    { "string", 2, 2, fnString },
    { "isnumeric", 1, 1, fnIsNumeric },
    { "ubound", 1, 2, fnUBound },
    { "lbound", 1, 2, fnLBound },
    { "inputbox", 1, 3, fnInputBox },
};

} // namespace

// A linear scan that expects the caller to have lower-cased the name; it returns null when no
// built-in has that name.
const Builtin* findBuiltin(const QString& lowerName)
{
    for (const auto& b : builtins)
        if (lowerName == QLatin1String(b.name))
            return &b;
    return nullptr;
}

} // namespace vb::script
