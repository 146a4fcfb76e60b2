/*
 * Draws a right-angled triangle ABC from the window's distance AB and height BC, with A fixed at x
 * = 350 and y = row.ay. The row decides whether BC rises or falls. The angle at A is arced and
 * marked, and the gradient and its angle are written beside the triangle. slope::gradientTriangle
 * gives the run, rise, gradient and angle. Run and rise are then shrunk together to fit the
 * picture, while the written gradient and angle keep their unshrunk values. After useValueVersion
 * the formula is worked again with the entered numbers.
 */
#include "topics/graphs/GradientTriangles.h"
#include "common/BrokenResultLine.h"

#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/GraphingText.h"
#include "topics/graphs/SlopeArithmetic.h"
#include "topics/graphs/SlopeTranslation.h"

#include <QPointF>

using graphing::fraction;
using graphing::text;

// Row 0 is the elevation: A at y 200, BC drawn up, gradient and angle shown as given. Row 1 is the
// depression: A at y 110, BC drawn down, the measures on the other side, and the gradient and
// angle negated when shown.
const GradientRow GradientRows[2] = {
    {
        .distanceColour = 12,
        .heightColour = 9,
        .ay = 200,
        .abColour = 5,
        .bcColour = 9,
        .acColour = 2,
        .measureDy = 10,
        .bcDirection = -1,
        .measureFromC = false,
        .downward = false,
        .noteColour = 2,
        .gradientLine = QStringLiteral("Positive Gradient n = +"),
        .directionNote = QStringLiteral("A positive gradient or elevation slopes upwards."),
        .formulaLabel = QStringLiteral("Gradient"),
        .formulaAddsEquals = true,
        .formulaY = 280,
        .formulaClose = QString(),
        .angleColour = 4,
        .angleLine = QStringLiteral("Angle of slope (elevation) = tansup(-1)(Gradient) = "),
        .example1 = QStringLiteral("distance = 100m"),
        .example2 = QStringLiteral("height = 30m"),
        .resultDx = 10,
        .resultPrefix = QStringLiteral("= "),
        .calcAngleOpen = QStringLiteral("Angle of slope (elevation) = tansup(-1)("),
        .calcAngleClose = QStringLiteral(") = "),
    },
    {
        .distanceColour = 1,
        .heightColour = 3,
        .ay = 110,
        .abColour = 1,
        .bcColour = 3,
        .acColour = 12,
        .measureDy = -10,
        .bcDirection = 1,
        .measureFromC = true,
        .downward = true,
        .noteColour = 12,
        .gradientLine = QStringLiteral("Negative gradient = "),
        .directionNote = QStringLiteral("A negative gradient or depression slopes downwards."),
        .formulaLabel = QStringLiteral("Gradient = -("),
        .formulaAddsEquals = false,
        .formulaY = 275,
        .formulaClose = QStringLiteral(")"),
        .angleColour = 5,
        .angleLine = QStringLiteral("Angle of slope = tansup(-1)Gradient = "),
        .example1 = QStringLiteral("distance = 50m"),
        .example2 = QStringLiteral("height = 75m"),
        .resultDx = 5,
        .resultPrefix = QStringLiteral(") = "),
        .calcAngleOpen = QStringLiteral("Angle of slope (depression) = tansup(-1)"),
        .calcAngleClose = QStringLiteral(" = "),
    },
};

namespace {

void markupText(int x, int y, const QString& text, int32_t colour)
{
    vb::skip([&] {
        int16_t bold = vb::True;
        PrintMarkupText(x, y, text, colour, 8, bold);
    });
}

// The picture's current point in the caller's x and in screen y.
QPointF currentPoint()
{
    // Shared.DrawOffsetX is removed from the reported x to give the caller's x.
    const vb::PictureBox* picture = Shared.CurrentPicture;
    return QPointF(picture->CurrentX() - Shared.DrawOffsetX, picture->CurrentY());
}

} // namespace

