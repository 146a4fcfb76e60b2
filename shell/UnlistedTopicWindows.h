#pragma once
// The topic windows that no contents chapter opens (nor any menu): they are
// registered by name like the others, and only the tools and the tests open
// them, on a sub-topic of their choosing. The tutor writes no SubTopic entry
// for them, so shown by name a window opens on the sub-topic its entry holds.

#include <QStringList>

class TopicWindow;

// The registered topic windows whose names no contents chapter gives and no
// menu opens, sorted.
QStringList unlistedTopicWindows();

// How many sub-topics a window has: the rows of a template window, else one.
int subTopicCount(const TopicWindow& window);

// Opens `window` on sub-topic `subTopic` as the tools do: writes its SubTopic
// entry, makes it current and brings it to the front, then sets it up (Proc_1).
void openOnSubTopic(TopicWindow& window, int subTopic);
