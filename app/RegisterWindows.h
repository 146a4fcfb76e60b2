#pragma once
// The one place that knows every window: makes the topic windows, the editors
// and the business charts known by name to the contents and the menus, and
// hands the frame what it needs from the layers above it (the equation
// editor). Called once at start-up, before the contents opens a topic;
// registration is explicit because static initialisers in static libraries
// would be dropped. Calling it again changes nothing.

void registerWindows();
