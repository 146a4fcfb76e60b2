/*
 * Keeps one process-wide callback in a function-local static and calls it, when set, on each
 * reportReseed.
 */
#include "platform/ReseedObserver.h"

#include <utility>

namespace vb {

namespace {
ReseedObserver& reseedObserver()
{
    static ReseedObserver observer;
    return observer;
}
} // namespace

void setReseedObserver(ReseedObserver observer)
{
    reseedObserver() = std::move(observer);
}

void reportReseed()
{
    if (reseedObserver())
        reseedObserver()();
}

} // namespace vb
