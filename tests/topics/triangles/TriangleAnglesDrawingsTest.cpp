// The random figures of Triangle Angles on the recording picture: scripted
// draws give one exact figure each (texts, colours, arcs, positions and the
// order of reseeds and draws); seeded runs check what must hold of every figure.
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Drawing.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

#include <QPointF>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;
using Strict = ScriptedRandom::PastTheEnd;

using Expected = drawn::ExpectedText;

// The draws of one triangle: s1 150, s2 250 and a 100.
const std::vector<double> kTriangleDraws { 0.25, 0.75, 0.6 };

// Fixture over the one TriangleAngles instance: the figure is drawn on Picture1 and the arithmetic
// lines on Calcbox.
class TriangleAnglesDrawingsTest : public TopicsTest {
protected:
    static TriangleAngles& w() { return TriangleAngles::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // Opens the sub-topic with a real generator, then draws it once more from `draws`.
    static std::string drawFrom(int subTopic, const std::vector<double>& draws)
    {
        // The sub-topic is opened with the real generator, so the draws of the set-up itself are
        // not taken from `draws`.
        openSubTopic(w(), subTopic);
        // With Strict::Fail a draw past the end of `draws` fails, and the count check fails when a
        // draw is left over, so results() must use exactly the scripted numbers. The event string
        // logs each reseed as R and each draw as d, in order.
        const ScriptedRandom random(draws, Strict::Fail);
        w().results();
        EXPECT_EQ(random.draws(), draws.size()) << "every scripted draw used";
        return random.events();
    }

    // The whole number after `label` in the picture's text that starts with it.
    static int numberAfter(const QString& label)
    {
        // The first text that starts with `label` wins. "cm" and "°" are removed, so "Side 3. =
        // 313cm" gives 313 and "angle a = 100°" gives 100; if no such text exists, a failure is
        // added and -1 returned.
        for (const auto& op : pic()->ops(Kind::Text))
            if (op.text.startsWith(label))
                return op.text.mid(label.size()).remove(QStringLiteral("cm")).remove(QStringLiteral("°")).toInt();
        ADD_FAILURE() << "no text " << qPrintable(label);
        return -1;
    }
    // Reads the line of the calculation box at height y, at any x, within a tolerance of 1.0.
    static QString calcText(int y) { return drawn::line(calc(), y, std::nullopt, 1.0); }
};

TEST_F(TriangleAnglesDrawingsTest, InteriorAnglesShowOnlyTheTriangleThatStands)
{
    // The first attempt (s1 120, s2 290, a 30) has its apex beyond the far end of side 1.
    std::vector<double> draws { 0.1, 0.95, 0.04 };
    draws.insert(draws.end(), kTriangleDraws.begin(), kTriangleDraws.end());
    // Two attempts, each logging a reseed, two draws, a reseed and one draw. Only the second
    // attempt's figure is drawn, which is why each side label appears once.
    EXPECT_EQ(drawFrom(0, draws), "RddRdRddRd");
    drawn::expectTexts(pic(),
        {
            { 520, 240, "Side 1. = 150cm", 4 },
            { 520, 270, "Side 2. = 250cm", 4 },
            { 520, 300, "Side 3. = 313cm", 4 },
            { 520, 50, "angle a = 100°", 9 },
            { 520, 80, "angle b = 28°", 12 },
            { 520, 110, "angle c = 52°", 5 },
            { 50, 340, "3 sided polygon angles added = 180°", 1, true, 10 },
            { 215, 185, "a", 9, false },
            // The base is 112.5 long: 297.5 rounds to the even 298.
            { 298, 185, "c", 5, false },
            { 165, 20, "b", 12, false },
        });
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("Side 1.")).size(), 1);
    // Side 2 runs 187.5 at 100 degrees: the apex about 32.6 left of and 184.7 above the first vertex.
    const auto finders = drawn::linesOf(pic(), 15);
    // Two lines of colour 15 are drawn; the second ends at the apex, which the later checks reuse.
    ASSERT_EQ(finders.size(), 2u);
    const QPointF apex = finders[1].p2;
    EXPECT_NEAR(apex.x(), 200 - 32.559, 0.01);
    EXPECT_NEAR(apex.y(), 200 - 184.651, 0.01);
    // Arc 'a' sweeps 1 to 100 at the first vertex, and arc 'c' sweeps 180 − 52 = 128 to 180 at the
    // far vertex. Arc 'b' at the apex starts at 280, back along side 2 (100 + 180), and covers its
    // 28 degrees to 308.
    EXPECT_TRUE(drawn::hasArc(pic(), 9, { 200, 200 }, 30, 1, 100));
    EXPECT_TRUE(drawn::hasArc(pic(), 5, { 312.5, 200 }, 30, 128, 180));
    EXPECT_TRUE(drawn::hasArc(pic(), 12, apex, 30, 280, 308));
    EXPECT_TRUE(drawn::hasLine(pic(), 4, { 200, 200 }, { 312.5, 200 }));
    EXPECT_TRUE(drawn::hasLine(pic(), 4, apex, { 312.5, 200 }));
    const auto guides = drawn::linesOf(pic(), 8);
    // Six dashed guides of colour 8, all of style 2. One is vertical through the far vertex, from
    // 20 above the apex to 20 below the base. Another runs along the base from 50 left of the apex
    // to 50 beyond the far vertex (362.5).
    ASSERT_EQ(guides.size(), 6u);
    for (const auto& g : guides)
        EXPECT_EQ(g.style, 2);
    EXPECT_TRUE(drawn::hasLine(pic(), 8, { 312.5, apex.y() - 20 }, { 312.5, 220 }));
    EXPECT_TRUE(drawn::hasLine(pic(), 8, { apex.x() - 50, 200 }, { 362.5, 200 }));
    drawn::expectTexts(calc(), { { 10, 25, "angles a + b + c = 100 + 28 + 52 = 180°", 9, false } });
    EXPECT_EQ(calc()->height(), 148);
}

