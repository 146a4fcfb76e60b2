#pragma once
#include <array>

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

// A std::array, so that the list may stand empty; its size is the number of
// places it lists.
inline constexpr std::array<TextPlaceNotYetMended, 0> TextPlacesNotYetMended {};