void DrawGradientTriangle(SlopeTranslation& window, const GradientRow& row)
{
    window.setCalcboxHeight(148);
    const float ab = window.GradientDistance;
    const float bc = window.GradientHeight;
    // Vertical lengths are divided by this scale when drawn and horizontal ones are not, so the
    // rise is compared with its room in scaled units below.
    const float scale = Shared.DrawScale;
    text(30, 30, QStringLiteral("distance AB = ") + graphing::lengthText(ab), row.distanceColour, 10, true);
    text(30, 50, QStringLiteral("height BC = ") + graphing::lengthText(bc), row.heightColour, 10, true);

    slope::GradientTriangle t = slope::gradientTriangle(ab, bc);
    // A distance long beside the height would carry B, C and the height
    // measure past the right edge: the triangle is drawn smaller, its shape kept.
    constexpr double BeyondB = 64;
    constexpr double LetterHeight = 10; // C's letter below its corner
    float fit = 1;
    // fit is chosen so that B's end plus 64 lands at the text room. With 700 of room and a run of
    // 500, fit = (700 − 414) / 500 = 0.572.
    if (t.run > 0 && PassesPictureRoom(350 + t.run + BeyondB))
        fit = float((PictureTextRoom() - 350 - BeyondB) / t.run);
    // Likewise a long height would carry C past the top or, with its
    // letter, past the picture's foot.
    const double roomDown = PictureTextDepth() - row.ay - LetterHeight;
    // Upward, C may rise to 15 below the top; downward, it may fall to the foot less C's letter.
    // With ay = 200 and a scale of 1, the upward room is 185.
    const float riseRoom = float(row.downward ? roomDown : row.ay - 15) * Shared.DrawScale;
    // This test applies after the first fit, so the smaller of the two fits wins.
    if (riseRoom > 0 && t.rise * fit > riseRoom)
        fit = riseRoom / t.rise;
    // Both legs take the same factor, so shape and angle are kept. t.gradient and t.angle were
    // computed before and stay unchanged.
    t.run *= fit;
    t.rise *= fit;
    const float shown = row.downward ? -t.gradient : t.gradient;
    const QString gradient = graphing::number(shown);
    const QString angle = graphing::angleText(row.downward ? -t.angle : t.angle);
    const int ay = row.ay;

    // A's and B's letters are planned first, so the distance label can be tested against them
    // before anything is drawn.
    const PlannedText letterA { .x = 335, .y = ay - 10, .text = QStringLiteral("A"), .bold = true };
    const PlannedText letterB {
        .x = vb::CInt(350 + t.run + 7), .y = ay - 10, .text = QStringLiteral("B"), .bold = true
    };
    const QString distance = QStringLiteral("distance");
    const int16_t halfRun = vb::CInt(t.run / 2);
    // A distance too short for its measure's label would bring it over A and
    // B: the measure stands further out, a step at a time, until it is clear.
    float distanceY = float(ay + row.measureDy);
    const auto overLetters = [&] {
        bool over = false;
        vb::skip([&] {
            const PlannedText label = HorizontalMeasureLabel(350, distanceY, halfRun, distance);
            // A label off the picture no longer counts as over, so the loop ends once the measure
            // leaves the picture. The measureDy test keeps a zero step from looping.
            over = label.y > 0 && label.y < PictureTextDepth()
                && (TextsWouldMeet(label, letterA) || TextsWouldMeet(label, letterB));
        });
        return over;
    };
    while (row.measureDy != 0 && overLetters())
        distanceY += float(row.measureDy);
    text(letterA.x, letterA.y, letterA.text, 4, 8, true);
    vb::skip(DrawBox, 0, 350, ay, BoxRelative, t.run, 0, row.abColour, QString());
    vb::skip(DrawHorizontalMeasure, 350, distanceY, halfRun, 4, distance, vb::True, vb::True);
    text(letterB.x, letterB.y, letterB.text, 4, 8, true);
    // BC starts at B's end, and its rise is divided by the scale like every vertical length.
    vb::skip(DrawBox, 0, 350 + t.run, ay, BoxRelative, 0, row.bcDirection * t.rise / scale, row.bcColour, QString());
    QPointF c;
    // C is read back from the current point where drawing BC left it.
    vb::skip([&] { c = currentPoint(); });
    // For a falling BC the height measure starts 5 below C; otherwise it starts at A's height.
    const float measureY = row.measureFromC ? ay + t.rise / scale + 5 : ay;
    vb::skip(DrawVerticalMeasure, c.x() + 20, measureY, t.rise / scale / 2 - 6, 9, vb::False, QStringLiteral("height"),
        vb::True, vb::True);
    // AC is drawn from C back to A in absolute coordinates, with C's screen y divided by the scale
    // to match.
    vb::skip(DrawBox, 0, c.x(), c.y() / scale, BoxAbsolute, 350, ay, row.acColour, QString());
    text(vb::CInt(c.x() + 7), vb::CInt(c.y() / scale), QStringLiteral("C"), 4, 8, true);

    // An arc from 0 would be a full circle, so elevation starts at 1 degree.
    const float arcStart = row.downward ? 360 - t.angle : 1;
    // Downward, the arc runs from 360 − angle to 0, below AB: a 30-degree angle gives 330 to 0.
    const float arcEnd = row.downward ? 0 : t.angle;
    vb::skip([&] {
        float aspect = 0;
        DrawCircle(0, 350, ay, 40, 6, arcStart * DegreesToRadians, arcEnd * DegreesToRadians, aspect);
    });
    // The white helper line's end places the angle sign inside the arc.
    const float bisector = row.downward ? -t.angle / 2 : t.angle / 2;
    vb::skip(DrawPolarLine, 0, 350, ay, 20, bisector, 15, vb::False);
    QPointF b;
    vb::skip([&] { b = currentPoint(); });
    text(vb::CInt(b.x() + 10), vb::CInt(b.y() - 7), QStringLiteral("ø"), 6);

    text(30, 70, row.gradientLine + gradient, row.noteColour, 10, true);
    text(20, 235, QStringLiteral("Gradient is the slope of line (AC) expressed as n."), row.noteColour, 8, true);
    text(20, 250, row.directionNote, row.noteColour, 8, true);
    int16_t formulaEnd = vb::True; // bold in, the fraction's right end out
    vb::skip([&] {
        PrintStackedFraction(20, row.formulaY, 8, row.formulaLabel, row.noteColour,
            row.formulaAddsEquals ? vb::True : vb::False, QStringLiteral("height BC"), QStringLiteral("distance AB"),
            formulaEnd);
    });
    // Only rows with a closing text write it, just after the fraction's right end.
    if (!row.formulaClose.isEmpty())
        text(formulaEnd + 5, row.formulaY, row.formulaClose, row.noteColour, 8, true);
    markupText(20, 300, row.angleLine + angle, row.angleColour);

    vb::skip(PrintText, 25, 110, QStringLiteral("Example."), 8, 8, vb::False, TextStyleUnderline);
    text(25, 130, row.example1, 8);
    text(25, 145, row.example2, 8);

    useValueVersion(window);
    // These use the entered ab and bc, not the fitted legs, so shrinking the drawing never changes
    // the written numbers.
    const int end = fraction(10, 25, row.formulaLabel, 9, row.formulaAddsEquals, FormatResult(bc), FormatResult(ab));
    text(end + row.resultDx, 25, row.resultPrefix + gradient, 9);
    vb::skip([&] {
        int16_t bold = vb::False;
        PrintMarkupText(10, 50, row.calcAngleOpen + gradient + row.calcAngleClose + angle, 9, 8, bold);
    });
}
