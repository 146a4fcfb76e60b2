/*
 * Registers Qt font substitutions so that requests for Verdana or Arial fall back to the listed
 * installed families, in order.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace vb {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"), { QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(
        QStringLiteral("Arial"), { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}

} // namespace vb
