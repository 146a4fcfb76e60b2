/*
 * Draws two scale-factor sub-topics of the Triangle Angles window from window.ScaleFactor: an
 * enlarged staircase and a T inverted through a centre. Each shape is a DrawCommands string: the
 * object uses the string as it stands, and the image uses the same path behind an "s" command with
 * the scale factor. Corner tables join object points to the matching image points, with image
 * offsets multiplied by the factor, or subtracted for the negative case. Both drawings set the
 * panel height, caption the first two Trigger buttons, and call useValueVersion. The negative
 * drawing then prints the factor as d2 over d1.
 */
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

namespace {

// The panels stay empty or short, but are sized from a set height every time:
// sizing doubles the height at a zoomed display.
constexpr int EnlargementCalcboxHeight = 148;

// The staircase: its back edge, its front face, and the receding edges between them.
const char* const StaircaseStrings[] = {
    " M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5",
    " U50 R10 D10 R10 D10 R10 D10 R10 D10 R10 D10 L50",
    " u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5",
    " R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5",
};
// Joins the four fragments in order into one path string.
QString staircase()
{
    QString all;
    for (const char* part : StaircaseStrings)
        all += QString::fromLatin1(part);
    return all;
}

// The reference points the staircase strings start from, for object and image.
constexpr int16_t StairObjX = 100, StairObjY = 120, StairImgX = 240, StairImgY = 50;
// Corners of the object joined to the image's, as (a, b) from the reference point.
struct CornerPair {
    int16_t a, b;
};
// Offsets from the reference point, used unchanged on the object and times sf on the image.
constexpr CornerPair StaircaseCorners[] = { { 0, 0 }, { 50, 50 }, { 10, 0 }, { 10, 10 }, { 20, 10 }, { 20, 20 },
    { 30, 30 }, { 30, 20 }, { 40, 30 }, { 40, 40 }, { 50, 40 } };

constexpr PlacedText EnlargementTexts[] = {
    { .x = StairObjX - 50, .y = StairObjY - 20, .text = "Object.", .colour = 1, .bold = true },
    { .x = StairImgX - 50, .y = StairImgY - 20, .text = "Image.", .colour = 2, .bold = true },
    { .x = StairObjX - 30, .y = StairObjY + 40, .text = "50", .colour = 3 },
    { .x = StairObjX + 10, .y = StairObjY + 55, .text = "50", .colour = 3 },
};
constexpr PlacedText EnlargementNotes[] = {
    { .x = 330, .y = 320, .text = "Multiplies all lengths by the same scale factor.", .colour = 4, .bold = true },
    { .x = 330, .y = 335, .text = "Scale factors greater than 1 result in enlargement", .colour = 4, .bold = true },
    { .x = 330, .y = 350, .text = "of the image.", .colour = 4, .bold = true },
};

constexpr int16_t TeeObjX = 125, TeeObjY = 150, TeeImgX = 375, TeeImgY = 150;
const char* const TeeObject = "C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10";
const char* const TeeImageTail = "BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10";
constexpr CornerPair TeeCorners[]
    = { { -30, -30 }, { 30, -30 }, { -30, -20 }, { 30, -20 }, { -20, 30 }, { 20, 30 }, { 0, -10 }, { 0, 10 } };
constexpr PlacedText NegativeScaleTexts[] = {
    // Five units further left than the image's caption: there it would run
    // into the width over the T's top, at either size.
    { .x = TeeObjX - 55, .y = TeeObjY - 50, .text = "Object.", .colour = 1, .bold = true },
    { .x = TeeImgX - 50, .y = TeeImgY - 50, .text = "Image.", .colour = 12, .bold = true },
    { .x = TeeObjX - 5, .y = TeeObjY - 45, .text = "60", .colour = 1 },
    // The object's height: the T the string draws is 60 high.
    { .x = TeeObjX - 50, .y = TeeObjY, .text = "60", .colour = 1 },
};
constexpr PlacedText NegativeScaleNotes[] = {
    { .x = 20, .y = 245, .text = "Distance d1 = {d1}", .colour = 6 },
    { .x = 20, .y = 260, .text = "Distance d2 = {d2}", .colour = 6 },
    { .x = 50, .y = 320, .text = "A negative scale factor results in an inverted", .colour = 6, .bold = true },
    { .x = 50, .y = 335, .text = "image about a central point on the object.", .colour = 6, .bold = true },
    { .x = 50,
        .y = 370,
        .text = "Scale factor",
        .colour = 6,
        .bold = true,
        .numerator = "d2",
        .denominator = "d1",
        .addEquals = true },
    { .x = 10,
        .y = 370,
        .text = " or ",
        .colour = 6,
        .bold = true,
        .numerator = "image size",
        .denominator = "object size",
        .addEquals = true,
        .afterPrevious = true },
};

// Trigger elements 0 and 1 are captioned in both drawings.
void captionScaleButtons(TriangleAngles& window)
{
    vb::skip([&] { (*window.Trigger())(0).setCaption(QStringLiteral("Scale UP")); });
    vb::skip([&] { (*window.Trigger())(1).setCaption(QStringLiteral("Scale DOWN")); });
}

} // namespace

