/*
 * Implements the logic of the instruction-and-control window on strings of binary digits, with no
 * drawing and no state of its own. The window passes in its texts and its current sub-topic. It
 * reads back operation results, device choices, clock steps and which timer runs next.
 */
#include "simulator/core/ControlLogic.h"

namespace {

constexpr int DigitCount = 8;
constexpr const char* OperationCodes[] = { "00", "01", "10", "11" };

bool bitAt(const QString& text, int i)
{
    return i < text.size() && text[i] == QLatin1Char('1');
}

} // namespace

QString lastEightDigits(const QString& text)
{
    // The eight zeros in front guarantee at least eight characters, so an empty text gives
    // "00000000".
    return (QStringLiteral("00000000") + text).right(DigitCount);
}

std::optional<int> operationRow(const QString& code)
{
    for (int k = 0; k < 4; ++k)
        if (code == QLatin1String(OperationCodes[k]))
            return k;
    return std::nullopt;
}

QString operationResult(const QString& RegisterA, const QString& Operand, const QString& code)
{
    QString result(DigitCount, QLatin1Char('0'));
    const std::optional<int> row = operationRow(code);
    if (!row)
        return result;
    for (int i = 0; i < DigitCount; ++i) {
        const bool a = bitAt(RegisterA, i);
        const bool b = bitAt(Operand, i);
        // Indexed by the code's row: 00 is AND, 01 is OR, 10 is XOR and 11 is NOT of RegisterA.
        // With 10101111, 11010001 and "10", the result is 01111110.
        const bool bits[] = { a && b, a || b, a != b, !a };
        if (bits[*row])
            result[i] = QLatin1Char('1');
    }
    return result;
}

std::optional<ChipDevice> chosenDevice(const QString& a7, const QString& a6)
{
    const auto bit = [](const QString& digit) -> std::optional<int> {
        if (digit == QLatin1String("0"))
            return 0;
        if (digit == QLatin1String("1"))
            return 1;
        return std::nullopt;
    };
    const std::optional<int> high = bit(a7), low = bit(a6);
    if (!high || !low)
        return std::nullopt;
    // A7 carries weight two: "1" and "0" give 2, the input register.
    return ChipDevice(*high * 2 + *low);
}

std::array<QString, 8> addressBits(const QString& address)
{
    std::array<QString, 8> bits;
    for (int k = 0; k < DigitCount; ++k) {
        // k = 0 reads the last character, A0. With the five-character "10110", k = 0 to 2 stay
        // empty and k = 3 reads "0".
        const int index = DigitCount - 1 - k; // character 8 - k, counted from 1
        if (index < address.size())
            bits[size_t(k)] = address.mid(index, 1);
    }
    return bits;
}

ClockStep clockStep(bool phaseBefore)
{
    if (phaseBefore)
        return { false, 15, QStringLiteral("c9 r25 u25 c7 r25 d25 r25"), false };
    return { true, 9, QStringLiteral("c7 r25 u25 c9 r25 d25 r25"), true };
}

TickOutcome tickOutcome(WindowTimer ticking, int subTopic)
{
    // Sub-topics 2 and 3 are the control-signals and chip-select topics. Timer1 always hands over
    // to Timer2, and Timer2 always hands back to Timer1.
    if (ticking == WindowTimer::Timer1)
        return { subTopic == 3 ? TickWork::HighlightDevice : TickWork::Nothing, WindowTimer::Timer2 };
    TickWork work = TickWork::Nothing;
    if (subTopic == 2)
        work = TickWork::ClockStep;
    else if (subTopic == 3)
        work = TickWork::RestoreDevices;
    return { work, WindowTimer::Timer1 };
}
