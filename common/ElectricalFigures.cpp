/*
 * Draws circuit components, bit cells and labelled phasors from DrawBox, DrawCircle and the text
 * printers, all placed from an (x, y) anchor in picture units. The components draw their lines and
 * filled boxes first, so later parts cover earlier ones. The capacitors, inductor and resistors
 * then print their name ("C", "L" or "R" plus the suffix) and their formatted value. Phasor
 * drawing is split in two: phasorLabelPlaces works out where the labels go, and
 * DrawPhasorLabelledAt draws the arrow, its guides and the labels at those places.
 */
#include "common/ElectricalFigures.h"

#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "common/UnitTexts.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace {

// Uses relative mode: (dx, dy) is a length, dy is scaled by DrawScale, and the pen is reset
// afterwards.
void line(int style, float x, float y, float dx, float dy, int32_t colour)
{
    DrawBox(int16_t(style), x, y, BoxRelative, dx, dy, colour, QString());
}

void box(int16_t x, int16_t y, int16_t w, int16_t h, int32_t colour, const char* flags)
{
    DrawBox(0, x, y, BoxRelative, w, h, colour, QString::fromLatin1(flags));
}

// A hollow plate: white inside, outlined.
void hollowBox(int16_t x, int16_t y, int16_t w, int16_t h, int32_t colour)
{
    box(x, y, w, h, 15, "BF");
    box(x, y, w, h, colour, "B");
}

void plainText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size)
{
    PrintText(x, y, text, colour, size, vb::False, TextStylePlain);
}

// A label centred on a point by its measured markup width.
void centredMarkup(int16_t centre, int16_t y, const QString& text, int32_t colour)
{
    const int16_t w = markupTextWidth(text, 7, false);
    PrintMarkupText(vb::CInt(centre - w / 2.0), y, text, colour, 7, vb::False);
}

// Component colours beyond the palette are used as they are.
int32_t bodyColour(int32_t colour, bool darkForBlack)
{
    // A black body becomes 8 for a capacitor and 7 for a resistor. A resistor's 8 also becomes 7,
    // so its body never matches its colour-8 outline.
    if (colour == 0)
        return darkForBlack ? 8 : 7;
    if (colour == 8 && !darkForBlack)
        return 7;
    return colour;
}

QString capacitanceText(float value)
{
    QString v;
    if (value != 0)
        FormatCapacitance(value, v);
    return v;
}

void bitCell(int16_t x, int16_t y, int16_t boxX, int16_t w, int16_t h, const char* digit, int32_t colour)
{
    box(boxX, y, w, h, 15, "BF");
    PrintText(x, y, QString::fromLatin1(digit), colour, 8, vb::True, TextStylePlain);
}

// A phasor's label in one pair of brackets: a label already bracketed (a
// negative real text, "(-3.1)") keeps its own pair.
QString phasorLabel(const QString& label)
{
    // Both ends must be brackets: "(-3.1)" stays as it is, while "-3.1" becomes "(-3.1)".
    if (label.startsWith(QLatin1Char('(')) && label.endsWith(QLatin1Char(')')))
        return label;
    return QStringLiteral("(") + label + QStringLiteral(")");
}

} // namespace

PhasorLabelPlaces phasorLabelPlaces(vb::Integer X, vb::Integer Y, float Scale, float Magnitude, float AngleDegrees,
    const QString& RealLabel, const QString& ImagLabel)
{
    const int16_t x = X, y = Y;
    const float k = DegreesToRadians;
    // Written through 90 minus the angle, dx is Magnitude times cos(angle) times Scale and dy is
    // Magnitude times sin(angle) times Scale. dy is divided by DrawScale because DrawBox
    // multiplies it back, so the arrow keeps one scale both ways. For example, Magnitude 10 at 0
    // degrees with Scale 3 gives dx 30 and dy 0.
    const float dx = Magnitude * std::sin((90 - AngleDegrees) * k) * Scale;
    const float dy = Magnitude * std::cos((90 - AngleDegrees) * k) / Shared.DrawScale * Scale;
    PhasorLabelPlaces places { phasorLabel(RealLabel), phasorLabel(ImagLabel), 0, double(y), double(coord(x, 2)),
        double(y - dy), double(x + dx) };
    // A long real label ends at the picture's edge rather than past it.
    double labelX = double(x + dx + 2);
    const double labelWidth = PrintedLineWidth(places.real, 8, false);
    if (PassesPictureRoom(labelX + labelWidth))
        labelX = std::max(0.0, PictureTextRoom() - labelWidth);
    places.realX = labelX;
    return places;
}

