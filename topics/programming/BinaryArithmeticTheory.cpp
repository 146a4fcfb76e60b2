/*
 * Returns the notes for one binary-arithmetic sub-topic as four paragraphs, chosen by the
 * sub-topic number. Each case builds its array from literal texts. A sub-topic with only three
 * paragraphs fills the fourth place with an empty QString. Any number outside 0 to 6 gives four
 * empty strings.
 */
#include "topics/programming/BinaryArithmeticTheory.h"

std::array<QString, 4> binaryArithmeticTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // The sign character is joined in through QChar by its Unicode code point, so the literal
        // itself stays ASCII.
        return { QStringLiteral("Decimal numbers use ") + QChar(0x00B1)
                + QStringLiteral(" signs to indicate a positive or negative value."),
            QStringLiteral("A binary number shows its sign with an extra 'sign' bit placed at the most significant "
                           "end of the string."),
            QStringLiteral("A 0 in the sign position means the number is positive, a 1 means it is negative."),
            QString() };
    case 1:
        return { QStringLiteral("Binary numbers can also be expressed in 1's and 2's complement form."),
            QStringLiteral("For a negative number in 1's complement form each digit of the magnitude is inverted. The "
                           "sign bit stays 0 for a positive number and 1 for a negative one."),
            QStringLiteral("Numbers are complemented when performing binary subtraction."), QString() };
    case 2:
        return { QStringLiteral("The 2's complement of a negative number is found by converting its sign and "
                                "magnitude form to 1's complement and then adding binary 1."),
            QStringLiteral("The sign bit remains: 1 for a negative number, 0 for a positive one."),
            QStringLiteral("For a positive number the 1's and 2's complement forms are the same as the sign and "
                           "magnitude form: nothing is inverted."),
            QString() };
    // For example, decimal 25 is 0010 0101 in BCD, eight digits, while pure binary needs only the
    // five digits 11001.
    case 3:
        return { QStringLiteral("Binary Coded Decimal (BCD) codes each decimal digit (10's, 100's ...) in four bits, "
                                "0 - 9. The codes for 10 to 15 are redundant states and are ignored."),
            QStringLiteral("BCD is not efficient: its string nearly always has more digits than the pure binary "
                           "form of the same number."),
            QStringLiteral("Compare the two for your decimal input."), QString() };
    // This is the only case that fills all four paragraphs. The suggested 8 + 25 is 01000 + 11001
    // = 100001 (33). Both bit 3 and bit 4 give a carry, so the carry digits can be seen.
    case 4:
        return { QStringLiteral("Write the larger binary string above the smaller one and apply the addition rules "
                                "to each pair of digits, starting from the least significant (right-most) pair."),
            QStringLiteral("A carry is placed below and to the left of the result and added to the next pair."),
            QStringLiteral("Examine simple numbers such as binary 8 or 16 first."),
            QStringLiteral("To see the carry digits try 8 and 25.") };
    // Worked in eight bits, 25 − 8: 8 is 00001000 and its 2's complement is 11111000. Then
    // 00011001 + 11111000 = 1 00010001. Dropping the ninth-bit carry leaves 00010001, which is 17.
    case 5:
        return { QStringLiteral("With 2's complement numbers a microprocessor can subtract by 'adding'."),
            QStringLiteral("First find the 2's complement of the number to be subtracted, then add it to the larger "
                           "number."),
            QStringLiteral("The final carry is discarded leaving the binary result."), QString() };
    // The −32768 to +32767 quoted is the range of a 16-bit two's complement integer.
    case 6:
        return { QStringLiteral("Floating point numbers let computers handle very large and very small numbers, "
                                "beyond, say, the -32768 to +32767 of a 16-bit register. Calculators do the same "
                                "with a mantissa part and an exponent part."),
            QStringLiteral("Binary uses the same method, with negative numbers held in 2's complement form. The "
                           "mantissa becomes a fractional binary number and the binary point floats to the front. "
                           "Avoid negative values while you follow the topic."),
            QStringLiteral("Normalisation strips the leading zeros of the mantissa by shifting it to the left, and "
                           "the exponent is reduced by the same number of places."),
            QStringLiteral("Follow the process and compare it with calculator values. Fractional binary has to be "
                           "worked out by hand or with the decimal to binary topic.") };
    // This covers negative numbers too. The caller gets four empty paragraphs rather than an
    // error.
    default:
        return {};
    }
}