// 250 is the distance from the object's reference point to the image's (375 - 125), and it is
// split in the ratio 1 : sf. For example, sf = 2 gives CInt(83.33) = 83.
int16_t objectDistance(int16_t scaleFactor)
{
    return vb::CInt(250.0 / (scaleFactor + 1));
}

// The staircase and its image at the scale factor, joined corner to corner.
void DrawEnlargement(TriangleAngles& window)
{
    captionScaleButtons(window);
    // Read once, then used for every scaled position and label.
    const int16_t sf = window.ScaleFactor;
    vb::skip(PrintText, 450, 20, QStringLiteral("Scale factor = ") + FormatResult(sf), 4, 10, vb::True, TextStylePlain);
    printPlacedTexts(EnlargementTexts);
    vb::skip(DrawCommands, float(StairObjX - 10), float(StairObjY + 5), QStringLiteral("C1") + staircase());
    // The same path behind the scale command; below, the size labels show its sides as 50 x sf.
    vb::skip(DrawCommands, float(StairImgX), float(StairImgY), QStringLiteral("s") + NumText(sf) + staircase());
    const auto join = [&](const CornerPair& p) {
        // For example, corner (50, 50) at sf = 2 joins (150, 170) on the object to (340, 150) on
        // the image.
        lineBetween(StairObjX + p.a, StairObjY + p.b, StairImgX + p.a * sf, StairImgY + p.b * sf, 6, 2);
    };
    join(StaircaseCorners[0]);
    join(StaircaseCorners[1]);
    // A join outside the corner table, from (90, 175) to (240, 50 + 50 x sf), drawn between the
    // first two corners and the rest.
    lineBetween(StairObjX - 10, StairObjY + 55, StairImgX, StairImgY + 50 * sf, 6, 2);
    for (size_t i = 2; i < std::size(StaircaseCorners); ++i)
        join(StaircaseCorners[i]);
    // Both size labels show 50 x sf, at heights that scale with sf.
    const QString size = FormatResult(float(50 * sf));
    vb::skip(PrintText, StairImgX - 20, StairImgY + 40 * sf, size, 3, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, StairImgX + 10, StairImgY + 52 * sf, size, 3, 8, vb::False, TextStylePlain);
    printPlacedTexts(EnlargementNotes);
    window.setCalcboxHeight(EnlargementCalcboxHeight);
    useValueVersion(window);
}