void DrawPhasorLabelledAt(vb::Integer X, vb::Integer Y, float Scale, float Magnitude, float AngleDegrees,
    const PhasorLabelPlaces& Labels, int32_t Colour)
{
    const int16_t x = X, y = Y;
    const float k = DegreesToRadians;
    const float dx = Magnitude * std::sin((90 - AngleDegrees) * k) * Scale;
    const float dy = Magnitude * std::cos((90 - AngleDegrees) * k) / Shared.DrawScale * Scale;
    line(0, x, y, dx, -dy, Colour);
    // A negative magnitude draws the line the other way, so the head turns by 180 degrees. The
    // head is drawn straight after the line and before the guides.
    const float headAngle = Magnitude < 0 ? AngleDegrees + 180 : AngleDegrees;
    DrawArrowheadFan(headAngle, Colour, 7);
    // Two style-2 guides in colour 8 join the tip to the axes: one runs up from (x + dx, y) and
    // one runs across from (x, y - dy).
    line(2, x + dx, y, 0, -dy, 8);
    plainText(vb::CInt(Labels.realX), vb::CInt(Labels.realY), Labels.real, Colour, 8);
    line(2, x, y - dy, dx, 0, 8);
    plainText(vb::CInt(Labels.imagX), vb::CInt(Labels.imagY), Labels.imag, Colour, 8);
}

void DrawPhasor(vb::Integer X, vb::Integer Y, float Scale, float Magnitude, float AngleDegrees,
    const QString& RealLabel, const QString& ImagLabel, int32_t Colour)
{
    // Computes the places and draws with them at once. A caller can instead take the places, move
    // them, and pass them to DrawPhasorLabelledAt.
    DrawPhasorLabelledAt(X, Y, Scale, Magnitude, AngleDegrees,
        phasorLabelPlaces(X, Y, Scale, Magnitude, AngleDegrees, RealLabel, ImagLabel), Colour);
}

void DrawBitCellZero(vb::Integer X, vb::Integer Y, int32_t Colour)
{
    bitCell(X, Y, X, 16, 10, "0", Colour);
}

void DrawBitCellOne(vb::Integer X, vb::Integer Y, int32_t Colour)
{
    bitCell(X, Y, X, 16, 10, "1", Colour);
}

void DrawBitBox(vb::Integer X, vb::Integer Y, int32_t Colour, vb::Integer Bit)
{
    bitCell(X, Y, coord(X, -1), 10, 12, int16_t(Bit) != 0 ? "1" : "0", Colour);
}

void DrawCapacitor(
    vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value, vb::Integer PlusOnLeft)
{
    const int16_t x = X, y = Y;
    const int32_t c = bodyColour(Colour, true);
    // The white box blanks the gap from x + 22 to x + 32 before the leads and plates are drawn.
    // The plates sit at x + 19 and x + 28, and the leads end and start at their outer edges.
    box(coord(x, 22), coord(y, -7), 10, 15, 15, "BF");
    const QString v = capacitanceText(Value);
    line(0, x, y, 19, 0, 0);
    line(0, coord(x, 32), y, 19, 0, 0);
    const int16_t left = coord(x, 19), right = coord(x, 28), top = coord(y, -7);
    // Below 1e-6, zero and negatives included, both plates are solid. Otherwise one plate is
    // hollow and the + is printed on the hollow plate's side.
    if (Value < 1e-6f) {
        box(left, top, 4, 15, c, "BF");
        box(right, top, 4, 15, c, "BF");
    } else if (int16_t(PlusOnLeft) != 0) {
        hollowBox(left, top, 4, 15, c);
        box(right, top, 4, 15, c, "BF");
        plainText(coord(x, 10), coord(y, -10), QStringLiteral("+"), 0, 7);
    } else {
        box(left, top, 4, 15, Colour, "BF");
        hollowBox(right, top, 4, 15, Colour);
        plainText(coord(x, 37), coord(y, -10), QStringLiteral("+"), 0, 7);
    }
    centredMarkup(coord(x, 27), coord(y, -20), QStringLiteral("C") + Suffix, Colour);
    PrintTextCentred(coord(x, 27), coord(y, 10), v, Colour, 7, 0, TextStylePlain);
}

