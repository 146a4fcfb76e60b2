#pragma once
// A random source for tests that gives the numbers it is handed, in order
// (then the last one again, or, when strict, a test failure), and records
// every draw and reseed, so a test can check the order in which a window
// reseeds and draws.

#include "platform/ReseedObserver.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class ScriptedRandom {
public:
    // Strict: a draw past the last number fails the test.
    enum class PastTheEnd { RepeatLast, Fail };

    explicit ScriptedRandom(std::vector<double> numbers = { 0.5 }, PastTheEnd pastTheEnd = PastTheEnd::RepeatLast)
        : numbers_(std::move(numbers))
    {
        vb::setRandomSource([this, pastTheEnd] {
            if (pastTheEnd == PastTheEnd::Fail && next_ >= numbers_.size())
                ADD_FAILURE() << "draw " << next_ + 1 << " asked for; the script holds " << numbers_.size();
            const double r = numbers_.empty() ? 0.0 : numbers_[std::min(next_, numbers_.size() - 1)];
            ++next_;
            events_ += 'd';
            return r;
        });
        vb::setReseedObserver([this] { events_ += 'R'; });
    }
    ~ScriptedRandom()
    {
        vb::setRandomSource({});
        vb::setReseedObserver({});
    }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // The events so far: 'R' a reseed, 'd' a draw.
    const std::string& events() const { return events_; }
    size_t draws() const { return next_; }
    void clearEvents() { events_.clear(); }
    // The run of events: "R" then 24 'd's is reseedThenDraws(24).
    static std::string reseedThenDraws(int draws) { return "R" + std::string(size_t(draws), 'd'); }

private:
    std::vector<double> numbers_;
    size_t next_ = 0;
    std::string events_;
};
