// The Triangle Ratios drawings on the recording picture: values lists,
// figures, fixed texts and the calculations panel, at the defaults and at the
// edges (a side equal to the hypotenuse, zero sides, angles of 0 and 90).
#include "tests/support/ClearPlaces.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "topics/triangles/TriangleRatios.h"

#include <QPointF>
#include <algorithm>
#include <functional>
#include <vector>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

using Expected = drawn::ExpectedText;

class TriangleRatiosDrawingsTest : public TopicsTest {
protected:
    static TriangleRatios& w() { return TriangleRatios::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // Keeps the ops of one kind drawn in one palette colour, in drawing order, which lets tests
    // index them as [1] and [2].
    static std::vector<vb::PictureOp> ofColour(const vb::PictureBox* picture, Kind kind, int32_t colour)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : picture->ops(kind))
            if (op.colour == paletteColour(colour))
                out.push_back(op);
        return out;
    }
    // Nothing broken reaches a text of the picture or the panel.
    static void expectNoBrokenNumber()
    {
        // Each text of the picture and of the panel is searched, case by case, for each of the
        // four spellings.
        for (const vb::PictureBox* picture : { pic(), calc() })
            for (const auto& op : picture->ops(Kind::Text))
                for (const char* broken : { "inf", "nan", "Inf", "NaN" })
                    EXPECT_FALSE(op.text.contains(QLatin1String(broken))) << qPrintable(op.text);
    }
};

TEST_F(TriangleRatiosDrawingsTest, PythagorasAtTheDefaults)
{
    openSubTopic(w(), 0);
    drawn::expectTexts(pic(),
        {
            { 30, 25, "opposite = 3cm", 12, true },
            { 30, 45, "adjacent = 4cm", 2, true },
            { 30, 65, "hypotenuse = 5cm", 9, true },
            { 550, 40, "a² = c² - b²", 12, true, 10 },
            { 550, 60, "b² = c² - a²", 2, true, 10 },
            { 550, 80, "c² = a² + b²", 9, true, 10 },
            { 150, 380, "a = opposite", 12, true },
            { 250, 380, "b = adjacent", 2, true },
            { 350, 380, "c = hypotenuse", 9, true },
            { 20, 340, "The square on the hypotenuse equals the", 0, false },
            { 25, 220, "Example.", 8, false },
            { 25, 285, "Sqr(a^2 + b^2)", 8, false },
            // The scale is 300 / 12: the legs are 100 and 75 long.
            { 325, 162, "opposite", 12, false },
            { 270, 205, "adjacent", 2, false },
            { 245, 162, "hypotenuse", 9, false },
        });
    // The two underlined texts head the example at rows 220 and 265.
    EXPECT_TRUE(drawn::textAt(pic(), 25, 220, 1.0)->font.underline);
    EXPECT_TRUE(drawn::textAt(pic(), 25, 265, 1.0)->font.underline);
    // The adjacent square is 100 by 100 below the adjacent leg from (220, 200) to (320, 200); the
    // opposite square is 75 by 75 to the right of the opposite leg from (320, 200) up to (320,
    // 125).
    const auto adjacentSquare = ofColour(pic(), Kind::Box, 2);
    ASSERT_EQ(adjacentSquare.size(), 1u);
    EXPECT_EQ(adjacentSquare[0].p1, QPointF(220, 200));
    EXPECT_EQ(adjacentSquare[0].p2, QPointF(320, 300));
    const auto oppositeSquare = ofColour(pic(), Kind::Box, 12);
    ASSERT_EQ(oppositeSquare.size(), 1u);
    EXPECT_EQ(oppositeSquare[0].p1, QPointF(320, 200));
    EXPECT_EQ(oppositeSquare[0].p2, QPointF(395, 125));
    EXPECT_TRUE(drawn::hasLine(pic(), 12, { 320, 200 }, { 320, 125 }));
    EXPECT_TRUE(drawn::hasLine(pic(), 9, { 320, 125 }, { 220, 200 }));
    // The square on the hypotenuse, 125 long, turned out from the triangle.
    // (The root signs of c drawn after it share its colour.)
    const auto hypotenuseLines = ofColour(pic(), Kind::Line, 9);
    ASSERT_GE(hypotenuseLines.size(), 4u);
    // From the hypotenuse (220, 200)-(320, 125) the square is turned out by (-75, -100): (320,
    // 125) goes to (245, 25) and (220, 200) to (145, 100).
    EXPECT_NEAR(hypotenuseLines[1].p2.x(), 245, 0.01);
    EXPECT_NEAR(hypotenuseLines[1].p2.y(), 25, 0.01);
    EXPECT_NEAR(hypotenuseLines[2].p2.x(), 145, 0.01);
    EXPECT_NEAR(hypotenuseLines[2].p2.y(), 100, 0.01);

    drawn::expectTexts(calc(),
        {
            { 10, 15, "a² = 5² - 4² = 9", 9, false },
            { 10, 40, "b² = 5² - 3² = 16", 9, false },
            { 10, 65, "c² = 3² + 4² = 25", 9, false },
        });
    // The three root rows at 90, 115 and 140, each checked by its last text, the result.
    const QStringList roots[]
        = { drawn::rowTexts(calc(), 90, 1.0), drawn::rowTexts(calc(), 115, 1.0), drawn::rowTexts(calc(), 140, 1.0) };
    EXPECT_EQ(roots[0].last(), QStringLiteral("= 3"));
    EXPECT_TRUE(roots[0].contains(QStringLiteral("5² - 4²")));
    EXPECT_EQ(roots[1].last(), QStringLiteral("= 4"));
    EXPECT_EQ(roots[2].last(), QStringLiteral("= 5"));
    // The Pythagoras panel is 200 high, where the sine panel below is 148.
    EXPECT_EQ(calc()->height(), 200);
}

