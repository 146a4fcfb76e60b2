#pragma once
// The pages of the System Development sub-topics, free of widgets.

#include <cstdint>

// The page the page button shows next on a sub-topic: the flowcharts
// alternate 0 and 1, the processing strategies run 0 to 3 and the hardware
// pages 0 to 2, each round to 0 again (a page past the last one too); other
// sub-topics keep the page.
int16_t nextDevelopmentPage(int subTopic, int16_t page);
