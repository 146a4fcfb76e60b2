#include "common/SharedState.h"

#include "platform/ResetHooks.h"

#include <vector>

SharedState Shared;
const vb::ResetRegistration kSharedReset("shared state", [] { Shared.reset(); });

namespace {
std::vector<void (*)()>& stateResets()
{
    // Built on first use: subsystems register while static objects are made.
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

void registerStateReset(void (*reset)())
{
    stateResets().push_back(reset);
}

void SharedState::reset()
{
    *this = SharedState();
    for (void (*resetState)() : stateResets())
        resetState();
}