// Reseeds 150 times on one opened sub-topic and redraws each time. The checks hold for every
// figure: the sum line ends in 180, angle a lies in 25..150, and drawn sides 1 and 2 add up to
// 300.
TEST_F(TriangleAnglesDrawingsTest, InteriorAnglesOverManySeeds)
{
    openSubTopic(w(), 0);
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        vb::seedRandom(seed);
        w().results();
        const QString sum = calcText(25);
        EXPECT_TRUE(sum.endsWith(QStringLiteral("= 180°"))) << qPrintable(sum);
        const int a = numberAfter(QStringLiteral("angle a = "));
        EXPECT_GE(a, 25);
        EXPECT_LE(a, 150);
        EXPECT_GE(numberAfter(QStringLiteral("angle b = ")), 0);
        EXPECT_GE(numberAfter(QStringLiteral("angle c = ")), 0);
        // Sides 1 and 2 scaled add up to 300: side 1 from the first vertex, side 2 to the apex.
        const auto sides = drawn::linesOf(pic(), 4);
        ASSERT_GE(sides.size(), 2u);
        // Side 1 is the first colour-4 line and lies level, so its length is its x extent; side 2
        // slopes and is measured with hypot.
        const double s1 = sides[0].p2.x() - sides[0].p1.x();
        const double s2 = std::hypot(sides[1].p2.x() - sides[1].p1.x(), sides[1].p2.y() - sides[1].p1.y());
        EXPECT_NEAR(s1 + s2, 300, 0.01);
    }
}

