#pragma once
// The worked-example strip under the op-code table: one line per addressing
// mode on a white band.

#include <cstdint>

// Clears the band and prints the example of Mode 1 to 8; any other mode
// leaves the band empty.
void DrawAddressingExample(int32_t Mode);
