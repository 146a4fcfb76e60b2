/*
 * Tests how runtimeFolder picks a folder for per-session files. It uses the session's
 * XDG_RUNTIME_DIR when that is set. Otherwise it uses a folder under TMPDIR named with the user
 * id, creating it or closing it so group and others have no permissions, and it refuses a link
 * standing in its place. provideRuntimeFolder exports the chosen folder as XDG_RUNTIME_DIR. The
 * fixture points TMPDIR at its own temporary folder, unsets XDG_RUNTIME_DIR, and restores both in
 * TearDown.
 */
#include "platform/RuntimeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace TEST_FILE {

namespace {

// These are all the permission bits for group and others; a folder with any of them set counts as
// open to others.
constexpr QFile::Permissions Others
    = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// The session's runtime folder and temporary folder pointed at folders of the
// test's own, and put back afterwards.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TMPDIR", temp_.path().toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        restore("XDG_RUNTIME_DIR", runtime_);
        restore("TMPDIR", tmpdir_);
    }

    QString privateFolder() const { return temp_.filePath(QStringLiteral("brelmark-runtime-%1").arg(::getuid())); }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing, so each case is restored as it was.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir temp_;
    // These are captured when the fixture is constructed, before SetUp changes the environment, so
    // TearDown puts back the caller's values.
    QByteArray runtime_ = qgetenv("XDG_RUNTIME_DIR");
    QByteArray tmpdir_ = qgetenv("TMPDIR");
};

TEST_F(RuntimeFolderTest, SessionFolderWhenTheSessionHasOne)
{
    QTemporaryDir session;
    qputenv("XDG_RUNTIME_DIR", session.path().toLocal8Bit());
    EXPECT_EQ(vb::runtimeFolder(), session.path());
    vb::provideRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), session.path());
}

TEST_F(RuntimeFolderTest, WithoutOneAPrivateFolderUnderTheTemporaryFolder)
{
    EXPECT_EQ(vb::runtimeFolder(), privateFolder());
    EXPECT_TRUE(QFileInfo(privateFolder()).isDir());
    EXPECT_FALSE(QFileInfo(privateFolder()).permissions() & Others);
    vb::provideRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), privateFolder());
}

TEST_F(RuntimeFolderTest, PrivateFolderOpenToOthersIsClosed)
{
    ASSERT_TRUE(QDir().mkdir(privateFolder()));
    // 0x7777 sets every owner, user, group and other flag, so the folder starts fully open.
    ASSERT_TRUE(QFile::setPermissions(privateFolder(), QFile::Permissions(0x7777)));
    ASSERT_TRUE(QFileInfo(privateFolder()).permissions() & Others);
    EXPECT_EQ(vb::runtimeFolder(), privateFolder());
    EXPECT_FALSE(QFileInfo(privateFolder()).permissions() & Others);
}

TEST_F(RuntimeFolderTest, ALinkInPlaceOfThePrivateFolderIsNotFollowed)
{
    QTemporaryDir elsewhere;
    // The link points at a real folder, yet runtimeFolder gives an empty result rather than use
    // it, and nothing is exported.
    ASSERT_TRUE(QFile::link(elsewhere.path(), privateFolder()));
    EXPECT_TRUE(vb::runtimeFolder().isEmpty());
    vb::provideRuntimeFolder();
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
}

// The start of a test executable is the program's own (provideRuntimeFolder,
// then the application object): in a session without a runtime folder it must
// print nothing about one.
TEST_F(RuntimeFolderTest, StartWithoutSessionFolderPrintsNoWarning)
{
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // The test executable runs itself with a filter that matches no test, so only its start-up
    // runs. systemEnvironment carries the fixture's changes, so the child has no XDG_RUNTIME_DIR
    // and its start-up must create the private folder checked below.
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=NoTest") });
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("XDG_RUNTIME_DIR"))) << output.toStdString();
    EXPECT_TRUE(QFileInfo(privateFolder()).isDir());
}

} // namespace

} // namespace TEST_FILE
