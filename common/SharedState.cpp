#include "common/SharedState.h"

#include "platform/ResetHooks.h"

SharedState Shared;
const vb::ResetRegistration kSharedReset("shared state", [] { Shared.reset(); });
