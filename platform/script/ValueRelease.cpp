/*
 * Destroys values on threads of their own, each tracked with a shared done flag. later starts the
 * thread first, then, under mutex_, joins the threads already done and records the new one. wait
 * joins them all, or polls each millisecond while calling whileWaiting; handOver moves the
 * unfinished ones to another instance.
 */
#include "platform/script/ValueRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vb::script {

void ValueRelease::later(std::function<void()> drop)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([drop = std::move(drop), done]() mutable {
        // Clearing drop destroys what it captured here, on this thread, before done is set, so a
        // thread counted done has already freed its values.
        drop = nullptr;
        *done = true;
    });
    std::lock_guard lock(mutex_);
    // Joining the finished threads at each start keeps running_ from collecting threads that have
    // already ended.
    joinFinished();
    ++started_;
    running_.push_back({ std::move(thread), std::move(done) });
}

void ValueRelease::wait()
{
    std::vector<Running> running;
    {
        std::lock_guard lock(mutex_);
        // The list is taken under the lock, but the threads are joined outside it, so later on
        // another thread is not held up meanwhile.
        running.swap(running_);
    }
    for (Running& r : running)
        r.thread.join();
}

void ValueRelease::wait(const std::function<void()>& whileWaiting, std::chrono::milliseconds period)
{
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            joinFinished();
            if (running_.empty())
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (whileWaiting && std::chrono::steady_clock::now() - last >= period) {
            whileWaiting();
            last = std::chrono::steady_clock::now();
        }
    }
}

void ValueRelease::handOver(ValueRelease& other)
{
    std::vector<Running> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(running_);
    }
    std::lock_guard lock(other.mutex_);
    other.joinFinished();
    for (Running& r : running)
        other.running_.push_back(std::move(r));
}

void ValueRelease::joinFinished()
{
    std::erase_if(running_, [](Running& r) {
        if (!*r.done)
            return false;
        r.thread.join();
        return true;
    });
}

void ValueRelease::mergeFreedBlocksAtOnce()
{
#if defined(__GLIBC__)
    // M_MXFAST of 0 turns off glibc's fast bins; the static makes the call happen once.
    static const bool merged = mallopt(M_MXFAST, 0) == 1;
    (void)merged;
#endif
}

ValueRelease& ValueRelease::lasting()
{
    // Allocated and never deleted, so its destructor's wait never runs at process exit.
    static ValueRelease* const release = new ValueRelease;
    return *release;
}

} // namespace vb::script
