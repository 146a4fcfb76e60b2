/*
 * Supplies four note paragraphs for each Number Conversion sub-topic, chosen by the index that
 * each row in NumberConversion::rows passes in. Indices 0 to 4 follow that row order; any other
 * index gives four empty strings. Sub-topic 2 has three paragraphs and fills its fourth slot with
 * an empty QString, so every result has the same four entries.
 */
#include "topics/number/NumberConversionTheory.h"

std::array<QString, 4> numberConversionTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // The rounding notes use the decider-figure rule. For example, 2.46 to one place has
        // decider 6, which is five or more, so it gives 2.5.
        return { QStringLiteral("The decimal places of a number are the figures after its decimal point. Rounding a "
                                "number to n decimal places makes it easier to read and use, at some cost in "
                                "accuracy."),
            QStringLiteral("To round by hand, look at the next figure after the n places you want, \"the decider "
                           "figure\". If it is five or more, the figure before it is raised by one; if it is less "
                           "than five, the figure stays as it is. The figures after it are discarded."),
            QStringLiteral("Rounding to whole numbers helps with estimation. How accurate an estimate is depends "
                           "on the size of the whole part of a number against the size of its fraction."),
            QStringLiteral("The fraction of 2.4 is a large part of the number, but the fraction of 120.4 hardly "
                           "matters. Estimating by rounding is a quick check on a final result.") };
    // The last two paragraphs contrast 0.120 with 0.12. The written trailing zero narrows the
    // stated range from ±0.005 to ±0.0005.
    case 1:
        return { QStringLiteral("Significant figures are counted from the first figure that is not zero, over the "
                                "whole and the decimal parts of a number. Rounding may leave fewer figures than "
                                "were asked for, because trailing zeros drop out."),
            QStringLiteral("A product or a quotient is no more accurate than the least precise number that went "
                           "into it, so round the numbers you work with to the same format."),
            QStringLiteral("Computers strip trailing zeros from a number, although each figure has a value and a "
                           "place: a trailing zero that is written means zero, not unknown."),
            QStringLiteral("Written as 0.120, a value stands for anything within \u00B10.0005 of it; stored as "
                           "0.12 it stands for anything within \u00B10.005. Errors as small as these can usually "
                           "be ignored.") };
    // Only three paragraphs here. The empty fourth keeps the array at four entries.
    case 2:
        return { QStringLiteral("Exponent form is a shorthand for writing very large and very small numbers."),
            QStringLiteral("To convert to ordinary form, move the decimal point: to the right for a positive "
                           "exponent and to the left for a negative one, by as many places as the exponent says."),
            QStringLiteral("Try entering the examples in the Equation Editor, and vary the values and the format "
                           "to see how the number changes."),
            QString() };
    // The limits described (base up to 9.9, whole-number index) correspond to atMost(9.9) on the
    // base and the whole-number index prompt in the standard-form row.
    case 3:
        return { QStringLiteral("In standard form the index says by what power of ten the base number is "
                                "multiplied or divided. It is also called standard index (SI) form or scientific "
                                "notation."),
            QStringLiteral("A positive index multiplies the base by ten once for each unit of the index, a "
                           "negative index divides it. This is the same as moving the decimal point and putting "
                           "in zeros."),
            QStringLiteral("The base lies between 1 and 10 but is not 10 itself (\"9.9 is OK\"). The index is a "
                           "positive or negative whole number."),
            QStringLiteral("Avoid whole-number bases such as 6 or 6.0: they are refused with an error message. "
                           "Enter, for example, 6.0001 instead.") };
    // The suggested tries are one value above 1 and one below. For example, 456.1234 has a
    // positive index and 0.0004516 a negative one.
    case 4:
        return { QStringLiteral("A number in standard form has one whole figure before the decimal point."),
            QStringLiteral("The index is the power of 10: the number of times the value is multiplied or divided "
                           "by ten."),
            QStringLiteral("A positive index means multiplication, a negative index means division."),
            QStringLiteral("Try values above and below 1, such as 456.1234 and .0004516.") };
    // An index outside 0 to 4 yields four empty strings.
    default:
        return {};
    }
}
