#include "common/LabelledPolarLine.h"

#include "common/Drawing.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"

#include <cmath>

namespace {

// The arrowhead: 41 short lines spread over 40 degrees back from the end.
void drawLabelledLineFan(int16_t ex, int16_t ey, float angle, int16_t length, int32_t colour)
{
    const float s = Shared.DrawScale;
    for (int k = 160; k <= 200; ++k) {
        vb::skip([&] {
            float a = float(vb::CInt(double(angle) + k));
            if (length < 0)
                a += 180;
            const float r = a * DegreesToRadians;
            DrawBox(0, ex, ey, BoxRelative, float(std::cos(double(r)) * 9), float(-std::sin(double(r)) * 9 / s), colour,
                QString());
        });
    }
}

void printLineLabel(int16_t ex, int16_t ey, float angle, int32_t colour, const QString& label, vb::ByRef<int16_t> bold)
{
    if (angle == 0)
        vb::skip([&] { PrintText(ex + 5, ey - 8, label, colour, 8, bold, TextStylePlain); });
    else if (angle == 90)
        vb::skip([&] { PrintTextCentred(ex, ey - 15, label, colour, 8, int16_t(bold), TextStylePlain); });
    else if (angle == 270)
        vb::skip([&] { PrintTextCentred(ex, ey + 5, label, colour, 8, int16_t(bold), TextStylePlain); });
    else if (angle > 270)
        vb::skip([&] { PrintText(ex + 5, ey + 5, label, colour, 8, bold, TextStylePlain); });
    else if (angle > 90)
        vb::skip([&] { PrintTextRight(ex - 5, ey - 10, label, colour, 8, bold); });
    else
        vb::skip([&] { PrintText(ex + 5, ey - 10, label, colour, 8, bold, TextStylePlain); });
}

} // namespace

void DrawLabelledPolarLine(vb::Integer Style, vb::Integer X, vb::Integer Y, vb::Integer Length, float Angle,
    int32_t Colour, vb::Integer ArrowHead, const QString& Label, vb::ByRef<int16_t> Bold)
{
    const int16_t style = Style;
    const int16_t length = Length;
    // A colour beyond 16 bits is used as given: no drawing passes one.
    const int32_t lineColour = style == 20 ? 15 : Colour;
    const double radians = double(Angle * DegreesToRadians);
    const float dx = float(std::cos(radians) * length);
    const float dy = float(std::sin(radians) * length / Shared.DrawScale);
    vb::skip([&] { DrawBox(style, int16_t(X), int16_t(Y), BoxRelative, dx, -dy, lineColour, QString()); });
    vb::PictureBox* pic = Shared.CurrentPicture;
    int16_t ex = 0;
    int16_t ey = 0;
    if (pic) {
        vb::skip([&] { ex = vb::CInt(double(pic->CurrentX()) - Shared.DrawOffsetX); });
        vb::skip([&] { ey = vb::CInt(double(pic->CurrentY()) / Shared.DrawScale); });
    }
    if (int16_t(ArrowHead) != 0)
        drawLabelledLineFan(ex, ey, Angle, length, lineColour);
    printLineLabel(ex, ey, Angle, Colour, Label, Bold);
    if (pic) {
        pic->setCurrentX(ex);
        pic->setCurrentY(ey);
    }
}
