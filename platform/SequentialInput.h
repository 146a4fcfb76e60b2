#pragma once
// Sequential field input of the old runtime, as the contents reads its search
// file: an item ends at a comma or at the end of its line (CR LF, LF or CR);
// an item opening with a double quote runs to the closing quote, may hold
// commas and is taken without its quotes. Blanks around an unquoted item are
// dropped. Bytes are read as Latin-1.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vb {

// At most `count` items from the text; fewer when it ends first.
QStringList readSequentialItems(const QByteArray& bytes, int count);
// The same from a file; false (and no items) when it cannot be opened.
bool readSequentialFile(const QString& path, int count, QStringList& items);

} // namespace vb
