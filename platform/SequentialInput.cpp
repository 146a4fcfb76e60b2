/*
 * Splits Latin-1 text into at most a given number of items by walking one index through the bytes.
 * Each pass skips leading blanks, reads a quoted or an unquoted item, then consumes one delimiter.
 * The file variant only reads the whole file and hands its bytes on.
 */
#include "platform/SequentialInput.h"

#include <QFile>

namespace vb {

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

QStringList readSequentialItems(const QByteArray& bytes, int count)
{
    QStringList items;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Consumes one delimiter: a comma, or a line end (CR LF counts once).
    auto consumeDelimiter = [&] {
        if (i >= n)
            return;
        if (bytes[i] == ',') {
            ++i;
        } else if (bytes[i] == '\r') {
            ++i;
            if (i < n && bytes[i] == '\n')
                ++i;
        } else if (bytes[i] == '\n') {
            ++i;
        }
    };
    // e.g. `a, "b,c" ,d` with count 5 gives a, b,c and d. A delimiter at the very end adds
    // nothing, but an empty line inside the text gives an empty item.
    while (items.size() < count && i < n) {
        while (i < n && isBlank(bytes[i]))
            ++i;
        if (i < n && bytes[i] == '"') {
            const qsizetype start = ++i;
            // An unclosed quote makes the rest of the bytes the item.
            while (i < n && bytes[i] != '"')
                ++i;
            items.append(QString::fromLatin1(bytes.mid(start, i - start)));
            if (i < n)
                ++i; // the closing quote
            // Anything up to the delimiter belongs to no item.
            while (i < n && bytes[i] != ',' && !isLineEnd(bytes[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && bytes[i] != ',' && !isLineEnd(bytes[i]))
                ++i;
            items.append(QString::fromLatin1(bytes.mid(start, i - start)).trimmed());
        }
        consumeDelimiter();
    }
    return items;
}

bool readSequentialFile(const QString& path, int count, QStringList& items)
{
    // Cleared first, so a file that cannot be opened leaves no items behind from an earlier call.
    items.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    items = readSequentialItems(file.readAll(), count);
    return true;
}

} // namespace vb
