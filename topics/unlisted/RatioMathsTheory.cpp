/*
 * Holds the ratio window's topic notes as a table of two sub-topics with four UTF-8 paragraphs
 * each, and hands one sub-topic's paragraphs back as QStrings. ratioMathsTheory picks the row by
 * sub-topic index, and an index outside the table gives four empty strings.
 */
#include "topics/unlisted/RatioMathsTheory.h"

#include <iterator>

namespace {

// The fourth paragraph stays empty.
const char* const RatioMathsNotes[][4] = {
    {
        "A ratio is measure of the relationship between the fractional parts of a whole. It is a way of comparing "
        "quantities. If the ingredients of a cake are all doubled and their ratio remains the same it's reasonable "
        "to expect the weight of the cake to double.",
        "To convert numbers expressed as a ratio, first add them together and write as fractions of the total. This "
        "makes the actual values easier to read. The sum of the fractions will always equal one or the whole.",
        "Values written as ratios can often be made more meaningful through cancelling. For example 15 : 25 : 35. As "
        "each figure is divisible by 5 this can be written as  3 : 5 : 7 the relationship between the values remains "
        "unchanged.",
        "",
    },
    {
        "As an example of quantity division into proportional parts, consider the following. You have a total of one "
        "hundred and twenty five items and you wish to accurately share them out in the ratio 5 : 8 : 10 to three "
        "people. Can you divide these evenly or is it necessary to break up some of the items into smaller parts? "
        "How much would each receive? If it's not possible to split individual items how many would be left over.",
        "To complete this second part, add the whole numbers and subtract from the total number of items. In this "
        "case it would be just one left over.",
        "To calculate, write the quantity as a fraction of the parts to be distributed and multiply by the ratios. "
        "Using this example there is no way of avoiding the decimal parts, but it serves to illustrate the accuracy "
        "of the calculation.",
        "",
    },
};

} // namespace

std::array<QString, 4> ratioMathsTheory(int subTopic)
{
    std::array<QString, 4> out;
    // The bound comes from the table itself, so a row added to RatioMathsNotes is accepted without
    // touching this check. With the two rows here, subTopic 2 or -1 returns out as constructed:
    // four empty QStrings.
    if (subTopic < 0 || subTopic >= int(std::size(RatioMathsNotes)))
        return out;
    // Each paragraph is converted with fromUtf8. The fourth is an empty literal, so it reads the
    // same as the out-of-range result.
    for (size_t i = 0; i < 4; ++i)
        out[i] = QString::fromUtf8(RatioMathsNotes[subTopic][i]);
    return out;
}
