#pragma once
// The pages of the Data Handling sub-topics, free of widgets.

#include <cstdint>

// The page the page button shows next: the processing methods run 0 to 3 and
// the backup methods 0 to 2, each round to 0 again after the last (a page
// past it too); other sub-topics keep the page.
int16_t nextDataHandlingPage(int subTopic, int16_t page);
