/*
 * Returns the note texts of each sub-topic of the Powers and Indices chapter, as an array of four
 * strings per sub-topic.
 */
#include "topics/number/PowersIndicesTheory.h"

// Each sub-topic fills its notes from the front and leaves the unused slots as null strings. Only
// sub-topics 0 to 4 have notes, so any other value, negative ones included, gets an array of four
// null strings.
std::array<QString, 4> powersIndicesTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // The negative-index example works out as 1 over 343, because 7 × 7 × 7 is 343.
        return { QStringLiteral(
                     "The power of a number is the number of times the number is multiplied by itself, and the "
                     "value of the power is called the index: 7 to the power of 4 is 7 × 7 × 7 × 7, with the "
                     "index 4. A positive index is straightforward to work out. A negative index is worked "
                     "through the reciprocal: 7 to the power of -3 is 1 divided by 7 × 7 × 7."),
            QStringLiteral("For a negative index the working is shown as a simplified fraction, 1 over the value of "
                           "the power. When using a calculator, convert the fractional result to its decimal value "
                           "by dividing 1 by the denominator."),
            QString(), QString() };
    // The third note sends the reader to the algebra rules topic instead of working the values out
    // here.
    case 1:
        return { QStringLiteral("An index can also be a fraction, positive or negative. The index 1/2 takes the "
                                "square root of the number, 1/3 the cube root, and 1/i the i-th root."),
            QStringLiteral("When checking the answer with a scientific calculator, convert the fractional index to "
                           "its decimal equivalent first: 1/4 is entered as 0.25."),
            QStringLiteral("See the algebra rules topic for more on these values and how they are combined."),
            QString() };
    case 2:
        return { QStringLiteral("When multiplying powers of identical bases, add the indices: n to the power of 2 "
                                "multiplied by n to the power of 3 is n to the power of 5."),
            QStringLiteral("Try some typical values of your own and see that the indices add up like whole numbers. "
                           "This holds only when every value has the same base."),
            QStringLiteral("Negative indices are written in brackets, for example 4 + (-5), so that two signs never "
                           "stand together."),
            QString() };
    // Division has a single note, and its other three slots stay null.
    case 3:
        return { QStringLiteral("For division, subtract the indices: n to the power of 5 divided by n to the power "
                                "of 2 is n to the power of 3. A result with a negative index is the reciprocal of "
                                "the power."),
            QString(), QString(), QString() };
    case 4:
        // The two notes have to agree: 3 to the power of 4 is 81 and 5 to the power of 2 is 25,
        // and 81 × 25 gives the 2025 the second note states.
        return { QStringLiteral("Powers with different bases cannot be multiplied or divided by combining their "
                                "indices: 3 to the power of 4 times 5 to the power of 2 is not 15 to the power of "
                                "6."),
            QStringLiteral("First evaluate each base to its index, then calculate in the normal way: 81 × 25 = "
                           "2025."),
            QString(), QString() };
    default:
        return {};
    }
}
