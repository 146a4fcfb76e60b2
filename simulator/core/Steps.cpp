/*
 * The add, subtract and logic steps share combineIntoAccumulator. It first resolves the operand
 * through operandValue and then passes the accumulator's value and the operand's value to a
 * lambda, whose result becomes the accumulator's new text. Only the subtraction settles the
 * accumulator afterwards; the other steps leave it as raw text. The compare reads both values
 * itself and changes only N, Z and C.
 */
#include "simulator/core/Steps.h"

#include "simulator/core/HexText.h"
#include "simulator/core/Machine.h"

#include <optional>

namespace {

// The operand's value after the empty-operand rule; nothing when the cell it
// needs lies outside the memory.
std::optional<int64_t> operandValue(const Machine& machine, QString& Operand)
{
    // An empty operand takes the cell's text, and because Operand is a reference the caller's
    // string keeps it.
    if (Operand.isEmpty()) {
        const std::optional<QString> cell = machine.cellText(machine.SimEffectiveAddress);
        // Outside the memory the step fails before the accumulator is touched.
        if (!cell)
            return std::nullopt;
        Operand = *cell;
    }
    return hexValue(Operand);
}

template <class Combine> bool combineIntoAccumulator(Machine& machine, QString& Operand, Combine combine)
{
    const std::optional<int64_t> operand = operandValue(machine, Operand);
    if (!operand)
        return false;
    // The accumulator is written only once the operand is known, so a failure leaves it unchanged.
    // For example, A = 05h, operand FFh and C set give 5 + 255 + 1 = 261 (105h).
    machine.SimAccumulator = hexText(combine(hexValue(machine.SimAccumulator), *operand));
    return true;
}

constexpr int64_t LargestInteger = 32767;

} // namespace

bool SimAddWithCarry(Machine& machine, QString& Operand)
{
    const int64_t carry = machine.SimFlagC ? 1 : 0;
    return combineIntoAccumulator(machine, Operand, [carry](int64_t a, int64_t m) { return m + a + carry; });
}

bool SimSubtractWithCarry(Machine& machine, QString& Operand)
{
    const int64_t borrow = machine.SimFlagC ? 1 : 0;
    // The settle runs only after a successful subtraction.
    if (!combineIntoAccumulator(machine, Operand, [borrow](int64_t a, int64_t m) { return a - m - borrow; }))
        return false;
    machine.settleAccumulator();
    return true;
}

bool ANDcalc(Machine& machine, QString& Operand)
{
    return combineIntoAccumulator(machine, Operand, [](int64_t a, int64_t m) { return a & m; });
}

bool ORcalc(Machine& machine, QString& Operand)
{
    return combineIntoAccumulator(machine, Operand, [](int64_t a, int64_t m) { return a | m; });
}

bool EORcalc(Machine& machine, QString& Operand)
{
    return combineIntoAccumulator(machine, Operand, [](int64_t a, int64_t m) { return a ^ m; });
}

bool SimCompare(Machine& machine, const QString& Memory)
{
    const int64_t a = hexValue(machine.SimAccumulator);
    const int64_t m = hexValue(Memory);
    // A value outside 0 to 32767 fails here and leaves the flags as they were.
    if (a > LargestInteger || m > LargestInteger || a < 0 || m < 0)
        return false;
    const int64_t difference = a - m;
    // N is the first of eight binary digits of the difference. For example, 90h - 10h = 80h gives
    // 10000000, so N = 1.
    machine.SimFlagN = binaryDigits(difference, 8).at(0) == QLatin1Char('1');
    machine.SimFlagZ = a == m;
    // Equal values set both Z and C.
    machine.SimFlagC = a >= m;
    return true;
}
