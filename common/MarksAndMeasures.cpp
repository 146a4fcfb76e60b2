/*
 * Draws the marks declared in the header by two routes: draw-command strings and DrawBox segments
 * in drawing units, and direct PictureBox lines in picture points. Each procedure leaves its end
 * state in the picture's current point, and callers that chain marks read it, so several
 * procedures reset CurrentX or CurrentY before returning. The horizontal measures share measureGap
 * and horizontalMeasureLabelAt with HorizontalMeasureLabel and DrawMeasuresAlong, so a label
 * planned ahead stands where the drawn one will.
 */
#include "common/MarksAndMeasures.h"

#include "common/Colours.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/FormulaText.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

void DrawSigmaSign(vb::Integer X, vb::Integer Y, int32_t Colour)
{
    // The pen is 2 wide only at exactly zoom step 2; any other zoom draws it 1 wide.
    const QString width = Shared.DisplayZoom == 2.0f ? QStringLiteral("2") : QStringLiteral("1");
    DrawCommands(int16_t(X), int16_t(Y),
        QStringLiteral("c") + NumText(Colour) + QStringLiteral("w") + width
            + QStringLiteral(" m-1,-2 l7 f5 g5 r7 m+1,-3"));
}

void DrawCurlyBrace(vb::Integer X, vb::Integer Y, vb::Integer HalfLength, int32_t Colour, const QString& Text1,
    const QString& Text2, const QString& Text3, vb::Integer Bold)
{
    const int16_t half = HalfLength;
    DrawCommands(int16_t(X), int16_t(Y),
        QStringLiteral("c") + NumText(Colour) + QStringLiteral("f5 d") + NumText(half) + QStringLiteral(" f5 g5 d")
            + NumText(half) + QStringLiteral(" g5"));
    const float s = Shared.DrawScale;
    // The middle of the text column is 19 scaled units below Y, and the lines rise -19, -5 and 9
    // from it: with scale 1 and Y 100 the middle is 119, so the lines print at 100, 114 and 128.
    const int16_t middle = vb::CInt(double(int16_t(Y) + 19 * s));
    const int16_t textX = coord(coord(X, half), 7);
    const struct {
        const QString& text;
        float rise;
    } lines[] = { { Text1, -19 }, { Text2, -5 }, { Text3, 9 } };
    for (const auto& line : lines) {
        // Passed as a value: the width goes into a copy and every line starts from Bold.
        PrintText(textX, vb::CInt(double(middle + line.rise * s)), line.text, Colour, 8, Bold.value(), TextStylePlain);
    }
}

void DrawRule(vb::Integer Y, int32_t Colour)
{
    DrawCommands(
        float(30 - Shared.DrawOffsetX), int16_t(Y), QStringLiteral("w3 c") + NumText(Colour) + QStringLiteral("r640 "));
}

void DrawArrowheadFan(float Angle, int32_t Colour, vb::Integer Size)
{
    vb::PictureBox& pic = figurePicture();
    const float cx = pic.CurrentX();
    const float cy = pic.CurrentY();
    // Size is read as a 16-bit value and lengthened by 3, so Size 5 gives strokes 8 long.
    const float length = float(int16_t(Size) + 3);
    // Strokes run at Angle + 160 to Angle + 200 in steps of 2, 21 in all, so they fan back from
    // the tip. The y is subtracted so that a positive angle points up the picture.
    for (int t = 160; t <= 200; t += 2) {
        const float a = (Angle + float(t)) * DegreesToRadians;
        pic.Line(cx, cy, cx + length * std::cos(a), cy - length * std::sin(a), paletteColour(Colour));
    }
    // Puts the current point back at the tip after the strokes, for the caller to continue from.
    pic.setCurrentX(cx);
    pic.setCurrentY(cy);
}

