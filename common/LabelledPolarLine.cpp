/*
 * Draws a line from (X, Y) of a length at an angle in degrees, an optional arrowhead fan and an
 * 8-point label beside its end, and plans the same end and label without drawing. The drawing
 * reads the end back from the picture's CurrentX and CurrentY after DrawBox and uses it for the
 * fan and the label; the planners work the end out from lineRun instead. labelPlace chooses the
 * label's offset and alignment for both.
 */
#include "common/LabelledPolarLine.h"

#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <cmath>

namespace {

// The arrowhead: 41 short lines spread over 40 degrees back from the end.
void drawLabelledLineFan(int16_t ex, int16_t ey, float angle, int16_t length, int32_t colour)
{
    const float s = Shared.DrawScale;
    for (int k = 160; k <= 200; ++k) {
        vb::skip([&] {
            // Rounded to whole degrees, so the fan's lines run from angle + 160 to angle + 200,
            // back toward the start; a negative length points the line the other way, so 180 more
            // turns the fan round. Angle 30, k 180: 210 degrees.
            float a = float(vb::CInt(double(angle) + k));
            if (length < 0)
                a += 180;
            const float r = a * DegreesToRadians;
            // Each fan line is 9 long; its up part is divided by the scale as in lineRun and
            // negated because DrawBox's positive dy goes down.
            DrawBox(0, ex, ey, BoxRelative, float(std::cos(double(r)) * 9), float(-std::sin(double(r)) * 9 / s), colour,
                QString());
        });
    }
}

// How far the line's end lies across and up from its start (up in the
// picture's units, as DrawBox takes it), each worked out in single precision.
QPointF lineRun(int16_t length, float angle)
{
    const double radians = double(angle * DegreesToRadians);
    return { float(std::cos(radians) * length), float(std::sin(radians) * length / Shared.DrawScale) };
}

// Where a label stands beside a line's end, by the line's angle.
enum class LabelAlign { Left, Centred, Right };
struct LabelPlace {
    int dx;
    int dy;
    LabelAlign align;
};

// Exact 0, 90 and 270 get their own places; otherwise above 270 sits below right, above 90 sits
// left and right-aligned, and the rest above right. Angle 180 gives (-5, -10) right-aligned; a
// negative angle falls to the last case.
LabelPlace labelPlace(float angle)
{
    if (angle == 0)
        return { 5, -8, LabelAlign::Left };
    if (angle == 90)
        return { 0, -15, LabelAlign::Centred };
    if (angle == 270)
        return { 0, 5, LabelAlign::Centred };
    if (angle > 270)
        return { 5, 5, LabelAlign::Left };
    if (angle > 90)
        return { -5, -10, LabelAlign::Right };
    return { 5, -10, LabelAlign::Left };
}

void printLineLabel(int16_t ex, int16_t ey, float angle, int32_t colour, const QString& label, vb::ByRef<int16_t> bold)
{
    const LabelPlace at = labelPlace(angle);
    const int16_t x = int16_t(ex + at.dx);
    const int16_t y = int16_t(ey + at.dy);
    switch (at.align) {
    case LabelAlign::Left:
        vb::skip([&] { PrintText(x, y, label, colour, 8, bold, TextStylePlain); });
        break;
    case LabelAlign::Centred:
        vb::skip([&] { PrintTextCentred(x, y, label, colour, 8, int16_t(bold), TextStylePlain); });
        break;
    case LabelAlign::Right:
        vb::skip([&] { PrintTextRight(x, y, label, colour, 8, bold); });
        break;
    }
}

} // namespace

void DrawLabelledPolarLine(vb::Integer Style, vb::Integer X, vb::Integer Y, vb::Integer Length, float Angle,
    int32_t Colour, vb::Integer ArrowHead, const QString& Label, vb::ByRef<int16_t> Bold)
{
    const int16_t style = Style;
    const int16_t length = Length;
    // A colour beyond 16 bits is used as given: no drawing passes one.
    const int32_t lineColour = style == 20 ? 15 : Colour;
    const QPointF run = lineRun(length, Angle);
    vb::skip([&] { DrawBox(style, int16_t(X), int16_t(Y), BoxRelative, run.x(), -run.y(), lineColour, QString()); });
    vb::PictureBox* pic = Shared.CurrentPicture;
    int16_t ex = 0;
    int16_t ey = 0;
    if (pic) {
        // The pen position DrawBox left, taken back to drawing units; each step runs under its own
        // skip, so a failing one leaves 0.
        vb::skip([&] { ex = vb::CInt(double(pic->CurrentX()) - Shared.DrawOffsetX); });
        vb::skip([&] { ey = vb::CInt(double(pic->CurrentY()) / Shared.DrawScale); });
    }
    if (int16_t(ArrowHead) != 0)
        drawLabelledLineFan(ex, ey, Angle, length, lineColour);
    printLineLabel(ex, ey, Angle, Colour, Label, Bold);
    if (pic) {
        // So the next drawing goes on from the line's end, wherever the label printing left the
        // pen.
        pic->setCurrentX(ex);
        pic->setCurrentY(ey);
    }
}

QPoint LabelledPolarLineEnd(int X, int Y, int Length, float Angle)
{
    const QPointF run = lineRun(int16_t(Length), Angle);
    return { vb::CInt(X + run.x()), vb::CInt(Y - run.y()) };
}

PlannedText LabelledPolarLineLabel(int X, int Y, int Length, float Angle, const QString& Label, bool Bold)
{
    const QPoint end = LabelledPolarLineEnd(X, Y, Length, Angle);
    const LabelPlace at = labelPlace(Angle);
    PlannedText planned { .x = end.x() + at.dx, .y = end.y() + at.dy, .text = Label, .size = 8, .bold = Bold };
    if (at.align != LabelAlign::Left) {
        // Centred labels shift left by half the trimmed label's printed width, right-aligned ones
        // by all of it: a width of 31 moves a centred label 16 left.
        const double width = PrintedLineWidth(Label.trimmed(), 8, Bold);
        planned.x -= int(std::lround(at.align == LabelAlign::Centred ? width / 2 : width));
    }
    return planned;
}
