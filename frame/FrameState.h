#pragma once
// What only the topic-window frame keeps between calls: the size every topic
// window is shown at, in twips (0 until the first one is shown, then the size
// the student last chose). One instance, `Frame`; reset with the shared state.

#include <cstdint>

struct FrameState {
    int16_t TopicWindowWidth = 0;
    int16_t TopicWindowHeight = 0;
};

extern FrameState Frame;