// Without a head the current point is the line's end with its y unscaled;
// with a head it is the end's unshifted x and its unscaled y divided by the
// scale once more. The callers' label positions are written against these.
void DrawPolarLine(vb::Integer Style, vb::Integer X, vb::Integer Y, vb::Integer Length, float Angle, int32_t Colour,
    vb::Integer ArrowHead)
{
    const float s = Shared.DrawScale;
    const int16_t length = Length;
    vb::skip(SetPenColour, Colour);
    const float radians = Angle * DegreesToRadians;
    const float dx = std::cos(radians) * float(length);
    // dy is divided by the scale before it goes to DrawBox, and it is negated there so that a
    // positive angle points up the picture.
    const float dy = std::sin(radians) * float(length) / s;
    vb::skip(DrawBox, Style, X, Y, BoxRelative, dx, -dy, Colour, QString());
    vb::PictureBox* pic = Shared.CurrentPicture;
    // With no current picture nothing more is drawn and the current point is left as it was.
    if (!pic)
        return;
    int16_t ex = 0;
    int16_t ey = 0;
    // Each read is its own skipped statement, so a read that fails leaves that coordinate at 0.
    vb::skip([&] { ex = vb::CInt(double(pic->CurrentX())); });
    vb::skip([&] { ey = vb::CInt(double(pic->CurrentY())); });
    // With a head the end is read again in drawing units: x less DrawOffsetX, and y divided by the
    // scale.
    if (int16_t(ArrowHead) != 0) {
        vb::skip([&] { ex = vb::CInt(double(pic->CurrentX()) - Shared.DrawOffsetX); });
        vb::skip([&] { ey = vb::CInt(double(pic->CurrentY() / s)); });
        // 41 strokes 9 long, one for each whole degree from Angle + 160 to Angle + 200, each angle
        // rounded to a whole number. A negative length puts the end on the opposite side, so the
        // fan turns 180 degrees to match.
        for (int t = 160; t <= 200; ++t) {
            vb::skip([&] {
                float a = float(vb::CInt(double(Angle + float(t))));
                if (length < 0)
                    a += 180;
                const float r = a * DegreesToRadians;
                DrawBox(0, ex, ey, BoxRelative, 9 * std::cos(r), -(9 * std::sin(r)) / s, Colour, QString());
            });
        }
    }
    pic->setCurrentX(ex);
    pic->setCurrentY(ey / s);
}

namespace {

// A horizontal measure's label width and the length of the line left of its gap.
struct MeasureGap {
    int16_t width;
    int16_t left;
};

// The width is the label's at size 8, plain. The left line is the half length less half that
// width, rounded: HalfLength 40 with a label 20 wide gives a left line of 30.
MeasureGap measureGap(int16_t halfLength, const QString& label)
{
    const int16_t w = markupTextWidth(label, 8, false);
    return { w, vb::CInt(halfLength - w / 2.0) };
}

QPoint horizontalMeasureLabelAt(float x, float y, int16_t left)
{
    // The label starts 2 units past the end of the left line and 6 units above the line.
    return { vb::CInt(double(x + left + 2)), vb::CInt(double(y - 6)) };
}

} // namespace

void DrawHorizontalMeasure(float X, float Y, vb::Integer HalfLength, int32_t Colour, const QString& Label,
    vb::Integer ArrowLeft, vb::Integer ArrowRight)
{
    const auto [w, c] = measureGap(HalfLength, Label);
    DrawBox(0, X, Y, BoxRelative, c, 0, Colour, QString());
    const QPoint at = horizontalMeasureLabelAt(X, Y, c);
    PrintMarkupText(at.x(), at.y(), Label, Colour, 8, vb::False);
    // The right end takes both lines, the label and the gaps, 2c + w + 2. The second line starts
    // at c + w + 4 and is c - 2 long, so it ends at that same x.
    const float rightEnd = X + 2 * c + w + 2;
    if (int16_t(ArrowLeft) != 0)
        DrawArrowheadLeft(vb::CInt(double(X)), vb::CInt(double(Y)), Colour, 5);
    if (int16_t(ArrowRight) != 0)
        DrawArrowheadRight(vb::CInt(double(rightEnd)), vb::CInt(double(Y)), Colour, 5);
    DrawBox(0, X + c + w + 4, Y, BoxRelative, c - 2, 0, Colour, QString());
    vb::PictureBox& pic = figurePicture();
    pic.setCurrentX(pic.CurrentX() - Shared.DrawOffsetX);
}

PlannedText HorizontalMeasureLabel(float X, float Y, int HalfLength, const QString& Label)
{
    // This uses the same measureGap and placement as DrawHorizontalMeasure, so the planned
    // position matches the printed one.
    const QPoint at = horizontalMeasureLabelAt(X, Y, measureGap(vb::toInteger(HalfLength), Label).left);
    return { .x = at.x(), .y = at.y(), .text = Label, .size = 8, .bold = false };
}

