/*
 * Implements the drawing primitives on the picture returned by drawingPicture, placing each figure
 * by Shared.DrawOffsetX and Shared.DrawScale before calling the picture's line, arc and circle
 * methods. DrawBox and DrawCircle do the work. The dots, arrowheads and relative line are fixed
 * argument sets for them, and arrowheads are filled pie slices drawn through DrawCircle. DrawBox
 * restores the pen with resetPen except in its three line modes, which return first. DrawCircle
 * wraps most picture calls in vb::skip, so one failing call does not stop the rest.
 */
#include "common/Drawing.h"

#include "common/Colours.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"

namespace {

// This is the state DrawBox leaves after every absolute or relative box or line: solid style,
// one-pixel pen, fill style 1 and a black pen.
void resetPen(vb::PictureBox& pic)
{
    pic.setDrawStyle(0);
    pic.setDrawWidth(1);
    pic.setFillStyle(1);
    pic.setForeColor(Qt::black);
}

// Degrees become radians here, and Aspect 0 becomes 1 inside DrawCircle. CirclePie negates the
// angles, so the slice is closed by both radii and filled, giving a wedge whose point is at (x,
// y).
void drawArrowhead(int16_t x, int16_t y, float fromDegrees, float toDegrees, int32_t colour, int16_t size)
{
    DrawCircle(CirclePie, x, y, size, colour, fromDegrees * DegreesToRadians, toDegrees * DegreesToRadians, 0.0f);
}

} // namespace

void SetPenColour(int32_t Colour)
{
    drawingPicture().setForeColor(penColour(Colour));
}

void DrawBox(int16_t Style, float X1, float Y1, int16_t Mode, float X2, float Y2, int32_t Colour, const QString& Flags)
{
    vb::PictureBox& pic = drawingPicture();
    pic.setDrawStyle(0);
    SetPenColour(Colour);
    // Only X1 gets the offset here. X2 is a length in relative mode, and it gets the offset
    // separately in the absolute and line-to modes.
    const float offset = float(Shared.DrawOffsetX);
    X1 = X1 + offset;
    Y1 = Y1 * Shared.DrawScale;
    Y2 = Y2 * Shared.DrawScale;
    if (Style > 10) {
        pic.setDrawWidth(Style - 10);
        Style = 0;
    } else {
        pic.setDrawWidth(1);
    }

    using vb::LineKind;
    // The three line modes return before resetPen, so the colour and width set above stay on the
    // picture for the next drawing. Line-to never reads X1 or Y1.
    if (Mode == 0 && Style == BoxLineTo) {
        pic.LineTo(X2 + offset, Y2);
        return;
    }
    if (Mode == 0 && Style == BoxLineBy) {
        pic.LineBy(X2, Y2);
        return;
    }
    if (Mode == 0 && Style == BoxStepBoth) {
        // X1 loses the offset again because a step start is a distance from the current point.
        // Flags other than "", "B" and "BF" draw nothing here.
        const float dx = X1 - offset;
        if (Flags.isEmpty())
            pic.LineStep(dx, Y1, X2, Y2);
        else if (Flags == QLatin1String("B"))
            pic.LineStep(dx, Y1, X2, Y2, std::nullopt, LineKind::Box);
        else if (Flags == QLatin1String("BF"))
            pic.LineStep(dx, Y1, X2, Y2, std::nullopt, LineKind::FilledBox);
        return;
    }

    // Flags that match none of the exact strings below draw nothing, yet resetPen still runs at
    // the end.
    if (Mode == BoxAbsolute) {
        X2 = X2 + offset;
        if (Flags.isEmpty()) {
            pic.setDrawStyle(Style);
            pic.Line(X1, Y1, X2, Y2);
        } else if (Flags == QLatin1String("B")) {
            pic.setDrawStyle(Style);
            pic.Line(X1, Y1, X2, Y2, std::nullopt, LineKind::Box);
        } else if (Flags == QLatin1String("BF")) {
            pic.Line(X1, Y1, X2, Y2, std::nullopt, LineKind::FilledBox);
        }
    } else {
        const float x2 = X1 + X2, y2 = Y1 + Y2;
        const bool shadow = Flags == QLatin1String("BS") || Flags == QLatin1String("BFS");
        // The black shadow goes first, so the box drawn next covers all of it except a 2-unit
        // strip. For a positive width and height, that strip runs along the right and bottom.
        if (shadow) {
            // The shadow offset is added after scaling: 2 units either way.
            pic.Line(X1 + 2, Y1 + 2, X1 + 2 + X2, Y1 + 2 + Y2, QColor(Qt::black), LineKind::FilledBox);
        }
        if (Flags.isEmpty()) {
            pic.setDrawStyle(Style);
            pic.Line(X1, Y1, x2, y2);
        } else if (Flags == QLatin1String("B")) {
            pic.setDrawStyle(Style);
            pic.Line(X1, Y1, x2, y2, std::nullopt, LineKind::Box);
        } else if (Flags == QLatin1String("BF") || Flags == QLatin1String("BFS")) {
            pic.Line(X1, Y1, x2, y2, std::nullopt, LineKind::FilledBox);
        } else if (Flags == QLatin1String("BS")) {
            pic.Line(X1, Y1, x2, y2, std::nullopt, LineKind::Box);
        }
    }
    resetPen(pic);
}

