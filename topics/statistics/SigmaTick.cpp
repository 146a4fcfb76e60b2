/*
 * Draws a sigma dimension line between two upright ticks, and the fixed set of one-, two- and
 * three-sigma marks beneath a curve.
 */
#include "topics/statistics/SigmaTick.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/MarksAndMeasures.h"
#include "common/Signs.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

namespace {

struct SigmaMark {
    int16_t x, below, halfLength;
    int32_t colour;
    const char* count;
};

// x + halfLength comes to 376, 376 and 378 for the three marks, close to the normal curve's peak
// at 378. Each mark sits 15 lower than the one before.
constexpr SigmaMark SigmaMarks[] = {
    { 340, 0, 36, 9, "1" },
    { 302, 15, 74, 6, "2" },
    { 258, 30, 120, 3, "3" },
};

} // namespace

void DrawSigmaTick(vb::Integer X, vb::Integer Y, vb::Integer HalfLength, int32_t Colour, const QString& Count)
{
    const int16_t x = X;
    const int16_t y = Y;
    vb::skip(DrawBox, 0, x, float(y - 15), 0, 0, 20, 0, QString());
    vb::skip(
        DrawHorizontalMeasure, x, y, HalfLength, Colour, Symbol::PlusMinus + Count + QChar(0x03C3), vb::True, vb::True);
    // The right tick is placed at CurrentX as DrawHorizontalMeasure leaves it, so the measure must
    // be drawn first.
    vb::skip([&] {
        const float end = drawingPicture().CurrentX();
        DrawBox(0, end, float(y - 15), 0, 0, 20, 0, QString());
    });
}

void DrawSigmaMarks(int16_t Y)
{
    for (const SigmaMark& mark : SigmaMarks)
        vb::skip(DrawSigmaTick, mark.x, Y + mark.below, mark.halfLength, mark.colour, QString::fromLatin1(mark.count));
}
