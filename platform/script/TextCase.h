#pragma once
// Upper and lower case of a text in time linear in its length, whatever it
// holds: a character whose other case is longer (ß becomes SS) must not move
// the rest of the text each time it grows. The work is reported to the
// running operation's budget as the conversion goes, and a result longer than
// any value may hold is refused as soon as it grows past that.

#include <QString>

namespace vb::script {

enum class TextCase : uint8_t { Upper, Lower };

// Raises Out of memory once the result would be longer than scriptMaxTextLength.
QString convertedCase(const QString& text, TextCase which);

} // namespace vb::script
