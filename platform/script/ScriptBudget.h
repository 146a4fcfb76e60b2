#pragma once
// What one engine's programs may use. Memory: the bytes held by the texts and
// array elements of its values, counted together against one limit, so that
// many values each below their own cap still cannot fill the machine. Work:
// operations whose cost grows with their operands report it here, so the
// engine's checks (stop, budget, progress) keep coming inside them.
//
// Values made while an operation of the engine runs are counted against its
// budget (the "current" one of this thread); values the host makes outside
// any operation are not counted.

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>

namespace vb {

class ScriptBudget {
public:
    // Ample for a student's program, far below what would take the tutor down.
    static constexpr qint64 defaultMemoryLimit = qint64(256) << 20;

    qint64 memoryLimit = defaultMemoryLimit;
    qint64 memoryHeld() const { return held_; }
    // Takes bytes from the budget: Out of memory (7), nothing taken, past the limit.
    void take(qint64 bytes);
    void give(qint64 bytes) { held_ -= bytes; }

    // Live elements of all arrays (a cap of its own besides the bytes).
    // Atomic, as the two counts: the values a run leaves behind are freed on
    // another thread (script::ValueRelease).
    std::atomic<qint64> liveArrayElements = 0;

    // Reports work in units of about one plain statement; the engine's
    // meter may end the run from here (stop, budget), as from a statement.
    void work(qint64 units)
    {
        if (units > 0 && meter)
            meter(units);
    }
    std::function<void(qint64)> meter;

    // Reports work done while values are being destroyed: the engine's
    // progress handler comes as often as for other work, but nothing is
    // raised here (a destructor cannot end the run); a stop takes effect at
    // the next check that may raise.
    void freeingWork(qint64 units)
    {
        if (units > 0 && freeingMeter)
            freeingMeter(units);
    }
    std::function<void(qint64)> freeingMeter;

    // The budget of the operation running on this thread, or null.
    static const std::shared_ptr<ScriptBudget>* current();

    // Makes a budget current for its lifetime (operations nest).
    class Scope {
    public:
        explicit Scope(const std::shared_ptr<ScriptBudget>& budget);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const std::shared_ptr<ScriptBudget>* previous_;
    };

private:
    std::atomic<qint64> held_ = 0;
};

// Reports work to the budget of the running operation, if any.
inline void chargeScriptWork(qint64 units)
{
    if (const auto* budget = ScriptBudget::current())
        (*budget)->work(units);
}

// Reports the work of destroying values of budget, when budget is the one of
// the operation running on this thread (not on a release thread, not after
// the run).
inline void chargeScriptFreeing(const std::shared_ptr<ScriptBudget>& budget, qint64 units)
{
    if (const auto* current = ScriptBudget::current(); current && *current == budget)
        budget->freeingWork(units);
}

// A new text of length characters, written by write(destination, from, count)
// a block at a time, with the work reported between the blocks: on some
// machines the first touch of new memory makes a text of a million
// characters cost a statement tens of milliseconds.
QString scriptTextInBlocks(
    qsizetype length, const std::function<void(QChar* destination, qsizetype from, qsizetype count)>& write);

// What a text is counted as.
qint64 scriptTextBytes(qsizetype length);
constexpr qint64 scriptTextWorkShift = 6; // a text of n characters costs n >> 6 units

} // namespace vb
