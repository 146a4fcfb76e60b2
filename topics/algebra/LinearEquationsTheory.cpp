/*
 * Returns the notes of the Linear Equations window as four QString paragraphs. The sub-topic index
 * chooses between one set shared by the four simple sub-topics and another shared by the three
 * random ones.
 */
#include "topics/algebra/LinearEquationsTheory.h"

namespace {

// Unused slots are empty strings, so each set has exactly four entries.
constexpr const char* SimpleEquations[4] = {
    "A linear equation is one whose graph is a straight line.",
    "Simple linear equations where you are required to find a value for x. A note of explanation is contained at "
    "the side of each simplification. You may also be able to suggest other methods to achieve the same result.",
    "Confirm your understanding manually using pencil, paper and calculator by inserting the value for x in each "
    "line of the equation.",
    "",
};

constexpr const char* RandomEquations[4] = {
    "Shown are linear equations using random numbers, including multiplication and division.",
    "Note the rules when moving from one side of the equals sign to the other. Follow the example through and "
    "confirm your result by inserting the value for x at the beginning of the equation. This again is not "
    "necessarily the only method, but chosen to explain the principle of simplification.",
    "",
    "",
};

} // namespace

std::array<QString, 4> linearEquationsTheory(int subTopic)
{
    // Any index below 4 gets the simple set and any other gets the random set, so every index
    // yields a valid set. For example, 5 gives the random notes.
    const auto& paragraphs = subTopic < 4 ? SimpleEquations : RandomEquations;
    std::array<QString, 4> out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = QString::fromUtf8(paragraphs[i]);
    return out;
}
