/*
 * Keeps a per-thread pointer to the running operation's budget, which each Scope sets and restores
 * in nesting order. take enforces the memory limit, and long texts are built block by block so
 * that work is reported while they are filled.
 */
#include "platform/script/ScriptBudget.h"

#include "platform/script/ScriptError.h"

#include <QString>
#include <algorithm>

namespace vb {

namespace {

// Holds the address of the shared_ptr handed to a Scope, so that argument must stay alive as long
// as the Scope does.
thread_local const std::shared_ptr<ScriptBudget>* currentBudget = nullptr;

// The text's characters, its header and the value's share of it.
constexpr qint64 textOverheadBytes = 48;

} // namespace

void ScriptBudget::take(qint64 bytes)
{
    if (held_ + bytes > memoryLimit)
        raise(ScriptErrorNumber::OutOfMemory);
    held_ += bytes;
}

const std::shared_ptr<ScriptBudget>* ScriptBudget::current()
{
    return currentBudget;
}

ScriptBudget::Scope::Scope(const std::shared_ptr<ScriptBudget>& budget)
    : previous_(currentBudget)
{
    currentBudget = &budget;
}

ScriptBudget::Scope::~Scope()
{
    // Restoring the saved pointer instead of clearing it lets scopes nest: the outer budget is
    // current again once an inner operation ends.
    currentBudget = previous_;
}

QString scriptTextInBlocks(
    qsizetype length, const std::function<void(QChar* destination, qsizetype from, qsizetype count)>& write)
{
    constexpr qsizetype block = qsizetype(1) << 15;
    QString text(length, Qt::Uninitialized);
    QChar* destination = text.data();
    for (qsizetype from = 0; from < length; from += block) {
        // The first block is never charged. For a length of 65536, blocks start at 0 and 32768, so
        // one charge of 32768 >> 6 = 512 units is made.
        if (from > 0)
            chargeScriptWork(block >> scriptTextWorkShift);
        write(destination + from, from, std::min(block, length - from));
    }
    return text;
}

qint64 scriptTextBytes(qsizetype length)
{
    return qint64(length) * qint64(sizeof(QChar)) + textOverheadBytes;
}

} // namespace vb
