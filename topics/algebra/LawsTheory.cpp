/*
 * Holds the notes of the five Laws sub-topics as fixed UTF-8 text and hands out one sub-topic's
 * four paragraphs as QStrings. The rows are in the order associative, non-associative,
 * commutative, non-commutative and distributive, and a sub-topic index picks its row.
 */
#include "topics/algebra/LawsTheory.h"

namespace {

// A sub-topic with fewer than four paragraphs fills its remaining slots with empty strings. This
// keeps every row at exactly four, so lawsTheory can copy a fixed count without checking for
// missing entries.
constexpr const char* LawsParagraphs[5][4] = {
    {
        "The associative law applies to addition and multiplication.",
        "Associative means the values being added or multiplied can be grouped in any convenient way.",
        "The inclusion of brackets in the equation has no effect on the answer. The use of brackets does however, "
        "make the equation more readable. When performing these calculations the content of the brackets is usually "
        "carried out first.",
        "The result is then added or multiplied by the value of the variable outside the brackets.",
    },
    {
        "The non-associative law applies to subtraction and division.",
        "The inclusion of brackets is important as it affects the answer. The content of the brackets must be carried "
        "out first.",
        "The two examples use exactly the same values for the variables, but give a quite different answer depending "
        "upon where the brackets are placed.",
        "",
    },
    {
        "The commutative law is applied to number addition and multiplication.",
        "This simply means that the values can be added or multiplied in any order, the answer will always be the "
        "same.",
        "If you wish to change the order in which the calculations are made, it requires the inclusion of parenthesis "
        "or brackets. Expressions contained within the brackets are then carried out first.",
        "",
    },
    {
        "The non-commutative law applies to subtraction and division.",
        "The expressions shown as examples will not give the same answer, because the variables a, b and c, appear in "
        "a different order for each expression.",
        "Care must be taken when writing expressions which contain subtraction or division signs.",
        "When using a calculator, ensure you input your values in the correct order.",
    },
    {
        "Applying the distributive law is to expand the equation.",
        "Each of the variables within the brackets is first multiplied by the value of the variable outside.",
        "The individual sums are then added.",
        "The distributive law of multiplication means that multiplying a sum or difference by a factor is equivalent "
        "to multiplying each term of the sum or difference by that factor.",
    },
};

} // namespace

// subTopic indexes the table directly, so callers must pass 0 to 4. For example, 2 gives the
// commutative notes and 4 gives the distributive ones.
std::array<QString, 4> lawsTheory(int subTopic)
{
    std::array<QString, 4> out;
    // Each paragraph goes through fromUtf8, so non-ASCII characters in the table survive. The
    // empty slots become empty QStrings.
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = QString::fromUtf8(LawsParagraphs[subTopic][i]);
    return out;
}
