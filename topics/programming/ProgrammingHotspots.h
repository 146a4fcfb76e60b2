#pragma once
// The click-over explanations of the programming window: per sub-topic, rows
// of a rectangle (y values before the drawing scale), a title and two
// paragraphs, tested in order so that the last match wins. A few rows are
// tested only in one of the two views.

#include <cstdint>
#include <span>

struct ProgrammingHotspot {
    enum class View { Both, Normal, Alternate };
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
    const char* title = ""; // UTF-8
    const char* para1 = "";
    const char* para2 = "";
    View view = View::Both;

    bool testedIn(bool alternateView) const { return view == View::Both || (view == View::Alternate) == alternateView; }
};

// The rows of a sub-topic 0 to 9 (none for any other).
std::span<const ProgrammingHotspot> ProgrammingHotspots(int subTopic);
