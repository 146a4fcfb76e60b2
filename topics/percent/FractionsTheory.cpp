/*
 * Supplies the theory text of each Fractions sub-topic as four paragraphs, chosen by sub-topic
 * index 0 to 7. The indexes cover proper and improper fractions, mixed numbers, addition,
 * subtraction, multiplication, division, fraction to decimal and fraction to percentage. A
 * sub-topic with fewer than four paragraphs fills the rest with empty strings, and an index
 * outside 0 to 7 gives four empty strings. The multiplication sign is spliced in from
 * Symbol::Times, so those paragraphs are built by concatenation rather than as single literals.
 */
#include "topics/percent/FractionsTheory.h"

#include "common/Signs.h"
#include "frame/TopicRows.h"

std::array<QString, 4> fractionsTheory(int subTopic)
{
    switch (subTopic) {
    // Its worked example matches the drawing's: 4.625 has three decimal digits, so 1 followed by
    // three zeros, 1000, goes below the line.
    case 0:
        return { QStringLiteral("A fraction is written as one number above another with a dividing line between "
                                "them: the numerator above the line and the denominator below it. A fraction shows "
                                "a part of a whole. A proper fraction is less than one, such as 3/4; an improper "
                                "fraction is greater than one, such as 5/4."),
            QStringLiteral("The numerator counts the parts you have and the denominator counts the parts the whole "
                           "is divided into: 3/4 means three parts of a whole cut into four equal parts. A "
                           "fraction is a division waiting to be done, so to calculate with it, convert it to a "
                           "decimal first by dividing the numerator by the denominator."),
            QStringLiteral("An improper fraction can also be written as a mixed number, a whole number with a "
                           "fraction beside it. A decimal becomes a fraction by removing the point: the digits "
                           "after the point go above the line, and below the line write 1 followed by one zero for "
                           "each decimal digit. So 0.25 is 25/100 and 4.625 is 4625/1000."),
            QStringLiteral("Simplify the fraction by dividing the numerator and the denominator by the same number, "
                           "their highest common factor (see the topic Lowest Common Multiple). When the numerator "
                           "and the denominator are equal, the fraction is 1. Some fractions cannot be simplified "
                           "any further, such as 1/1000.") };
    // The simplifying example checks out: 25 and 100 share the factor 25, so 1 25/100 becomes 1
    // 1/4. As an improper fraction, 1 1/4 is 4/4 + 1/4 = 5/4.
    case 1:
        return { QStringLiteral("A mixed number has a whole part and a fractional part, such as 1 1/4, which means one "
                                "whole and one quarter."),
            QStringLiteral("To simplify a mixed number, keep the whole part as it is and simplify the fractional "
                           "part: divide its numerator and denominator by the largest number that goes into both "
                           "(see the topic Lowest Common Multiple). 1 25/100 becomes 1 1/4."),
            QStringLiteral("Another way is to divide the numerator and the denominator again and again by two, five or "
                           "ten, each time checking that the division leaves a remainder of zero in both (see the "
                           "topic on number division). Stop when no number divides both exactly."),
            QStringLiteral("Mixed numbers are added and subtracted part by part: the whole parts together and the "
                           "fractional parts together. To multiply or divide them, first change them into improper "
                           "fractions: 1 1/4 is 5/4.") };
    // In the second paragraph, 2/5 over 40 multiplies both parts by 8: 2 × 8 = 16 and 5 × 8 = 40.
    case 2:
        return { QStringLiteral("Fractions are entered as a numerator followed by a denominator: n1 and d1 for the "
                                "first fraction, n2 and d2 for the second. Fractions can only be added when their "
                                "denominators are the same, so first make the denominators equal."),
            QStringLiteral("Find the lowest common denominator, the lowest common multiple (LCM) of d1 and d2. Start "
                           "from d1 ")
                + Symbol::Times
                + QStringLiteral(" d2, which is always a common denominator, and reduce it to the lowest one. Each "
                                 "numerator is multiplied by the same number as its denominator, so that every "
                                 "fraction keeps its value: 2/5 becomes 16/40 when 5 is multiplied by 8."),
            QStringLiteral("Then add the numerators and keep the common denominator. A result greater than one (an "
                           "improper fraction) becomes a mixed number by dividing the numerator by the denominator: "
                           "the quotient is the whole part and the remainder stays over the denominator. The pie "
                           "charts show the two fractions and their sum."),
            QStringLiteral("Fractions can be added in any order. To add more than two, enter the result as n1 and d1 "
                           "and the next fraction as n2 and d2, and add again.") };
    // Has three paragraphs only; the fourth is empty.
    case 3:
        return { QStringLiteral("As for addition, fractions can only be subtracted when their denominators are the "
                                "same, so first make the denominators equal."),
            QStringLiteral("Multiply the two denominators together to give the common denominator, and cross-multiply "
                           "the numerators as the diagram shows: each numerator is multiplied by the other "
                           "fraction's denominator. Then subtract the second numerator from the first."),
            QStringLiteral("Cancel the result down to its lowest terms. Whatever is done below the line must also be "
                           "done above it: divide the numerator and the denominator by the same number."),
            QString() };
    // The sharing example adds up: one half split two ways gives 1/4 twice, and the other half
    // split three ways gives 1/6 three times, so the parts total 1/2 + 1/2 = 1.
    case 4:
        return { QStringLiteral("To multiply fractions, write both over one division line (Step 2): the numerators "
                                "multiplied above the line and the denominators multiplied below it. Multiply out "
                                "above and below, then simplify until no number divides both."),
            QStringLiteral("The multiplication is also shown graphically: the bar is the first fraction of a whole, "
                           "and the green part is the second fraction of one of its parts."),
            QStringLiteral("An example: two people win £1000 and share it equally. Each of them then shares their "
                           "half equally among their own children: one has two children, the other three."),
            QStringLiteral("Each child of the first gets a half of a half, 1/2 ") + Symbol::Times
                + QStringLiteral(" 1/2 = 1/4 of the £1000; each child of the second gets a half of a third, 1/2 ")
                + Symbol::Times
                + QStringLiteral(" 1/3 = 1/6. So two children get 1/4 each and three get 1/6 each, and the parts "
                                 "add up to one: 1/4 + 1/4 + 1/6 + 1/6 + 1/6 = 1.") };
    // Inverting 3/4 gives 4/3; the steps follow the drawing's Step 2, which is built from the
    // turned-over second fraction.
    case 5:
        return { QStringLiteral("Dividing by a fraction is the inverse of multiplying by it."),
            QStringLiteral("Turn the second fraction upside down, which gives its reciprocal (3/4 becomes 4/3), and "
                           "change the division sign into a multiplication sign."),
            QStringLiteral("Then re-draw the equation as in Step 2: a multiplication of the first fraction by the "
                           "inverted divisor."),
            QStringLiteral("Multiply and simplify as necessary.") };
    // 11/4 is 2 wholes with 3/4 left over, which gives 2.75.
    case 6:
        return { QStringLiteral("To change a fraction into a decimal, divide the numerator by the denominator."),
            QStringLiteral("The quotient is the decimal equivalent of the fraction: 2/5 = 2 ÷ 5 = 0.4."),
            QStringLiteral("An improper fraction gives the whole-number part by itself, in front of the point: 11/4 = "
                           "2.75."),
            QString() };
    // 2/5 = 0.4 and 0.4 × 100 = 40, the same divide-then-multiply order that the percentage
    // drawing prints.
    case 7:
        return { QStringLiteral("Percentages are fractions or ratios expressed another way."),
            QStringLiteral("For example, 25% is a quarter: 25/100, simplified, is 1/4."),
            QStringLiteral("Percentages are based on 100 parts, so to change a fraction into a percentage take its "
                           "decimal equivalent and multiply it by 100: 2/5 = 0.4, and 0.4 ")
                + Symbol::Times + QStringLiteral(" 100 = 40%."),
            QString() };
    default:
        return {};
    }
}
