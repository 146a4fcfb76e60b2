#include "common/SharedState.h"

#include <vector>

SharedState Shared;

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