TEST_F(TriangleRatiosDrawingsTest, SineAtTheDefaults)
{
    openSubTopic(w(), 1);
    drawn::expectTexts(pic(),
        {
            { 30, 30, "opposite = 3cm", 12, true },
            { 30, 50, "hypotenuse = 5cm", 9, true },
            { 30, 70, "angle ø = 36.87°", 5, true },
            { 25, 325, "Angle = Atn(a / b) × 57.3", 8, false },
        });
    // The adjacent side is worked from the hypotenuse 5 and opposite 3.
    EXPECT_EQ(w().Adjacent, 4);
    // The triangle: 350 units along its legs, the right angle at (450, 260).
    EXPECT_TRUE(drawn::hasLine(pic(), 2, { 250, 260 }, { 450, 260 }));
    EXPECT_TRUE(drawn::hasLine(pic(), 12, { 450, 260 }, { 450, 110 }));
    EXPECT_TRUE(drawn::hasLine(pic(), 9, { 450, 110 }, { 250, 260 }));
    drawn::expectTexts(pic(),
        {
            { 455, 179, "side opposite", 12, false },
            { 455, 191, "angle ø", 12, false },
        });
    // One colour-5 arc at the angle's corner (250, 260), from 1° (0.017453292 rad) to the 36.87°
    // angle.
    const auto arcs = ofColour(pic(), Kind::Arc, 5);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].p1, QPointF(250, 260));
    EXPECT_FLOAT_EQ(arcs[0].start, 0.017453292f);
    EXPECT_NEAR(arcs[0].end, 36.87 * 0.017453292, 1e-4);
    // Row 320 of the picture begins with the ratio's name, and row 370 ends with a closing
    // bracket.
    EXPECT_EQ(drawn::rowTexts(pic(), 320, 1.0).first(), QStringLiteral("Sin ø ="));
    EXPECT_EQ(drawn::rowTexts(pic(), 370, 1.0).last(), QStringLiteral(")"));

    drawn::expectTexts(calc(), { { 10, 50, "From trigonometric tables or using calculator.", 9, false } });
    EXPECT_EQ(drawn::rowTexts(calc(), 25, 1.0).last(), QStringLiteral("= 0.60"));
    EXPECT_EQ(drawn::rowTexts(calc(), 75, 1.0).last(), QStringLiteral("= 36.87°"));
    EXPECT_EQ(calc()->height(), 148);
}

