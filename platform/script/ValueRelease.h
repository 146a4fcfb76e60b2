#pragma once
// Frees the values a run leaves behind on a thread of its own. A program that
// filled its memory budget with long texts ends, or stops, with a quarter of a
// gigabyte to hand back to the system, which takes longer than the tutor may
// keep a click waiting; the budget's counts are atomic for this.

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vb::script {

class ValueRelease {
public:
    ValueRelease() = default;
    ~ValueRelease() { wait(); }
    ValueRelease(const ValueRelease&) = delete;
    ValueRelease& operator=(const ValueRelease&) = delete;

    // Runs `drop` (which destroys what it holds) on a thread of its own.
    void later(std::function<void()> drop);
    // Waits for the releases running, if any (before the next run counts its budget).
    void wait();
    // The same, calling whileWaiting every period meanwhile: the values of a
    // run that filled its budget take longer to free than a click may wait.
    void wait(const std::function<void()>& whileWaiting, std::chrono::milliseconds period);
    // Passes the releases still running to `other`, which waits for them
    // instead (an engine that goes does not wait for its values).
    void handOver(ValueRelease& other);

    // Releases that outlive the engine whose values they free: the module
    // values of a window that is closed. Never destroyed: a release still
    // running when the process ends ends with it.
    static ValueRelease& lasting();
    // Releases started on any thread so far (for the tests).
    static qint64 started() { return started_; }

    // Has the C library merge small freed blocks as they are freed. By
    // default it keeps them on lists of their own and merges them all at the
    // next larger request: after a run that left a million short texts, that
    // one request took ten milliseconds and more, inside whatever statement
    // came next, with no report of the work. Merged at once, the work falls
    // where the freeing is: a release thread, a free that reports its work.
    static void mergeFreedBlocksAtOnce();

private:
    struct Running {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void joinFinished(); // under mutex_

    std::mutex mutex_;
    std::vector<Running> running_;
    static inline std::atomic<qint64> started_ = 0;
};

} // namespace vb::script
