/*
 * Returns the four note paragraphs for the Ratio window's two sub-topics, chosen by index. The
 * second sub-topic has only three paragraphs, so its fourth slot is an empty QString. Any other
 * index gives four empty strings.
 */
#include "topics/percent/RatioTheory.h"

std::array<QString, 4> ratioTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // 4 + 2 + 1 = 7 and 4/7 + 2/7 + 1/7 = 7/7 = 1. Doubling gives 8 : 4 : 2, whose fractions
        // 8/14, 4/14 and 2/14 reduce to the same ones. In the circuit, 4 parts carry 20mA, so 1
        // part is 5mA and all 9 parts carry 45mA.
        return { QStringLiteral("A ratio relates the fractional parts of a whole and compares quantities. A cake made "
                                "from flour, fat and sugar in the ratio 4 : 2 : 1 keeps the same ratio when every "
                                "ingredient is doubled; only the weight of the cake doubles."),
            QStringLiteral("To use a ratio, add its numbers together and write each number as a fraction of the sum. "
                           "For 4 : 2 : 1 the sum is 7 and the fractions are 4/7, 2/7 and 1/7. The fractions "
                           "always add up to one."),
            QStringLiteral("In an electric circuit the current divides between two branches in the ratio 4 : 5. If "
                           "the smaller branch carries 20mA, one part is 20 ÷ 4 = 5mA, so the other branch carries "
                           "5mA × 5 = 25mA and the total current is 45mA."),
            QStringLiteral("Ratios also describe the change between two levels of sound or power. Such ratios are "
                           "compared on a logarithmic scale, in decibels, because equal ratios of power are heard "
                           "as equal steps of loudness.") };
    case 1:
        // 125 ÷ 23 ≈ 5.4348. Multiplied by 5, 8 and 10 this gives about 27.17, 43.48 and 54.35.
        // Their whole parts 27, 43 and 54 add to 124, one short of 125.
        return { QStringLiteral("Three people are to share 125 items in the ratio 5 : 8 : 10. Can the items be shared "
                                "out evenly, what does each person receive, and how many are left over if the items "
                                "cannot be split?"),
            QStringLiteral("Add the numbers of the ratio: 5 + 8 + 10 = 23 parts, so one part is 125 ÷ 23 = 5.43 "
                           "items. In whole items the shares are 27, 43 and 54; they add up to 124, and taking "
                           "them from the total leaves one item over."),
            QStringLiteral("Write the quantity as a fraction of the total number of parts and multiply it by each "
                           "value of the ratio: 125/23 × 5, 125/23 × 8 and 125/23 × 10. Here decimals cannot be "
                           "avoided."),
            QString() };
    default:
        return {};
    }
}
