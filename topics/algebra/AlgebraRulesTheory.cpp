/*
 * Supplies the Algebra Rules window's four note paragraphs, built anew on each call. Three of them
 * are single literals. The fourth is joined at run time around the shared squared sign, so that
 * sign comes from Symbol::Squared instead of being written into the text.
 */
#include "topics/algebra/AlgebraRulesTheory.h"

#include "common/Signs.h"

// Takes no sub-topic because the window has only one, so each call gives the same four paragraphs
// in the order shown.
std::array<QString, 4> algebraRulesTheory()
{
    // The fourth paragraph comes out as its text ending in 5x, then Symbol::Squared, then the
    // sentence naming 5 as the coefficient.
    return {
        QStringLiteral("To express equations using algebra is a type of number shorthand. Shown here are twelve of the "
                       "most common ways of presenting numbers in that form. To demonstrate their expansion into a "
                       "more familiar mathematical formula we provide just two variables a and b. First input two "
                       "integer numbers. Values with decimal places will only cause confusion. Using the examples "
                       "with values of say 6 and 7 will clearly show how each algebraic presentation can be "
                       "expanded."),
        QStringLiteral("An equals sign separates each simplification. Try changing the values for the variables and "
                       "work out the answer manually. Prove your answer using a scientific calculator. It's worth "
                       "spending a little time becoming familiar with each of the examples given, as they appear "
                       "frequently within mathematical formulae."),
        QStringLiteral("Being able to instantly recognise the shorthand expression for what it really represents will "
                       "assist a great deal in finding the solution to more complex problems."),
        QStringLiteral("Algebraic terminology includes the following definitions. Equation, symbolic statement that "
                       "two expressions or quantities are equal. Variable, character(s) that represent a value. "
                       "Solution, the process of solving the equation. Factors, expressions indicating "
                       "multiplication of quantities. Terms, single quantities that can be added or subtracted. "
                       "Constant, a value that remains fixed. Coefficient, the numerical part of a term i.e. 5x")
            + Symbol::Squared + QStringLiteral(". The numeral 5 is the coefficient."),
    };
}
