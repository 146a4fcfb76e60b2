#pragma once
// The "Additional Information" help texts and the acknowledgement, shown in
// the theory window.

#include <cstdint>

void InfoSubMenu_Click(int16_t Index);
void ShowAcknowledgement();