TEST_F(TriangleRatiosDrawingsTest, SineWithTheOppositeSideAsLongAsTheHypotenuseStandsUpright)
{
    drawWith(w(), 1, [] { w().Opposite = 5; });
    EXPECT_EQ(w().Adjacent, 0);
    EXPECT_EQ(w().Angle, 90);
    EXPECT_TRUE(pic()->ops(Kind::Arc).empty());
    EXPECT_TRUE(ofColour(pic(), Kind::Line, 2).empty());
    const auto upright = ofColour(pic(), Kind::Line, 9);
    ASSERT_EQ(upright.size(), 1u);
    EXPECT_EQ(upright[0].p1, QPointF(150, 200));
    EXPECT_EQ(upright[0].p2, QPointF(150, 100));
    drawn::expectTexts(pic(),
        {
            { 130, 130, "hypotenuse", 9, false },
            { 130, 150, "opposite", 12, false },
            { 30, 70, "angle ø =  90°", 5, true },
        });
}

TEST_F(TriangleRatiosDrawingsTest, SineWithNoOppositeSideLiesFlat)
{
    drawWith(w(), 1, [] { w().Opposite = 0; });
    // With no opposite side the whole 350 goes to the adjacent line, from x 250 to 600.
    EXPECT_EQ(w().Adjacent, 5);
    EXPECT_EQ(w().Angle, 0);
    EXPECT_TRUE(pic()->ops(Kind::Arc).empty());
    EXPECT_TRUE(drawn::hasLine(pic(), 2, { 250, 260 }, { 600, 260 }));
    // The ø symbol is still printed, though no arc is drawn.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("ø")));
    drawn::expectTexts(pic(), { { 30, 70, "angle ø =  0°", 5, true } });
}

TEST_F(TriangleRatiosDrawingsTest, CosineWorksTheOppositeSide)
{
    // An adjacent side equal to the hypotenuse 5 gives an opposite side of 0 and an angle of 0.
    drawWith(w(), 2, [] { w().Adjacent = 5; });
    EXPECT_EQ(w().Opposite, 0);
    EXPECT_EQ(w().Angle, 0);
    // Reopening sub-topic 2 brings the defaults back: adjacent 4, so opposite 3.
    openSubTopic(w(), 2);
    drawn::expectTexts(pic(),
        {
            { 30, 30, "adjacent = 4cm", 2, true },
            { 30, 70, "angle ø = 36.87°", 6, true },
            { 25, 240, "adjacent (b) = 27cm", 8, false },
            { 25, 305, "opposite (a) = Sqr(c^2 - b^2)", 8, false },
        });
    EXPECT_EQ(w().Opposite, 3);
    EXPECT_EQ(drawn::rowTexts(pic(), 320, 1.0).first(), QStringLiteral("Cos ø ="));
    EXPECT_EQ(drawn::rowTexts(calc(), 25, 1.0).last(), QStringLiteral("= 0.80"));
    EXPECT_EQ(ofColour(pic(), Kind::Arc, 6).size(), 1u);
}

TEST_F(TriangleRatiosDrawingsTest, TangentAtTheDefaults)
{
    openSubTopic(w(), 3);
    drawn::expectTexts(pic(), { { 30, 70, "angle ø = 36.87°", 3, true } });
    drawn::expectTexts(calc(),
        {
            { 10, 25, "From trigonometric tables or using calculator.", 9, false },
            { 10, 75, "Third angle = 180 - (36.87 + 90) = 53.13", 9, false },
        });
    EXPECT_EQ(drawn::rowTexts(calc(), 50, 1.0).last(), QStringLiteral(") = 36.87°"));
    // Unlike sine and cosine, the tangent leaves row 320 of the picture empty.
    EXPECT_TRUE(drawn::rowTexts(pic(), 320, 1.0).isEmpty());
    EXPECT_EQ(drawn::rowTexts(pic(), 370, 1.0).last(), QStringLiteral(")"));
    // The hypotenuse is worked from the legs 3 and 4.
    EXPECT_EQ(w().Hypotenuse, 5);
}

TEST_F(TriangleRatiosDrawingsTest, DoubledLegsDrawTheSameTriangle)
{
    openSubTopic(w(), 3);
    const auto before = pic()->ops(Kind::Line);
    // Doubled legs keep the angle, and the scale follows the sides, so every line keeps its ends.
    drawWith(w(), 3, [] {
        w().Opposite = 6;
        w().Adjacent = 8;
    });
    const auto after = pic()->ops(Kind::Line);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].p1, before[i].p1) << i;
        EXPECT_EQ(after[i].p2, before[i].p2) << i;
    }
    drawn::expectTexts(pic(), { { 30, 30, "opposite = 6cm", 12, true }, { 30, 70, "angle ø = 36.87°", 3, true } });
    // Legs of 6 and 8 give a hypotenuse of 10.
    EXPECT_EQ(w().Hypotenuse, 10);
}