TEST_F(TriangleAnglesDrawingsTest, CongruentTrianglesMirrorEachOtherWithoutUnits)
{
    EXPECT_EQ(drawFrom(1, kTriangleDraws), "RddRd");
    drawn::expectTexts(pic(),
        {
            { 520, 50, "angle a = 100", 9 }, { 520, 80, "angle b = 28", 12 }, { 520, 110, "angle c = 52", 2 },
            { 520, 240, "Side 1. = 150", 1 }, { 520, 270, "Side 2. = 250", 4 }, { 520, 300, "Side 3. = 313", 5 },
            { 175, 210, "A", 1, true, 10 }, { 375, 210, "B", 1, true, 10 },
            { 50, 320, "Triangles with the same size and shape.", 4 }, { 48, 360, "A is congruent (", 4 },
            { 195, 180, "a", 9, false }, // X0 180 + 15
            { 357, 180, "a", 9, false }, // X0B 372 - 15
        });
    // k is 320 / 500: the bases are 96 long and meet at 276.
    EXPECT_TRUE(drawn::hasLine(pic(), 1, { 180, 195 }, { 276, 195 }));
    EXPECT_TRUE(drawn::hasLine(pic(), 1, { 372, 195 }, { 276, 195 }));
    // The second triangle mirrors the first about x = 276, so its 'a' arc at 372 runs from 180 −
    // 100 = 80 to 180. The shared vertex at 276 carries both 'c' arcs, 1 to 52 and 128 to 180.
    EXPECT_TRUE(drawn::hasArc(pic(), 9, { 180, 195 }, 30, 1, 100));
    EXPECT_TRUE(drawn::hasArc(pic(), 9, { 372, 195 }, 30, 80, 180));
    EXPECT_TRUE(drawn::hasArc(pic(), 2, { 276, 195 }, 30, 1, 52));
    EXPECT_TRUE(drawn::hasArc(pic(), 2, { 276, 195 }, 30, 128, 180));
    // The sign between the triangles and the one in the statement, then the text after it.
    for (int y : { 214, 217, 220 })
        EXPECT_TRUE(drawn::hasLine(pic(), 1, { 270, double(y) }, { 280, double(y) })) << y;
    // The colour-4 lines from y 365 downwards are the sign inside the statement; the y filter
    // leaves out colour-4 lines higher in the picture.
    const auto statementSign = drawn::linesOf(pic(), 4);
    std::vector<vb::PictureOp> sign;
    std::copy_if(statementSign.begin(), statementSign.end(), std::back_inserter(sign),
        [](const vb::PictureOp& op) { return op.p1.y() >= 365; });
    ASSERT_EQ(sign.size(), 3u);
    const auto opening = drawn::textAt(pic(), 48, 360, 1.0);
    // The three strokes sit 3 apart from 365, each 10 long. Each starts more than 48 to the right
    // of where "A is congruent (" starts.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(sign[i].p1.y(), 365 + 3.0 * double(i));
        EXPECT_DOUBLE_EQ(sign[i].p2.x() - sign[i].p1.x(), 10);
        EXPECT_GT(sign[i].p1.x(), opening->p1.x() + 48);
    }
    const auto texts = drawn::texts(pic());
    // ") to B" must come after the last stroke, on the row of the opening text.
    const auto closing = std::find_if(texts.begin(), texts.end(), [](const auto& op) { return op.text == ") to B"; });
    ASSERT_NE(closing, texts.end());
    EXPECT_GT(closing->p1.x(), sign[2].p2.x());
    EXPECT_NEAR(closing->p1.y(), 360, 0.01);
    // This view writes nothing in the calculation box, which keeps its height of 148.
    EXPECT_TRUE(calc()->ops(Kind::Text).empty());
    EXPECT_EQ(calc()->height(), 148);
}

