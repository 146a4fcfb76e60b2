/*
 * Holds the theory notes of the instructions-and-control topic as constant text, four paragraphs
 * per sub-topic, and hands out one sub-topic's paragraphs as QStrings. Sub-topic 0 is the
 * instruction register, 1 the instruction decoder, 2 the control signals and 3 chip select.
 */
#include "simulator/ControlTheory.h"

namespace {

using ControlParagraphs = std::array<const char*, 4>;

// Each entry is one sub-topic's four paragraphs, in sub-topic order. Adding an entry here extends
// the accepted range of controlTheory, because its check follows the array size.
constexpr ControlParagraphs ControlNotes[] = {
    // The instruction register.
    { "Every program instruction has two parts: the operation, which says what is to be done, and the operand, "
      "which is the data it is done on. The program is held in read-only memory and its instructions are "
      "carried out in the order in which they are written.",
        "When the processor starts up it begins with the instruction at the first address of the program and "
        "goes on sequentially from there. The program counter always holds the address of the next instruction "
        "to be fetched.",
        "The operation part of the instruction goes to the instruction decoder, which sets up the control paths, "
        "the registers and the read/write line. The data of the operand goes to the arithmetic and logic unit, "
        "where it is combined with the contents of Register A.",
        "The accumulator always holds the result of the last arithmetic or logic instruction carried out." },
    // The instruction decoder.
    { "The instruction decoder is shown here as a 2 to 4 line decoder. Each 2-bit operation code sets one of "
      "the four output lines HIGH (logic 1). That line closes one of four switches in the arithmetic and logic "
      "unit, which sends the result of its operation to the output data bus.",
        "The arithmetic and logic unit itself is described as a further topic.",
        "A real processor has hundreds of instructions, with operation codes much longer than 2 bits, but they "
        "are decoded on the same principle. This program also lists a full instruction set with its op codes "
        "and addressing modes.",
        "Every instruction has to be set up as hardware control codes, which shows how complex the wiring "
        "inside a processor is." },
    // The control signals.
    { "The control bus is a set of timing and control signals which enable or disable the registers under the "
      "control of the program. Read/write is a toggle: the line is either reading or writing.",
        "The chip select outputs follow from the program code. The clock runs all the time, whatever read/write "
        "and chip select are doing.",
        "A read or a write may be selected at any time, but it takes effect only on the falling edge of the "
        "clock pulse. All operations therefore happen together and conflicts are avoided; all the read/write "
        "pins are connected together.",
        "Real systems have many more chip enable bits, each decoded from a unique address." },
    // Chip select.
    { "Chip select lets many devices share the same address and data buses, some of them at the same "
      "addresses.",
        "Taking the chip select input of a device HIGH enables its data and address lines. While it is not "
        "selected, those lines are disabled.",
        "The address lines are A0 to A7. The lower six, A0 to A5, address sixty-four locations in each device, "
        "while A6 and A7 go through logic gates which select the RAM, the ROM or the input or output register.",
        "The four combinations 00, 01, 10 and 11 of A7 and A6 select four devices. The lower address bits have "
        "no effect on which device is selected." },
};

} // namespace

std::array<QString, 4> controlTheory(int subTopic)
{
    // Value-initialised, so an out-of-range call returns four empty strings.
    std::array<QString, 4> paragraphs {};
    // A negative or too-large sub-topic, e.g. 4, returns before any read of ControlNotes.
    if (subTopic < 0 || subTopic >= int(std::size(ControlNotes)))
        return paragraphs;
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromLatin1(ControlNotes[subTopic][i]);
    return paragraphs;
}