struct SideCase {
    int subTopic;
    std::function<void()> values;
    Expected result;
    QString firstCalculation; // how the first panel line begins
    QString secondCalculation;
};

TEST_F(TriangleRatiosDrawingsTest, SidesFoundFromAnAngle)
{
    // Sin 60° × 5 ≈ 4.33, Cos 60° × 5 = 2.50, Tan 60° × 4 ≈ 6.93 and Sin 25° × 50 ≈ 21.13; the
    // first panel line shows the ratio with a leading space and no leading zero, as in " .866025".
    const SideCase cases[] = {
        { 4, [] {}, { 30, 70, "opposite = 4.33cm", 12, true }, "Sin (60) =  .866025", "Sin (60) × 5 = 4.33cm" },
        { 5, [] {}, { 30, 70, "adjacent = 2.50cm", 2, true }, "Cos (60) =  .5", "Cos (60) × 5 = 2.50cm" },
        { 6, [] {}, { 30, 70, "opposite = 6.93cm", 12, true }, "Tan (60) =  1.73205", "Tan (60) × 4 = 6.93cm" },
        { 4,
            [] {
                w().Hypotenuse = 50;
                w().Angle = 25;
            },
            { 30, 70, "opposite = 21.13cm", 12, true }, "Sin (25) =  .422618", "Sin (25) × 50 = 21.13cm" },
        { 6, [] { w().Angle = 0; }, { 30, 70, "opposite = 0cm", 12, true }, "Tan (0) =  0", "Tan (0) × 4 = 0cm" },
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.result.text.toStdString());
        drawWith(w(), c.subTopic, c.values);
        drawn::expectTexts(pic(), { c.result });
        // The first panel line is checked only by its start, since more follows it on the same
        // line.
        const auto first = drawn::textAt(calc(), 10, 25, 1.0);
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(first->text.startsWith(c.firstCalculation)) << qPrintable(first->text);
        drawn::expectTexts(calc(), { { 10, 60, c.secondCalculation, 9, false } });
    }
}

TEST_F(TriangleRatiosDrawingsTest, SideFromAnAngleDrawsTheTriangleOfTheEnteredAngle)
{
    openSubTopic(w(), 4);
    drawn::expectTexts(pic(),
        {
            { 30, 30, "hypotenuse = 5cm", 9, true },
            { 30, 50, "angle =  60°", 5, true },
            { 420, 340, "opposite = Sin ø × hypotenuse", 12, true },
            { 25, 260, "angle (x) = 25°", 8, false },
        });
    // The angle comes back within 1e-4 of 60, not exactly.
    EXPECT_NEAR(w().Angle, 60, 1e-4);
    const auto arcs = ofColour(pic(), Kind::Arc, 5);
    ASSERT_EQ(arcs.size(), 1u);
    // The arc ends at 60° in radians.
    EXPECT_NEAR(arcs[0].end, 60 * 0.017453292, 1e-5);
    openSubTopic(w(), 5);
    // Sub-topic 5 prints the cosine rule in the adjacent side's colour.
    drawn::expectTexts(pic(), { { 420, 340, "adjacent = Cos ø × hypotenuse", 2, true } });
}

TEST_F(TriangleRatiosDrawingsTest, CosineOfNoHypotenuseStandsUpright)
{
    drawWith(w(), 5, [] { w().Hypotenuse = 0; });
    // No hypotenuse gives no adjacent side and an angle of 90, drawn as the upright line.
    EXPECT_EQ(w().Adjacent, 0);
    EXPECT_EQ(w().Angle, 90);
    const auto upright = ofColour(pic(), Kind::Line, 9);
    ASSERT_EQ(upright.size(), 1u);
    EXPECT_EQ(upright[0].p1, QPointF(150, 200));
    EXPECT_EQ(upright[0].p2, QPointF(150, 100));
    drawn::expectTexts(pic(), { { 130, 150, "hypotenuse", 9, false }, { 130, 205, "adjacent", 2, false } });
    EXPECT_TRUE(pic()->ops(Kind::Arc).empty());
}

