/*
 * Defines the one Frame and has each shared-state reset zero it.
 */
#include "frame/FrameState.h"

#include "common/SharedState.h"

FrameState Frame;

namespace {
[[maybe_unused]] const bool registered = (registerStateReset([] { Frame = FrameState(); }), true);
} // namespace
