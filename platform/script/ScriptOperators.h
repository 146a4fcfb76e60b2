#pragma once
// The operators of the script language on values, with its coercions:
// Empty is 0 or "", numeric texts take part in arithmetic, "+" joins two
// texts, comparisons give True (-1) or False (0).

#include "platform/script/ScriptValue.h"

namespace vb::script {

enum class BinaryOp : uint8_t {
    Power,
    Multiply,
    Divide,
    IntDivide,
    Mod,
    Add,
    Subtract,
    Concat,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

enum class UnaryOp : uint8_t { Negate, Plus, Not };

ScriptValue applyBinary(BinaryOp op, const ScriptValue& left, const ScriptValue& right);

// + - * / ^ on two numbers, with the same errors as on values.
bool isArithmetic(BinaryOp op);
double applyArithmetic(BinaryOp op, double left, double right);
ScriptValue applyUnary(UnaryOp op, const ScriptValue& operand);

// -1, 0 or 1 by the language's comparison rules (texts by character code,
// a number against a numeric text numerically, a number before any other text).
int compareValues(const ScriptValue& left, const ScriptValue& right);

// A finite result or the error the language gives for it (Overflow; NaN is an invalid call).
double checkedNumber(double value);

// Whole number for an index, a count or a bitwise operand: halves to even, Overflow beyond 32 bits.
int wholeNumber(const ScriptValue& value);

} // namespace vb::script
