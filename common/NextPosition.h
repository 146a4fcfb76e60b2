#pragma once
// Where a text that follows the one before it on a line starts.

#include <cstdint>

// The current x that the last text or fraction primitive left on
// Shared.CurrentPicture, plus Gap, to the nearest whole unit with halves to
// even. Beyond the 16-bit range it is the overflow error, so the statement
// that places the text fails.
int16_t nextX(double gap);