void DrawMeasuresAlong(std::span<const MeasureAlong> Measures, float Y, int16_t Step)
{
    // Each label as a text at the left of its gap, the measures' labels named
    // by their index.
    constexpr double LabelGap = 4;
    // names is filled completely before rows takes c_str pointers into it, so those pointers stay
    // valid while rows is used.
    std::vector<std::string> names;
    ValueTexts labels;
    for (size_t i = 0; i < Measures.size(); ++i)
        names.push_back("{" + std::to_string(i) + "}");
    std::vector<PlacedText> rows;
    for (size_t i = 0; i < Measures.size(); ++i) {
        const MeasureAlong& m = Measures[i];
        const std::string name = std::to_string(i);
        labels.set(name.c_str(), m.label);
        // This follows horizontalMeasureLabelAt without its rounding: x + halfLength - width / 2 +
        // 2, clamped into the 16-bit range.
        const double labelLeft = m.x + m.halfLength - markupTextWidth(m.label, 8, false) / 2.0 + 2;
        rows.push_back({ .x = int16_t(std::clamp(labelLeft, -32768.0, 32767.0)),
            .y = int16_t(std::lround(Y)),
            .text = names[i].c_str() });
    }
    const std::vector<PlacedText> placed = placeStaggered(rows, labels, LabelGap, Step);
    for (size_t i = 0; i < Measures.size(); ++i) {
        const MeasureAlong& m = Measures[i];
        // Each measure moves by the same amount that placeStaggered moved its label's y.
        const float y = Y + float(placed[i].y - rows[i].y);
        // Each measure is its own skipped statement, so one that fails does not stop the rest.
        vb::skip(DrawHorizontalMeasure, m.x, y, m.halfLength, m.colour, m.label, vb::True, vb::True);
    }
}

namespace {

void verticalMeasure(float X, float Y, float HalfLength, int32_t Colour, int16_t LabelCentred, const QString& Label,
    int16_t ArrowBottom, int16_t ArrowTop, vb::ByRef<int16_t> bold)
{
    vb::PictureBox& pic = figurePicture();
    int16_t w = 0;
    // Only a centred label needs its width. To measure it, the picture's font is set to Verdana at
    // zoom + 9, plain, and that font stays set afterwards.
    if (LabelCentred == -1) {
        vb::FontSpec spec = pic.font();
        spec.name = QStringLiteral("Verdana");
        spec.size = Shared.DisplayZoom + 9;
        spec.bold = false;
        spec.italic = false;
        pic.setFontSpec(spec);
        w = vb::CInt(double(pic.TextWidth(Label)));
    }
    // The lower half runs up from Y, then comes the 15-unit gap, then the upper half. top is read
    // after the upper line and before the arrowheads can move the current point.
    DrawBox(0, X, Y, BoxRelative, 0, -HalfLength, Colour, QString());
    DrawBox(0, X, Y - HalfLength - 15, BoxRelative, 0, -HalfLength, Colour, QString());
    const float top = pic.CurrentY();
    if (ArrowTop != 0)
        DrawArrowheadUp(vb::CInt(double(X)), vb::CInt(double(Y - 2 * HalfLength - 15)), Colour, 7);
    if (ArrowBottom != 0)
        DrawArrowheadDown(vb::CInt(double(X)), vb::CInt(double(Y)), Colour, 7);
    // A label that is not centred starts at X.
    const int16_t labelX = LabelCentred == -1 ? vb::CInt(double(X) - w / 2.0) : vb::CInt(double(X));
    PrintMarkupText(labelX, vb::CInt(double(Y - HalfLength - 13)), Label, Colour, 8, bold);
    pic.setCurrentY(top);
}

} // namespace

void DrawVerticalMeasure(float X, float Y, float HalfLength, int32_t Colour, vb::Integer LabelCentred,
    const QString& Label, vb::Integer ArrowBottom, vb::Integer ArrowTop)
{
    // vb::False as Bold gives a plain label.
    verticalMeasure(X, Y, HalfLength, Colour, LabelCentred, Label, ArrowBottom, ArrowTop, vb::False);
}

void DrawVerticalMeasureAlt(float X, float Y, float HalfLength, int32_t Colour, vb::Integer LabelCentred,
    const QString& Label, vb::Integer ArrowBottom, vb::Integer ArrowTop, vb::ByRef<int16_t> Bold)
{
    verticalMeasure(X, Y, HalfLength, Colour, LabelCentred, Label, ArrowBottom, ArrowTop, Bold);
}
