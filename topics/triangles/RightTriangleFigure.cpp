#include "topics/triangles/RightTriangleFigure.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleArithmetic.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/triangles/TriangleTexts.h"

#include <cmath>
#include <initializer_list>

namespace {

// A line of a two-line side label: its left x and its y below the label's.
struct SideLabelLine {
    double left;
    int below;
    QString text;
};

// The label's y: Y where its lines stand clear of the texts drawn before
// them (the values above the figure); otherwise the first row (12) lower
// where they do, Y again where none of the next rows is clear.
int clearLabelY(int Y, std::initializer_list<SideLabelLine> lines)
{
    for (int row = 0; row < 8; ++row) {
        const int y = Y + 12 * row;
        bool clear = true;
        for (const SideLabelLine& line : lines)
            clear = clear && !LiesOverDrawnText(vb::CInt(line.left), y + line.below, line.text, 8, false);
        if (clear)
            return y;
    }
    return Y;
}

} // namespace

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
    const int sideY = clearLabelY(vb::CInt(260 - double(o) / 2 - 6),
        { { double(sideX), 0, QStringLiteral("side opposite") }, { double(sideX), 12, angleName() } });
    PrintText(sideX, sideY, QStringLiteral("side opposite"), 12, 8, plain, TextStylePlain);
    plain = vb::False;
    PrintText(sideX, sideY + 12, angleName(), 12, 8, plain, TextStylePlain);

    const int16_t middle = int16_t(vb::CInt(double(a) / 2) + 250);
    PrintTextCentred(middle, 265, QStringLiteral("side adjacent"), 2, 8, vb::False, TextStylePlain);
    PrintTextCentred(middle, 277, QStringLiteral("to ") + angleName(), 2, 8, vb::False, TextStylePlain);

    const QString hypotenuse = QStringLiteral("hypotenuse");
    const QString longest = QStringLiteral("longest side");
    const int hypotenuseY = clearLabelY(vb::CInt(260 - double(o) / 2 - 22),
        { { middle - 4 - PrintedLineWidth(hypotenuse, 8, false), 0, hypotenuse },
            { middle - 4 - PrintedLineWidth(longest, 8, false), 12, longest } });
    plain = vb::False;
    PrintTextRight(middle - 4, hypotenuseY, hypotenuse, 9, 8, plain);
    plain = vb::False;
    PrintTextRight(middle - 4, hypotenuseY + 12, longest, 9, 8, plain);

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
