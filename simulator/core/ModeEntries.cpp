/*
 * Runs an operand entry. rowOf picks the entry's row, which names the reader that cuts the typed
 * text to two or four digits and the rule that turns the operand's value into an effective
 * address. The row also gives the instruction length added to the counter and the redraws. The
 * operand is stored first; a failing address or counter stops the entry after that.
 */
#include "simulator/core/ModeEntries.h"

#include "simulator/core/HexText.h"
#include "simulator/core/Machine.h"

#include <limits>
#include <optional>

namespace {

enum class Reader { Byte, Word };

// The effective address of an entry from the operand's value; nothing when
// the entry fails.
using AddressRule = std::optional<int64_t> (*)(const Machine&, int64_t operand);

// A two-cell pointer, low byte first: the higher cell gives the first two digits.
std::optional<int64_t> pointerAt(const Machine& machine, int64_t address)
{
    const std::optional<QString> high = machine.cellText(address + 1);
    const std::optional<QString> low = machine.cellText(address);
    if (!high || !low)
        return std::nullopt;
    return hexValue(*high + *low);
}

int64_t x(const Machine& machine)
{
    return hexValue(machine.SimXRegister);
}
int64_t y(const Machine& machine)
{
    return hexValue(machine.SimYRegister);
}

std::optional<int64_t> direct(const Machine&, int64_t operand)
{
    return operand;
}
std::optional<int64_t> indexedByX(const Machine& m, int64_t operand)
{
    return x(m) + operand;
}
std::optional<int64_t> indexedByY(const Machine& m, int64_t operand)
{
    return y(m) + operand;
}
// X "04" with operand 92h points at 0096h, which holds 0500h.
std::optional<int64_t> indirectX(const Machine& m, int64_t operand)
{
    return pointerAt(m, x(m) + operand);
}
// Operand 90h reads 0500h, and adding Y "04" gives 0504h.
std::optional<int64_t> indirectY(const Machine& m, int64_t operand)
{
    const std::optional<int64_t> pointer = pointerAt(m, operand);
    return pointer ? std::optional(*pointer + y(m)) : std::nullopt;
}
// The last two hexadecimal digits of the sum.
std::optional<int64_t> zeroPageX(const Machine& m, int64_t operand)
{
    // X "04" with operand FEh gives 102h, which is kept as 02h.
    return (x(m) + operand) % 256;
}
std::optional<int64_t> zeroPageY(const Machine& m, int64_t operand)
{
    return (y(m) + operand) % 256;
}

struct EntryRow {
    Reader reader;
    AddressRule address; // null: the effective address stays
    // The instruction's byte count, added to the counter.
    int length;
    Redraws redraws;
};

const EntryRow& rowOf(ModeEntry entry)
{
    using R = Redraw;
    // The rows follow ModeEntry from SimModeAbsolute on; immediate has no rule, so its effective
    // address stays.
    static const EntryRow rows[] = {
        { Reader::Word, direct, 3, { R::ProgramCounter } },
        { Reader::Byte, direct, 2, { R::ProgramCounter } },
        { Reader::Byte, nullptr, 2, { R::ProgramCounter } },
        { Reader::Word, indexedByX, 3, { R::ProgramCounter, R::MemoryView } },
        { Reader::Word, indexedByY, 3, { R::ProgramCounter, R::MemoryView } },
        { Reader::Byte, indirectX, 2, { R::MemoryView, R::ProgramCounter } },
        { Reader::Byte, indirectY, 2, { R::ProgramCounter } },
        { Reader::Byte, zeroPageX, 2, { R::MemoryView, R::ProgramCounter } },
        { Reader::Byte, zeroPageY, 2, { R::MemoryView, R::ProgramCounter } },
    };
    return rows[int(entry) - int(ModeEntry::SimModeAbsolute)];
}

bool fitsLong(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

} // namespace

void SimReadByte(Machine& machine, const QString& typed)
{
    machine.SimOperand = lastDigits(typed, 2);
}

void SimReadWord(Machine& machine, const QString& typed)
{
    machine.SimOperand = lastDigits(typed, 4);
}

Redraws enterOperand(Machine& machine, ModeEntry entry, const QString& typed)
{
    // The range check keeps rowOf's index within the table.
    if (entry < ModeEntry::SimModeAbsolute || entry > ModeEntry::SimModeZeroPageY)
        return {};
    const EntryRow& row = rowOf(entry);
    if (row.reader == Reader::Word)
        SimReadWord(machine, typed);
    else
        SimReadByte(machine, typed);

    if (row.address) {
        // The value comes from the stored, cut operand: "12345" typed for absolute reads 2345h.
        const std::optional<int64_t> address = row.address(machine, hexValue(machine.SimOperand));
        if (!address || !fitsLong(*address))
            return {};
        machine.SimEffectiveAddress = int32_t(*address);
    }
    // From counter 0, an absolute entry leaves 3 and a zero-page one leaves 2.
    const int64_t counter = int64_t(machine.SimProgramCounter) + row.length;
    if (!fitsLong(counter))
        return {};
    machine.SimProgramCounter = int32_t(counter);

    // These rows list only the counter and the view, so the settles decide no flags.
    for (Redraw part : row.redraws)
        settle(machine, part);
    return row.redraws;
}
