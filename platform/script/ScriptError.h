#pragma once
// Error numbers and texts of the script language, and the record of the last
// error that a ScriptControl keeps for its window.

#include "platform/vbrt.h"

#include <QString>

namespace vb {

enum class ScriptErrorNumber : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    FixedArray = 10,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStack = 28,
    ProcedureNotFound = 35,
    ObjectRequired = 424,
    NoSuchMember = 438,
    WrongArgumentCount = 450,
    IllegalAssignment = 501,
    SyntaxError = 1002,
    ExpectedOpenParen = 1005,
    ExpectedCloseParen = 1006,
    ExpectedIdentifier = 1010,
    ExpectedEquals = 1011,
    ExpectedIf = 1012,
    ExpectedTo = 1013,
    ExpectedEnd = 1014,
    ExpectedFunction = 1015,
    ExpectedSub = 1016,
    ExpectedThen = 1017,
    ExpectedLoop = 1019,
    ExpectedNext = 1020,
    ExpectedCase = 1021,
    ExpectedSelect = 1022,
    ExpectedExpression = 1023,
    ExpectedStatement = 1024,
    ExpectedEndOfStatement = 1025,
    ExpectedInteger = 1026,
    InvalidNumber = 1031,
    InvalidCharacter = 1032,
    UnterminatedString = 1033,
    NameRedefined = 1041,
    ExpectedLiteral = 1045,
    InvalidExit = 1048,
    // Our own: a program that was ended from outside or ran out of its budget.
    StoppedTooLong = 10001,
    StoppedByUser = 10002,
    EngineBusy = 10003,
    // A host object ended the program with a description of its own.
    StoppedByHost = 10004,
};

QString scriptErrorDescription(ScriptErrorNumber number);

// Raised inside the engine; carries where in the added text it happened.
class ScriptException : public VbError {
public:
    ScriptException(ScriptErrorNumber number, int line = 0, int column = 0, const QString& detail = {});
    ScriptException(int number, const QString& description, int line, int column);
    int line() const { return line_; }
    int column() const { return column_; }
    bool hasPosition() const { return line_ > 0; }
    void setPosition(int line, int column)
    {
        line_ = line;
        column_ = column;
    }

private:
    int line_;
    int column_;
};

[[noreturn]] void raise(ScriptErrorNumber number, const QString& detail = {});

// Runs body; an error it raises without a place of its own (a cap, a stop,
// the budget) is placed at line and column: reading the text has no running
// statement to give it one.
template <class F> decltype(auto) placedAt(int line, int column, F&& body)
{
    try {
        return body();
    } catch (ScriptException& ex) {
        if (!ex.hasPosition())
            ex.setPosition(line, column);
        throw;
    }
}

// The engine's record of its last error: Number is 0 when there is none; Line
// and Column count from 1 in the text that was added or evaluated.
struct ScriptError {
    int Number = 0;
    QString Description;
    int Line = 0;
    int Column = 0;
    void Clear() { *this = ScriptError(); }
};

} // namespace vb
