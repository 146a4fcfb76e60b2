/*
 * Keeps a stack of recorders through a file-wide pointer. Each constructor pushes itself, its
 * destructor restores the outer one, and the static methods act only on the innermost.
 */
#include "platform/KeptRandomDraws.h"

#include <utility>

namespace vb {

namespace {
KeptRandomDraws* g_keptDraws = nullptr;
} // namespace

KeptRandomDraws::KeptRandomDraws(std::vector<double>& draws)
    : draws_(draws)
    , outer_(std::exchange(g_keptDraws, this))
{
}

KeptRandomDraws::~KeptRandomDraws()
{
    g_keptDraws = outer_;
}

bool KeptRandomDraws::nextKept(double& value)
{
    if (!keptRemain())
        return false;
    value = g_keptDraws->draws_[g_keptDraws->next_++];
    return true;
}

void KeptRandomDraws::keep(double value)
{
    if (!g_keptDraws)
        return;
    g_keptDraws->draws_.push_back(value);
    // Moving next_ past the new number stops that recorder from handing it out again.
    g_keptDraws->next_ = g_keptDraws->draws_.size();
}

bool KeptRandomDraws::keptRemain()
{
    return g_keptDraws && g_keptDraws->next_ < g_keptDraws->draws_.size();
}

} // namespace vb
