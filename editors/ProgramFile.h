#pragma once
// The program file: a quotation mark, the program text unchanged (CR LF line
// breaks, quotation marks not doubled), a quotation mark, CR LF; one byte a
// character in the Western European single-byte set.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace ProgramFile {

// Larger files are no programs; reading stops there.
constexpr qint64 kMaximumSize = 1024 * 1024;

// The program text a file's text gives. A file in the format gives the text
// between its quotation marks exactly as saved; anything else (no opening or
// no closing quotation mark) is taken as it stands. Blanks around the file's
// text are dropped first, and blanks, CR and LF after the closing quotation
// mark do not count; a file with LF line ends alone is read with CR LF.
QString programFromFileText(const QString& fileText);

struct ReadResult {
    std::optional<QString> program; // nothing: the file is no program file
    QString reason; // why not, for the student
};
ReadResult read(const QString& path);

// The bytes of a program's file, or the first character that cannot be written.
struct Encoded {
    QByteArray bytes;
    std::optional<char32_t> unwritable;
};
Encoded encode(const QString& program);

// Writes the file whole or not at all: the text goes to a temporary file that
// replaces the old one only when all of it was written. Empty when saved;
// otherwise the reason.
QString write(const QString& path, const QByteArray& bytes);

// Tests: writes the bytes to the temporary file in place of QIODevice::write
// (a disk that fills half-way). Returns the bytes written, -1 on failure.
using WriteStep = std::function<qint64(QIODevice& device, const QByteArray& bytes)>;
void setWriteStep(WriteStep step); // empty: the device's own write

} // namespace ProgramFile
