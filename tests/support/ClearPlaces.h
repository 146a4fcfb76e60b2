#pragma once
// A place of a drawing that must stand clear, as a table row: the sub-topic,
// the values entered and the size; what its picture then has outside or over.

#include "tests/support/RoadTextsClear.h"

#include <ostream>
#include <vector>

struct ClearPlace {
    int subTopic;
    std::vector<TypedEntry> entries;
    bool scaledUp = false;
};

inline std::ostream& operator<<(std::ostream& out, const ClearPlace& place)
{
    out << "sub-topic " << place.subTopic;
    for (const TypedEntry& entry : place.entries)
        out << ", prompt " << entry.prompt << " typed " << entry.text;
    return out << (place.scaledUp ? ", after a Scale Up" : ", at the first size");
}

// The texts of the window's picture outside or over each other at the place
// (a line's descender within a pixel of the next line's capitals counts as
// clear, as in a two-line label); the size is put back afterwards.
inline QStringList textsOutsideOrOverAt(TopicWindow& window, const ClearPlace& place)
{
    takeRoadTo(window, place.subTopic, place.scaledUp, place.entries);
    const QStringList found = textsOutsideOrOver(*window.Picture1(), 1);
    if (place.scaledUp)
        ToolbarButtonAction(toolbar::ScaleDown);
    return found;
}
