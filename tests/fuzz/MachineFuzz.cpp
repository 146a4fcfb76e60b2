// Drives the simulated machine's library with random programs: every byte
// chooses a step (a mode, an operand typed in a mode's entry, a set-up entry,
// an instruction run, a cell written directly, a reset) on a machine whose
// memory starts as a random image. Its texts are drawn as the window would
// now and then and at the end. A crash, a sanitizer report, a hang or a register text that
// grows without end is a finding.
#include "FuzzInput.h"
#include "simulator/core/Instructions.h"
#include "simulator/core/Machine.h"
#include "simulator/core/MemoryView.h"
#include "simulator/core/ModeEntries.h"
#include "simulator/core/RegisterTexts.h"
#include "simulator/core/SetUpEntries.h"

#include <cstdlib>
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

void drawTexts(const Machine& machine)
{
    (void)accumulatorTexts(machine);
    (void)xRegisterTexts(machine);
    (void)yRegisterTexts(machine);
    (void)programCounterTexts(machine);
    (void)memoryView(machine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    Machine machine;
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
        case 7:
            machine.writeCell(int64_t(in.raw<int32_t>()), typedText(in));
            break;
        default:
            if (in.byte() % 16 == 0)
                machine.reset();
            else
                machine.SimEffectiveAddress = in.raw<int32_t>();
            break;
        }
        checkRegisters(machine);
        // Drawn now and then, as the window draws after a step (drawing after
        // every step made a run ten times slower).
        if (steps % 16 == 15)
            drawTexts(machine);
    }
    drawTexts(machine);
    return 0;
}
