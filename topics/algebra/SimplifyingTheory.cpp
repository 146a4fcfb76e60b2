/*
 * Hands the Simplifying window the four note paragraphs of a sub-topic, picking one of two fixed
 * tables of UTF-8 text and converting each entry to a QString.
 */
#include "topics/algebra/SimplifyingTheory.h"

namespace {

// Removing brackets (sub-topics 0 to 2), then factorising (3 to 5).
constexpr const char* RemovingBrackets[4] = {
    "Brackets can be removed by multiplying out the values within.",
    "Input some simple integer numbers, those with decimal or negative values will only appear confusing. Beginning "
    "at the left of each equation follow the process through to the right.",
    "The gradually simplified equation on the left is in algebraic form and that on the right expressed using your "
    "chosen input values. Confirm each process with a calculator, pencil and paper.",
    "The distributive law of multiplication means that multiplying a sum or difference by a factor is equivalent to "
    "multiplying each term of the sum or difference by that factor.",
};

constexpr const char* Factorising[4] = {
    "The process of factorisation is simplifying an expression by the inclusion of brackets.",
    "Input some integer numbers for each example and follow the procedure through.",
    "",
    "",
};

} // namespace

std::array<QString, 4> simplifyingTheory(int subTopic)
{
    std::array<QString, 4> out;
    // Any sub-topic outside 0 to 5 gets the array as constructed, four empty strings.
    if (subTopic < 0 || subTopic > 5)
        return out;
    // Both tables have exactly four entries, matching out.size(), so the loop stays in bounds;
    // sub-topic 4, for example, reads Factorising.
    const auto& paragraphs = subTopic < 3 ? RemovingBrackets : Factorising;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = QString::fromUtf8(paragraphs[i]);
    return out;
}
