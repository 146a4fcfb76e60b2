#pragma once
// Makes the topic windows known by name to the contents window, and hands the
// template what it needs from the layers above it (the equation editor).
// Called once at start-up, before the contents opens a topic; registration is
// explicit because static initialisers in static libraries would be dropped.
// Calling it again changes nothing.

void registerTopicWindows();
