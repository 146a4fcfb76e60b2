#pragma once
// "Is another copy of the tutor already running?", answered with a lock file
// that this process holds until it ends. The folder is the user's runtime
// folder, or without one a folder of the user's own under the temporary
// folder; tests point it elsewhere.

#include <QString>

namespace vb {

class SingleInstance {
public:
    // True when another process (or another lock in this one) holds the lock.
    // The first call that finds the lock free takes it and keeps it.
    static bool anotherCopyRunning();
    // Drops the lock this process holds (process end, tests).
    static void release();
    // Where the lock file lives; empty restores the default folder. Drops a
    // held lock first.
    static void setLockFolder(const QString& folder);
    // Empty when no folder is safe to use (the tutor then starts regardless).
    static QString lockFilePath();
};

} // namespace vb
