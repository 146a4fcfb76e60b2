/*
 * Keeps the Algebra 2 window's notes as a fixed table of four sub-topics by four paragraphs, and
 * hands out one sub-topic's row as QStrings. The table is built at compile time and never changes.
 * algebra2Theory only indexes it and decodes each text, so the wording and order of the notes live
 * wholly in the table.
 */
#include "topics/algebra/Algebra2Theory.h"

namespace {

// The stray blanks are the texts' own: the second paragraph of sub-topic 0
// starts with one, and ten stand before the bracket of sub-topic 3's second.
constexpr const char* Algebra2Paragraphs[4][4] = {
    {
        "This is an example of algebra multiplication. There are three variables a, b and c, each of which has an "
        "associated coefficient (fixed whole number).",
        " First brackets are inserted to expand the equation, before the coefficients and the variables are grouped "
        "prior to the final calculation. Remember mixed variables must remain separate.",
        "Brackets help to avoid the confusion of a multiplication and minus sign next to one another. They also ensure "
        "the contents are treated as being an associated group i.e. the coefficients can be treated together. The "
        "variables are placed outside the brackets as they cannot be grouped.",
        "Note the effect of the minus sign on the bracket contents, i.e. positive × negative = negative.",
    },
    {
        "This is an example of variables squared, combined with algebraic division.",
        "To simplify it is necessary to expand each side of the division sign (or line) separately. Where the same "
        "variable appears on both sides or above and below the line it can be cancelled. Leaving the coefficient, 2 "
        "times a times b.",
        "Further simplification allows you to leave out the multiplication signs. Values can then be inserted for the "
        "variables in the simplified formula to determine the answer.",
        "",
    },
    {
        "First simplify by applying the algebra rules before values are given to the variables.",
        "Variables (i.e. b and c) that have no effect on the result are removed from the equation through cancelling "
        "above and below the line.",
        "Once you clearly understand the application of the simplification rules, then change the values and prove "
        "your answer using a scientific calculator.",
        "Don't forget to apply the sign rules.",
    },
    {
        "The equation is first expanded and made more readable by including the multiplication signs and the use of "
        "brackets.",
        "The process of cancelling the variables above and below the line can then begin. Note the cancellation of a² "
        "across the division sign.          (a ² ÷ a = a)",
        "Using some simple values for a and b, say 2 and 3 confirm that each line produces the same answer. If it "
        "doesn't you are most probably not entering the data into your calculator in the correct order.",
        "Most modern calculators allow you to enter the values in a formula exactly as it's written, but even the most "
        "complex formula can often be simplified by applying the algebraic rules before you apply values to the "
        "variables. The equation editor enables you to manipulate the formula as variables, not the actual values as "
        "with a calculator.",
    },
};

} // namespace

// Returns one sub-topic's paragraphs in their order down the notes. subTopic must be 0 to 3
// because it indexes the table's first dimension directly. For example, 2 gives the row that
// begins with simplifying before values are given to the variables.
std::array<QString, 4> algebra2Theory(int subTopic)
{
    // Starts as four empty strings, each replaced in the loop below.
    std::array<QString, 4> out;
    // Each text is decoded as UTF-8 so signs such as × and ² come out as single characters, and
    // its leading or inner blanks are kept. The size_t cast matches std::array's index type.
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = QString::fromUtf8(Algebra2Paragraphs[subTopic][i]);
    // The caller gets the whole row at once, indexed 0 to 3 like the table's second dimension.
    return out;
}
