/*
 * Holds the topic notes of the two algebra worked examples as fixed UTF-8 texts and hands each set
 * out as four QStrings. Both public functions pass their own table to one shared converter, so
 * each call builds a fresh array and nothing is shared between calls.
 */
#include "common/AlgebraExampleTheory.h"

namespace {

// The last two entries are empty, so areaFormulaTheory gives two empty strings in those places.
constexpr const char* AreaFormulaParagraphs[4] = {
    "The subject of the equation is the variable we are attempting to find. In the first example, it's area 'c', and "
    "side 'b' in the second. Note: that the expression is in algebraic form. Formulae transformations should be made "
    "before inserting the final values and not as in the case of the calculations window where the process is shown "
    "using actual values.",
    "Manipulation of the variables is across the equals sign (shorthand L.H.S left hand side and R.H.S for right hand "
    "side) also above and below the division line. Variables with the same sign above and below the line can be "
    "cancelled.",
    "",
    "",
};

constexpr const char* LikeTermsParagraphs[4] = {
    "This is one of a series of topics as example of numbers written in algebraic form. There's one or more fixed "
    "values referred to as a numeric coefficient or constant. Placing this coefficient next to the variable (in this "
    "case, a or b) means to multiply by.",
    "Shorthand leaves out the multiplication sign. The expression has been expanded to include these multiplication "
    "signs. Note the use of brackets, the content of which must be carried out first.",
    "Where the same variable appears, i.e. a, and a, then the coefficient can remain within the brackets and the "
    "variable be placed outside. Try adjusting the values and follow through the expression to the final answer.",
    "Note also that you must not try to calculate mixed variables as they use different symbols, this is because they "
    "actually represent different 'things'.",
};

} // namespace

namespace {

// Binding the table by reference to an array of four fixes its length at compile time, so a table
// of any other length will not compile against it.
std::array<QString, 4> algebraExampleParagraphs(const char* const (&paragraphs)[4])
{
    std::array<QString, 4> out;
    // Each text is decoded as UTF-8 in table order, so paragraph i of the table becomes entry i of
    // the result.
    for (size_t i = 0; i < 4; ++i)
        out[i] = QString::fromUtf8(paragraphs[i]);
    return out;
}

} // namespace

std::array<QString, 4> areaFormulaTheory()
{
    return algebraExampleParagraphs(AreaFormulaParagraphs);
}

std::array<QString, 4> likeTermsTheory()
{
    return algebraExampleParagraphs(LikeTermsParagraphs);
}
