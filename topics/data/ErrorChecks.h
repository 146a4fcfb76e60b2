#pragma once
// The arithmetic of the error checks, free of widgets: the weighted digit sum
// of a modulus-11 check digit, the parity of a byte sent in one of three
// modes, and a packet's checksum.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

// The sum of each digit times its weight, the rightmost digit weighing 1.
// A character that is no digit counts 0.
int32_t weightedDigitSum(const QString& digits);

// The stored customer number the check-digit example shows: numbers are drawn
// until one's weighted sum leaves a remainder below 10 by 11. A source that
// keeps giving such numbers stops after `MostStoredNumberDraws`; the last one
// is then stepped up by 1 until its remainder is below 10.
constexpr int MostStoredNumberDraws = 1000;
// The digits a stored number shows: its value as a Single, whole.
QString storedNumberText(int32_t number);
int32_t acceptableStoredNumber(const std::function<int32_t()>& drawNumber);

// The operator's entry as digits of the stored number's length: filled with
// zeros on the left or cut to its last digits.
QString enteredDigits(float entry, int length);

enum class ParityMode { Even = 0, Odd = 1, None = 2 };

struct ParityRow {
    const char* heading;
    const char* nextCaption; // Trigger(0) for the next mode
    const char* bitText; // "For Even Parity, Parity Bit set to " (empty: none)
    const char* totalEnding; // ", is Even"; empty: by the total
};

const ParityRow& parityRow(int mode);

// The parity bit sent with a byte of `ones` 1 bits: "1", "0" or empty.
QString parityBit(int mode, int ones);
// The number of 1 bits in the text of binary digits.
int countOnes(const QString& bits);
// The text with the character for bit `bit` (0 the rightmost of 8) inverted;
// the text unchanged for a bit outside 0 to 7.
QString withBitInverted(const QString& bits, int bit);
// "Odd" or "Even".
QString oddOrEven(int total);

// The checksum: coefficient times each byte squared, summed in a Single.
float packetChecksum(int coefficient, std::span<const int16_t> bytes);
