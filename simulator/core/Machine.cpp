/*
 * Holds the machine's state and keeps each register consistent with its box. reset loads the start
 * values and presets. cellText and writeCell are the checked memory access. The settle routines
 * cut a register to size and derive its flags.
 */
#include "simulator/core/Machine.h"

#include "simulator/core/HexText.h"

namespace {

// The data of the worked examples: the pointers 0500h at 0090h and 0096h (low
// byte first) and the bytes the examples load.
struct PresetCell {
    int address;
    uint8_t value;
};
constexpr PresetCell Presets[] = {
    { 0x0000, 0x00 },
    { 0x0010, 0xAA },
    { 0x0090, 0x00 },
    { 0x0091, 0x05 },
    { 0x0096, 0x00 },
    { 0x0097, 0x05 },
    { 0x0500, 0x34 },
    { 0x0504, 0x56 },
    { 0x1234, 0xAB },
};

bool bit7(const QString& bits)
{
    return bits.at(0) == QLatin1Char('1');
}

} // namespace

Machine::Machine()
{
    reset();
}

void Machine::reset()
{
    ModeNumber = 1;
    SimFlagN = SimFlagV = SimFlagB = SimFlagI = SimFlagZ = false;
    SimProgramCounter = 0;
    SimFlagC = SimFlagD = false;
    SimAccumulator = QStringLiteral("05");
    SimXRegister = QStringLiteral("04");
    SimYRegister = QStringLiteral("04");
    // Cells are cleared before the presets are written, so a reset also undoes any earlier writes.
    cells_.fill(0);
    for (const PresetCell& preset : Presets)
        cells_[size_t(preset.address)] = preset.value;
}

std::optional<QString> Machine::cellText(int64_t address) const
{
    if (!isCell(address))
        return std::nullopt;
    return lastDigits(hexText(cells_[size_t(address)]), 2);
}

bool Machine::writeCell(int64_t address, const QString& text)
{
    if (!isCell(address))
        return false;
    // Only the last two digits count: "00FF" and "1FF" both store FFh.
    cells_[size_t(address)] = uint8_t(hexValue(lastDigits(text, 2)));
    return true;
}

void Machine::settleAccumulator()
{
    // C and Z use the value before the cut, so "100" leaves A "00" with C set and Z clear.
    const int64_t before = hexValue(SimAccumulator);
    SimAccumulator = lastDigits(SimAccumulator, 2);
    SimFlagC = before > 255;
    SimFlagZ = before == 0;
    const QString bits = binaryDigits(hexValue(SimAccumulator), 8);
    // bits holds 8 digits with bit 7 first: "C0" clears V and "40" sets it.
    SimFlagV = bits.at(0) != bits.at(1);
    SimFlagN = bit7(bits);
}

void Machine::settleXRegister()
{
    settleIndexRegister(SimXRegister);
}

void Machine::settleYRegister()
{
    settleIndexRegister(SimYRegister);
}

void Machine::settleIndexRegister(QString& reg)
{
    // "1FF" becomes "00" and sets Z; "80" stays as it is and sets N.
    if (hexValue(reg) > 255)
        reg = QStringLiteral("00");
    const int64_t value = hexValue(reg);
    SimFlagZ = value == 0;
    SimFlagN = bit7(binaryDigits(value, 8));
}

Machine& simMachine()
{
    static Machine machine;
    return machine;
}