TEST_F(TriangleRatiosDrawingsTest, ARightAngleLeavesNoAdjacentSide)
{
    // Sine: no figure, but the values and the working stay.
    drawWith(w(), 4, [] { w().Angle = 90; });
    EXPECT_EQ(w().Adjacent, 0);
    EXPECT_EQ(w().Opposite, 5);
    // At 90 the sine draws no lines at all, while the picture and panel still show the values.
    EXPECT_TRUE(pic()->ops(Kind::Line).empty());
    drawn::expectTexts(pic(), { { 30, 70, "opposite = 5cm", 12, true } });
    drawn::expectTexts(calc(), { { 10, 60, "Sin (90) × 5 = 5cm", 9, false } });
    // Cosine: the upright line.
    drawWith(w(), 5, [] { w().Angle = 90; });
    EXPECT_EQ(w().Adjacent, 0);
    EXPECT_EQ(w().Angle, 90);
    // The cosine at 90 draws only the upright colour-9 line.
    EXPECT_EQ(ofColour(pic(), Kind::Line, 9).size(), 1u);
    drawn::expectTexts(pic(), { { 30, 70, "adjacent = 0cm", 2, true }, { 130, 205, "adjacent", 2, false } });
}

TEST_F(TriangleRatiosDrawingsTest, TangentPropertiesAtTheDefaults)
{
    openSubTopic(w(), 7);
    drawn::expectTexts(pic(),
        {
            { 420, 20, "ø = 60°", 4, true },
            { 420, 40, "a = 30°", 1, true },
            { 420, 230, "Radius = 80cm", 2, true },
            { 420, 255, "d = 1.60m", 12, true },
            { 130, 140, "X", 9, true, 10 },
            { 330, 140, "C", 9, true, 10 },
            { 290, 140, "+ a", 1, false },
            { 155, 140, "+ø", 4, false },
            { 157, 148, "-ø", 4, false },
            { 20, 345, "Two tangent lines are drawn from point C", 5, true },
            { 420, 80, "Increasing angle ø", 4, false },
            { 420, 305, "angle ø + angle a = 90°", 4, true },
            { 420, 280, "a = 90 - ø", 1, true },
            { 525, 130, "Example.", 8, false, 7 },
            { 525, 215, "distance (d) = b / Sin(a / 57.3)", 8, false, 7 },
        });
    // Hypotenuse holds the distance d, 80 / sin 30° = 160, shown as 1.60m.
    EXPECT_EQ(w().Hypotenuse, 160);
    const auto circles = pic()->ops(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].p1, QPointF(150, 150));
    EXPECT_EQ(circles[0].radius, 80);
    // The centre line runs from O at (150, 150) to C at x 150 + 160 = 310.
    const auto centreLine = ofColour(pic(), Kind::Line, 8);
    ASSERT_FALSE(centreLine.empty());
    EXPECT_EQ(centreLine[0].p1, QPointF(150, 150));
    EXPECT_NEAR(centreLine[0].p2.x(), 310, 1e-3);
    // The tangents run from beyond their tangent points to C.
    const auto tangents = ofColour(pic(), Kind::Line, 5);
    ASSERT_EQ(tangents.size(), 2u);
    // T1 (190, 81), then 40 on at 150 degrees; T2 (190, 219), then 40 on at 210.
    EXPECT_EQ(tangents[0].p1, QPointF(155, 61));
    EXPECT_NEAR(tangents[0].p2.x(), 310, 1e-3);
    EXPECT_EQ(tangents[1].p1, QPointF(155, 239));
    // Two arcs at O in colour 4, two at C in colour 1.
    EXPECT_EQ(ofColour(pic(), Kind::Arc, 4).size(), 2u);
    EXPECT_EQ(ofColour(pic(), Kind::Arc, 1).size(), 2u);

    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("80")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("Sin(30)")));
    EXPECT_EQ(drawn::rowTexts(calc(), 25, 1.0).last(), QStringLiteral("= 1.60m"));
}