TEST_F(TriangleAnglesDrawingsTest, QuadrilateralWithRightAnglesShowsItsLevelThirdSide)
{
    // Five draws with two reseeds between them make a rectangle whose sides show as 150 and 100.
    EXPECT_EQ(drawFrom(2, { 0.25, 0.0, 0.25, 1.0 / 3, 30.0 / 145 }), "RdddRdRd");
    drawn::expectTexts(pic(),
        {
            { 520, 240, "Side 1. = 150cm", 1 },
            { 520, 270, "Side 2. = 100cm", 1 },
            { 520, 300, "Side 3. = 150cm", 1 },
            { 520, 330, "Side 4. = 100cm", 1 },
            { 520, 50, "angle a = 90°", 5 },
            { 520, 80, "angle b = 90°", 2 },
            { 520, 110, "angle c = 90°", 12 },
            { 520, 140, "angle d = 90°", 9 },
            { 50, 320, "4 sided polygon angles added = 360°", 6, true, 10 },
            { 205, 208, "a", 5, false },
        });
    const auto arcs = pic()->ops(Kind::Arc);
    // Finds the first arc centred within 0.01 of a point, whatever its radius or colour.
    const auto at = [&](QPointF centre) {
        return std::find_if(arcs.begin(), arcs.end(),
            [&](const vb::PictureOp& op) { return (op.p1 - centre).manhattanLength() < 0.01; });
    };
    const auto top = at({ 200, 120 });
    ASSERT_NE(top, arcs.end());
    // The arc at the top-left corner (200, 120) runs from 270 to 359 degrees, stored in radians.
    EXPECT_FLOAT_EQ(top->start, 270 * DegreesToRadians);
    EXPECT_FLOAT_EQ(top->end, 359 * DegreesToRadians);
    const auto corner = at({ 350, 120 });
    ASSERT_NE(corner, arcs.end());
    // Side 3 is level, so the arc at the top-right corner starts just short of 180 degrees rather
    // than at it.
    EXPECT_GT(corner->start, 179 * DegreesToRadians);
    EXPECT_LT(corner->start, 180 * DegreesToRadians);
    // The four sides drawn again over seven dash-dot guides.
    const auto guides = drawn::linesOf(pic(), 8);
    EXPECT_EQ(std::count_if(guides.begin(), guides.end(), [](const auto& op) { return op.style == 3; }), 7);
    // The right side drops straight from (350, 120) to the base at y 220, within 0.001.
    EXPECT_TRUE(drawn::hasLine(pic(), 1, { 350, 120 }, { 350, 220 }, { .within = 0.001 }));
    drawn::expectTexts(calc(), { { 10, 25, "angles a + b + c + d = 90 + 90 + 90 + 90 = 360°", 9, false } });
}

// Over 150 seeds on sub-topic 2: the sum line ends in 360, angles a and b stay within 60..90, c is
// at most 170, and no corner lies below the base.
TEST_F(TriangleAnglesDrawingsTest, QuadrilateralsOverManySeeds)
{
    openSubTopic(w(), 2);
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        vb::seedRandom(seed);
        w().results();
        EXPECT_TRUE(calcText(25).endsWith(QStringLiteral("= 360°"))) << qPrintable(calcText(25));
        for (const char* angle : { "angle a = ", "angle b = " }) {
            const int value = numberAfter(QString::fromUtf8(angle));
            EXPECT_GE(value, 60) << angle;
            EXPECT_LE(value, 90) << angle;
        }
        EXPECT_LE(numberAfter(QStringLiteral("angle c = ")), 170);
        // Every corner of the figure stands on or above the base.
        for (const auto& side : drawn::linesOf(pic(), 1)) {
            // y grows downwards, so a corner on or above the base at 220 has y no greater than
            // 220, with 0.001 allowed for rounding.
            EXPECT_LE(side.p1.y(), 220.001);
            EXPECT_LE(side.p2.y(), 220.001);
        }
    }
}

