/*
 * Defines the one contents position; a state reset restores its default values.
 */
#include "shell/ContentsPosition.h"

ContentsState ContentsPosition;

namespace {
[[maybe_unused]] const bool registered = (registerStateReset([] { ContentsPosition = ContentsState(); }), true);
} // namespace
