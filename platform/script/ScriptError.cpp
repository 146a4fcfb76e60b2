/*
 * Turns script error numbers into their descriptions and builds ScriptExceptions from them.
 * describe appends an optional detail in quotes to the table's text. raise throws with position 0,
 * 0, so placedAt or the engine can attach a place later. Numbers that are not in the table fall
 * back to the general runtime's errorDescription.
 */
#include "platform/script/ScriptError.h"

namespace vb {

namespace {

// Pairs a script error number with its fixed description, read as Latin-1.
struct ErrorText {
    ScriptErrorNumber number;
    const char* text;
};

// Searched front to back by scriptErrorDescription, so if a number appeared twice only its first
// text would ever be shown.
constexpr ErrorText errorTexts[] = {
    { ScriptErrorNumber::InvalidCall, "Invalid procedure call or argument" },
    { ScriptErrorNumber::Overflow, "Overflow" },
    { ScriptErrorNumber::OutOfMemory, "Out of memory" },
    { ScriptErrorNumber::SubscriptOutOfRange, "Subscript out of range" },
    { ScriptErrorNumber::FixedArray, "This array is fixed or temporarily locked" },
    { ScriptErrorNumber::DivisionByZero, "Division by zero" },
    { ScriptErrorNumber::TypeMismatch, "Type mismatch" },
    { ScriptErrorNumber::OutOfStack, "Out of stack space" },
    { ScriptErrorNumber::ProcedureNotFound, "Sub or Function not defined" },
    { ScriptErrorNumber::ObjectRequired, "Object required" },
    { ScriptErrorNumber::NoSuchMember, "Object doesn't support this property or method" },
    { ScriptErrorNumber::WrongArgumentCount, "Wrong number of arguments or invalid property assignment" },
    { ScriptErrorNumber::IllegalAssignment, "Illegal assignment" },
    { ScriptErrorNumber::SyntaxError, "Syntax error" },
    { ScriptErrorNumber::ExpectedOpenParen, "Expected '('" },
    { ScriptErrorNumber::ExpectedCloseParen, "Expected ')'" },
    { ScriptErrorNumber::ExpectedIdentifier, "Expected identifier" },
    { ScriptErrorNumber::ExpectedEquals, "Expected '='" },
    { ScriptErrorNumber::ExpectedIf, "Expected 'If'" },
    { ScriptErrorNumber::ExpectedTo, "Expected 'To'" },
    { ScriptErrorNumber::ExpectedEnd, "Expected 'End'" },
    { ScriptErrorNumber::ExpectedFunction, "Expected 'Function'" },
    { ScriptErrorNumber::ExpectedSub, "Expected 'Sub'" },
    { ScriptErrorNumber::ExpectedThen, "Expected 'Then'" },
    { ScriptErrorNumber::ExpectedLoop, "Expected 'Loop'" },
    { ScriptErrorNumber::ExpectedNext, "Expected 'Next'" },
    { ScriptErrorNumber::ExpectedCase, "Expected 'Case'" },
    { ScriptErrorNumber::ExpectedSelect, "Expected 'Select'" },
    { ScriptErrorNumber::ExpectedExpression, "Expected expression" },
    { ScriptErrorNumber::ExpectedStatement, "Expected statement" },
    { ScriptErrorNumber::ExpectedEndOfStatement, "Expected end of statement" },
    { ScriptErrorNumber::ExpectedInteger, "Expected integer constant" },
    { ScriptErrorNumber::InvalidNumber, "Invalid number" },
    { ScriptErrorNumber::InvalidCharacter, "Invalid character" },
    { ScriptErrorNumber::UnterminatedString, "Unterminated string constant" },
    { ScriptErrorNumber::NameRedefined, "Name redefined" },
    { ScriptErrorNumber::ExpectedLiteral, "Expected literal constant" },
    { ScriptErrorNumber::InvalidExit, "Invalid 'exit' statement" },
    { ScriptErrorNumber::StoppedTooLong, "Program stopped: it ran too long (is there an endless loop?)" },
    { ScriptErrorNumber::StoppedByUser, "Program stopped by the student" },
    { ScriptErrorNumber::EngineBusy, "The script engine is busy running a program" },
    { ScriptErrorNumber::StoppedByHost, "Program stopped" },
};

QString describe(ScriptErrorNumber number, const QString& detail)
{
    QString text = scriptErrorDescription(number);
    // Example: NoSuchMember with detail Foo gives "Object doesn't support this property or method:
    // 'Foo'". An empty detail adds nothing.
    if (!detail.isEmpty())
        text += QStringLiteral(": '") + detail + QLatin1Char('\'');
    return text;
}

} // namespace

QString scriptErrorDescription(ScriptErrorNumber number)
{
    for (const auto& e : errorTexts)
        if (e.number == number)
            return QString::fromLatin1(e.text);
    // A number missing from the table takes the runtime's general description for that number.
    return errorDescription(int(number));
}

ScriptException::ScriptException(ScriptErrorNumber number, int line, int column, const QString& detail)
    : VbError(int(number), describe(number, detail))
    , line_(line)
    , column_(column)
{
}

// Keeps the caller's description as is, for numbers or texts that do not come from the table.
ScriptException::ScriptException(int number, const QString& description, int line, int column)
    : VbError(number, description)
    , line_(line)
    , column_(column)
{
}

void raise(ScriptErrorNumber number, const QString& detail)
{
    throw ScriptException(number, 0, 0, detail);
}

} // namespace vb
