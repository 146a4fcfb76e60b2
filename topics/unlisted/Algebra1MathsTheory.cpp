/*
 * Supplies the four note paragraphs for one sub-topic of the extended algebra 1 window. Sub-topics
 * 0 to 2 come from the local three-row table, with each paragraph converted from UTF-8. Sub-topic
 * 3 takes the paragraphs of areaFormulaTheory. Any other number, negative or past the table, takes
 * the paragraphs of likeTermsTheory.
 */
#include "topics/unlisted/Algebra1MathsTheory.h"

#include "common/AlgebraExampleTheory.h"

#include <iterator>

namespace {

// The terms sub-topics' notes, as the window has always shown them.
const char* const Algebra1MathsTermsNotes[][4] = {
    {
        "Many students fear any mention of algebra and yet those same students can write complex computer programs "
        "with ease. Algebra and computer programming are pretty much the same. Both use variables and constants and "
        "symbols for addition, subtraction, multiplication and division. For each you are required to construct "
        "expressions by combining these symbols and variables and both conform to a set of rules or errors occur. For "
        "speed of computer processing each should be reduced to its simplest form.",
        "Algebra enables us to manipulate variables, formulae and simplify expressions without have to concern "
        "ourselves with the actual values.",
        "In this example we have a string of algebraic 'terms' i.e. 2a or -3a. Each of these terms has a fixed value "
        "(constant) and a letter 'a' for the variable. Terms written in this way are called products as they are a "
        "shorthand form of 2 × a, and -3 × a. See the algebra rules topic.",
        "Combining the terms is fundamental to the simplification of an algebraic expression. Shown here as a series "
        "of additions, but could equally be subtractions. To solve just regroup the variables so it's easy to add (or "
        "subtract) all the positive terms and all the negative terms separately. Then sum the totals of the two "
        "groups. Finally calculate the result for your chosen value for a.",
    },
    {
        "This simple algebraic list of terms uses four variables, a, b, c and d. Each of which represents a different "
        "item and must always remain quite separate as they are unlike.",
        "The letters have numbers assigned to them, let's say for (a)pples, (b)ananas, (c)herries and (d)amsons. They "
        "cannot be added directly or they loose their original descriptive names, becoming pieces of fruit. This may "
        "or may not be required.",
        "Adding unlike terms first requires them to be grouped before summing. Simply put all the apples together "
        "before counting, same with the bananas etc. Only on the final line are they rewritten to form an expression "
        "that cannot be simplified further and still retain the individual names, but as stated above could be "
        "totalled to become fruit.",
        "Input each of the expressions into the equation editor to familiarise yourself with the principles involved.",
    },
    {
        "The positive and negative sings are frequently changed in algebra in order to simplify an expression. "
        "Rewriting the expression by removing the brackets has an effect on the result when a negative sign is found "
        "before an open bracket.",
        "Removing the brackets from the first equation does not change the result. Here a, is added to the difference "
        "between the values given to b, c and d. ",
        "In arithmetic a '-' sign means subtracting the amount to the right of it from that to the left. In algebra "
        "this also means the opposite to positive.",
        "Removing the brackets in the second equation requires you to change the signs inside the brackets. Prove "
        "this by using the equation editor insert the second equation without the brackets before changing the "
        "signs.",
    },
};

// The sub-topic whose notes come from areaFormulaTheory instead of the table; it equals the
// table's row count, so it is the first index past the table.
constexpr int Algebra1MathsFormulaSubTopic = 3;

} // namespace

std::array<QString, 4> algebra1MathsTheory(int subTopic)
{
    // This test must come before the range test. 3 is outside the three-row table, so with the two
    // tests swapped sub-topic 3 would get likeTermsTheory's paragraphs instead.
    if (subTopic == Algebra1MathsFormulaSubTopic)
        return areaFormulaTheory();
    // Negative numbers and anything from 4 up land here; for example, -1 and 7 both return
    // likeTermsTheory's paragraphs. std::size keeps the bound in step with the table if rows are
    // added.
    if (subTopic < 0 || subTopic >= int(std::size(Algebra1MathsTermsNotes)))
        return likeTermsTheory();
    std::array<QString, 4> out;
    // Every row of the table fills all four entries, so each paragraph is converted; for example,
    // sub-topic 1 yields its four unlike-terms paragraphs in order.
    for (size_t i = 0; i < 4; ++i)
        out[i] = QString::fromUtf8(Algebra1MathsTermsNotes[subTopic][i]);
    return out;
}
