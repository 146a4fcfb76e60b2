#include "platform/script/ValueRelease.h"

namespace vb::script {

void ValueRelease::later(std::function<void()> drop)
{
    threads_.emplace_back([drop = std::move(drop)]() mutable { drop = nullptr; });
}

void ValueRelease::wait()
{
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
}

} // namespace vb::script
