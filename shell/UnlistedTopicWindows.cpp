/*
 * Finds topic windows that neither a contents chapter nor the Charts menu opens. It starts from
 * every registered name and strikes out each chapter's window and the two chart windows; removeAll
 * also drops duplicates. openOnSubTopic writes the shared SubTopic entry before showing the
 * window.
 */
#include "shell/UnlistedTopicWindows.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/TopicTemplate.h"
#include "shell/ContentsTree.h"

#include <algorithm>

QStringList unlistedTopicWindows()
{
    QStringList names = registeredTopicWindows();
    for (const ContentsChapter& chapter : contentsChapters())
        names.removeAll(QString::fromUtf8(chapter.window));
    // The business charts are opened by the Charts menu.
    for (const char* menuWindow : { "BreakEven", "SupplyDemand" })
        names.removeAll(QString::fromLatin1(menuWindow));
    return names;
}

int subTopicCount(const TopicWindow& window)
{
    // A template window with no rows still counts as one sub-topic, because of std::max.
    if (const auto* rows = dynamic_cast<const TopicTemplate*>(&window))
        return std::max(1, int(rows->subTopics().size()));
    return 1;
}

void openOnSubTopic(TopicWindow& window, int subTopic)
{
    // Written first, so the entry is already in place when the window is shown and Proc_1 sets it
    // up.
    Shared.SubTopic(window.TopicSlot()) = subTopic;
    window.Show();
    Shared.CurrentForm = &window;
    window.ZOrder();
    window.Proc_1();
}
