/*
 * Holds the theory text of the hardware topic, four paragraphs for each of the eleven sub-topics,
 * and hands out one sub-topic's paragraphs as QStrings. ComputerHardware::rows calls
 * computerHardwareTheory once for each row with that row's position, so the table's rows must stay
 * in the same order as the sub-topic rows.
 */
#include "topics/hardware/ComputerHardwareTheory.h"

namespace {

// Row n belongs to sub-topic n: row 0 is character codes, row 7 disk drives, row 9 the serial port
// and row 10 serial and parallel transfer. The bounds fix eleven rows of four paragraphs, so an
// extra row or paragraph fails to compile. Row 0's remark that the two cases of a letter differ in
// one bit shows in the listing, where "A" is 01000001 and "a" 01100001. Row 9's start bit, data
// bits, odd parity bit, stop bit and inverting driver match what oddParityFrame and invertedFrame
// build. Row 10's ten-bit format matches drawnSerialFrame.
constexpr const char* HardwareNotes[11][4] = {
    {
        "Every character a computer handles is held as a number, its character code. The codes most used are "
        "based on ASCII, first a seven-bit code and later extended to eight bits. The keyboard is joined to the "
        "processor by a serial interface, and its encoder makes one code for each key pressed. The picture lists "
        "the codes of the keys you press so that you can compare them: an upper case letter and its lower case "
        "partner differ in one bit only.",
        "Some codes stand for special characters that are not displayed as such: tab, line feed and backspace "
        "move the cursor or control the device instead of printing a symbol.",
        "Inside the keyboard the keys sit on a matrix of row and column lines with a switch at each crossing. "
        "When a key closes its switch the encoder finds its row and column and takes the code from a look-up "
        "table. How fast you type sets the rate at which codes are sent.",
        "The encoder scans the rows and columns continually, many times for every key press. The function keys "
        "are left inactive in this example.",
    },
    {
        "The mouse is an input device that moves a pointer across the screen. As the ball turns, it drives two "
        "rollers, and each roller turns a slotted disk; the pointer moves by the pulses that the slots make.",
        "Two infrared detectors, 'a' and 'b', look through each slotted disk. The order in which their pulses "
        "arrive gives the direction of movement, and the count of pulses gives the speed and the distance moved.",
        "There is one pair of sensors for each of the two axes, so the pointer can move in any direction. The "
        "buttons give a single click or a double click.",
        "Each movement of the mouse raises an interrupt in the processor, which then reads the pulse counts and "
        "moves the pointer.",
    },
    {
        "A colour display mixes three primary colours of light, red, green and blue. Light mixes additively, "
        "unlike paint: each colour added makes the result brighter. Different mixtures give the different hues.",
        "Red and green triad pixels lit together look yellow; with more red than green the colour looks orange. "
        "The intensity of each element sets the brightness.",
        "Black is shown by leaving all three elements dark, so it needs a contrasting background to be seen. "
        "White is all three primaries at full intensity.",
        "Greys are made by equal, reduced intensities of all three primaries.",
    },
    {
        "Each pixel of the screen is addressed by a column counter and a row counter. The scan runs along each "
        "row and down the rows, then returns to the top left corner to refresh the picture again.",
        "The resolution is the number of pixels across and down, for example 1024 by 768. The dot pitch is the "
        "distance between neighbouring triads, and each triad mixes its three colours.",
        "Persistence of vision makes the scanned picture look steady; below about 50 scans a second the screen "
        "seems to flicker. The scan shown here is greatly slowed down so that you can follow it.",
        "Thin-film-transistor flat screens are active matrix liquid crystal displays: each element has its own "
        "transistor, which holds it on or off between scans.",
    },
    {
        "A program does not draw on the screen directly. Graphics are written to video memory (video RAM), and "
        "the display adaptor scans this memory to drive the pixels.",
        "This example is a two-level monochrome display of 150 locations. Each pixel needs one bit of video "
        "memory: 1 lights it and 0 leaves it dark.",
        "The video memory needed grows with the resolution: every extra row or column of pixels needs more bits.",
        "Large displays hold a great deal of data, so the picture may be compressed to keep the refresh rate up.",
    },
    {
        "This topic builds shades of one colour on the monochrome example of the previous topic.",
        "To show 255 shades each pixel needs eight levels of video memory, one bit from each level, giving a "
        "value from 0 to 255 for every pixel.",
        "The calculation for the top left pixel is shown as the example of how the eight bits make its value.",
        "The display needs eight times the memory of the previous topic for the same number of pixels.",
    },
    {
        "A colour display keeps three video memory matrices, one each for red, green and blue. The colours are "
        "not mixed on the screen: the mixing happens in the eye.",
        "The eye integrates the three elements of each triad: red and green together look yellow, all three "
        "look white, and none leaves the pixel blank.",
        "Graphics cards carry their own video memory, so that the processor's memory is not used for the picture.",
        "Full screen anti-aliasing smooths the stepped edges of lines and shapes by blending the colours of the "
        "pixels along them.",
    },
    {
        "Magnetic disk drives give permanent storage: the data stay when the power is off. The default values "
        "of this topic explain the principles; enter your own values to see how each one matters.",
        "Each surface is divided into circular tracks, and each track into sectors. One sector of a track is the "
        "smallest unit of data that the drive transfers.",
        "The tracks at the same place on all surfaces form a cylinder, which the heads reach without moving, and "
        "sectors are grouped into clusters. Both shorten the time taken to reach the data.",
        "The file allocation table records which clusters belong to each file. As files are written and erased "
        "they become fragmented across the disk; an erased file is only marked as free, so its data remain until "
        "they are written over.",
    },
    {
        "CD-ROM and DVD discs hold large amounts of data, a DVD several times as much as a CD-ROM. Writeable "
        "discs let the user record data once, or many times.",
        "The data lie along one spiral track of pits and flat land, read from the centre outwards by a laser "
        "and a light detector.",
        "The data are decoded from the transitions between pit and land, not from the pits themselves: the "
        "length of a pit or a land stands for a number of bits.",
        "The picture is a simplification. Real discs use a more elaborate encoding with error correction, and "
        "faster drives spin the disc faster.",
    },
    {
        "The serial port sends data one bit after another along a single line. Each key press becomes an "
        "eight-bit word, which a UART converts into serial form.",
        "A start bit and a stop bit frame each character, and an odd parity bit is added so that the number of "
        "ones is always odd. Even a null character, all zeros, therefore gives a pulse on the line.",
        "The RS232 driver inverts the data and raises the levels to about plus or minus 12 volts, so that the "
        "signal travels further along the cable.",
        "The receiver inverts the signal back to logic levels. It finds a character by a low start bit following "
        "a high stop bit, with a high stop bit ten bits later, and then checks the odd parity.",
    },
    {
        "Data can be sent serially, one bit at a time, or in parallel, several bits at once. Serial transfer "
        "takes ten times as long or more, but it costs much less.",
        "The serial format used here has one start bit (low), eight data bits and one stop bit (high): ten "
        "clock periods for each character.",
        "Parallel transfer sends the eight bits over eight lines or more, together with lines for handshaking. "
        "It is used over short distances.",
        "Parallel cabling carries logic levels of 5 V and 0 V. Long serial links use tones, radio or infrared "
        "instead.",
    },
};

} // namespace

// Returns the four paragraphs of one sub-topic, each a new QString converted from the table's
// UTF-8 text; computerHardwareTheory(9), for example, gives the four serial-port paragraphs.
std::array<QString, 4> computerHardwareTheory(int subTopic)
{
    // Starts as four default-constructed, empty strings, which is what an index out of range gets
    // back.
    std::array<QString, 4> paragraphs;
    // Guards both ends: -1, or 11 and above, returns the empty array at once. std::size gives 11
    // here and is cast to int so the comparison stays signed.
    if (subTopic < 0 || subTopic >= int(std::size(HardwareNotes)))
        return paragraphs;
    // Copies the row's four paragraphs in order; paragraphs.size() is 4, the table's second bound,
    // so the index never leaves the row.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(HardwareNotes[subTopic][i]);
    return paragraphs;
}
