/*
 * Draws the "Angle Names" sub-topic. It reads the slider angle once and prints it, then draws a
 * disc with compass labels and shades a sector as wide as the angle. It names the angle from a
 * table of whole-degree ranges, and draws a fixed level arm plus an arm turned by the angle. It
 * also holds endAnglesParallelDrawing, the ending every drawing of the window calls.
 */
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/triangles/AnglesParallel.h"
#include "topics/triangles/AnglesParallelDrawings.h"

namespace {

constexpr int16_t TurnCentreX = 340, TurnCentreY = 200;
constexpr int16_t ArmLength = 150;
constexpr int16_t TurnDiscRadius = 150;
constexpr int16_t TurnSectorRadius = 30;
// The panel height this drawing sets before it draws anything.
constexpr int AnglesParallelCalcboxHeight = 100;

// The name of an angle by its range of whole degrees: one line, or two.
struct AngleName {
    int lowest, highest;
    const char* line1;
    const char* line2;
};
// The ranges run from 0 to 360 without gaps or overlaps, so each whole value from 0 to 360 matches
// exactly one row. For example, 135 falls in 91..179 and prints both obtuse lines.
constexpr AngleName AngleNames[] = {
    { 0, 89, "An 'acute angle' is less than 90°", nullptr },
    { 90, 90, "A 'right angle' is equal to 90°", nullptr },
    { 91, 179, "An 'obtuse angle' is more than 90°", "but less than 180°" },
    { 180, 180, "180° is a straight line.", nullptr },
    { 181, 359, "A 'reflex angle' is more than 180°", "but less than 360°" },
    { 360, 360, "360° is is the same as 0°.", nullptr },
};

constexpr PlacedText AngleNamesNotes[] = {
    { .x = 30, .y = 350, .text = "An angle is an amount of turn.", .size = 7 },
    { .x = 30, .y = 365, .text = "Angles are measured by using a protractor where", .size = 7 },
    { .x = 30, .y = 380, .text = "a complete circle is divided into 360°.", .size = 7 },
};

// FormatAngle writes its text into the out parameter rather than returning it.
QString angleNamesDegrees(int value)
{
    QString text;
    FormatAngle(float(value), text);
    return text;
}

} // namespace

void endAnglesParallelDrawing(AnglesParallel& window)
{
    useValueVersion(window);
}

// A turning arm over a disc, its angle shaded and named by its range.
void DrawAngleNames(AnglesParallel& window)
{
    // The height is set first, before any text or shape is drawn.
    window.setCalcboxHeight(AnglesParallelCalcboxHeight);
    int16_t a = 0;
    vb::skip([&] { a = window.sliderValue(); });
    vb::skip(
        PrintText, 550, 30, QStringLiteral("Angle shown is ") + angleNamesDegrees(a), 9, 8, vb::True, TextStylePlain);

    // The compass labels; the two nearest the disc's edge step aside as the display grows.
    const QString degree(Symbol::Degree);
    vb::skip([&] {
        // The 0° and 90° labels move with Shared.DisplayZoom: x = 500 + zoom and 330 - zoom
        // respectively. At zoom 0 they sit at 500 and 330; at zoom 20 they sit at 520 and 310.
        PrintText(vb::CInt(double(500 + Shared.DisplayZoom)), 190, QStringLiteral("0") + degree, 5, 8, vb::False,
            TextStylePlain);
    });
    vb::skip([&] {
        PrintText(vb::CInt(double(330 - Shared.DisplayZoom)), 30, QStringLiteral("90") + degree, 5, 8, vb::False,
            TextStylePlain);
    });
    vb::skip(PrintText, 155, 190, QStringLiteral("180") + degree, 5, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 330, 360, QStringLiteral("270") + degree, 5, 8, vb::False, TextStylePlain);

    vb::skip([&] { DrawCircle(CircleDisc, TurnCentreX, TurnCentreY, TurnDiscRadius, 11, 0, 0, 1.0f); });
    // At 0 no sector is shaded. Otherwise the pie, of radius 30, runs from just past 0 radians to
    // a degrees converted to radians, in colour 9.
    if (a != 0)
        vb::skip([&] {
            DrawCircle(
                CirclePie, TurnCentreX, TurnCentreY, TurnSectorRadius, 9, 0.0001f, float(a) * DegreesToRadians, 1.0f);
        });
    for (const AngleName& name : AngleNames) {
        // Only the row whose range holds a prints. Its second line goes 15 units below the first,
        // and only when the row has one.
        if (a < name.lowest || a > name.highest)
            continue;
        vb::skip(PrintText, 20, 30, QString::fromUtf8(name.line1), 12, 8, vb::True, TextStylePlain);
        if (name.line2)
            vb::skip(PrintText, 20, 45, QString::fromUtf8(name.line2), 12, 8, vb::True, TextStylePlain);
    }
    vb::skip([&] { window.setInstruction(QStringLiteral("Adjust angle between 0° and 360°")); });

    // The arm along 0° and the arm at a degrees both start at the disc centre and are 150 long,
    // the disc's radius. The angle between them is the one shaded.
    vb::skip(DrawBox, 12, float(TurnCentreX), float(TurnCentreY), BoxRelative, float(ArmLength), 0.0f, 0, QString());
    vb::skip(DrawPolarLine, 12, TurnCentreX, TurnCentreY, ArmLength, float(a), 12, 0);
    printPlacedTexts(AngleNamesNotes);

    endAnglesParallelDrawing(window);
}
