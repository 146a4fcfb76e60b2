/*
 * Evaluates the language's operators on ScriptValues. applyBinary and applyUnary dispatch on the
 * operator. Arithmetic passes through checkedNumber, so a non-finite result becomes an error. "+"
 * chooses between adding and joining by the operand kinds, comparisons go through compareValues,
 * and the logical operators work bit by bit on 32-bit whole numbers. Comparing or joining long
 * texts charges work to the running operation's budget.
 */
#include "platform/script/ScriptOperators.h"

#include "platform/script/ScriptError.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vb::script {

using Kind = ScriptValue::Kind;

double checkedNumber(double value)
{
    // NaN is tested first and reported as an invalid call. It can come from, for example, a
    // negative base raised to a fractional power.
    if (std::isnan(value))
        raise(ScriptErrorNumber::InvalidCall);
    if (std::isinf(value))
        raise(ScriptErrorNumber::Overflow);
    return value;
}

int wholeNumber(const ScriptValue& value)
{
    // Goes through toNumber, so a non-numeric text or an array raises Type mismatch before any
    // rounding.
    return CLng(value.toNumber());
}

namespace {

ScriptValue number(double value)
{
    return ScriptValue::fromNumber(checkedNumber(value));
}

ScriptValue concat(const ScriptValue& left, const ScriptValue& right)
{
    const QString a = left.toText();
    const QString b = right.toText();
    // The cap is checked before the result is allocated. fromText checks it again and also charges
    // the budget.
    if (a.size() + b.size() > scriptMaxTextLength)
        raise(ScriptErrorNumber::OutOfMemory);
    return ScriptValue::fromText(
        scriptTextInBlocks(a.size() + b.size(), [&](QChar* destination, qsizetype from, qsizetype count) {
            // The part of a, then the part of b, that fall in [from, from + count).
            const qsizetype fromA = std::min(from, a.size());
            // Example: a has 5 characters and the block has from 3, count 4. Then fromA is 3 and
            // countA is 2, copying a[3..4], and 2 characters follow from b starting at 3 + 2 - 5 =
            // 0. For a block wholly past a, fromA and the end both clamp to a.size(), so countA is
            // 0.
            const qsizetype countA = std::min(from + count, a.size()) - fromA;
            std::copy_n(a.constData() + fromA, countA, destination);
            if (count > countA)
                std::copy_n(b.constData() + (from + countA - a.size()), count - countA, destination + countA);
        }));
}

ScriptValue add(const ScriptValue& left, const ScriptValue& right)
{
    if (left.isNumber() && right.isNumber())
        return number(left.number() + right.number());
    const Kind a = left.kind(), b = right.kind();
    // Text + Text or Text + Empty joins the two. Empty + Text returns the text operand without
    // building a new text.
    if (a == Kind::Text && (b == Kind::Text || b == Kind::Empty))
        return concat(left, right);
    if (a == Kind::Empty && b == Kind::Text)
        return right;
    // Every other mix, such as a number and a numeric text, is added as numbers. A text that is
    // not a number raises Type mismatch through toNumber.
    return number(left.toNumber() + right.toNumber());
}

ScriptValue logical(BinaryOp op, const ScriptValue& left, const ScriptValue& right)
{
    // The result is Boolean only when both operands are. Otherwise the bits come back as a number:
    // 6 And 3 gives 2, and True And 3 gives 3, since True is -1.
    const bool booleans = left.isBoolean() && right.isBoolean();
    const int32_t a = wholeNumber(left);
    const int32_t b = wholeNumber(right);
    int32_t r = 0;
    switch (op) {
    case BinaryOp::And:
        r = a & b;
        break;
    case BinaryOp::Or:
        r = a | b;
        break;
    case BinaryOp::Xor:
        r = a ^ b;
        break;
    case BinaryOp::Eqv:
        // Sets each bit where the operands agree, so True Eqv True is -1.
        r = ~(a ^ b);
        break;
    default:
        // Only Imp reaches here from applyBinary: "not a, or b", bit by bit.
        r = ~a | b;
        break;
    }
    return booleans ? ScriptValue::fromBoolean(r != 0) : ScriptValue::fromNumber(r);
}

double power(double base, double exponent)
{
    // Zero raised to a negative power is reported as division by zero, before pow could return
    // infinity, which would otherwise be reported as Overflow.
    if (base == 0 && exponent < 0)
        raise(ScriptErrorNumber::DivisionByZero);
    if (exponent == 2)
        return checkedNumber(base * base); // the commonest power, and exactly what pow gives
    return checkedNumber(std::pow(base, exponent));
}

} // namespace

