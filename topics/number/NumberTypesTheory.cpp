/*
 * Returns the four fixed note paragraphs for one Number Types sub-topic, chosen by the row index
 * the window passes in; nothing is computed.
 */
#include "topics/number/NumberTypesTheory.h"

std::array<QString, 4> numberTypesTheory(int subTopic)
{
    // Indices 0 to 5 follow the window's row order; any other index falls to the default.
    switch (subTopic) {
    // Worked for the suggested 1/6: the decimal is 0.1666… and never ends, so with a fixed number
    // of places the last digit comes out rounded up to 7.
    case 0:
        return { QStringLiteral("A rational number is one that can be written as a fraction. Its decimal equivalent "
                                "is found by dividing the numerator by the denominator: 1/2 is 0.5 and 1/3 is "
                                "0.333 recurring."),
            QStringLiteral("Not every number can be written as a fraction. The square root of two, 1.41421356..., "
                           "is an irrational number: its decimal places never end and never repeat."),
            QStringLiteral("A calculator or a computer cannot hold an irrational number exactly. Values are stored "
                           "as binary numbers with a fixed number of places, so they are rounded."),
            QStringLiteral("Having endlessly many decimal places, such numbers are either rounded or overflow the "
                           "registers that hold them. Try a numerator of 1 and a denominator of 6 and look at the "
                           "last decimal place.") };
    // Checking 12 by the loop described: 1, 2, 3, 4, 6 and 12 leave no remainder, while 5 and 7 to
    // 11 do.
    case 1:
        return { QStringLiteral("A factor is a number that divides exactly into another number, and the second "
                                "number is a multiple of the first. The natural numbers are the counting numbers "
                                "1, 2, 3, 4, 5 ..."),
            QStringLiteral("Factors are useful, above all when simplifying fractions and when finding the lowest "
                           "common multiple to give two fractions a common denominator."),
            QStringLiteral("The table shown is a starting point. Values that are not prime have further factors: "
                           "12, for example, has the factors 1, 2, 3, 4, 6 and 12."),
            QStringLiteral("All the factors of a number are found by dividing it by 1, then 2, then 3 and so on, "
                           "and listing those that leave no remainder. A simple computer program loop does "
                           "exactly this.") };
    // Worked: 7 has only the factors 1 and 7, so it is prime; 9 has 1, 3 and 9, so it is not. The
    // fourth slot is an empty QString, which keeps the array at four entries.
    case 2:
        return { QStringLiteral("A prime number has just two factors, one and itself."),
            QStringLiteral("To test a number for a prime, count the factors that divide into it exactly. With more "
                           "than two factors it is not a prime number."),
            QStringLiteral("Apart from 2, every prime number is odd and ends in 1, 3, 5, 7 or 9."), QString() };
    // Worked with the start value N = 64: its factors are 1, 2, 4, 8, 16, 32 and 64, and only 2
    // among them is prime.
    case 3:
        return { QStringLiteral("A prime factor is a factor that is also a prime number."),
            QStringLiteral("First find all the factors of the number N."),
            QStringLiteral("Then test those factors as primes: the factors that pass are the prime factors of N."),
            QString() };
    // Worked with the start values 30 = 2 × 3 × 5 and 36 = 2 × 2 × 3 × 3: the larger group, 2 × 2
    // × 3 × 3, plus the 5 that only 30 has gives the LCM 180.
    case 4:
        return { QStringLiteral("The lowest common multiple, abbreviated LCM, is the smallest number into which "
                                "two or more numbers divide exactly."),
            QStringLiteral("Find the prime factors of N1 and of N2 and combine them so that they multiply out to "
                           "each number."),
            QStringLiteral("Then find the smallest combination of prime factors that satisfies both numbers."),
            QStringLiteral("Each number's combination can be found inside the factors of the LCM. The best "
                           "approach takes the larger group and adds only the factors that belong to the other "
                           "number alone.") };
    // The row's own start values, 16 and 24, give 8 by the same walk along the lists.
    case 5:
        return { QStringLiteral("The highest common factor, abbreviated HCF, is the largest number that divides "
                                "exactly into each of the numbers."),
            QStringLiteral("Some textbooks call it the greatest common factor."),
            QStringLiteral("Work along the lists of factors of N1 and N2: the HCF is the last number found in both "
                           "lists. For 12 and 18 the common factors are 1, 2, 3 and 6, so the HCF is 6."),
            QStringLiteral("The HCF is most useful when simplifying fractions.") };
    // Returns four empty strings.
    default:
        return {};
    }
}
