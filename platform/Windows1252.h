#pragma once
// The Western European single-byte character set of the program's files: the
// Latin-1 characters, with 0x80-0x9F holding typographic characters (euro sign,
// curly quotation marks, dashes) in place of control codes. Qt has no codec
// for it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vb {

struct Windows1252Encoding {
    QByteArray bytes;
    // The first character that has no byte, when there is one (then bytes is
    // incomplete and must not be written).
    std::optional<char32_t> unwritable;
};

Windows1252Encoding encodeWindows1252(const QString& text);
// Every byte has a character: the five unused codes stand for themselves.
QString decodeWindows1252(const QByteArray& bytes);

} // namespace vb