TEST_F(TriangleRatiosDrawingsTest, TangentPropertiesAtNoAngleDrawNoArcAtTheCentre)
{
    drawWith(w(), 7, [] { w().Angle = 0; });
    EXPECT_TRUE(ofColour(pic(), Kind::Arc, 4).empty());
    EXPECT_EQ(ofColour(pic(), Kind::Arc, 1).size(), 2u);
    // At 0 the distance is 80 / sin 90° = 80, shown in cm.
    drawn::expectTexts(pic(), { { 420, 255, "d = 80cm", 12, true } });
    // At the largest angle C lies near x 459.
    drawWith(w(), 7, [] { w().Angle = 75; });
    drawn::expectTexts(pic(), { { 420, 40, "a = 15°", 1, true } });
    // At 75, a is 15 and d = 80 / sin 15° ≈ 309.1, so C lies at 150 + 309.1 ≈ 459.1.
    EXPECT_NEAR(ofColour(pic(), Kind::Line, 8)[0].p2.x(), 459.1, 0.1);
}

TEST_F(TriangleRatiosDrawingsTest, NoAdjacentSideIsARightAngleEverywhere)
{
    // After a drawing at the defaults, the angle is not the one drawn before.
    openSubTopic(w(), 3);
    // An adjacent side of 0 in the tangent makes the angle 90 and the triangle upright, with no
    // arc.
    enterValue(w(), 1, QStringLiteral("0"));
    drawn::expectTexts(pic(),
        {
            { 30, 70, "angle ø =  90°", 3, true },
            { 130, 130, "hypotenuse", 9, false },
            { 130, 150, "opposite", 12, false },
        });
    EXPECT_TRUE(pic()->ops(Kind::Arc).empty());

    openSubTopic(w(), 2);
    // In the cosine, an adjacent side of 0 leaves the opposite side equal to the hypotenuse 5.
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(w().Opposite, 5);
    drawn::expectTexts(pic(),
        {
            { 30, 70, "angle ø =  90°", 6, true },
            { 130, 150, "hypotenuse", 9, false },
            { 130, 205, "adjacent", 2, false },
        });
    // The cosine worked in the panel is 0.
    EXPECT_EQ(drawn::rowTexts(calc(), 25, 1.0).last(), QStringLiteral("= 0"));

    // The square on the hypotenuse of an upright triangle lies flat, to its left.
    openSubTopic(w(), 0);
    // With no adjacent side the Pythagoras triangle is upright too.
    enterValue(w(), 1, QStringLiteral("0"));
    EXPECT_EQ(w().Angle, 90);
    // (The root signs of c drawn after it share its colour.)
    const auto hypotenuseLines = ofColour(pic(), Kind::Line, 9);
    ASSERT_GE(hypotenuseLines.size(), 4u);
    // Opposite 3 alone: the scale is 300 / 6, the top at (220, 50).
    EXPECT_NEAR(hypotenuseLines[1].p2.x(), 220 - 150, 0.01);
    EXPECT_NEAR(hypotenuseLines[1].p2.y(), 50, 0.01);
}

TEST_F(TriangleRatiosDrawingsTest, NothingBrokenIsPrintedForHugeOrEmptySides)
{
    openSubTopic(w(), 0);
    typeValue(w(), 0, QStringLiteral("1e30"));
    // 1e30 is kept as typed, as a Single.
    EXPECT_EQ(w().Opposite, 1e30f);
    EXPECT_FALSE(pic()->ops(Kind::Text).empty());
    expectNoBrokenNumber();
    // The square of the opposite side is beyond a Single: that line is not printed.
    EXPECT_FALSE(drawn::textAt(calc(), 10, 15, 1.0).has_value());
    EXPECT_TRUE(drawn::textAt(calc(), 10, 40, 1.0).has_value());

    drawWith(w(), 1, [] {
        w().Opposite = 0;
        w().Hypotenuse = 0;
    });
    expectNoBrokenNumber();
    EXPECT_TRUE(drawn::textAt(pic(), 30, 70, 1.0).has_value());
    drawWith(w(), 0, [] {
        w().Opposite = 0;
        w().Adjacent = 0;
    });
    expectNoBrokenNumber();
    // At 90 the distance has no value (the arithmetic test expects division by zero), yet no
    // broken number may reach a text.
    drawWith(w(), 7, [] { w().Angle = 90; });
    expectNoBrokenNumber();
}

