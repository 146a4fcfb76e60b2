#pragma once
// Choosing a file to open or to save. People get Qt's file dialogs; tests
// install a stand-in that answers at once with the name "typed".
//
// Filters are written the old way, "Description|*.EXT", and shown as Qt
// expects them.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vb {

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString filter; // as Qt expects it
    QString startFolder;
};

// The path chosen, or nothing when the dialog was cancelled.
using FileDialogStandIn = std::function<std::optional<QString>(const FileDialogRequest&)>;
void setFileDialogStandIn(FileDialogStandIn standIn); // empty: Qt's dialogs

// "QLM Text Files|*.QLM" as "QLM Text Files (*.QLM *.qlm)": on this system
// names differ by case, and a file saved elsewhere may carry a small extension.
QString qtFileFilter(const QString& filter);

std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter, const QString& startFolder);

// A name without an extension gets `extension`; choosing a file that exists
// asks before replacing it: No goes back to the dialog.
std::optional<QString> chooseFileToSave(
    QWidget* parent, const QString& filter, const QString& startFolder, const QString& extension);

// The folder of the file last chosen in either dialog; empty before the first.
QString lastChosenFolder();

// The user's documents folder (the home folder when there is none).
QString documentsFolder();

} // namespace vb