// A T and its image inverted through the centre of enlargement, the distances
// d1 and d2 measured, and the scale factor as d2 over d1 on the panel.
void DrawNegativeScaleFactor(TriangleAngles& window)
{
    window.setCalcboxHeight(EnlargementCalcboxHeight);
    captionScaleButtons(window);
    const int16_t sf = window.ScaleFactor;
    // The factor is shown negated: sf = 2 prints -2.
    vb::skip(PrintText, 300, 20, QStringLiteral("Scale factor = ") + FormatResult(float(-sf)), 4, 8, vb::True,
        TextStylePlain);
    printPlacedTexts(NegativeScaleTexts);
    float aspect = 1;
    // Circles about the two reference points, of radius 10 and 10 x sf, with aspect 1.
    vb::skip(DrawCircle, 0.0f, float(TeeObjX), float(TeeObjY), 10.0f, 1, 0.0f, 0.0f, vb::ByRef<float>(aspect));
    vb::skip(DrawCircle, 0.0f, float(TeeImgX), float(TeeImgY), 10.0f * sf, 12, 0.0f, 0.0f, vb::ByRef<float>(aspect));
    // Image offsets are subtracted, which inverts the T through the centre. For example, corner
    // (-30, -30) at sf = 2 joins (95, 120) to (435, 210).
    for (const CornerPair& p : TeeCorners)
        lineBetween(TeeObjX + p.a, TeeObjY + p.b, TeeImgX - p.a * sf, TeeImgY - p.b * sf, 6, 2);
    vb::skip(DrawCommands, float(TeeObjX), float(TeeObjY), QString::fromLatin1(TeeObject));
    vb::skip(DrawCommands, float(TeeImgX), float(TeeImgY),
        QStringLiteral("c12 s") + NumText(sf) + QString::fromLatin1(TeeImageTail));
    vb::skip(PrintText, TeeImgX - 5, TeeImgY + 31 * sf, FormatResult(float(60 * sf)), 12, 8, vb::False, TextStylePlain);
    // The image's height: 60 x SF, as the string draws it.
    vb::skip(
        PrintText, TeeImgX + 21 * sf, TeeImgY - 5 * sf, FormatResult(float(60 * sf)), 12, 8, vb::False, TextStylePlain);
    // Both reference points are dropped to y 200, the line the two distance measures run along.
    lineBetween(TeeObjX, TeeObjY, TeeObjX, 200, 3, 2);
    lineBetween(TeeImgX, TeeImgY, TeeImgX, 200, 3, 2);
    // d1 + d2 is always 250. For example, sf = 2 gives d1 = 83 and d2 = 167, close to the ratio 1
    // : 2.
    const int16_t d1 = objectDistance(sf);
    const int16_t d2 = int16_t(250 - d1);
    // The line at TeeObjX + d1 marks where d1 ends and d2 begins, from 50 above the object's point
    // down to y 200.
    lineBetween(float(TeeObjX + d1), TeeObjY - 50, float(TeeObjX + d1), 200, 5, 2);
    vb::skip(DrawHorizontalMeasure, float(TeeObjX), 200.0f, vb::CInt(d1 / 2.0 - 1), 6, QStringLiteral("d1"), -1, -1);
    vb::skip(
        DrawHorizontalMeasure, float(TeeObjX + d1), 200.0f, vb::CInt(d2 / 2.0 - 1), 6, QStringLiteral("d2"), -1, -1);
    // The {d1} and {d2} placeholders in the notes are filled with the formatted distances.
    printPlacedTexts(NegativeScaleNotes, ValueTexts { { "d1", FormatResult(d1) }, { "d2", FormatResult(d2) } });

    useValueVersion(window);
    // The end value is handed to the fraction printer by reference; the text after it is placed
    // instead from the picture's current X, 10 units on.
    int16_t end = vb::False;
    vb::skip(PrintStackedFraction, 10, 30, 8, QStringLiteral("Scale factor = -"), 9, vb::False, FormatResult(d2),
        FormatResult(d1), vb::ByRef<int16_t>(end));
    vb::skip(PrintText, vb::CInt(Shared.CurrentPicture->CurrentX() + 10.0), 30,
        QStringLiteral(" = -") + FormatResult(sf), 9, 8, vb::False, TextStylePlain);
}
