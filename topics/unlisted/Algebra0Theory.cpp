/*
 * Holds the topic-note text of the eight sub-topics of the ALGEBRA 0 window and hands out one
 * sub-topic's four paragraphs as Qt strings. The text sits in a constant two-dimensional table of
 * C strings, indexed by sub-topic and then by paragraph, so every sub-topic has exactly four
 * entries. algebra0Theory is the only way out of the table: it checks the index, then converts
 * each entry from UTF-8. The table holds UTF-8 bytes, including an escaped two-byte sequence, and
 * a Latin-1 conversion would turn that sequence into two characters.
 */
#include "topics/unlisted/Algebra0Theory.h"

namespace {

// Four paragraphs per sub-topic, in sub-topic order.
const char* const Algebra0Notes[8][4] = {
    {
        "Algebra is a mathematical sentence that expresses numerical quantities and their relationships as a "
        "string of letters and numbers.",
        "An algebraic formula states a problem so that it can be reorganised or simplified. Finding the perimeter "
        "and the area of a rectangle or a square shows the simplest algebra, and once a formula is in its simplest "
        "terms it serves any similar problem.",
        "There are just two variables, [a] and [b]. The perimeter is the sum of two sides of length [a] and two "
        "sides of length [b] and is called [c]. The area is the width [a] times the height [b] and is called [d]. "
        "The values are applied only at the final level.",
        "The perimeter expression [c] simplifies into a more familiar form. The area [d] needs no further "
        "simplification, and by convention the multiplication signs are left out.",
    },
    {
        "An equation is two mathematical statements, each called an expression, separated by an equals sign. To "
        "solve the equation the two expressions must balance.",
        "An objective must be to simplify each expression into its most basic terms, sufficient to satisfy the "
        "equation i.e. make it balance.",
        "Give N1 and N4 the same value and they cancel, leaving just the sum of N2 and N3. The equation is then out "
        "of balance until the same is done on the other side.",
        "Open the Algebra Editor and enter the same expressions with variables in place of the constants N1, N2 and "
        "so on. Then find values, different for each expression, that still balance the equation.",
    },
    {
        "The algebraic rules simplify and solve equations without the actual values, so that a defined formula "
        "serves any common problem. Algebra is a number shorthand, and twelve of its most common forms are shown "
        "here expanded into more familiar expressions.",
        "An equals sign separates each simplification. Change the variables, work out the answer by hand and prove "
        "it on a scientific calculator. Recognising the shorthand at once helps with more complex problems.",
        "Terminology. Expression: numbers and symbols without an [=] sign, for example 2ab^2 + bc + d, where the "
        "[^] for exponent is particular to computer programming. Equation: two expressions that are equal, joined "
        "by the [=] sign. Variables: characters that represent values.",
        "Solution or solve: to solve x / 25 = 4 gives x = 100. Term: a number, a variable or numbers and variables "
        "multiplied together. Constant: a fixed value. Coefficient: the number in front of a variable i.e. 5x\xc2\xb2"
        ". The numeral 5 being the coefficient.",
    },
    {
        "The next stage is the order in which operations are carried out. Mathematicians have agreed this order so "
        "that an expression written by the rules always gives the same answer.",
        "Calculators and computer programs apply the same order, called precedence, though some very early "
        "calculators do not.",
        "Calculations inside brackets come first, from left to right. Each is a small sub-expression that could be "
        "replaced by its value. [^] is the computer symbol for exponent.",
        "Multiplication and division, and then addition and subtraction, are done in the order they appear from "
        "left to right, and the commutative and associative rules apply. Square roots are treated like brackets "
        "and fractions are divisions. Enter each line in the Algebra Editor: the answer stays the same at every "
        "stage.",
    },
    {
        "The simplest equations involve only addition and subtraction. Whatever is done to one side of the equals "
        "sign [=] must also be done to the other.",
        "The variable goes to one side, usually the left, and the numbers to the right. Its value is found only "
        "once the simplification is complete.",
        "Adding or subtracting the same value on each side lets terms that combine to zero cancel. The operation to "
        "apply is usually the opposite of the one in the given equation.",
        "The upper addition example is simplified by subtraction and the lower subtraction example by addition. "
        "Where there are both constants and variables, the numbers are added or subtracted first to isolate the "
        "variables.",
    },
    {
        "Multiplication and division equations must balance too: whatever is done to one side must be done to the "
        "other.",
        "The same variables or numbers above and below the line cancel, isolating the wanted variable, usually on "
        "the left of the equals sign.",
        "N1 is used as a coefficient with a fixed relationship to the variable [a]. Change the coefficients and the "
        "constants: a coefficient may be divided, multiplied or cancelled and stays a coefficient, while a variable "
        "can represent any value.",
        "Generally if you are solving a multiplication equation then apply division before cancelling or if its "
        "division use multiplication.",
    },
    {
        "Only like terms can be added and subtracted. With [a] for apples and [b] for bananas, [a + b] becomes, "
        "say, [f] for fruit.",
        "A term is coefficients and variables separated by an operator. 5y and 6y are like terms; the "
        "multiplication sign is normally left out. Constants are like terms too.",
        "A number or coefficient can be combined only when it stands alone or with a common variable. Where "
        "possible, subtraction is turned into addition by the rules for signed numbers.",
        "Note this topic is not intended to solve the equation, just to simplify it before values are applied to "
        "the variables.",
    },
    {
        "The objective with this topic is to find the value for [a] that will satisfy both sides of the equation.",
        "First move all the constants to the right of the equals sign by subtraction and cancelling, then move the "
        "terms with [a] to the left.",
        " Finally isolate the variable [a] by making a division to each side of the equation.",
        "Rounding may make a balance show as FALSE in the Algebra Editor. Enter the two sides separately and "
        "compare their results for [a]: a small imbalance is tolerable. For some values of N1 to N6 a near balance "
        "is impossible, so start from the defaults and change them slightly.",
    },
};

} // namespace

// Returns a fixed-size array so callers can index paragraphs 0 to 3 without checking a count; for
// subTopic 2 it gives the four paragraphs of the table's third row, in table order.
std::array<QString, 4> algebra0Theory(int subTopic)
{
    // Value-initialised, so all four strings start empty, and that is what an out-of-range caller
    // receives.
    std::array<QString, 4> paragraphs;
    // Guards the table read: an index below 0 or above 7, such as -1 or 8, would read outside
    // Algebra0Notes, so the four empty paragraphs are returned instead and nothing is read.
    if (subTopic < 0 || subTopic > 7)
        return paragraphs;
    // Four is the table's inner size. Each entry is converted afresh on every call, so each caller
    // gets its own QString values, built from the constant bytes.
    for (int i = 0; i < 4; ++i)
        paragraphs[i] = QString::fromUtf8(Algebra0Notes[subTopic][i]);
    return paragraphs;
}