// The shared draws give a first angle of 100, which this view takes as 60, and b and c then come
// out as 37 and 83. Each external angle is 180 minus its internal one: 120, 143 and 97.
TEST_F(TriangleAnglesDrawingsTest, ExteriorAnglesTakeAWideFirstAngleAsSixty)
{
    EXPECT_EQ(drawFrom(3, kTriangleDraws), "RddRd");
    drawn::expectTexts(pic(),
        {
            { 520, 30, "Internal.", 12 },
            { 580, 30, "External.", 1 },
            { 520, 50, "a.", 2 },
            { 540, 50, "60°", 12 },
            { 580, 50, "120°", 1 },
            { 540, 80, "37°", 12 },
            { 580, 80, "143°", 1 },
            { 540, 110, "83°", 12 },
            { 580, 110, "97°", 1 },
            { 50, 280, "In each case when an external angle is", 3 },
            { 50, 300, "added to an internal angle = 180°", 3 },
            { 50, 330, "Total internal angles = 180°", 12 },
            { 50, 360, "Total external angles = 360°", 1 },
            { 215, 215, "a", 2, false },
        });
    // The base is again 112.5 long, from 200 to 312.5, and is drawn 50 past each end, from 150 to
    // 362.5, at y 230.
    EXPECT_TRUE(drawn::hasLine(pic(), 5, { 150, 230 }, { 362.5, 230 }));
    // At each base vertex the internal and external arcs split the straight angle. At 'a' they run
    // 1..60 and 60..180; at 'c' they run 97..180 and 1..97, since 97 = 180 − 83.
    EXPECT_TRUE(drawn::hasArc(pic(), 12, { 200, 230 }, 30, 1, 60));
    EXPECT_TRUE(drawn::hasArc(pic(), 1, { 200, 230 }, 30, 60, 180));
    EXPECT_TRUE(drawn::hasArc(pic(), 12, { 312.5, 230 }, 30, 97, 180));
    EXPECT_TRUE(drawn::hasArc(pic(), 1, { 312.5, 230 }, 30, 1, 97));
    // Side 2 extended by 0.05 x 187.5 + 52.5 beyond the apex.
    const auto extended = drawn::linesOf(pic(), 5);
    // The longest colour-5 line is side 2 extended, expected at 1.05·(187.5 + 50) = 249.375.
    const auto longest = std::max_element(extended.begin(), extended.end(),
        [](const auto& l, const auto& r) { return QLineF(l.p1, l.p2).length() < QLineF(r.p1, r.p2).length(); });
    EXPECT_NEAR(QLineF(longest->p1, longest->p2).length(), (187.5 + 50) * 1.05, 0.01);
    const QStringList lines = { calcText(25), calcText(50), calcText(75), calcText(100), calcText(125) };
    EXPECT_EQ(lines,
        QStringList({ "a = 60 + 120 = 180°", "b = 37 + 143 = 180°", "c = 83 + 97 = 180°",
            "Sum of Internal angles. = 60 + 37 + 83 = 180°", "Sum of External angles. = 120 + 143 + 97 = 360°" }));
    // The five lines raise the calculation box to a height of 167, against 148 in the other views.
    EXPECT_EQ(calc()->height(), 167);
}

// Cls clears the recorded operations before each line, so exactly one line is found. The label
// goes 10 right of and 8 above the line's end, in the line's colour.
TEST_F(TriangleAnglesDrawingsTest, AngledLinesAtNinetyAndTwoSeventyAreExactlyVertical)
{
    openSubTopic(w(), 3);
    pic()->Cls();
    struct Case {
        int16_t angle;
        QPointF end;
    };
    // With y growing downwards, 90 degrees points up (100 − 60 = 40), 270 points down, and 0
    // points right.
    const Case cases[] = { { 90, { 100, 40 } }, { 270, { 100, 160 } }, { 0, { 160, 100 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        pic()->Cls();
        DrawAngledLine(100, 100, 60, c.angle, 5, QStringLiteral("L"));
        const auto lines = pic()->ops(Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].p2, c.end);
        drawn::expectTexts(pic(), { { int(c.end.x()) + 10, int(c.end.y()) - 8, "L", 5 } });
    }
}

} // namespace

} // namespace TEST_FILE
