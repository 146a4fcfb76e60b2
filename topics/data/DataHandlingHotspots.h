#pragma once
// The clickable parts of the Data Handling pictures: the clerk's desk, the
// computer installation, data and information, data entry, the order form's
// list of validation methods and the four processing pages.

#include "common/HotspotRow.h"

#include <cstdint>
#include <span>

// The table of a sub-topic and page; empty where there is none (the backup
// pages, a page out of range).
std::span<const HotspotRow> dataHandlingHotspots(int subTopic, int16_t page);
