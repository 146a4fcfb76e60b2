/*
 * Holds the note text for each Mathematical Rules sub-topic as a fixed six-by-four table of UTF-8
 * literals, and hands out one row as four QStrings. The row index is the sub-topic's position in
 * the MathematicalRules constructor, which passes 0 to 5 in order.
 */
#include "topics/algebra/MathematicalRulesTheory.h"

namespace {

// Every row has exactly four entries; rows with fewer paragraphs fill the remaining slots with
// empty literals. This keeps the array shape, and the copy loop below, the same for every
// sub-topic. The texts contain non-ASCII characters such as × in the sign-rule note and ± in the
// inequalities note, which is why they are decoded as UTF-8 and not as Latin-1.
constexpr const char* MathematicalRulesParagraphs[6][4] = {
    {
        "Numbers can have one of two signs, positive (+) or negative (-). The plus or positive sign is assumed if the "
        "negative or minus sign is not shown.",
        "There are rules for multiplying and dividing numbers, which must be applied. If the signs of the two numbers "
        "are the same then the answer will be positive, and if different the answer will be negative.",
        "Input your values, prefixing each of the four combinations (+) and (+), (-) and (-), (+) and (-) or (-) and "
        "(+) of positive and negative signs in turn.",
        "Note. It is considered good practice to enclose negative numbers within parenthesis or brackets. This makes "
        "the equation clear when two signs are written next to each other, i.e. 5 × -6 = -30, better to write as "
        "5 × (-6) = (-30).",
    },
    {
        "An identity is a fixed value or constant, the value of which always remains the same.",
        "For addition the identity is 0, whereas for multiplication it is 1.",
        "",
        "",
    },
    {
        "Multiplying value of n by 1 always leaves the value of n unchanged.",
        "",
        "",
        "",
    },
    {
        "If a value is added to the inverse or negative of that value then the two values will cancel leaving a "
        "result of zero.",
        "",
        "",
        "",
    },
    {
        "First find the reciprocal of n by dividing it into 1 or use the reciprocal key on your calculator. Multiply "
        "this reciprocal value by n and the answer will always be 1.",
        "Where n is a minus value the sign rule applies. A negative times a negative will be positive. Therefore, the "
        "answer is still 1 or +1.",
        "",
        "",
    },
    {
        "Inequalities demonstrates the use of relational operators which are statements that compare the values of "
        "two expressions, > greater than, < less than, >= greater than or equal to, and <= less than or equal to. "
        "They are similar to equations where the inequality signs replace that for equals.",
        "Input for the two values to be tested. If the expression is TRUE it is correct or shown as FALSE if "
        "incorrect. Note there is more than one measured outcome from an inequalities statement.",
        "The use of the number line clearly shows the relationship between the two values. When two negative values "
        "are input their relative values can sometimes be confusing, the number line overcomes this with a graphical "
        "presentation.",
        "It should be understood that negative numbers are anything less than zero. Decimal parts are between 0 and "
        "±1. Clicking the calculations button and looking at the number line you will see that the relative "
        "positions of negative, zero and positive values means a negative amount will always be less than zero or a "
        "positive one and a positive amount will always be grater then a negative value. Use the Equation Editor to "
        "test a range of inequalities the result will only be TRUE or FALSE",
    },
};

} // namespace

// subTopic indexes the table directly, so it must be 0 to 5, one of its six rows. The result is a
// copy, so callers may keep or change it without touching the table.
std::array<QString, 4> mathematicalRulesTheory(int subTopic)
{
    std::array<QString, 4> out;
    // All four slots are copied, including empty ones, so every result has four entries in the
    // table's order.
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = QString::fromUtf8(MathematicalRulesParagraphs[subTopic][i]);
    return out;
}
