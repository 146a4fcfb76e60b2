#pragma once
// Frees the values a run leaves behind on a thread of its own. A program that
// filled its memory budget with long texts ends, or stops, with a quarter of a
// gigabyte to hand back to the system, which takes longer than the tutor may
// keep a click waiting; the budget's counts are atomic for this.

#include <functional>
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

private:
    std::vector<std::thread> threads_;
};

} // namespace vb::script
