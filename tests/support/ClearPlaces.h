#pragma once
// A place of a drawing that must stand clear, reached on the student's road:
// the sub-topic opened, values entered through the value entry's keys, at the
// first size or after one Scale Up; what its picture then has outside or over.

#include "common/TopicWindow.h"
#include "frame/ToolbarActions.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicRoads.h"
#include "windows/InputForm.h"

#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

struct ClearPlace {
    int subTopic;
    std::vector<std::pair<int, const char*>> entries; // prompt, typed text
    bool scaledUp = false;
};

inline std::ostream& operator<<(std::ostream& out, const ClearPlace& place)
{
    out << "sub-topic " << place.subTopic;
    for (const auto& [prompt, text] : place.entries)
        out << ", prompt " << prompt << " typed " << text;
    return out << (place.scaledUp ? ", after a Scale Up" : ", at the first size");
}

// The texts of the window's picture outside or over each other at the place
// (a line's descender within a pixel of the next line's capitals counts as
// clear, as in a two-line label); the size is put back afterwards.
inline QStringList textsOutsideOrOverAt(TopicWindow& window, const ClearPlace& place)
{
    MDIForm1::instance().Load();
    if (place.scaledUp)
        ToolbarButtonAction(toolbar::ScaleUp);
    openSubTopic(window, place.subTopic);
    for (const auto& [prompt, text] : place.entries) {
        enterValue(window, prompt, QString::fromUtf8(text));
        if (InputForm::instance().isLoaded())
            InputForm::instance().Unload();
    }
    const QStringList found = textsOutsideOrOver(*window.Picture1(), 1);
    if (place.scaledUp)
        ToolbarButtonAction(toolbar::ScaleDown);
    return found;
}
