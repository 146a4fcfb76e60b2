#include "platform/script/ValueRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace TEST_FILE {

namespace {

using vb::script::ValueRelease;

// A value that takes long to free: until the host has been called (or ten
// seconds have passed, so that a fault fails rather than hangs); freed is
// set once it is freed.
std::shared_ptr<int> slowToFree(const std::atomic<int>& hostCalls, std::atomic<bool>* freed = nullptr)
{
    return std::shared_ptr<int>(new int(0), [&hostCalls, freed](const int* p) {
        for (int i = 0; i < 10000 && hostCalls == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        delete p;
        if (freed)
            *freed = true;
    });
}

// The next run waits for the last one's values, answering the host meanwhile.
TEST(ValueReleaseTest, TheHostIsCalledWhileValuesAreBeingFreed)
{
    std::atomic<int> hostCalls = 0;
    ValueRelease release;
    release.later([value = slowToFree(hostCalls)] {});
    release.wait([&] { ++hostCalls; }, std::chrono::milliseconds(1));
    EXPECT_GE(hostCalls, 1);
}

// An engine that goes passes the releases it started on; they still finish.
TEST(ValueReleaseTest, HandedOverReleasesAreWaitedForByTheirNewOwner)
{
    std::atomic<int> hostCalls = 0;
    std::atomic<bool> freed = false;
    ValueRelease other;
    {
        ValueRelease release;
        release.later([value = slowToFree(hostCalls, &freed)] {});
        release.handOver(other);
    } // does not wait: nothing is left to it
    EXPECT_FALSE(freed);
    hostCalls = 1;
    other.wait();
    EXPECT_TRUE(freed);
}

} // namespace

} // namespace TEST_FILE
