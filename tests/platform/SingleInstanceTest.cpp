/*
 * Tests the single-copy lock: anotherCopyRunning takes and holds a lock file in the lock folder,
 * and reports another copy only while someone else holds it. The fixture moves the lock folder
 * into a temporary folder and afterwards restores the folder used before. A lock left by a process
 * that has ended is taken over, an unusable folder counts as no other copy, and with no folder set
 * the lock goes in XDG_RUNTIME_DIR.
 */
#include "platform/SingleInstance.h"

#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { vb::SingleInstance::setLockFolder(dir_.path()); }
    void TearDown() override { vb::SingleInstance::setLockFolder(previous_); }
    QTemporaryDir dir_;
    // This is read when the fixture is constructed, before SetUp moves the folder.
    QString previous_ = QFileInfo(vb::SingleInstance::lockFilePath()).absolutePath();
};

TEST_F(SingleInstanceTest, FirstCopyTakesTheLockAndKeepsIt)
{
    EXPECT_TRUE(vb::SingleInstance::lockFilePath().startsWith(dir_.path()));
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning());
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning()); // asking again is still the first copy
    QLockFile other(vb::SingleInstance::lockFilePath());
    // The first call's lock is still held, so a separate QLockFile cannot take it.
    EXPECT_FALSE(other.tryLock(0));
}

TEST_F(SingleInstanceTest, LockHeldElsewhereMeansAnotherCopy)
{
    QLockFile other(vb::SingleInstance::lockFilePath());
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_TRUE(vb::SingleInstance::anotherCopyRunning());
    other.unlock();
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning());
}

TEST_F(SingleInstanceTest, ReleaseFreesTheLock)
{
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning());
    vb::SingleInstance::release();
    QLockFile other(vb::SingleInstance::lockFilePath());
    EXPECT_TRUE(other.tryLock(0));
}

TEST_F(SingleInstanceTest, LockLeftByAnEndedCopyIsTakenOver)
{
    // What a copy that was killed leaves behind: its (no longer running) process.
    QFile file(vb::SingleInstance::lockFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines are process id, application name and host name; with this host's name, the lock is
    // judged by whether that process still runs.
    file.write("2147483646\nbrelmark\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning());
}

TEST_F(SingleInstanceTest, UnusableFolderDoesNotStopTheProgram)
{
    vb::SingleInstance::setLockFolder(QStringLiteral("/proc/no-such-folder"));
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning());
}

TEST_F(SingleInstanceTest, LockLivesInTheRuntimeFolderByDefault)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    vb::SingleInstance::setLockFolder(QString());
    EXPECT_EQ(QFileInfo(vb::SingleInstance::lockFilePath()).absolutePath(), dir_.path());
    EXPECT_FALSE(vb::SingleInstance::anotherCopyRunning());
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath(QStringLiteral("brelmark-v10.lock"))));
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
}

} // namespace

} // namespace TEST_FILE
