#include "topics/triangles/RightTriangleFigure.h"

#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleArithmetic.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/triangles/TriangleTexts.h"

#include <cmath>

void DrawRightTriangle(TriangleRatios& window, int32_t colour)
{
    using triangles::angleMark;
    using triangles::angleName;
    // The figure's angle, from its legs; the window's own angle stays as the
    // handlers and the working set it, so a redraw draws the same.
    const float angle = triangles::angleOfLegs(window.Opposite, window.Adjacent);
    const float scale = toSingle(divide(350, std::fabs(double(window.Adjacent)) + std::fabs(double(window.Opposite))));
    const float a = toSingle(double(scale) * window.Adjacent);
    const float o = toSingle(double(scale) * window.Opposite);

    DrawBox(0, 250, 260, BoxRelative, a, 0, 2, QString());
    DrawBox(0, 250 + a, 260, BoxRelative, 0, -o, 12, QString());
    DrawBox(BoxLineTo, 0, 0, BoxRelative, 250, 260, 9, QString());

    int16_t plain = vb::False;
    const int16_t sideX = vb::CInt(250 + double(a) + 5);
    PrintText(sideX, vb::CInt(260 - double(o) / 2 - 6), QStringLiteral("side opposite"), 12, 8, plain, TextStylePlain);
    plain = vb::False;
    PrintText(sideX, vb::CInt(260 - double(o) / 2 + 6), angleName(), 12, 8, plain, TextStylePlain);

    const int16_t middle = int16_t(vb::CInt(double(a) / 2) + 250);
    PrintTextCentred(middle, 265, QStringLiteral("side adjacent"), 2, 8, vb::False, TextStylePlain);
    PrintTextCentred(middle, 277, QStringLiteral("to ") + angleName(), 2, 8, vb::False, TextStylePlain);

    plain = vb::False;
    PrintTextRight(middle - 4, vb::CInt(260 - double(o) / 2 - 22), QStringLiteral("hypotenuse"), 9, 8, plain);
    plain = vb::False;
    PrintTextRight(middle - 4, vb::CInt(260 - double(o) / 2 - 10), QStringLiteral("longest side"), 9, 8, plain);

    // An invisible line along the bisector of ø finds where its sign goes.
    DrawPolarLine(0, 250, 260, vb::CInt(double(a) / 5), angle / 2, 15, vb::False);
    const vb::PictureBox* picture = Shared.CurrentPicture;
    plain = vb::False;
    PrintText(vb::CInt(picture->CurrentX()), vb::CInt(double(picture->CurrentY()) - 10), angleMark(), colour, 8, plain,
        TextStylePlain);

    // From one degree: an arc that starts at exactly 0 is a whole circle.
    if (angle != 0) {
        float aspect = 0;
        DrawCircle(0, 250, 260, a / 3, colour, DegreesToRadians, float(triangles::radians(angle)), aspect);
    }
}

void DrawUprightHypotenuse(SideAlongHypotenuse side)
{
    using triangles::printLine;
    vb::skip(DrawBox, 0, 150, 200, BoxRelative, 0, -100, 9, QString());
    if (side == SideAlongHypotenuse::Opposite) {
        printLine(
            130, 130, [] { return QStringLiteral("hypotenuse"); }, 9);
        printLine(
            130, 150, [] { return QStringLiteral("opposite"); }, 12);
    } else {
        printLine(
            130, 150, [] { return QStringLiteral("hypotenuse"); }, 9);
        printLine(
            130, 205, [] { return QStringLiteral("adjacent"); }, 2);
    }
}
