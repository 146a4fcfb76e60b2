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
    { "Algebra0", 1, TextPass::AllLongest },
    { "Algebra0", 1, TextPass::ScaledAllLongest },
    { "CurvesAngleConversion", 2, TextPass::AllLongest },
    { "CurvesAngleConversion", 2, TextPass::ScaledAllLongest },
    { "Geometry", 3, TextPass::Defaults },
    { "Geometry", 3, TextPass::Longest },
    { "Geometry", 3, TextPass::AllLongest },
    { "Geometry", 3, TextPass::ScaledDefaults },
    { "Geometry", 3, TextPass::ScaledLongest },
    { "Geometry", 3, TextPass::ScaledAllLongest },
    { "Geometry", 4, TextPass::Defaults },
    { "Geometry", 4, TextPass::Longest },
    { "Geometry", 4, TextPass::AllLongest },
    { "Geometry", 4, TextPass::ScaledDefaults },
    { "Geometry", 4, TextPass::ScaledLongest },
    { "Geometry", 4, TextPass::ScaledAllLongest },
    { "SlopeTranslation", 1, TextPass::ScaledLongest },
    { "SlopeTranslation", 5, TextPass::AllLongest },
    { "SlopeTranslation", 5, TextPass::ScaledAllLongest },
    { "TriangleRatios", 0, TextPass::AllLongest },
    { "TriangleRatios", 2, TextPass::ScaledDefaults },
    { "TriangleRatios", 2, TextPass::ScaledLongest },
    { "TriangleRatios", 2, TextPass::ScaledAllLongest },
    { "Vectors", 0, TextPass::AllLongest },
    { "Vectors", 0, TextPass::ScaledAllLongest },
};
