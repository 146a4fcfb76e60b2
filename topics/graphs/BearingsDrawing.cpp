/*
 * Draws a bearings map for a Vectors window: a scaled grid centred on (290, 135), and the triangle
 * joining points A, B and C, which are given as offsets from that centre. Each point is lettered
 * clear of earlier text, with the coordinates and notes printed below. It then computes the
 * journey from the three points and, in the calculation panel, prints the legs AB and BC, their
 * column vectors added, and the square root that gives C to A. The scale is drawn before the
 * letters, so pointLetter can test against it.
 */
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/GraphingText.h"
#include "topics/graphs/VectorDrawings.h"
#include "topics/graphs/Vectors.h"
#include "topics/graphs/VectorsArithmetic.h"

using graphing::text;

namespace {

// The map's centre on the picture; y runs downwards, as the points do.
constexpr int CentreX = 290;
constexpr int CentreY = 135;

QString plain(float value)
{
    return checked::plainText(value);
}

QString signedNumber(float value)
{
    return checked::signedText(value);
}

void drawMap()
{
    // A filled box is drawn offset 5 right and down, then the map is filled over it and outlined,
    // so a 5-wide edge of the first box shows beyond the map.
    vb::skip(DrawBox, 0, 45, 15, BoxAbsolute, 545, 265, 8, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 40, 10, BoxAbsolute, 540, 260, 15, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 40, 10, BoxAbsolute, 540, 260, 13, QStringLiteral("B"));
    lineBetween(40, CentreY, 540, CentreY, 13);
    lineBetween(CentreX, 10, CentreX, 260, 13);
    // Thirteen left labels run from -120 to 120, each 5 above its grid height of 135 + v, so -120
    // sits at the top because y runs downwards.
    for (int v = -120; v <= 120; v += 20)
        vb::skip(PrintTextRight, 35, v + 130, signedNumber(float(v)), 8, 7, vb::False);
    for (int v = -240; v <= 240; v += 30) {
        // The bottom labels are spaced at 0.99 of a unit and moved 2 left: v = 240 gives 237.6 +
        // 288 = 525.6, rounded to 526, and v = -240 gives 50.
        const int16_t x = vb::CInt(v * 0.99 + CentreX - 2);
        text(x, 268, signedNumber(float(v)), 8, 7);
    }
    text(200, 285, QStringLiteral("Scale in miles from centre."), 1, 8, true);
}

int rounded16(double value)
{
    return vb::CInt(value);
}

// Top over bottom between round brackets, the brackets' middle half a text
// height below Y. The numbers are measured a point smaller than they are
// printed; the current point is left at the opening bracket's centre, where
// the next sign follows. A failing step ends it (the caller goes on).
void PrintColumnVector(int16_t x, int16_t y, int16_t size, int32_t colour, float top, float bottom, bool bold)
{
    vb::PictureBox* picture = Shared.CurrentPicture;
    if (!picture)
        return;
    int16_t boldValue = bold ? vb::True : vb::False;
    vb::FontSpec font;
    font.name = QStringLiteral("Verdana");
    font.size = float(size) + Shared.DisplayZoom;
    font.bold = bold;
    picture->setFontSpec(font);
    const QString topText = plain(top);
    const QString bottomText = plain(bottom);
    const int h = rounded16(picture->TextHeight(QStringLiteral("0")));
    const int wT = rounded16(picture->TextWidth(topText));
    const int wB = rounded16(picture->TextWidth(bottomText));
    // m is the line between the two numbers: the top number is printed one text height above it
    // and the bottom number at it.
    const int m = rounded16(y + h / 2.0);
    const int d = rounded16(h / 2.0 + boldValue);
    int topShift = 0;
    int bottomShift = 0;
    // The narrower number is moved right by half the difference so that both stand centred; widths
    // of 30 and 20 shift the bottom number by 5.
    if (wT > wB)
        bottomShift = rounded16((wT - wB) / 2.0);
    else
        topShift = rounded16((wB - wT) / 2.0);
    PrintText(x + d + topShift, m - h, topText, colour, size, boldValue, TextStylePlain);
    boldValue = bold ? vb::True : vb::False;
    PrintText(x + d + bottomShift, m, bottomText, colour, size, boldValue, TextStylePlain);
    // Two arcs of radius 60, each 40 degrees wide: the first runs from 340 through 0 to 20 degrees
    // on a circle centred left of the numbers, the second from 160 to 200 degrees on one centred
    // right of them.
    DrawCircle(0, float(x + d - 20), float(m), 60, colour, 5.934119f, 0.3490658f, 0.0f);
    DrawCircle(0, float(x + 55), float(m), 60, colour, 2.7925267f, 3.4906585f, 0.0f);
}

void columnVector(int16_t x, float top, float bottom)
{
    vb::skip([&] { PrintColumnVector(x, 100, 8, 9, top, bottom, false); });
}

void calcText(int x, int y, const QString& line)
{
    text(x, y, line, 9);
}

// A text or column vector that follows the last one on the line.
int16_t next(double gap)
{
    // x is 0 if the nextX call inside vb::skip does not complete.
    int16_t x = 0;
    vb::skip([&] { x = nextX(gap); });
    return x;
}

// A point's letter below right of it; where it would lie over a text drawn
// before it (the scale's miles along the map's foot), above right; and where
// it would lie over one there too (the letter of a point at the same place),
// higher again by as much, until it stands clear.
void pointLetter(int x, int y, const char* letter, int32_t colour)
{
    constexpr int Below = 5;
    constexpr int Above = -15;
    const QString label = QString::fromLatin1(letter);
    int top = y + Below;
    if (LiesOverDrawnText(x + 3, top, label, 8, true)) {
        top = y + Above;
        // Each pass rises a further 20 (Above minus Below) and stops before top would go above 0.
        // For y 30 the letter tries 35, then 15, and stays at 15 even if still covered, since 15 -
        // 20 is negative.
        while (top + Above - Below >= 0 && LiesOverDrawnText(x + 3, top, label, 8, true))
            top += Above - Below;
    }
    text(x + 3, top, label, colour, 8, true);
}

} // namespace

