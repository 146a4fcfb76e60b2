#include "common/SharedState.h"

SharedState Shared;
