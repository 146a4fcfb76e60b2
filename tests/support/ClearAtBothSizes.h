#pragma once
// A sub-topic's texts with long entries typed through the value entry, at the
// first size and after one Scale Up of the toolbar: which of them lie outside
// or over each other on the picture and in the calculations panel.

#include "tests/support/TextInk.h"
#include "tests/support/TopicRoads.h"

#include "common/TopicWindow.h"
#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"

#include <QStringList>
#include <vector>

// A text typed into one prompt.
struct TypedEntry {
    int prompt;
    const char* text;
};

// Each text outside or over another, one line each, named by the size and the
// panel it lies in: empty where every text stands whole and clear at both
// sizes. The window is left at the first size.
inline QStringList textsOutsideOrOverAtBothSizes(
    TopicWindow& window, int subTopic, const std::vector<TypedEntry>& entries)
{
    MDIForm1::instance().Load();
    QStringList found;
    const char* const sizes[] = { "first size", "after a Scale Up" };
    for (const char* size : sizes) {
        if (size != sizes[0])
            ToolbarButtonAction(toolbar::ScaleUp);
        openSubTopic(window, subTopic);
        for (const TypedEntry& entry : entries)
            enterValue(window, entry.prompt, QString::fromLatin1(entry.text));
        const QString where = QString::fromLatin1(size);
        if (const vb::PictureBox* picture = window.Picture1())
            for (const QString& line : textsOutsideOrOver(*picture))
                found << where + QStringLiteral(", picture: ") + line;
        if (const vb::PictureBox* panel = window.Calcbox())
            for (const QString& line : textsOutsideOrOver(*panel))
                found << where + QStringLiteral(", calculations: ") + line;
    }
    ToolbarButtonAction(toolbar::ScaleDown);
    return found;
}
