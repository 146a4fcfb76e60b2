#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleArithmetic.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/triangles/TriangleRatiosDrawings.h"
#include "topics/triangles/TriangleTexts.h"

#include <QPoint>

namespace {

// The circle is always drawn this big, centred at O; the radius the student
// gives changes the numbers only.
constexpr int DrawnRadius = 80;
constexpr int CentreX = 150;
constexpr int CentreY = 150;
constexpr float ArcRadius = DrawnRadius / 3.0f;

constexpr triangles::ExampleLine TangentPropertiesExample[] = {
    { 130, "Example.", true },
    { 150, "Radius (b) = 100cm" },
    { 170, "angle (a) = 45°" },
    { 195, "Equation Editor.", true },
    { 215, "distance (d) = b / Sin(a / 57.3)" },
};

QPoint roundedPoint()
{
    const vb::PictureBox* picture = Shared.CurrentPicture;
    return QPoint(vb::CInt(picture->CurrentX()), vb::CInt(picture->CurrentY()));
}

void arc(double x, double y, int32_t colour, double fromDegrees, double toDegrees)
{
    vb::skip([&] {
        float aspect = 0;
        DrawCircle(0, float(x), float(y), ArcRadius, colour, toSingle(triangles::radians(fromDegrees)),
            toSingle(triangles::radians(toDegrees)), aspect);
    });
}

QString degreesText(double value)
{
    return triangles::resultText(value) + Symbol::Degree;
}

} // namespace

