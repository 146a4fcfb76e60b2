#include "platform/FileDialogs.h"

#include "platform/ResetHooks.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace vb {

namespace {
FileDialogStandIn g_standIn;
QString g_lastFolder;
const ResetRegistration kFileDialogReset("file dialogs", [] {
    setFileDialogStandIn({});
    g_lastFolder.clear();
});

std::optional<QString> ask(QWidget* parent, const FileDialogRequest& request)
{
    if (g_standIn)
        return g_standIn(request);
    // Replacing is asked by chooseFileToSave itself, after the extension is added.
    const QString path = request.kind == FileDialogRequest::Kind::Open
        ? QFileDialog::getOpenFileName(parent, QString(), request.startFolder, request.filter)
        : QFileDialog::getSaveFileName(
            parent, QString(), request.startFolder, request.filter, nullptr, QFileDialog::DontConfirmOverwrite);
    // Qt's dialogs return an empty string on cancel, which becomes no path.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> remembered(const std::optional<QString>& path)
{
    if (path)
        g_lastFolder = QFileInfo(*path).absolutePath();
    return path;
}

QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    // "notes" with "QLM" gives "notes.QLM", and "notes." also gives "notes.QLM". "notes.txt" is
    // returned as it is.
    if (extension.isEmpty() || !info.suffix().isEmpty())
        return path;
    return path.endsWith(QChar('.')) ? path + extension : path + QChar('.') + extension;
}
} // namespace

void setFileDialogStandIn(FileDialogStandIn standIn)
{
    g_standIn = std::move(standIn);
}

QString qtFileFilter(const QString& filter)
{
    QStringList shown;
    const QStringList parts = filter.split(QChar('|'));
    // Parts pair up as description then patterns, and a trailing unpaired part is dropped.
    // "A|*.QLM" yields "A (*.QLM *.qlm)", and several filters are joined by ";;".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            // Each pattern is added with its lowercase form, skipping repeats, so "*.txt" appears
            // only once.
            for (const QString& variant : { p, p.toLower() }) {
                if (!patterns.contains(variant))
                    patterns.append(variant);
            }
        }
        shown.append(parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QChar(' ')) + QChar(')'));
    }
    return shown.join(QStringLiteral(";;"));
}

std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter, const QString& startFolder)
{
    return remembered(ask(parent, { FileDialogRequest::Kind::Open, qtFileFilter(filter), startFolder }));
}

std::optional<QString> chooseFileToSave(
    QWidget* parent, const QString& filter, const QString& startFolder, const QString& extension)
{
    QString folder = startFolder;
    for (;;) {
        const std::optional<QString> chosen
            = ask(parent, { FileDialogRequest::Kind::Save, qtFileFilter(filter), folder });
        if (!chosen)
            return std::nullopt;
        const QString path = withExtension(*chosen, extension);
        const QFileInfo info(path);
        if (!info.exists())
            return remembered(path);
        const QString question
            = QDir::toNativeSeparators(path) + QStringLiteral(" already exists.\nDo you want to replace it?");
        const int answer = MsgBox(question, vbYesNo, QStringLiteral("Save As"));
        if (answer == vbYes)
            return remembered(path);
        if (answer != vbNo)
            return std::nullopt; // the box was closed: nothing chosen
        // After No, the dialog opens again in the refused file's folder.
        folder = info.absolutePath();
    }
}

QString lastChosenFolder()
{
    return g_lastFolder;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace vb
