/*
 * Returns the notes for the eight binary-number sub-topics, four paragraphs each, chosen by
 * sub-topic number. Empty QStrings fill the unused places, and any other number gives four empty
 * strings. BinaryNumbers::rows passes each row's position, so case i holds the notes for the i-th
 * row of that window.
 */
#include "topics/programming/BinaryNumbersTheory.h"

std::array<QString, 4> binaryNumbersTheory(int subTopic)
{
    switch (subTopic) {
    // For example, 125 halves with remainders 1, 0, 1, 1, 1, 1, 1. Read from the bottom up that is
    // 1111101, padded to 01111101.
    case 0:
        return { QStringLiteral("A whole decimal number is turned into binary by dividing it by two again and again. "
                                "Each division leaves a remainder, which is always 1 or 0."),
            QStringLiteral("Remember to read the number from bottom to top. The top is the least significant binary "
                           "digit."),
            QStringLiteral("Zeros are put in on the left so that the result is always an eight-bit byte. This is not "
                           "essential, but it makes binary numbers easier to compare."),
            QString() };
    // For example, the start value 11011011 is 128 + 64 + 16 + 8 + 2 + 1 = 219.
    case 1:
        return { QStringLiteral("A whole binary number is turned into decimal by listing the weight of each place, "
                                "1, 2, 4, 8 and so on up to 64 and beyond, multiplying each digit by its weight and "
                                "adding the results."),
            QStringLiteral("Positions holding a zero need not be added, but every character position has a place "
                           "value."),
            QString(), QString() };
    // For example, 25.479 gives 11001 for the whole part. The fraction goes .479 → 0.958 (0),
    // 1.916 (1), 1.832 (1), 1.664 (1), 1.328 (1), 0.656 (0), so the result is 11001.011110...
    case 2:
        return { QStringLiteral("A decimal number has an integer part and a fractional part, and each is found by a "
                                "different method. The integer part is found by repeated division by two."),
            QStringLiteral("The fractional part is multiplied by 2. A result of 1 or more gives binary 1, anything "
                           "less gives binary 0; the same is then done with the fractional part of the result."),
            QStringLiteral("The two strings are joined by the binary point. The accuracy is limited only by the space "
                           "on the screen, so a limit is usually applied."),
            QString() };
    // The suggested 111.11111111 is 7 + 255/256 = 7.99609375.
    case 3:
        return { QStringLiteral("The value of a binary digit is determined by its position within the string. A "
                                "binary 0 has a positional value of 0."),
            QStringLiteral("Each place to the left of the binary point raises the position value: it is 2 to the "
                           "power of n."),
            QStringLiteral("To the right of the point the value falls: 2 to the power of -n. The two parts are then "
                           "combined with the decimal point."),
            QStringLiteral("Try the input 111.11111111. It is best to keep the fraction to four digits or so.") };
    // For example, 25 is 11001. Padded into groups of three it is 011 001, which gives octal 31.
    case 4:
        return { QStringLiteral("Octal has base eight and uses the digits 0 - 7. The integer and fractional parts are "
                                "each converted to binary first, separately."),
            QStringLiteral("Zeros are added at the most significant side to make up groups of three binary digits."),
            QStringLiteral("Each group is looked up in the table. Octal strings are more compact than binary, but "
                           "they are used only in specialist applications."),
            QString() };
    // Read as octal, 1111.1111 is 512 + 64 + 8 + 1 = 585, plus 585/4096. That makes
    // 585.142822265625.
    case 5:
        return { QStringLiteral("Octal to decimal works just like binary to decimal, with the weighting 8 to the power "
                                "of +n for the integer part and 8 to the power of -n for the fractional part."),
            QStringLiteral("Try the input 1111.1111 (octal this time, not binary) to see the powers of each position; "
                           "the weighted positions are then added."),
            QString(), QString() };
    // For example, 25 is 11001. Padded into groups of four it is 0001 1001, which gives
    // hexadecimal 19.
    case 6:
        return { QStringLiteral("Decimal to hexadecimal treats the integer and fractional parts separately, each first "
                                "converted to a binary string."),
            QStringLiteral("Zeros are added so that the string divides into groups of four bits, and the hexadecimal "
                           "digit of each group comes from the table."),
            QStringLiteral("These binary equivalent values will become familiar as you gain experience in their use."),
            QString() };
    // The default example is the start value AA23.16. Its digits give 40960 + 2560 + 32 + 3 =
    // 43555, and the fraction 1/16 + 6/256 = 0.0859375. The multiplication sign is joined in by
    // its code point, as in the other notes.
    case 7:
        return { QStringLiteral("Hexadecimal numbers represent very large or very small numbers with the fewest "
                                "binary digits."),
            QStringLiteral("Conversion to decimal is done as for binary, but with base sixteen and the digits 0 - 9 "
                           "followed by A - F: multiply each digit by its position weighting and add."),
            QStringLiteral("It helps to remember that A = 10 : B = 11 : C = 12 etc. Therefore in the default example "
                           "A ")
                + QChar(0x00D7) + QStringLiteral(" 4096 = 40960"),
            QString() };
    default:
        return {};
    }
}
