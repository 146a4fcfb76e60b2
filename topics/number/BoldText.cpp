/*
 * Prints bold, plain-styled text through a single PrintText call run under vb::skip.
 */
#include "topics/number/BoldText.h"

#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

void printBold(double x, double y, const QString& text, int32_t colour, int16_t size)
{
    vb::skip(PrintText, x, y, text, colour, size, vb::True, TextStylePlain);
}
