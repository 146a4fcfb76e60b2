#include "platform/SingleInstance.h"

#include "platform/ResetHooks.h"
#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace vb {

namespace {
QString g_folder;
std::unique_ptr<QLockFile> g_lock;
const ResetRegistration kLockReset("single-instance lock", [] { SingleInstance::setLockFolder({}); });
} // namespace

QString SingleInstance::lockFilePath()
{
    const QString folder = g_folder.isEmpty() ? runtimeFolder() : g_folder;
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("brelmark-v10.lock"));
}

bool SingleInstance::anotherCopyRunning()
{
    if (g_lock && g_lock->isLocked())
        return false;
    const QString path = lockFilePath();
    // No safe place for the lock: the tutor starts rather than refusing to.
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // A lock left by a crashed copy is taken over (QLockFile checks its
    // process); a lock held by a running copy never goes stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError;
    g_lock = std::move(lock);
    return false;
}

void SingleInstance::release()
{
    g_lock.reset();
}

void SingleInstance::setLockFolder(const QString& folder)
{
    release();
    g_folder = folder;
}

} // namespace vb