int compareValues(const ScriptValue& left, const ScriptValue& right)
{
    // Arrays cannot be compared at all, not even with each other.
    if (left.isArray() || right.isArray())
        raise(ScriptErrorNumber::TypeMismatch);
    const bool leftText = left.isText(), rightText = right.isText();
    if (leftText && rightText) {
        // Charged by the shorter length, which is the most characters the comparison can examine
        // before the texts differ or one of them ends.
        chargeScriptWork(std::min(left.text().size(), right.text().size()) >> scriptTextWorkShift);
        const int c = left.text().compare(right.text(), Qt::CaseSensitive);
        // QString::compare may return any magnitude, so only its sign is kept.
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    double a = 0, b = 0;
    if (leftText || rightText) {
        const ScriptValue& text = leftText ? left : right;
        const ScriptValue& other = leftText ? right : left;
        // Empty against a text acts as "": it equals an empty text and sorts before any other
        // text, whichever side it is on.
        if (other.isEmpty())
            return leftText ? (text.text().isEmpty() ? 0 : 1) : (text.text().isEmpty() ? 0 : -1);
        double parsed = 0;
        if (!text.textAsNumber(parsed))
            return leftText ? 1 : -1; // any number sorts before a text that is not one
        // The operands are put back on their own sides, so "10" > 9 compares 10 with 9
        // numerically, not by characters.
        a = leftText ? parsed : other.number();
        b = leftText ? other.number() : parsed;
    } else {
        a = left.number();
        b = right.number();
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool isArithmetic(BinaryOp op)
{
    return op == BinaryOp::Add || op == BinaryOp::Subtract || op == BinaryOp::Multiply || op == BinaryOp::Divide
        || op == BinaryOp::Power;
}

double applyArithmetic(BinaryOp op, double a, double b)
{
    switch (op) {
    case BinaryOp::Add:
        return checkedNumber(a + b);
    case BinaryOp::Subtract:
        return checkedNumber(a - b);
    case BinaryOp::Multiply:
        return checkedNumber(a * b);
    case BinaryOp::Divide:
        // 0 / 0 raises Overflow and any other dividend over 0 raises Division by zero, before the
        // division could produce NaN or infinity.
        if (b == 0)
            raise(a == 0 ? ScriptErrorNumber::Overflow : ScriptErrorNumber::DivisionByZero);
        return checkedNumber(a / b);
    case BinaryOp::Power:
        return power(a, b);
    default:
        // Reached only for operators that isArithmetic rejects.
        raise(ScriptErrorNumber::TypeMismatch);
    }
}

ScriptValue applyBinary(BinaryOp op, const ScriptValue& left, const ScriptValue& right)
{
    switch (op) {
    case BinaryOp::Add:
        return add(left, right);
    case BinaryOp::Subtract:
    case BinaryOp::Multiply:
    case BinaryOp::Divide:
    case BinaryOp::Power:
        // Both operands are coerced first, so a non-numeric text or an array raises Type mismatch,
        // while Empty, booleans and dates give their stored number.
        return ScriptValue::fromNumber(applyArithmetic(op, left.toNumber(), right.toNumber()));
    case BinaryOp::IntDivide:
    case BinaryOp::Mod: {
        const int64_t a = CLng(left.toNumber());
        const int64_t b = CLng(right.toNumber());
        if (b == 0)
            raise(ScriptErrorNumber::DivisionByZero);
        return ScriptValue::fromNumber(double(op == BinaryOp::Mod ? a % b : a / b));
    }
    case BinaryOp::Concat:
        return concat(left, right);
    case BinaryOp::Equal:
        return ScriptValue::fromBoolean(compareValues(left, right) == 0);
    case BinaryOp::NotEqual:
        return ScriptValue::fromBoolean(compareValues(left, right) != 0);
    case BinaryOp::Less:
        return ScriptValue::fromBoolean(compareValues(left, right) < 0);
    case BinaryOp::Greater:
        return ScriptValue::fromBoolean(compareValues(left, right) > 0);
    case BinaryOp::LessEqual:
        return ScriptValue::fromBoolean(compareValues(left, right) <= 0);
    case BinaryOp::GreaterEqual:
        return ScriptValue::fromBoolean(compareValues(left, right) >= 0);
    case BinaryOp::And:
    case BinaryOp::Or:
    case BinaryOp::Xor:
    case BinaryOp::Eqv:
    case BinaryOp::Imp:
        return logical(op, left, right);
    }
    // Reached only for a value outside the enum.
    raise(ScriptErrorNumber::SyntaxError);
}

ScriptValue applyUnary(UnaryOp op, const ScriptValue& operand)
{
    switch (op) {
    case UnaryOp::Negate:
        // Negation coerces as arithmetic does, so -"3" is -3 and -True is the number 1.
        return ScriptValue::fromNumber(-operand.toNumber());
    case UnaryOp::Plus:
        if (operand.isArray())
            raise(ScriptErrorNumber::TypeMismatch);
        // Any operand other than an array comes back unchanged, so +"abc" stays a text.
        return operand;
    case UnaryOp::Not:
        if (operand.isBoolean())
            return ScriptValue::fromBoolean(operand.number() == 0);
        return ScriptValue::fromNumber(~wholeNumber(operand));
    }
    raise(ScriptErrorNumber::SyntaxError);
}

} // namespace vb::script
