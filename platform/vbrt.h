#pragma once
// Number and text rules of the old runtime that the worked examples depend on:
// banker's rounding into 16- and 32-bit integers, the leading-number reading of
// texts, the general number text of Single and Double values, and the Format
// patterns. Pure C++ and QString; no widgets.

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace vb {

// The old runtime's error numbers that the program relies on.
enum ErrorNumber : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
};

QString errorDescription(int number);

// Raised wherever the old runtime raised a trappable error. Handlers that the
// old code let "skip a failing statement" catch it with skip() below.
class VbError : public std::exception {
public:
    explicit VbError(int number, QString description = {});
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

// Runs one statement that the old code let fail and go on from: a procedure
// with its arguments, converted to the procedure's parameter types inside the
// guard (so a position that overflows a 16-bit Integer skips the statement
// too), or a lambda where an overload or a default argument needs one. Only the
// old runtime's error is caught: anything else is a programming error and goes
// on to the event boundary, which reports it. True when the statement ran.
template <class F, class... Args> bool skip(F&& statement, Args&&... args)
{
    try {
        std::invoke(std::forward<F>(statement), std::forward<Args>(args)...);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

// The event boundary: runs an event handler so that nothing escapes to Qt's
// event loop. An old-runtime error ends the handler only, and the program
// carries on, as a handler without error handling of its own did; anything
// else is a fault of ours and is reported with qCritical (tests fail on it).
void guardEvent(const std::function<void()>& handler);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);
// Rounds to a number of decimals with halves to even (the three-decimal step of results).
double roundHalfEven(double value, int decimals);

// 16-bit Integer and 32-bit Long conversions: banker's rounding, Overflow beyond range.
int16_t CInt(double value);
int32_t CLng(double value);
// The currency type (CCur): the value to four decimals, halves to even, held
// as a Double; Overflow beyond the type's range (about 9.2e14) or for a value
// that is no number.
double CCur(double value);
// Whole-number conversion of a 32-bit value into 16 bits (coordinates, widths).
int16_t toInteger(int64_t value);

// Int (towards minus infinity) and Fix (towards zero).
double Int(double value);
double Fix(double value);

// The leading-number rule: blanks skipped, optional sign, digits, one point,
// an optional exponent with e or d; stops at the first misfit; no number -> 0.
double Val(const QString& text);

// True when the whole text (blanks around allowed) is exactly one number.
bool parseWholeNumber(const QString& text, double& value);

// The general number text of the old runtime. Single values show at most 7
// significant digits, Double values 15; scientific form ("4E-05", "1.5E+07")
// below 0.0001 or beyond the digits. CStr has a 0 before the point; Str has a
// leading blank for values >= 0 and no 0 before the point.
QString CStr(float value);
QString CStr(double value);
QString CStr(int value);
QString CStr(long value);
QString CStr(long long value);
QString Str(float value);
QString Str(double value);
QString Str(int value);
// The same rule with an explicit digit count and choice of leading zero.
QString generalText(double value, int significantDigits, bool leadingZero);

// Format with a picture pattern of 0, # and an optional decimal point, thousands
// comma, percent sign and E+/E- exponent ("0.00", "0.0#######", "#0.00",
// "0.00E+00"). Rounds halves away from zero on the decimal value, as the old
// runtime did (2.125 -> "2.13").
QString Format(double value, const QString& pattern);

// Common text helpers of the old runtime.
QString Trim(const QString& text);
QString Left(const QString& text, int count);
QString Right(const QString& text, int count);
QString Mid(const QString& text, int start, int count = -1); // start counted from 1
int InStr(const QString& text, const QString& find); // 1-based, 0 when absent
QString Chr(int code); // Latin-1 code point
QString Space(int count);

// True = -1, False = 0, as the old Boolean.
constexpr int16_t True = -1;
constexpr int16_t False = 0;

} // namespace vb
