#pragma once
// One list of the process-wide hooks and stores (services, settings, the
// window registry, shared state) that tests put back between tests. Each is
// registered beside its own definition, so the test reset cannot miss one:
//
//     const vb::ResetRegistration kClockReset("clock", [] { setClock({}); });

#include <functional>
#include <vector>

namespace vb {

// Windows go first: destroying them may still reach the other hooks.
enum class ResetOrder { Windows, Settings };

void registerReset(const char* name, std::function<void()> reset, ResetOrder order = ResetOrder::Settings);

// Runs every registered reset: the process as it was at start (tests).
void resetProcessState();

// The registered names, in the order the resets run.
std::vector<const char*> resetNames();

// Registers at static initialisation, where the hook is defined.
struct ResetRegistration {
    ResetRegistration(const char* name, std::function<void()> reset, ResetOrder order = ResetOrder::Settings)
    {
        registerReset(name, std::move(reset), order);
    }
};

} // namespace vb
