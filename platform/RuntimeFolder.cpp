#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace vb {

namespace {
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions Others
    = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// A folder someone else owns (or a link to elsewhere) is not used: another
// user could then read our files, hold our lock or remove it.
QString privateTempFolder()
{
    const QString folder = QDir::temp().filePath(QStringLiteral("brelmark-runtime-%1").arg(::getuid()));
    QDir().mkdir(folder, OwnerOnly);
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return QString();
    if ((info.permissions() & (OwnerOnly | Others)) != OwnerOnly)
        QFile::setPermissions(folder, OwnerOnly);
    return folder;
}
} // namespace

QString runtimeFolder()
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && QFileInfo(session).isDir())
        return session;
    return privateTempFolder();
}

void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = privateTempFolder();
    if (!folder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

} // namespace vb
