#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace vb {

namespace {
QString g_folder;
std::unique_ptr<QLockFile> g_lock;

QString defaultFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}
} // namespace

QString SingleInstance::lockFilePath()
{
    const QString folder = g_folder.isEmpty() ? defaultFolder() : g_folder;
    return QDir(folder).filePath(QStringLiteral("brelmark-v10.lock"));
}

bool SingleInstance::anotherCopyRunning()
{
    if (g_lock && g_lock->isLocked())
        return false;
    QDir().mkpath(QFileInfo(lockFilePath()).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockFilePath());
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
