#pragma once
// The clickable parts of the Computer Systems pictures, one table per
// sub-topic and, on the local area networks, per network type.

#include "common/HotspotRow.h"

#include <cstdint>
#include <span>

// The table of a sub-topic (and network type); empty where there is none.
std::span<const HotspotRow> computerSystemsHotspots(int subTopic, int16_t networkType);