void DrawCircle(float Style, float X, float Y, float Radius, int32_t Colour, float StartAngle, float EndAngle,
    vb::ByRef<float> Aspect)
{
    vb::PictureBox& pic = drawingPicture();
    // Each statement that fails is skipped and the next one runs.
    X = X + float(Shared.DrawOffsetX);
    Y = Y * Shared.DrawScale;
    // Aspect is written back, so a caller's variable that held 0 holds 1 afterwards.
    if (Aspect.get() == 0)
        Aspect = 1.0f;
    const float aspect = Aspect.get();
    vb::skip(SetPenColour, Colour);
    if (Style > 10) {
        vb::skip([&] { pic.setDrawWidth(vb::CInt(double(Style) - 10)); });
        Style = 0;
    } else {
        pic.setDrawWidth(1);
    }

    const QColor black(Qt::black);
    const float offset = float(Shared.DrawOffsetX);
    auto solidFill = [&] {
        pic.setFillColor(pic.ForeColor());
        pic.setFillStyle(0);
    };
    // Step figures take X as a distance from the current point, so the offset added above comes
    // off again, while Y stays scaled.
    auto stepFigure
        = [&] { vb::skip([&] { pic.Arc(X - offset, Y, Radius, std::nullopt, StartAngle, EndAngle, aspect, true); }); };

    if (Style == CircleStep) {
        stepFigure();
    } else if (Style == CircleDisc || Style == CircleDiscOutlined) {
        solidFill();
        vb::skip([&] { pic.Circle(X, Y, Radius, std::nullopt, aspect); });
        pic.setFillStyle(1);
        if (Style == CircleDiscOutlined)
            vb::skip([&] { pic.Circle(X, Y, Radius, black, aspect); });
    } else if (Style == CirclePie || Style == CirclePieOutlined) {
        // The angles are negated for these calls only, so both radii are drawn.
        solidFill();
        vb::skip([&] { pic.Arc(X, Y, Radius, std::nullopt, -StartAngle, -EndAngle, aspect); });
        pic.setFillStyle(1);
        if (Style == CirclePieOutlined)
            vb::skip([&] { pic.Arc(X, Y, Radius, black, -StartAngle, -EndAngle, aspect); });
    } else if (Style == CircleFillOutlined) {
        solidFill();
        vb::skip([&] { pic.Arc(X, Y, Radius, std::nullopt, StartAngle, EndAngle, aspect); });
        pic.setFillStyle(1);
        vb::skip([&] { pic.Arc(X, Y, Radius, black, StartAngle, EndAngle, aspect); });
    } else if (Style == CircleStepWide || Style == CircleStepWide2) {
        pic.setDrawWidth(2);
        stepFigure();
        pic.setDrawWidth(1);
    } else if (Style == CircleBlack) {
        vb::skip([&] { pic.Arc(X, Y, Radius, black, StartAngle, EndAngle, aspect); });
    } else {
        // Any other code, including 0 to 6 and a width code reduced to 0, is used as the line
        // style. A start angle of 0 means a whole circle whatever EndAngle is. Only this branch
        // restores the style, fill and black pen; the others leave the pen in Colour.
        vb::skip([&] { pic.setDrawStyle(vb::CInt(double(Style))); });
        vb::skip([&] {
            if (StartAngle == 0)
                pic.Circle(X, Y, Radius, std::nullopt, aspect);
            else
                pic.Arc(X, Y, Radius, std::nullopt, StartAngle, EndAngle, aspect);
        });
        pic.setDrawStyle(0);
        pic.setFillStyle(1);
        pic.setForeColor(Qt::black);
    }
}

void DrawDot(vb::Integer X, vb::Integer Y, int32_t Colour)
{
    DrawCircle(CircleDisc, X, Y, 3, Colour, 0, 0, 0.0f);
}

void DrawSmallDot(vb::Integer X, vb::Integer Y, int32_t Colour)
{
    DrawCircle(CircleDisc, X, Y, 2, Colour, 0, 0, 0.0f);
}

void DrawArrowheadAt(vb::Integer X, vb::Integer Y, float Angle, int32_t Colour, vb::Integer Size)
{
    drawArrowhead(X, Y, Angle, Angle + 45, Colour, Size);
}

// Each fixed wedge spans 40 degrees around a centre angle: 270, 90, 0 and 180. Left's 340 to 20
// crosses 0.
void DrawArrowheadUp(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size)
{
    drawArrowhead(X, Y, 250, 290, Colour, Size);
}

void DrawArrowheadDown(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size)
{
    drawArrowhead(X, Y, 70, 110, Colour, Size);
}

void DrawArrowheadLeft(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size)
{
    drawArrowhead(X, Y, 340, 20, Colour, Size);
}

void DrawArrowheadRight(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Size)
{
    drawArrowhead(X, Y, 160, 200, Colour, Size);
}

void DrawLineRel(vb::Integer X, vb::Integer Y, vb::Integer DX, vb::Integer DY, int32_t Colour)
{
    // DY is negated, so DX 10, DY 5 ends 10 right and 5 times DrawScale up. Style 0 with Mode 0
    // takes DrawBox's relative branch, which resets the pen afterwards.
    DrawBox(0, X, Y, 0, DX, -DY.value(), Colour, QString());
}
