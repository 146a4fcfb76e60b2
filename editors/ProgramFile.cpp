#include "editors/ProgramFile.h"

#include "platform/ResetHooks.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ProgramFile {

namespace {
const QChar kQuote('"');
const QString kLineBreak = QStringLiteral("\r\n");

WriteStep g_writeStep;
const vb::ResetRegistration kWriteStepReset("program-file write step", [] { setWriteStep({}); });

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QChar(' '))
        ++first;
    while (last > first && text[last - 1] == QChar(' '))
        --last;
    return text.mid(first, last - first);
}

bool isBlankOrLineEnd(QChar c)
{
    return c == QChar(' ') || c == QChar('\r') || c == QChar('\n');
}
} // namespace

QString programFromFileText(const QString& fileText)
{
    // A file written with LF alone (an editor of another system) has CR LF
    // line breaks in the program.
    QString lines = fileText;
    if (lines.contains(QChar('\n')) && !lines.contains(QChar('\r')))
        lines.replace(QChar('\n'), kLineBreak);
    const QString text = trimBlanks(lines);
    // Blanks and line ends after the closing quotation mark (the format's own
    // CR LF, an extra blank line) do not take a file out of the format.
    qsizetype end = text.size();
    while (end > 0 && isBlankOrLineEnd(text[end - 1]))
        --end;
    if (end >= 2 && text.startsWith(kQuote) && text[end - 1] == kQuote)
        return text.mid(1, end - 2);
    return text;
}

ReadResult read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return { std::nullopt, QStringLiteral("The file does not exist.") };
    // Folders, devices and pipes are no program files (a pipe would block the read).
    if (!info.isFile())
        return { std::nullopt, QStringLiteral("It is not a file.") };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { std::nullopt, QStringLiteral("It cannot be read: ") + file.errorString() };
    const QByteArray bytes = file.read(kMaximumSize + 1);
    if (file.error() != QFileDevice::NoError)
        return { std::nullopt, QStringLiteral("It cannot be read: ") + file.errorString() };
    if (bytes.size() > kMaximumSize)
        return { std::nullopt, QStringLiteral("It is larger than 1 MB, too large for a program.") };
    if (bytes.contains('\0'))
        return { std::nullopt, QStringLiteral("It holds bytes that are not text.") };
    return { programFromFileText(vb::decodeWindows1252(bytes)), QString() };
}

Encoded encode(const QString& program)
{
    vb::Windows1252Encoding encoded = vb::encodeWindows1252(kQuote + program + kQuote + kLineBreak);
    if (encoded.unwritable)
        return { QByteArray(), encoded.unwritable };
    return { std::move(encoded.bytes), std::nullopt };
}

QString write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const qint64 written = g_writeStep ? g_writeStep(file, bytes) : file.write(bytes);
    if (written != bytes.size()) {
        const bool deviceFailed = file.error() != QFileDevice::NoError;
        const QString reason = deviceFailed ? file.errorString() : QStringLiteral("Not all of it could be written.");
        file.cancelWriting(); // the temporary file goes, the old file stays
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

void setWriteStep(WriteStep step)
{
    g_writeStep = std::move(step);
}

} // namespace ProgramFile
