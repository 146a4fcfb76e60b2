/*
 * Returns the note texts of each sub-topic of the Roots chapter, up to four per sub-topic.
 */
#include "topics/number/RootsTheory.h"

// Unused note slots are null strings. Any sub-topic other than 0, 1 or 2 gets four null strings.
std::array<QString, 4> rootsTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // The worked numbers agree: 1.5 × 1.5 is 2.25, so its square root is 1.5.
        return { QStringLiteral("The square of a number is a whole or decimal number n multiplied by itself: the "
                                "square of 1.5 is 1.5 × 1.5 = 2.25, so the square root of 2.25 is 1.5."),
            QStringLiteral("The easiest way to find the square root of n is the calculator's square-root key."),
            QStringLiteral("Repeated estimation also finds the value that, multiplied by itself, makes n: try a "
                           "value, square it, and adjust the trial up or down until the square is close enough "
                           "to n."),
            QString() };
    case 1:
        // The two notes describe the two routes that DrawSquareRootOfProduct prints side by side.
        return { QStringLiteral("The square root of a product is found by first multiplying the numbers together "
                                "and then taking the square root of the product."),
            QStringLiteral("Alternatively, take the square root of each number and multiply the roots together as "
                           "shown."),
            QString(), QString() };
    case 2:
        // 9 × 9 = 81 and 81 × 9 = 729, which gives the cube root of 9 that the note states.
        return { QStringLiteral("The cube of a number is the number multiplied by itself three times: 9³ = 9 × 9 × 9 "
                                "= 729, so the cube root of 729 is 9."),
            QStringLiteral("Besides using a scientific calculator, the cube root can be approximated by repeatedly "
                           "raising a trial value to the power of 3 and comparing the result with the cube number."),
            QStringLiteral("Start with a fairly large trial and then a small one; the results show which way to go to "
                           "narrow down the answer."),
            QString() };
    default:
        return {};
    }
}
