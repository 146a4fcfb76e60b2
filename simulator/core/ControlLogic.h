#pragma once
// The logic behind the instruction-and-control pictures, on texts of eight
// binary digits (leftmost the most significant): the four operations of the
// instruction register, the decoder's output line, the device two address
// bits choose, and the two alternating timers that animate the clock and the
// chip selection. A bit is 1 only where its character is "1".

#include <QString>
#include <array>
#include <optional>

// The last eight characters of "00000000" and the text: "101" -> "00000101",
// "1100110011" -> "00110011".
QString lastEightDigits(const QString& text);

// The row (0 to 3) of an operation code "00", "01", "10" or "11"; none for
// any other text.
std::optional<int> operationRow(const QString& code);

// AND, OR, XOR of the two texts digit by digit, or NOT of RegisterA (the
// operand takes no part); "00000000" for any other code. Digits past a
// text's end count as 0.
QString operationResult(const QString& RegisterA, const QString& Operand, const QString& code);

// The devices on the address bus, in the order their codes count (A7 A6).
enum class ChipDevice { OutputRegister, Rom, InputRegister, Ram };

// The device A7 and A6 choose: each must be exactly "0" or "1".
std::optional<ChipDevice> chosenDevice(const QString& a7, const QString& a6);

// AddressBit(k) for k = 0 to 7: character 8 - k of the address (A7 the
// leftmost); empty where the text has no such character.
std::array<QString, 8> addressBits(const QString& address);

// One step of the demonstration clock, from its phase before the tick.
struct ClockStep {
    bool cellShowsOne; // the clock cell
    int arrowColour; // the falling edge's arrowhead: 9, or 15 to erase it
    QString waveform; // drawing commands of the pulse
    bool carriesOut; // the selections are carried out on this tick
};
ClockStep clockStep(bool phaseBefore);

// What a tick of either timer does in a sub-topic, and which timer runs
// after it: Timer1 highlights the chosen device (chip select), Timer2 steps
// the clock (control signals) or restores the device; every tick hands over
// to the other timer.
enum class TickWork { Nothing, HighlightDevice, ClockStep, RestoreDevices };
enum class WindowTimer { Timer1, Timer2 };
struct TickOutcome {
    TickWork work;
    WindowTimer enabledAfter; // the other timer is disabled
};
TickOutcome tickOutcome(WindowTimer ticking, int subTopic);
