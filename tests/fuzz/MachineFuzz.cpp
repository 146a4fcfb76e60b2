// Drives the simulated machine's library with random programs: every byte
// chooses a step (a mode, an operand typed in a mode's entry, a set-up entry,
// an instruction run, a cell written directly, a reset) on a machine whose
// memory starts as a random image. Its texts are drawn as the window would
// now and then and at the end. A crash, a sanitizer report, a hang, a register text that
// grows without end or a memory that does not stay in its bounds is a finding: guard
// bytes on both sides of the machine must keep their pattern, every cell reads as one
// byte, and no address outside the cells reads or writes anything.
#include "FuzzInput.h"
#include "simulator/core/Instructions.h"
#include "simulator/core/Machine.h"
#include "simulator/core/MemoryView.h"
#include "simulator/core/ModeEntries.h"
#include "simulator/core/RegisterTexts.h"
#include "simulator/core/SetUpEntries.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Texts the student could type into an entry: a few characters of any kind.
QString typedText(FuzzInput& in)
{
    const int length = in.byte() % 12;
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(in.byte()));
    return text;
}

void checkRegisters(const Machine& machine)
{
    // The widest text a register holds is an eight-digit borrow.
    for (const QString* reg :
        { &machine.SimAccumulator, &machine.SimXRegister, &machine.SimYRegister, &machine.SimOperand })
        if (reg->size() > 64)
            std::abort();
}

// The machine with bytes of a known pattern just before and after it: a
// write past either end of its memory changes them.
constexpr uint8_t guardByte = 0xA5;
struct GuardedMachine {
    std::array<uint8_t, 64> before;
    Machine machine;
    std::array<uint8_t, 64> after;
    GuardedMachine()
    {
        before.fill(guardByte);
        after.fill(guardByte);
    }
};

bool intact(const std::array<uint8_t, 64>& guard)
{
    return std::all_of(guard.begin(), guard.end(), [](uint8_t b) { return b == guardByte; });
}

bool isByteText(const QString& text)
{
    return text.size() == 2 && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

void checkMemory(const GuardedMachine& guarded)
{
    if (!intact(guarded.before) || !intact(guarded.after))
        std::abort();
    const Machine& machine = guarded.machine;
    const int64_t effective = machine.SimEffectiveAddress;
    for (const int64_t address : { int64_t(-1), int64_t(0), Machine::LastCell, Machine::LastCell + 1, effective,
             effective + 1, int64_t(machine.SimProgramCounter) }) {
        const auto text = machine.cellText(address);
        if (Machine::isCell(address) ? !text || !isByteText(*text) : text.has_value())
            std::abort();
    }
}

void drawTexts(const Machine& machine)
{
    (void)accumulatorTexts(machine);
    (void)xRegisterTexts(machine);
    (void)yRegisterTexts(machine);
    (void)programCounterTexts(machine);
    // A row shows a byte ("AAh") or nothing, where its address is no cell.
    for (const MemoryRow& row : memoryView(machine))
        if (!row.content.isEmpty() && (row.content.size() != 3 || !isByteText(row.content.first(2))))
            std::abort();
}

} // namespace

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    FuzzInput in(data, size);
    GuardedMachine guarded;
    Machine& machine = guarded.machine;
    // A memory image: runs of bytes at chosen addresses.
    for (int run = in.byte() % 8; run > 0; --run) {
        const int64_t at = in.raw<uint16_t>() % (Machine::LastCell + 1);
        for (int i = in.byte() % 32; i > 0; --i)
            machine.writeCell(at + i, QString::number(in.byte(), 16));
    }
    for (int steps = 0; !in.empty() && steps < 256; ++steps) {
        switch (in.byte() % 9) {
        case 0:
            machine.ModeNumber = int8_t(in.byte()) % 12;
            break;
        case 1:
            enterOperand(machine, ModeEntry(1 + in.byte() % 9), typedText(in));
            break;
        case 2:
            execute(machine, AllInstructions[in.byte() % std::size(AllInstructions)]);
            break;
        case 3:
            SimLoadAccumulator(machine, typedText(in));
            break;
        case 4:
            (in.byte() % 2 ? SimLoadX : SimLoadY)(machine, typedText(in));
            break;
        case 5:
            SimWriteMemory(machine, typedText(in));
            break;
        case 6:
            SimSetViewAddress(machine, typedText(in));
            break;
        case 7: {
            const int64_t address = in.raw<int32_t>();
            if (machine.writeCell(address, typedText(in)) != Machine::isCell(address))
                std::abort();
            break;
        }
        default:
            if (in.byte() % 16 == 0)
                machine.reset();
            else
                machine.SimEffectiveAddress = in.raw<int32_t>();
            break;
        }
        checkRegisters(machine);
        checkMemory(guarded);
        // Drawn now and then, as the window draws after a step (drawing after
        // every step made a run ten times slower).
        if (steps % 16 == 15)
            drawTexts(machine);
    }
    drawTexts(machine);
    return 0;
}
