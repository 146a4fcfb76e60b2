// The fixed figures of Triangle Angles on the recording picture: the octagon
// at its sizes, the locus after drops, the staircase and the inverted T at
// their scale factors, and the calculations panels that stay their height.
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Drawing.h"
#include "platform/AutomaticDrag.h"
#include "platform/PictureBox.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

#include <QLineF>
#include <QTest>
#include <algorithm>
#include <vector>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Every helper goes through TriangleAngles::instance(), so all tests and cases share one window,
// and each case calls openSubTopic first to start again from that sub-topic's set-up.
class TriangleAnglesFiguresTest : public TopicsTest {
protected:
    static TriangleAngles& w() { return TriangleAngles::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }
    // Clicks button number trigger of the Trigger array as many times as asked; zero clicks
    // nothing, which the first octagon case uses to check the start size.
    static void click(int trigger, int times)
    {
        for (int n = 0; n < times; ++n)
            QTest::mouseClick(w().Trigger()->get(trigger), Qt::LeftButton);
    }
};

TEST_F(TriangleAnglesFiguresTest, TheOctagonGrowsAndShrinksAroundItsCentreWithTheSameTexts)
{
    struct Case {
        int trigger, clicks;
        int r, d;
    };
    // Each case gives a button, its clicks, the radius r and d, the offset of a diagonal vertex,
    // which is r / √2 rounded: 100 gives 71, 200 gives 141 and 50 gives 35. Eleven clicks of
    // button 0 end at 200 and six of button 1 end at 50, so each case also runs one click past a
    // limit.
    const Case cases[] = { { 0, 0, 100, 71 }, { 0, 11, 200, 141 }, { 1, 6, 50, 35 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // Reopening the sub-topic puts OctagonSize back at 100 before the clicks, so the cases do
        // not add up.
        openSubTopic(w(), 4);
        click(c.trigger, c.clicks);
        EXPECT_EQ(w().OctagonSize, c.r);
        // The right vertex joined to the upper right one, and the top vertex to it.
        EXPECT_TRUE(drawn::hasLine(pic(), 0, { 200.0 + c.r, 125 }, { 200.0 + c.d, 125.0 - c.d }));
        // The centre is at (200, 125) and y grows downward, so 125 - r is the top vertex and 125 -
        // d the upper right one.
        EXPECT_TRUE(drawn::hasLine(pic(), 0, { 200, 125.0 - c.r }, { 200.0 + c.d, 125.0 - c.d }));
        EXPECT_TRUE(drawn::hasLine(pic(), 0, { 200, 125 }, { 200.0 - c.d, 125.0 + c.d })); // a half-spoke
        // Fourteen colour-0 lines at every size: the line count does not change with the radius.
        EXPECT_EQ(drawn::linesOf(pic(), 0).size(), 14u);
        const auto arcs = pic()->ops(Kind::Arc);
        // The internal-angle arc is picked out by its centre at the lower right vertex (200 + d,
        // 125 + d); its radius d / 3 scales with the figure, 71 / 3 ≈ 23.67 at the start, while
        // its 70° to 205° span stays.
        const auto internal = std::find_if(
            arcs.begin(), arcs.end(), [&](const auto& op) { return op.p1 == QPointF(200.0 + c.d, 125.0 + c.d); });
        ASSERT_NE(internal, arcs.end());
        EXPECT_FLOAT_EQ(internal->radius, float(c.d) / 3);
        EXPECT_FLOAT_EQ(internal->start, 70 * DegreesToRadians);
        EXPECT_FLOAT_EQ(internal->end, 205 * DegreesToRadians);
        // The arc centred at (380, 250) does not move with the octagon, yet its radius r / 5
        // follows it: 20 at the start, 40 at the largest size.
        const auto centre
            = std::find_if(arcs.begin(), arcs.end(), [&](const auto& op) { return op.p1 == QPointF(380, 250); });
        ASSERT_NE(centre, arcs.end());
        EXPECT_FLOAT_EQ(centre->radius, float(c.r) / 5);
        // The letters keep their offsets from the centre.
        drawn::expectTexts(pic(), { { 205, 100, "a", 1, false, 8 } });
        drawn::expectTexts(pic(), { { 190, 100, "h", 1, false, 8 } });
        // The fixed texts and the panel give the same 135° and 67.5° working at every size.
        drawn::expectTexts(pic(), { { 50, 280, "Each octagon internal angle = 135°", 6, true, 8 } });
        drawn::expectTexts(calc(), { { 10, 75, "Other triangle internal angles = 135° ÷ 2 = 67.5°", 9, false, 8 } });
        drawn::expectTexts(calc(), { { 10, 100, "Sum of internal angles = 67.5° ×  2  + 45° = 180°", 9, false, 8 } });
    }
}

TEST_F(TriangleAnglesFiguresTest, TheLocusFollowsTheDroppedObject)
{
    struct Case {
        std::optional<float> drop;
        float pathEnd;
        int32_t pathColour;
    };
    // Without a drop the object stays at x 300 and the path ends at 320; after a drop it ends 20
    // past the drop point. Drops at 150 and 151 give colours 15 and 12, so the colour changes
    // between those two points.
    const Case cases[] = {
        { std::nullopt, 320, 12 },
        { 600, 620, 12 },
        { 150, 170, 15 },
        { 151, 171, 12 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pathEnd);
        openSubTopic(w(), 5);
        if (c.drop)
            vb::dropOnto(*pic(), w().Picture2(), *c.drop, 125);
        // x is the object's left edge: the drop point, or 300 when nothing was dropped.
        const float x = c.drop.value_or(300);
        EXPECT_TRUE(drawn::hasLine(pic(), c.pathColour, { 150, 125 }, { c.pathEnd, 125 }));
        // The two colour-9 lines from (200, 55) and (200, 195) end at x + 16, rows 120 and 130, so
        // they follow the object.
        EXPECT_TRUE(drawn::hasLine(pic(), 9, { 200, 55 }, { x + 16, 120 }));
        EXPECT_TRUE(drawn::hasLine(pic(), 9, { 200, 195 }, { x + 16, 130 }));
        // Six colour-8 lines wherever the object stands, one of them from (200, 195) to a fixed
        // (350, 125).
        EXPECT_EQ(drawn::linesOf(pic(), 8).size(), 6u);
        EXPECT_TRUE(drawn::hasLine(pic(), 8, { 200, 195 }, { 350, 125 }));
        drawn::expectTexts(pic(), { { 20, 118, "Direction of travel << >>", 12, true, 8 } });
        EXPECT_EQ(pic()->toolTip(), QStringLiteral("Drag the object in the direction of travel."));
        // A and B are discs.
        const auto discs = pic()->ops(Kind::Circle);
        // Exactly two circles, the discs at A and B, each filled in colour 12 with radius 3.
        ASSERT_EQ(discs.size(), 2u);
        for (const auto& disc : discs) {
            EXPECT_TRUE(disc.filled);
            EXPECT_EQ(disc.fillColour, paletteColour(12));
            EXPECT_FLOAT_EQ(disc.radius, 3);
        }
        // The fill style reads 1 once the discs are drawn.
        EXPECT_EQ(pic()->FillStyle(), 1);
    }
}

// The path's label stands whole beside the object, whose picture would cover
// it, at the picture's own text widths.
TEST_F(TriangleAnglesFiguresTest, TheLocusLabelStandsWholeBesideTheObject)
{
    // Three cases: no drop, a drop far right at 600, and one at 151, just past the point where the
    // path colour changes.
    for (const std::optional<float> drop :
        { std::optional<float>(), std::optional<float>(600), std::optional<float>(151) }) {
        SCOPED_TRACE(drop.value_or(0));
        openSubTopic(w(), 5);
        if (drop)
            vb::dropOnto(*pic(), w().Picture2(), *drop, 125);
        const auto labels = pic()->ops(Kind::Text);
        // The label is found by its text, so its place in the drawing order does not matter.
        const auto label = std::find_if(
            labels.begin(), labels.end(), [](const auto& op) { return op.text == QStringLiteral("Locus"); });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ(label->colour, paletteColour(12));
        // The label stands at row 127, a little below the path at 125.
        EXPECT_NEAR(label->p1.y(), 127, 0.01);
        // textInk measures the printed glyphs with the picture's own text widths, so the check is
        // on the ink and not on a guessed width.
        const QRectF ink = textInk(*pic(), *label);
        const QRect object = w().Picture2()->geometry();
        EXPECT_FALSE(w().Picture2()->isHidden());
        // The label's ink must end left of the object's left edge; on failure both numbers are
        // printed.
        EXPECT_LT(ink.right(), object.left()) << ink.right() << " under the object from " << object.left();
        // The label must also start inside the picture, so it is not pushed off its left side.
        EXPECT_GT(ink.left(), 0);
    }
}

TEST_F(TriangleAnglesFiguresTest, TheStaircaseImageAtItsScaleFactors)
{
    struct Case {
        int clicks; // of "Scale UP" (negative: "Scale DOWN")
        QString factor, size;
        int sizeY1, sizeY2;
    };
    // Each case gives signed clicks, the expected factor and size texts, and the rows of the two
    // size labels. From the start factor 3, two Scale UP reach 5 and two Scale DOWN reach 1. The
    // size is 50 × SF (250, 50, 150), the first row is 50 + 40 × SF and the second 50 + 52 × SF:
    // 250 and 310 at SF 5.
    const Case cases[] = { { 2, "5", "250", 250, 310 }, { -2, "1", "50", 90, 102 }, { 0, "3", "150", 170, 206 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        openSubTopic(w(), 6);
        // Positive counts press button 0 and negative ones button 1; zero presses nothing and
        // keeps the start factor.
        click(c.clicks > 0 ? 0 : 1, std::abs(c.clicks));
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Scale UP"));
        EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Scale DOWN"));
        drawn::expectTexts(pic(), { { 450, 20, QStringLiteral("Scale factor = ") + c.factor, 4, true, 10 } });
        drawn::expectTexts(pic(), { { 220, c.sizeY1, c.size, 3, false, 8 } });
        drawn::expectTexts(pic(), { { 250, c.sizeY2, c.size, 3, false, 8 } });
        // Twelve colour-6 construction joins, all drawn in line style 2.
        const auto joins = drawn::linesOf(pic(), 6);
        ASSERT_EQ(joins.size(), 12u);
        const int sf = c.factor.toInt();
        // The second join ends at (240 + 50 × SF, 50 + 50 × SF), (490, 300) at SF 5, while the
        // third starts at (90, 175) whatever the factor.
        EXPECT_EQ(joins[1].p2, QPointF(240 + 50 * sf, 50 + 50 * sf));
        EXPECT_EQ(joins[2].p1, QPointF(90, 175));
        for (const auto& j : joins)
            EXPECT_EQ(j.style, 2);
        // The image in black reaches x 240 + 60 x SF and y 50 + 50 x SF.
        double right = 0, bottom = 0;
        // The largest x and y over both ends of every colour-0 line: at SF 5 they are 540 and 300.
        for (const auto& op : drawn::linesOf(pic(), 0)) {
            right = std::max({ right, op.p1.x(), op.p2.x() });
            bottom = std::max({ bottom, op.p1.y(), op.p2.y() });
        }
        EXPECT_DOUBLE_EQ(right, 240 + 60 * sf);
        EXPECT_DOUBLE_EQ(bottom, 50 + 50 * sf);
    }
}

TEST_F(TriangleAnglesFiguresTest, ObjectDistancesForEveryScaleFactor)
{
    // The expected distances are 250 / (SF + 1) rounded to the nearest whole number with halves to
    // even: 250 / 4 = 62.5 gives 62 and 250 / 6 ≈ 41.67 gives 42.
    const int d1[] = { 125, 83, 62, 50, 42 };
    for (int16_t sf = 1; sf <= 5; ++sf)
        EXPECT_EQ(objectDistance(sf), d1[sf - 1]) << sf;
}

TEST_F(TriangleAnglesFiguresTest, TheNegativeScaleFactorInvertsThroughTheCentre)
{
    openSubTopic(w(), 7);
    // Texts stand 75 units right on the picture.
    drawn::expectTexts(pic(), { { 375, 20, "Scale factor = (-3)", 4, true, 8 } });
    // d1 62 is the distance at factor 3, and d1 + d2 = 250; 188 / 62 ≈ 3.03, which the panel shows
    // as -3.
    drawn::expectTexts(pic(), { { 95, 245, "Distance d1 = 62", 6, false, 8 } });
    drawn::expectTexts(pic(), { { 95, 260, "Distance d2 = 188", 6, false, 8 } });
    // The heights as the figures are drawn: 60 and 180.
    drawn::expectTexts(pic(), { { 150, 150, "60", 1, false, 8 } });
    drawn::expectTexts(pic(), { { 513, 135, "180", 12, false, 8 } });
    // The colour-5 upright at x 262 is 187.5 + 75, the centre of enlargement moved by the
    // picture's offset.
    EXPECT_TRUE(drawn::hasLine(pic(), 5, { 262, 100 }, { 262, 200 }));
    const auto construction = drawn::linesOf(pic(), 6);
    int throughCentre = 0;
    for (const auto& op : construction) {
        if (op.style != 2)
            continue;
        // Where the line crosses y 150, at the centre of enlargement (187.5 + 75).
        const double t = (150 - op.p1.y()) / (op.p2.y() - op.p1.y());
        EXPECT_NEAR(op.p1.x() + t * (op.p2.x() - op.p1.x()), 262.5, 1e-6);
        ++throughCentre;
    }
    // All eight style-2 construction lines pass through the centre; lines of any other style are
    // skipped.
    EXPECT_EQ(throughCentre, 8);
    // The panel without the offset: 188 over 62, then " = -3".
    const auto fraction = drawn::texts(calc());
    QStringList texts;
    for (const auto& op : fraction)
        texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("188")));
    EXPECT_TRUE(texts.contains(QStringLiteral("62")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= -3")));
    // The panel's first text is at x 10, so the picture's 75-unit offset does not reach the panel.
    EXPECT_EQ(fraction.front().p1.x(), 10);
}

TEST_F(TriangleAnglesFiguresTest, RedrawsAtAZoomedDisplayKeepThePanelHeight)
{
    for (int subTopic : { 4, 5, 6, 7 }) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        // DisplayZoom is shared by every window; each case sets it back to 0 at its end.
        Shared.DisplayZoom = 1;
        w().results();
        const int height = w().Calcbox()->height();
        // Ten more redraws at the same zoom must leave the panel's height where the first one put
        // it.
        for (int n = 0; n < 10; ++n)
            w().results();
        EXPECT_EQ(w().Calcbox()->height(), height);
        // For sub-topics 4 to 7 the panel is exactly 296 high at zoom 1.
        EXPECT_EQ(height, 2 * 148);
        Shared.DisplayZoom = 0;
    }
}

} // namespace

} // namespace TEST_FILE
