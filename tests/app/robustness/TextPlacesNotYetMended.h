#pragma once
// The passes over every window's texts (TextsInsidePanelsTest.cpp), and the
// places where they still find a text outside its panel or over another text:
// faults to be mended one by one, each place then taken off the list. A pass
// goes through a listed place all the same (a crash or a message there still
// fails it) and only lets the texts it finds misplaced there be.

enum class TextPass {
    Defaults, // at the defaults, after a timer's tick and at each limit
    Longest, // with each longest entry in each prompt
    AllLongest, // with every prompt at its longest at once
    ScaledDefaults, // the same three after a Scale Up
    ScaledLongest,
    ScaledAllLongest,
};

// A window, its sub-topic and the pass that finds texts misplaced there.
struct TextPlaceNotYetMended {
    const char* window;
    int subTopic;
    TextPass pass;
};

inline constexpr TextPlaceNotYetMended TextPlacesNotYetMended[] = {
    { "Algebra0", 0, TextPass::Longest },
    { "Algebra0", 0, TextPass::AllLongest },
    { "Algebra0", 0, TextPass::ScaledAllLongest },
    { "Algebra0", 1, TextPass::AllLongest },
    { "Algebra0", 1, TextPass::ScaledAllLongest },
    { "Algebra0", 5, TextPass::AllLongest },
    { "Algebra0", 5, TextPass::ScaledDefaults },
    { "Algebra0", 5, TextPass::ScaledLongest },
    { "Algebra0", 7, TextPass::AllLongest },
    { "Algebra0", 7, TextPass::ScaledAllLongest },
    { "Algebra1Maths", 2, TextPass::AllLongest },
    { "Algebra1Maths", 2, TextPass::ScaledAllLongest },
    { "Algebra2", 0, TextPass::AllLongest },
    { "Algebra2", 1, TextPass::AllLongest },
    { "Algebra2", 1, TextPass::ScaledAllLongest },
    { "Algebra2", 3, TextPass::AllLongest },
    { "Algebra2", 3, TextPass::ScaledAllLongest },
    { "BinaryNumbers", 3, TextPass::ScaledLongest },
    { "BinaryNumbers", 5, TextPass::Longest },
    { "BinaryNumbers", 5, TextPass::ScaledLongest },
    { "DataAnalysis", 11, TextPass::Defaults },
    { "DataAnalysis", 11, TextPass::Longest },
    { "DataAnalysis", 11, TextPass::AllLongest },
    { "DataAnalysis", 11, TextPass::ScaledDefaults },
    { "DataAnalysis", 11, TextPass::ScaledLongest },
    { "DataAnalysis", 11, TextPass::ScaledAllLongest },
    { "DataFiles", 4, TextPass::AllLongest },
    { "DataStructures", 1, TextPass::AllLongest },
    { "DataStructures", 1, TextPass::ScaledAllLongest },
    { "Fractions", 6, TextPass::ScaledDefaults },
    { "Fractions", 6, TextPass::ScaledLongest },
    { "Fractions", 6, TextPass::ScaledAllLongest },
    { "NumberConversion", 1, TextPass::AllLongest },
    { "NumberConversion", 1, TextPass::ScaledAllLongest },
    { "Percentages", 5, TextPass::Longest },
    { "Percentages", 5, TextPass::ScaledLongest },
    { "PowersIndices", 2, TextPass::Longest },
    { "PowersIndices", 2, TextPass::AllLongest },
    { "PowersIndices", 2, TextPass::ScaledAllLongest },
    { "PowersIndices", 3, TextPass::AllLongest },
    { "PowersIndices", 3, TextPass::ScaledAllLongest },
    { "Ratio", 0, TextPass::AllLongest },
    { "Ratio", 0, TextPass::ScaledAllLongest },
    { "RatioMaths", 0, TextPass::AllLongest },
    { "RatioMaths", 0, TextPass::ScaledAllLongest },
    { "Roots", 1, TextPass::AllLongest },
    { "Roots", 1, TextPass::ScaledAllLongest },
};
