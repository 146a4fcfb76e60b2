/*
 * Carries out the programming window's open, save and close commands. Each compares the pane's
 * text with the last loaded text without regard to case, offers to save through ConfirmSave, then
 * opens a file dialog and reads or writes through ProgramFile. SaveProgram encodes before asking
 * for a path, so an unwritable character is reported before any dialog opens. Failures reach the
 * student in a message box titled with the product title; a cancelled dialog ends quietly with
 * false or nothing.
 */
#include "editors/ProgramFileCommands.h"

#include "common/SharedState.h"
#include "editors/ProgramFile.h"
#include "platform/FileDialogs.h"
#include "platform/Runtime.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFileCommands {

namespace {
const QString kFilter = QStringLiteral("QLM Text Files|*.QLM");
const QString kExtension = QStringLiteral("QLM");

bool differsIgnoringCase(const QString& a, const QString& b)
{
    // Case alone is no change: "PRINT x" and "print X" compare equal, so neither the save offer
    // nor the close question appears.
    return QString::compare(a, b, Qt::CaseInsensitive) != 0;
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString characterName(char32_t c)
{
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper();
    // Blanks and control characters show as their code alone, since quoting them shows nothing: a
    // tab gives U+0009, while é gives "é" (U+00E9).
    const bool printable = c > 0x20 && QChar::isPrint(c);
    return printable ? QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&c, 1), code) : code;
}

void tell(const QString& text)
{
    vb::MsgBox(text, vb::vbOKOnly, Shared.ProductTitle);
}
} // namespace

QString designText()
{
    return QStringLiteral("Programming Pane.\r\n");
}

bool ConfirmSave(const QString& program, const QStringList& samples, QWidget* parent)
{
    for (const QString& sample : samples) {
        // An empty pane is no sample, even where a sample is still empty.
        if (!sample.isEmpty() && !differsIgnoringCase(program, sample))
            return true;
    }
    if (program == designText())
        return true;
    switch (vb::MsgBox(QStringLiteral("Do you want to save your existing program?"), vb::vbYesNoCancel,
        QStringLiteral("New Program or Change?"))) {
    case vb::vbYes:
        return SaveProgram(program, parent);
    case vb::vbCancel:
        return false;
    // No goes on without saving, as does any other answer.
    default:
        return true;
    }
}

bool SaveProgram(const QString& program, QWidget* parent)
{
    // Checked before the dialog: no file name can make such a program savable.
    const ProgramFile::Encoded encoded = ProgramFile::encode(program);
    if (encoded.unwritable) {
        tell(QStringLiteral("The program cannot be saved: a program file cannot hold the character %1. "
                            "Remove or replace it, then save again.")
                 .arg(characterName(*encoded.unwritable)));
        return false;
    }
    const QString last = vb::lastChosenFolder();
    const std::optional<QString> path
        = vb::chooseFileToSave(parent, kFilter, last.isEmpty() ? vb::documentsFolder() : last, kExtension);
    if (!path)
        return false;
    const QString reason = ProgramFile::write(*path, encoded.bytes);
    if (!reason.isEmpty()) {
        tell(QStringLiteral("The program could not be saved to %1.\n%2").arg(shownPath(*path), reason));
        return false;
    }
    return true;
}

std::optional<QString> OpenProgram(
    const QString& program, const QString& loadedText, const QStringList& samples, QWidget* parent)
{
    // The offer to save comes only when the pane differs from the loaded text; Cancel there keeps
    // the pane and opens no dialog.
    if (differsIgnoringCase(program, loadedText) && !ConfirmSave(program, samples, parent))
        return std::nullopt;
    const std::optional<QString> path = vb::chooseFileToOpen(parent, kFilter, QCoreApplication::applicationDirPath());
    if (!path)
        return std::nullopt;
    ProgramFile::ReadResult file = ProgramFile::read(*path);
    if (!file.program) {
        tell(QStringLiteral("%1 could not be opened as a program.\n%2").arg(shownPath(*path), file.reason));
        return std::nullopt;
    }
    return file.program;
}

bool QueryUnload(const QString& program, const QString& loadedText, const QStringList& samples, QWidget* parent)
{
    if (!differsIgnoringCase(program, loadedText))
        return true;
    return ConfirmSave(program, samples, parent);
}

} // namespace ProgramFileCommands
