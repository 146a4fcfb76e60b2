/*
 * Adapts the text primitives to plain C++ types for the worked examples. Each step turns a bool
 * bold into the runtime's true or false flag and hands the positions on, and any error the
 * primitive raises reaches the caller. currentX, movePenTo and coverWithWhite act on whichever
 * picture Shared.CurrentPicture holds when they are called, so a drawing must set that picture
 * first.
 */
#include "common/TextSteps.h"

#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

namespace textsteps {

namespace {
constexpr int32_t White = 15;
}

double currentX()
{
    // Returns 0 when no picture is current.
    return Shared.CurrentPicture ? double(Shared.CurrentPicture->CurrentX()) : 0;
}

void print(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold)
{
    // A local flag takes the width that PrintText writes back, and the width is then discarded.
    int16_t flag = bold ? vb::True : vb::False;
    PrintText(x, y, text, colour, size, flag, TextStylePlain);
}

void printUnderlined(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold)
{
    int16_t flag = bold ? vb::True : vb::False;
    PrintText(x, y, text, colour, size, flag, TextStyleUnderline);
}

void printRight(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold)
{
    int16_t flag = bold ? vb::True : vb::False;
    PrintTextRight(x, y, text, colour, size, flag);
}

void printFraction(double x, double y, int16_t size, const QString& label, int32_t colour, bool addEquals,
    const QString& numerator, const QString& denominator, bool bold)
{
    int16_t flag = bold ? vb::True : vb::False;
    PrintStackedFraction(x, y, size, label, colour, addEquals ? vb::True : vb::False, numerator, denominator, flag);
}

void movePenTo(double x, double y)
{
    vb::PictureBox* picture = Shared.CurrentPicture;
    if (!picture)
        return;
    // Same mapping as the text primitives. For example, x 10.5 with offset 20 gives 10 + 20 = 30,
    // and y 7 at scale 1.5 gives 10.5, which rounds to 10.
    const double px = vb::roundHalfEven(x) + Shared.DrawOffsetX;
    const double py = vb::roundHalfEven(y * Shared.DrawScale);
    // Plotting the point moves the picture's current position there; white keeps it unseen on the
    // white picture.
    picture->PSet(float(px), float(py), penColour(White));
    // The text primitives continue from the current x in drawing units.
    picture->setCurrentX(float(x));
}

void coverWithWhite(double x, double y, double width, double height)
{
    // The "BF" option draws the box filled in the White palette colour.
    DrawBox(0, float(x), float(y), 0, float(width), float(height), White, QStringLiteral("BF"));
}

} // namespace textsteps
