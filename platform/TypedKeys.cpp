#include "platform/TypedKeys.h"

#include <QKeyEvent>

namespace vb {

int typedCharacterCode(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    const QString text = event.text();
    if (!text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() < 256)
        return text[0].unicode();
    return 0;
}

} // namespace vb
