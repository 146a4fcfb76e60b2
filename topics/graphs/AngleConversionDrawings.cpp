/*
 * Draws the degrees-to-radians and radians-to-degrees pictures for a CurvesAngleConversion window.
 * Each drawing reads one angle from the window, converts it and writes the result into the
 * window's other field, then prints both values. The angle is shown as a solid slice over a
 * hatched circle centred at (250, 150) with radius 100. After useValueVersion it prints the
 * calculation line at (10, 25), and graphing::after adds the result behind it.
 */
#include "topics/graphs/AngleConversionDrawings.h"

#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/CurvesAngleConversion.h"
#include "topics/graphs/CurvesArithmetic.h"
#include "topics/graphs/GraphingText.h"

using graphing::text;

namespace {

// The picture box's fill patterns used here.
constexpr int FillSolid = 0;
constexpr int FillUpwardDiagonal = 4;
constexpr int FillDiagonalCross = 7;

void setFill(int32_t colour, int style)
{
    // With no current picture the fill is left unchanged and the call does nothing.
    if (vb::PictureBox* picture = Shared.CurrentPicture) {
        picture->setFillColor(paletteColour(colour));
        picture->setFillStyle(style);
    }
}

// The hatched circle with its axes and their degrees.
void drawCircle(int32_t hatchColour, int hatchStyle)
{
    setFill(hatchColour, hatchStyle);
    vb::skip([&] { DrawCircle(0, 250, 150, 100, 0, 0, 0, 1.0f); });
    lineBetween(145, 150, 355, 150, 0);
    lineBetween(250, 68, 250, 232, 0);
    text(360, 140, graphing::degrees(QStringLiteral("0 or 360")), 0);
    text(245, 55, graphing::degrees(QStringLiteral("90")), 0);
    text(120, 140, graphing::degrees(QStringLiteral("180")), 0);
    text(240, 235, graphing::degrees(QStringLiteral("270")), 0);
}

// The angle as a slice from the positive x axis counter-clockwise, then the
// black radius along that axis. No angle draws no slice: the circle primitive
// would take an end angle of 0 as nearly a whole turn.
void drawSlice(float angle, int32_t fillColour, int32_t outline)
{
    if (angle != 0) {
        setFill(fillColour, FillSolid);
        // Negative angles here ask for the arc to be closed by radii into a slice. The start is a
        // tiny negative number because zero cannot be negative. For 90 degrees the end is about
        // -1.571.
        vb::skip([&] { DrawCircle(0, 250, 150, 100, outline, -0.00001f, -angle * DegreesToRadians, 1.0f); });
    }
    // A width of 100 and a height of 0 from the centre draw the radius out to the rim along 0
    // degrees.
    vb::skip(DrawBox, 0, 250, 150, BoxRelative, 100, 0, 0, QString());
}

void drawRadianFacts()
{
    text(0, 280, graphing::degrees(QStringLiteral("1 radian = 57.3")), 6, 8, true);
    text(0, 300,
        QStringLiteral("2 ") + Symbol::Times + QStringLiteral(" pi radians = 6.28 radians = ")
            + graphing::degrees(QStringLiteral("360")),
        6, 8, true);
}

void fraction(int x, int y, int32_t colour, const QString& numerator, bool bold)
{
    // The bool becomes the runtime's true or false flag, which is the form PrintStackedFraction
    // takes.
    int16_t boldFlag = bold ? vb::True : vb::False;
    vb::skip([&] {
        PrintStackedFraction(
            x, y, 8, QStringLiteral("Radians "), colour, vb::True, numerator, QStringLiteral("57.3"), boldFlag);
    });
}

} // namespace

void DrawDegreesToRadians(CurvesAngleConversion& window)
{
    window.setCalcboxHeight(148);
    drawCircle(14, FillDiagonalCross);
    const float d = window.AngleDegrees;
    text(400, 50, QStringLiteral("Degrees = ") + graphing::angleText(d), 12, 10, true);
    // The radians are stored on the window before they are printed, so after drawing the window
    // holds both values; 180 degrees, for example, leaves about 3.14 in AngleRadians.
    vb::skip([&] { window.AngleRadians = curves::degreesToRadians(d); });
    const QString radians = graphing::number(window.AngleRadians);
    text(400, 80, QStringLiteral("Radians = ") + radians, 6, 10, true);
    drawSlice(d, 12, 12);
    fraction(0, 250, 12, QStringLiteral("Degrees"), true);
    drawRadianFacts();

    useValueVersion(window);
    fraction(10, 25, 9, FormatResult(d), false);
    graphing::after(10, 25, QStringLiteral("= ") + radians);
}

void DrawRadiansToDegrees(CurvesAngleConversion& window)
{
    window.setCalcboxHeight(148);
    drawCircle(13, FillUpwardDiagonal);
    const float r = window.AngleRadians;
    text(400, 50, QStringLiteral("Radians = ") + graphing::number(r), 1, 10, true);
    // The degrees are stored first and then drive both the printed angle and the slice; a radian
    // value of 1 gives a slice of about 57.3 degrees.
    vb::skip([&] { window.AngleDegrees = curves::radiansToDegrees(r); });
    const QString angle = graphing::angleText(window.AngleDegrees);
    text(400, 80, QStringLiteral("Degrees = ") + angle, 6, 10, true);
    drawSlice(window.AngleDegrees, 1, 1);
    text(0, 250, QStringLiteral("Degrees = Radians ") + Symbol::Times + QStringLiteral(" 57.3"), 1, 8, true);
    drawRadianFacts();

    useValueVersion(window);
    text(10, 25, QStringLiteral("Degrees = ") + FormatResult(r) + QStringLiteral(" ") + Symbol::Times + " 57.3", 9);
    graphing::after(10, 25, QStringLiteral("= ") + angle);
}