void DrawBearings(Vectors& window)
{
    window.setCalcboxHeight(234);
    drawMap();
    const int16_t ax = window.VectorsAX, ay = window.VectorsAY;
    const int16_t bx = window.VectorsBX, by = window.VectorsBY;
    const int16_t cx = window.VectorsCX, cy = window.VectorsCY;
    // Each side takes the colour of the letter at its start point, with the offsets added to the
    // centre.
    lineBetween(CentreX + ax, CentreY + ay, CentreX + bx, CentreY + by, 12);
    lineBetween(CentreX + bx, CentreY + by, CentreX + cx, CentreY + cy, 5);
    lineBetween(CentreX + cx, CentreY + cy, CentreX + ax, CentreY + ay, 2);
    pointLetter(CentreX + ax, CentreY + ay, "A", 12);
    pointLetter(CentreX + bx, CentreY + by, "B", 5);
    pointLetter(CentreX + cx, CentreY + cy, "C", 2);
    const auto coordinates = [](const char* point, int16_t x, int16_t y) {
        return QString::fromLatin1(point) + QStringLiteral("  x = ") + plain(x) + QStringLiteral(" , y = ") + plain(y);
    };
    text(475, 300, coordinates("A", ax, ay), 12, 8, true);
    text(475, 320, coordinates("B", bx, by), 5, 8, true);
    text(475, 340, coordinates("C", cx, cy), 2, 8, true);
    text(-50, 320, QStringLiteral("Vectors have both magnitude (distance) and direction."), 6, 8, true);
    text(-50, 340, QStringLiteral("A bearing can be found by plotting three points. A, B, C."), 2, 8, true);
    text(-50, 360, QStringLiteral("The bearing is distance from C to A"), 2, 8, true);
    text(-50, 380, QStringLiteral("Represented as a Matrix for the calculations, then x is top row, y bottom row."), 6,
        8, true);

    useValueVersion(window);
    // The legs, their x and y parts, their sum and the distance from C to A all come from this one
    // call.
    const vectors::Journey j = vectors::journey(ax, ay, bx, by, cx, cy);
    calcText(10, 5,
        QStringLiteral("Start A.  x = ") + graphing::number(ax) + QStringLiteral(":  y = ") + graphing::number(ay));
    vb::skip(DrawPolarLine, 0, 10, 28, 30, 0.0f, 9, vb::True);
    calcText(10, 35, QStringLiteral("AB = ") + signedNumber(j.ab) + QStringLiteral(" miles"));
    vb::skip(DrawPolarLine, 0, 10, 58, 30, 0.0f, 9, vb::True);
    calcText(10, 65, QStringLiteral("BC = ") + signedNumber(j.bc) + QStringLiteral(" miles"));
    // The sum is laid out left to right: each sign and vector starts where the last one ended,
    // with the vectors 10 further on.
    columnVector(30, j.abX, j.abY);
    calcText(next(0), 100, QStringLiteral(" + "));
    columnVector(next(10), j.bcX, j.bcY);
    calcText(next(0), 100, QStringLiteral(" = "));
    columnVector(next(10), j.sumX, j.sumY);
    const QString squared(Symbol::Squared);
    // The root spans the two summed parts squared, and its result follows 10 after it on the same
    // line.
    vb::skip(PrintSquareRoot, 10, 155, 8, QStringLiteral("C to A is "), 9, vb::True,
        signedNumber(j.sumX) + squared + QStringLiteral(" + ") + signedNumber(j.sumY) + squared, vb::False);
    calcText(next(10), 155, QStringLiteral(" = ") + signedNumber(j.ca) + QStringLiteral(" miles"));
    calcText(10, 185,
        QStringLiteral("Note. AX to BX = ") + signedNumber(j.abX) + QStringLiteral(" : BX to CX = ")
            + signedNumber(j.bcX));
    calcText(10, 205,
        QStringLiteral("also. AY to BY = ") + signedNumber(j.abY) + QStringLiteral(" : BY to CY = ")
            + signedNumber(j.bcY));
}
