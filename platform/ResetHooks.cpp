#include "platform/ResetHooks.h"

namespace vb {

namespace {
struct Reset {
    const char* name;
    std::function<void()> run;
    ResetOrder order;
};

// Built on first use: registrations run during static initialisation, in no
// particular order across files.
std::vector<Reset>& resets()
{
    static std::vector<Reset> list;
    return list;
}

// Windows first, then the rest in the order they registered.
std::vector<const Reset*> inRunOrder()
{
    std::vector<const Reset*> ordered;
    for (ResetOrder order : { ResetOrder::Windows, ResetOrder::Settings })
        for (const Reset& reset : resets())
            if (reset.order == order)
                ordered.push_back(&reset);
    return ordered;
}
} // namespace

void registerReset(const char* name, std::function<void()> reset, ResetOrder order)
{
    resets().push_back({ name, std::move(reset), order });
}

void resetProcessState()
{
    for (const Reset* reset : inRunOrder())
        reset->run();
}

std::vector<const char*> resetNames()
{
    std::vector<const char*> names;
    for (const Reset* reset : inRunOrder())
        names.push_back(reset->name);
    return names;
}

} // namespace vb