// A side found from the angle typed: the figure works the angle again from
// its sides, which gives it back a little off, and a redraw (printing and
// copying draw again) must still draw the angle typed and the same sides.
struct AngleKeptCase {
    int subTopic;
    const char* side;
    const char* angle;
    const char* angleLine;
};

// The parameter table below runs the same test once for each of the three side-from-angle
// sub-topics.
class AngleKeptTest : public TriangleRatiosDrawingsTest, public ::testing::WithParamInterface<AngleKeptCase> { };

TEST_P(AngleKeptTest, ARedrawDrawsTheAngleTyped)
{
    const AngleKeptCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    enterValue(w(), 0, QString::fromLatin1(c.side));
    enterValue(w(), 1, QString::fromLatin1(c.angle));
    // The texts of the picture and the panel after typing, kept for comparison with the redraw.
    const QStringList picture = drawn::allTexts(pic());
    const QStringList panel = drawn::allTexts(calc());
    EXPECT_TRUE(picture.contains(QString::fromUtf8(c.angleLine))) << picture.join(u'|').toStdString();
    // The redraw must reproduce both lists exactly, so it uses the angle typed and not the one
    // worked back from the sides.
    w().results();
    EXPECT_EQ(drawn::allTexts(pic()), picture);
    EXPECT_EQ(drawn::allTexts(calc()), panel);
}

// One case each for sub-topics 4, 5 and 6, with sides 5, 100 and 4 and angles 60, 61 and 16.
INSTANTIATE_TEST_SUITE_P(SideFromAngle, AngleKeptTest,
    ::testing::Values(AngleKeptCase { 4, "5", "60", "angle =  60°" }, AngleKeptCase { 5, "100", "61", "angle =  61°" },
        AngleKeptCase { 6, "4", "16", "angle =  16°" }));

// A steep or flat triangle brings its side labels onto each other or onto the
// values above it: "hypotenuse" ends left of its side, and the two-line
// labels go down a row at a time until clear, at either size.
TEST_F(TriangleRatiosDrawingsTest, SideLabelsStandClearOfTheValuesAndEachOther)
{
    // Each entry pairs an input field with the text typed into it: fifteen digits with and without
    // a point, in either leg or both, at both sizes, with a right angle in the tangent.
    const ClearPlace places[] = {
        { 7, {}, false },
        { 7, {}, true },
        { 0, { { 0, "999999999999999" } }, false },
        { 0, { { 0, "999999999999999" } }, true },
        { 0, { { 0, "9999999.9999999" } }, false },
        { 0, { { 0, "9999999.9999999" } }, true },
        { 0, { { 0, "9.9999999999999" } }, false },
        { 0, { { 0, "9.9999999999999" } }, true },
        { 0, { { 1, "999999999999999" } }, false },
        { 0, { { 1, "999999999999999" } }, true },
        { 0, { { 1, "9999999.9999999" } }, false },
        { 0, { { 1, "9999999.9999999" } }, true },
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" } }, false },
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" } }, true },
        { 6, { { 1, "90" } }, false },
        { 6, { { 1, "90" } }, true },
        { 6, { { 1, "999999999999999" } }, false },
        { 6, { { 1, "999999999999999" } }, true },
        { 6, { { 1, "9999999.9999999" } }, false },
        { 6, { { 1, "9999999.9999999" } }, true },
        { 6, { { 0, "999999999999999" }, { 1, "999999999999999" } }, false },
        { 6, { { 0, "999999999999999" }, { 1, "999999999999999" } }, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

// The working stands whole and clear in the calculations panel: with both
// legs at their longest, each long line goes on below, broken before its
// " = ", and each root's value stands below its root, the panel's foot moving
// down with them; after a Scale Up the cosine's "-1" keeps clear of the "s"
// before it.
TEST_F(TriangleRatiosDrawingsTest, TheWorkingStandsWholeAndClearInThePanel)
{
    const ClearPlace places[] = {
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" } }, false },
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" } }, true },
        { 2, {}, false },
        { 2, {}, true },
        { 2, { { 0, "999999999999999" } }, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        // A superscript's ink may touch its base's within a pixel.
        EXPECT_EQ(textsOutsideOrOverOnRoad(w(), place.subTopic, place.scaledUp, place.entries, 1), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
