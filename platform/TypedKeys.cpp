/*
 * Maps a key press to the old runtime's character code. Enter and Backspace are checked by key
 * first, since their text is a control character; otherwise the first typed character decides.
 */
#include "platform/TypedKeys.h"

#include <QKeyEvent>

namespace vb {

int characterCode(QChar c)
{
    return c.unicode() >= 32 && c.unicode() < 256 ? c.unicode() : 0;
}

int typedCharacterCode(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    const QString text = event.text();
    return text.isEmpty() ? 0 : characterCode(text[0]);
}

bool typesUncodedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return !text.isEmpty() && text[0].unicode() >= 256;
}

} // namespace vb
