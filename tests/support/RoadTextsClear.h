#pragma once
// A sub-topic as a student leaves it: opened as the contents open it, one
// toolbar Scale Up where asked, then values entered through the value entry;
// and the texts of its picture and calculations panel that lie outside them
// or over one another (tests/support/TextInk.h; inks sharing no more than
// Touch pixels count as clear), the panel's marked as such.

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicRoads.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QStringList>
#include <vector>

// A value typed into a prompt's value entry.
struct TypedEntry {
    int prompt;
    const char* text;
};

// The sub-topic opened, scaled up where asked and given the entries; the
// caller scales it down again.
inline void takeRoadTo(TopicWindow& window, int subTopic, bool scaledUp, const std::vector<TypedEntry>& entries)
{
    MDIForm1::instance().Load();
    openSubTopic(window, subTopic);
    if (scaledUp)
        ToolbarButtonAction(toolbar::ScaleUp);
    for (const TypedEntry& entry : entries) {
        enterValue(window, entry.prompt, QString::fromUtf8(entry.text));
        if (InputForm::instance().isLoaded())
            InputForm::instance().Unload();
    }
    QApplication::processEvents();
}

inline QStringList textsOutsideOrOverOnRoad(
    TopicWindow& window, int subTopic, bool scaledUp, const std::vector<TypedEntry>& entries, double Touch = 0)
{
    takeRoadTo(window, subTopic, scaledUp, entries);
    QStringList found = textsOutsideOrOver(*window.Picture1(), Touch);
    for (const QString& line : textsOutsideOrOver(*window.Calcbox(), Touch))
        found << QStringLiteral("panel: ") + line;
    if (scaledUp)
        ToolbarButtonAction(toolbar::ScaleDown);
    return found;
}

// The same at the first size and after one Scale Up, each line named by its
// size: empty where every text stands whole and clear at both.
inline QStringList textsOutsideOrOverAtBothSizes(
    TopicWindow& window, int subTopic, const std::vector<TypedEntry>& entries, double Touch = 0)
{
    QStringList found;
    for (const bool scaledUp : { false, true })
        for (const QString& line : textsOutsideOrOverOnRoad(window, subTopic, scaledUp, entries, Touch))
            found << (scaledUp ? QStringLiteral("after a Scale Up, ") : QStringLiteral("first size, ")) + line;
    return found;
}
