/*
 * Builds the hexadecimal, decimal and binary texts of the register boxes from the machine's
 * register texts, without changing the machine.
 */
#include "simulator/core/RegisterTexts.h"

#include "simulator/core/HexText.h"
#include "simulator/core/Machine.h"

namespace {

const QString HexSuffix = QStringLiteral("h");

RegisterTexts indexRegisterTexts(const QString& reg)
{
    // X and Y show their last two digits, but the decimal and the bits come from the whole value:
    // "00FF" gives "FFh" and 255.
    const int64_t value = hexValue(reg);
    return { lastDigits(reg, 2) + HexSuffix, QString::number(value), binaryDigits(value, 8) };
}

} // namespace

RegisterTexts accumulatorTexts(const Machine& machine)
{
    const int64_t value = hexValue(machine.SimAccumulator);
    // The accumulator's text is shown uncut, so an unsettled "1FF" gives "1FFh" and 511.
    return { machine.SimAccumulator + HexSuffix, QString::number(value), binaryDigits(value, 8) };
}

RegisterTexts xRegisterTexts(const Machine& machine)
{
    return indexRegisterTexts(machine.SimXRegister);
}

RegisterTexts yRegisterTexts(const Machine& machine)
{
    return indexRegisterTexts(machine.SimYRegister);
}

RegisterTexts programCounterTexts(const Machine& machine)
{
    const int32_t counter = machine.SimProgramCounter;
    // The counter shows four digits and sixteen bits: counter 3 gives "0003h", 3 and
    // 0000000000000011.
    return { lastDigits(hexText(counter), 4) + HexSuffix, QString::number(counter), binaryDigits(counter, 16) };
}