void DrawCapacitorAlt(vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value)
{
    const int16_t x = X, y = Y;
    const QString v = capacitanceText(Value);
    const int16_t plateX = coord(x, -10);
    if (Value < 1e-6f) {
        line(0, x, y, 0, 23, 0);
        line(0, x, coord(y, 33), 0, 23, 0);
        box(plateX, coord(y, 22), 20, 4, Colour, "BF");
        box(plateX, coord(y, 30), 20, 4, Colour, "BF");
    } else {
        line(0, x, y, 0, 22, 0);
        line(0, x, coord(y, 33), 0, 23, 0);
        hollowBox(plateX, coord(y, 22), 20, 4, Colour);
        box(plateX, coord(y, 30), 20, 4, Colour, "BF");
        plainText(coord(x, 5), coord(y, 12), QStringLiteral("+"), Colour, 7);
    }
    plainText(coord(x, 15), coord(y, 20), QStringLiteral("C") + Suffix, Colour, 7);
    plainText(coord(x, 15), coord(y, 28), v, Colour, 7);
}

void DrawInductor(vb::Integer X, vb::Integer Y, QString& Suffix, int32_t Colour, float Value)
{
    const int16_t x = X, y = Y;
    QString v;
    if (Value != 0)
        FormatInductance(Value, v);
    // Suffix belongs to the caller and is cleared there whenever its leading number is 0. So "0"
    // and a suffix starting with a letter both leave a bare L.
    if (vb::Val(Suffix) == 0)
        Suffix.clear();
    vb::PictureBox& pic = figurePicture();
    line(0, x, y, 15, 0, 0);
    // The lead ends at x + 15, and moving back 8 puts the current point at x + 7. The first hump
    // is then centred 16 further on, at x + 23, and with radius 8 it begins where the lead ends.
    pic.setCurrentX(pic.CurrentX() - 8);
    for (int hump = 0; hump < 3; ++hump) {
        // Each step circle leaves the current point at its centre.
        DrawCircle(CircleStepWide, 16, 0, 8, Colour, 0.017453292f, 3.2288592f, 1.0f);
    }
    // After three humps the last centre is x + 55 and the last hump ends at x + 63. Adding 9 moves
    // the current point to x + 64, from which the closing 12-unit lead runs in line-by mode to x +
    // 76.
    pic.setCurrentX(pic.CurrentX() + 9);
    DrawBox(BoxLineBy, 0, 0, BoxRelative, 12, 0, 0, QString());
    centredMarkup(coord(x, 40), coord(y, -17), QStringLiteral("L") + Suffix, Colour);
    PrintTextCentred(coord(x, 40), y, v, Colour, 7, 0, TextStylePlain);
}

void DrawResistor(vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value)
{
    const int16_t x = X, y = Y;
    const int32_t f = bodyColour(Colour, false);
    QString v;
    if (Value != 0)
        FormatResistance(Value, v);
    line(0, x, y, 14, 0, 0);
    box(coord(x, 14), coord(y, -6), 42, 12, f, "BF");
    box(coord(x, 14), coord(y, -6), 42, 12, 8, "B");
    line(0, coord(x, 57), y, 13, 0, 0);
    centredMarkup(coord(x, 37), coord(y, -18), QStringLiteral("R") + Suffix, Colour);
    PrintTextCentred(coord(x, 37), coord(y, 7), v, Colour, 7, 0, TextStylePlain);
}

void DrawResistorAlt(vb::Integer X, vb::Integer Y, const QString& Suffix, int32_t Colour, float Value)
{
    const int16_t x = X, y = Y;
    const int32_t f = bodyColour(Colour, false);
    QString v;
    if (Value != 0)
        FormatResistance(Value, v);
    line(0, x, y, 0, 12, 0);
    box(coord(x, -8), coord(y, 12), 16, 32, f, "BF");
    box(coord(x, -8), coord(y, 12), 16, 32, 8, "B");
    line(0, x, coord(y, 44), 0, 12, 0);
    plainText(coord(x, 11), coord(y, 16), QStringLiteral("R") + Suffix, Colour, 7);
    plainText(coord(x, 11), coord(y, 26), v, Colour, 7);
}

void DrawSwitch(vb::Integer X, vb::Integer Y, vb::Integer Closed)
{
    const int16_t x = X, y = Y;
    // Both blade positions are first drawn in colour 15 at width 2, covering whichever blade was
    // there. Then the chosen blade is drawn in colour 2: raised when open, flat when closed.
    line(12, x, y, -27, -14, 15);
    line(12, x, y, -33, 0, 15);
    if (int16_t(Closed) == 0)
        line(12, x, y, -27, -14, 2);
    else
        line(12, x, y, -33, 0, 2);
    for (int16_t dotX : { x, coord(x, -30) }) {
        DrawCircle(CircleDisc, dotX, y, 4, 4, 0, 0, 0.0f);
    }
}
