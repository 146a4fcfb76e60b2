/*
 * Wraps the text primitives so that each call runs in vb::skip with its positions converted by at,
 * and a failing call is dropped alone. nextX and drawOnCalcbox work through the shared current
 * picture, which drawOnCalcbox switches to the window's calculations panel.
 */
#include "topics/percent/PercentPrinting.h"

#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

namespace percent {

namespace {

// A position as the primitives take it; beyond 16 bits it is the overflow error.
int16_t at(double v)
{
    return vb::CInt(v);
}

} // namespace

void print(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold, bool underline)
{
    vb::skip([&] {
        int16_t flag = bold ? vb::True : vb::False;
        PrintText(at(x), at(y), text, colour, size, flag, underline ? TextStyleUnderline : TextStylePlain);
    });
}

void printCentred(double x, double y, const QString& text, int32_t colour, int16_t size)
{
    vb::skip([&] { PrintTextCentred(at(x), at(y), text, colour, size, vb::False, TextStylePlain); });
}

void printFraction(double x, double y, int16_t size, const QString& label, int32_t colour, bool withEquals,
    const QString& numerator, const QString& denominator, bool bold)
{
    vb::skip([&] {
        int16_t flag = bold ? vb::True : vb::False;
        PrintStackedFraction(
            at(x), at(y), size, label, colour, withEquals ? vb::True : vb::False, numerator, denominator, flag);
    });
}

double nextX(double gap)
{
    const vb::PictureBox* picture = Shared.CurrentPicture;
    // With no current picture only the gap is left, rounded.
    return vb::roundHalfEven(double(picture ? picture->CurrentX() : 0.0f) + gap);
}

void drawOnCalcbox(TopicTemplate& window)
{
    // The picture is set first, then the offset, the panel size and the scale, so later prints
    // land on the panel at scale 1. If the panel cannot be taken, the current picture stays as it
    // was.
    vb::skip([&] { Shared.CurrentPicture = window.Calcbox(); });
    Shared.DrawOffsetX = 0;
    vb::skip(SizeCalcbox);
    Shared.DrawScale = 1.0f;
}

} // namespace percent