void DrawTangentProperties(TriangleRatios& w)
{
    using namespace triangles;
    vb::skip([&] {
        float aspect = 0;
        DrawCircle(0, CentreX, CentreY, DrawnRadius, 3, 0, 0, aspect);
    });
    printLine(
        420, 20, [&] { return angleMark() + QStringLiteral(" = ") + degreesText(w.Angle); }, 4, 8, true);
    printLine(
        420, 40, [&] { return QStringLiteral("a = ") + degreesText(90 - double(w.Angle)); }, 1, 8, true);
    printLine(
        420, 230, [&] { return QStringLiteral("Radius = ") + lengthText(w.Radius); }, 2, 8, true);
    float d = 0;
    vb::skip([&] { d = tangentDistance(DrawnRadius, w.Angle); });
    // A distance beyond a Single is not worked out: the stale one is not shown.
    const bool distanceWorked = vb::skip([&] { w.Hypotenuse = tangentDistance(w.Radius, w.Angle); });
    if (distanceWorked) {
        printLine(
            420, 255, [&] { return QStringLiteral("d = ") + lengthText(w.Hypotenuse); }, 12, 8, true);
    }

    // The line from O to C, where the tangents meet.
    vb::skip(DrawBox, 0, CentreX, CentreY, BoxRelative, d, 0, 8, QString());
    int16_t cx = 0;
    vb::skip([&] { cx = vb::CInt(Shared.CurrentPicture->CurrentX()); });

    // The upper tangent point T1, and P1 40 beyond it along the tangent (the
    // white line only moves the current point).
    QPoint t1(CentreX, CentreY), p1(CentreX, CentreY), t2(CentreX, CentreY), p2(CentreX, CentreY);
    vb::skip([&] { DrawPolarLine(0, CentreX, CentreY, DrawnRadius, w.Angle, 2, vb::False); });
    vb::skip([&] { t1 = roundedPoint(); });
    vb::skip([&] { DrawPolarLine(0, t1.x(), t1.y(), 40, w.Angle + 90, 15, vb::False); });
    vb::skip([&] { p1 = roundedPoint(); });
    // At an angle of 0 there is no angle at O to mark: an arc from just above
    // 0 back to 0 would be nearly a whole circle.
    if (w.Angle != 0)
        arc(CentreX, CentreY, 4, 0.0001 / DegreeInRadians, w.Angle);
    printLine(
        155, 140, [] { return QStringLiteral("+") + angleMark(); }, 4);
    arc(cx, CentreY, 1, 90 + double(w.Angle), 180);
    printLine(
        cx - 20, 140, [] { return QStringLiteral("+ a"); }, 1);

    vb::skip([&] { DrawPolarLine(0, CentreX, CentreY, DrawnRadius, -w.Angle, 2, vb::False); });
    vb::skip([&] { t2 = roundedPoint(); });
    vb::skip([&] { DrawPolarLine(0, t2.x(), t2.y(), 40, 270 - w.Angle, 0, vb::False); });
    vb::skip([&] { p2 = roundedPoint(); });
    if (w.Angle != 0)
        arc(CentreX, CentreY, 4, 360 - double(w.Angle), 0);
    // Close under "+ø": a unit lower at a time where, at the size drawn, it
    // would lie over it by more than a pixel.
    const QString minusAngle = QStringLiteral("-") + angleMark();
    int minusY = 148;
    while (minusY < 154 && LiesOverDrawnText(157, minusY, minusAngle, 8, false))
        ++minusY;
    printLine(
        157, minusY, [&] { return minusAngle; }, 4);
    arc(cx, CentreY + 2, 1, 180, 270 - double(w.Angle));
    printLine(
        cx - 20, 148, [] { return QStringLiteral("- a"); }, 1);

    // Dotted verticals down from O and C, and d measured between them.
    vb::skip(DrawBox, 2, CentreX, CentreY + 3, BoxRelative, 0, 100, 8, QString());
    vb::skip(DrawBox, 2, cx, CentreY + 3, BoxRelative, 0, 100, 8, QString());
    vb::skip([&] {
        DrawHorizontalMeasure(CentreX, vb::CInt(Shared.CurrentPicture->CurrentY()), vb::CInt(double(d) / 2 - 1), 12,
            QStringLiteral("d"), vb::True, vb::True);
    });

    // The tangents from beyond their tangent points to C.
    vb::skip(DrawBox, 0, p1.x(), p1.y(), BoxAbsolute, CentreX + d, CentreY, 5, QString());
    vb::skip(DrawBox, 0, p2.x(), p2.y(), BoxAbsolute, CentreX + d, CentreY, 5, QString());
    printLine(
        130, 140, [] { return QStringLiteral("X"); }, 9, 10, true);
    printLine(
        cx + 20, 140, [] { return QStringLiteral("C"); }, 9, 10, true);

    printLine(
        20, 345, [] { return QStringLiteral("Two tangent lines are drawn from point C"); }, 5, 8, true);
    printLine(
        20, 360, [] { return QStringLiteral("The angles and line lengths either side of"); }, 5, 8, true);
    printLine(
        20, 375, [] { return QStringLiteral("line X to C will always be equal."); }, 5, 8, true);
    printLine(
        420, 80, [] { return QStringLiteral("Increasing angle ") + angleMark(); }, 4);
    printLine(
        420, 95, [] { return QStringLiteral("also increases d."); }, 4);
    printLine(
        420, 305, [] { return angleName() + QStringLiteral(" + angle a = 90") + Symbol::Degree; }, 4, 8, true);
    printLine(
        420, 280, [] { return QStringLiteral("a = 90 - ") + angleMark(); }, 1, 8, true);
    printFraction(
        420, 340, QStringLiteral("d"), true, [] { return QStringLiteral("Radius."); },
        [] { return QStringLiteral("Sin(a)"); }, 4, true);
    printExample(TangentPropertiesExample, 525, 7);

    startCalculations(w);
    printFraction(
        10, 25, QStringLiteral("d"), true, [&] { return resultText(w.Radius); },
        [&] { return QStringLiteral("Sin(") + resultText(90 - double(w.Angle)) + QLatin1Char(')'); }, 9, false);
    if (distanceWorked)
        calculationAfter(25, [&] { return QStringLiteral(" = ") + lengthText(w.Hypotenuse); });
}
