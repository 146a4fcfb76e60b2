#pragma once
// The programming window's file commands: open, save as, the offer to save a
// changed program, and the question on closing. They take the panes' texts
// (CR LF line breaks) and give back what the window should show; dialogs and
// message boxes go through the platform's services, so tests answer them.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace ProgramFileCommands {

// The program pane's text before anything was typed: no program to keep.
QString designText();

// Offers to save `program` unless it is an unchanged sample or the design
// text. True: go on (saved, No, or nothing to ask); false: keep the program
// (Cancel, or Yes whose save did not happen).
bool ConfirmSave(const QString& program, const QStringList& samples, QWidget* parent);

// The save dialog and the write. True when the file was written; a failure
// has been reported to the student, a cancelled dialog ends quietly.
bool SaveProgram(const QString& program, QWidget* parent);

// After the offer to save (when the pane differs from `loadedText`), the open
// dialog and the read: the program to put into the pane and into LoadedText,
// or nothing, the pane kept (cancelled, or the file refused with a message).
std::optional<QString> OpenProgram(
    const QString& program, const QString& loadedText, const QStringList& samples, QWidget* parent);

// Closing the window: true when it may close.
bool QueryUnload(const QString& program, const QString& loadedText, const QStringList& samples, QWidget* parent);

} // namespace ProgramFileCommands
