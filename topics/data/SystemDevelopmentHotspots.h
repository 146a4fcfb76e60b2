#pragma once
// The clickable parts of the System Development pages: the stages, the two
// flowchart pages, the file media and the software tree.

#include "common/HotspotRow.h"

#include <cstdint>
#include <span>

// The table of a sub-topic and page; empty where there is none.
std::span<const HotspotRow> systemDevelopmentHotspots(int subTopic, int16_t page);
