#pragma once
// Whether the drawings under way are made again for the page or the clipboard
// (TopicTemplate::SameExamples): a drawing that also plays a step of a game
// shows the last step again and plays none.

bool remakingExamples();
