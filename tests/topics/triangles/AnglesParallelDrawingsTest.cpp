// The five slider drawings of Angles and Parallels on the recording picture:
// the angle names by range, the crossing lines, and the three parallel-line
// diagrams with their crossing points read back from the picture.
#include "tests/support/TopicTestSupport.h"

#include "common/Drawing.h"
#include "platform/PictureBox.h"
#include "topics/triangles/AnglesParallel.h"

#include <algorithm>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Fixture for the slider drawings. Every test goes through the one AnglesParallel instance, so
// each test opens its sub-topic before reading what was recorded on the picture.
class AnglesParallelDrawingsTest : public TopicsTest {
protected:
    static AnglesParallel& w() { return AnglesParallel::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    // Opens first and sets the slider second: opening a sub-topic puts the slider back to its
    // start value, so the reverse order would draw the start value instead of `value`.
    static void showAt(int subTopic, int value)
    {
        openSubTopic(w(), subTopic);
        w().Slider1()->setValue(value);
    }
    // Keeps the arcs whose centre lies within 0.01 (Manhattan distance) of `centre` and whose
    // radius matches exactly, whatever their colour or fill. An empty result means no such arc was
    // drawn.
    static std::vector<vb::PictureOp> arcs(QPointF centre, float radius)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : pic()->ops(Kind::Arc))
            if ((op.p1 - centre).manhattanLength() < 0.01 && op.radius == radius)
                out.push_back(op);
        return out;
    }
};

TEST_F(AnglesParallelDrawingsTest, AngleNamesOpenAtFortyFiveWithTheirFixedTexts)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("ANGLES AND PARALLELS:   Angle Names."));
    drawn::expectTexts(pic(), { { 550, 30, QStringLiteral("Angle shown is  45°"), 9, true, 8 } });
    drawn::expectTexts(pic(), { { 20, 30, QStringLiteral("An 'acute angle' is less than 90°"), 12, true, 8 } });
    drawn::expectTexts(pic(), { { 155, 190, QStringLiteral("180°"), 5, false, 8 } });
    drawn::expectTexts(pic(), { { 330, 360, QStringLiteral("270°"), 5, false, 8 } });
    drawn::expectTexts(pic(), { { 30, 380, QStringLiteral("a complete circle is divided into 360°."), 0, false, 7 } });
    EXPECT_EQ(w().Label1()->Caption(), QStringLiteral("Adjust angle between 0° and 360°"));
    // The fixed arm to the right and the turning arm at 45 degrees, both two wide.
    EXPECT_TRUE(drawn::hasLine(pic(), 0, { 340, 200 }, { 490, 200 }, { .width = 2 }));
    // The turning arm is as long as the fixed one (150) and turned 45 degrees up from it. It
    // therefore ends at 340 + 150·cos 45 ≈ 446.07 and 200 − 150·sin 45 ≈ 93.93, with y growing
    // downwards.
    const auto turning = pic()->ops(Kind::Line);
    EXPECT_TRUE(std::any_of(turning.begin(), turning.end(), [](const vb::PictureOp& op) {
        return op.colour == paletteColour(12) && op.width == 2 && std::fabs(op.p2.x() - 446.07) < 0.01
            && std::fabs(op.p2.y() - 93.93) < 0.01;
    }));
}

// Each case sits on or next to a boundary between names (89, 90, 91; 179, 180, 181; 359, 360), so
// a range test that is off by one at any boundary picks the wrong lines.
TEST_F(AnglesParallelDrawingsTest, AngleNamesFollowTheRangeOfTheAngle)
{
    struct Case {
        int value;
        const char* line1;
        const char* line2; // at (20, 45); null: nothing there
    };
    const Case cases[] = {
        { 0, "An 'acute angle' is less than 90°", nullptr },
        { 89, "An 'acute angle' is less than 90°", nullptr },
        { 90, "A 'right angle' is equal to 90°", nullptr },
        { 91, "An 'obtuse angle' is more than 90°", "but less than 180°" },
        { 179, "An 'obtuse angle' is more than 90°", "but less than 180°" },
        { 180, "180° is a straight line.", nullptr },
        { 181, "A 'reflex angle' is more than 180°", "but less than 360°" },
        { 359, "A 'reflex angle' is more than 180°", "but less than 360°" },
        { 360, "360° is is the same as 0°.", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        showAt(0, c.value);
        drawn::expectTexts(pic(), { { 20, 30, QString::fromUtf8(c.line1), 12, true, 8 } });
        // A one-line name leaves the second row empty; the lookup for it uses a tolerance of 1.0
        // around (20, 45).
        if (c.line2)
            drawn::expectTexts(pic(), { { 20, 45, QString::fromUtf8(c.line2), 12, true, 8 } });
        else
            EXPECT_EQ(drawn::textOf(pic(), 20, 45, 1.0), drawn::noText());
        // The disc of radius 150 always; the shaded sector of radius 30 only for an angle.
        const auto circles = pic()->ops(Kind::Circle);
        // ASSERT stops this value before indexing, since a missing disc would leave circles[0] out
        // of range.
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].p1, QPointF(340, 200));
        EXPECT_EQ(circles[0].radius, 150);
        EXPECT_TRUE(circles[0].filled);
        EXPECT_EQ(circles[0].fillColour, paletteColour(11));
        const auto sectors = arcs({ 340, 200 }, 30);
        if (c.value == 0) {
            EXPECT_TRUE(sectors.empty());
        } else {
            ASSERT_EQ(sectors.size(), 1u);
            EXPECT_TRUE(sectors[0].filled);
            EXPECT_EQ(sectors[0].fillColour, paletteColour(9));
            // Only the size of the sector's end is checked, not its sign, and it must equal the
            // slider value in radians; at 360 the sector is a full turn.
            EXPECT_FLOAT_EQ(std::fabs(sectors[0].end), float(c.value) * DegreesToRadians);
        }
    }
}

// The cases are the start value 48 and the two slider limits 20 and 75. 'b' is always 180 minus
// 'a', so 48 gives 132.
TEST_F(AnglesParallelDrawingsTest, VerticallyOppositeAnglesAtTheirLimits)
{
    struct Case {
        int value;
        const char* a;
        const char* b;
    };
    // The expected strings carry a leading space, so each caption has two spaces before its
    // number.
    const Case cases[] = { { 48, " 48°", " 132°" }, { 20, " 20°", " 160°" }, { 75, " 75°", " 105°" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        showAt(1, c.value);
        EXPECT_EQ(w().Caption(), QStringLiteral("ANGLES AND PARALLELS:   Vertically Opposite Angles."));
        drawn::expectTexts(
            pic(), { { 50, 50, QStringLiteral("Opposite angles 'a' = ") + QString::fromUtf8(c.a), 6, true, 10 } });
        drawn::expectTexts(
            pic(), { { 50, 75, QStringLiteral("Opposite angles 'b' = ") + QString::fromUtf8(c.b), 2, true, 10 } });
        EXPECT_EQ(w().Label1()->Caption(), QStringLiteral("Adjust angle 'a' between 20° and 75°"));
        const float a = float(c.value);
        // The two 'a' arcs of radius 40 face each other, one from 1 to a and one from 180 to a +
        // 180.
        EXPECT_TRUE(drawn::hasArc(pic(), 6, { 340, 200 }, 40, 1, a));
        EXPECT_TRUE(drawn::hasArc(pic(), 6, { 340, 200 }, 40, 180, a + 180));
        // The 'b' arcs of radius 30 fill the rest of each half: one from a to 180, and one from a
        // + 180 round past 360 to 1.
        EXPECT_TRUE(drawn::hasArc(pic(), 2, { 340, 200 }, 30, a, 180));
        EXPECT_TRUE(drawn::hasArc(pic(), 2, { 340, 200 }, 30, a + 180, 1));
        drawn::expectTexts(pic(), { { 365, 185, QStringLiteral("a"), 6, false, 8 } });
        drawn::expectTexts(pic(), { { 313, 200, QStringLiteral("a"), 6, false, 8 } });
        drawn::expectTexts(pic(), { { 345, 205, QStringLiteral("b"), 2, false, 8 } });
        drawn::expectTexts(pic(), { { 331, 180, QStringLiteral("b"), 2, false, 8 } });
        EXPECT_TRUE(drawn::hasLine(pic(), 0, { 100, 200 }, { 600, 200 }, { .width = 2 }));
    }
}

// In these cases each crossing lies about 80 from (340, 200) along the transversal at the slider
// angle, the two on opposite sides. At 50, 80·cos 50 ≈ 51 and 80·sin 50 ≈ 61 give (391, 139) and
// (289, 261); at 90 both lie on x = 340.
TEST_F(AnglesParallelDrawingsTest, ParallelLinesCrossTheTransversalAtPointsReadBack)
{
    struct Case {
        int subTopic;
        int value;
        QPoint upper, lower;
        int32_t upperColour, lowerColour;
        const char* valueLine;
        int32_t valueColour;
        const char* instruction;
    };
    // Alternate angles show 180 minus the slider value (50 gives 130), corresponding angles show
    // the value itself, and sub-topic 4 also shows 130 at 50.
    const Case cases[] = {
        { 2, 50, { 391, 139 }, { 289, 261 }, 12, 9, "Alternate angles 'a' =  130°", 2,
            "Decrease angle 'a' from 170° to 90°" },
        { 2, 90, { 340, 120 }, { 340, 280 }, 12, 9, "Alternate angles 'a' =  90°", 2,
            "Decrease angle 'a' from 170° to 90°" },
        { 2, 10, { 419, 186 }, { 261, 214 }, 12, 9, "Alternate angles 'a' =  170°", 2,
            "Decrease angle 'a' from 170° to 90°" },
        { 3, 10, { 419, 186 }, { 261, 214 }, 6, 5, "Corresponding angles 'a' =  10°", 1,
            "Increase angle 'a' from 10° to 90°" },
        { 3, 90, { 340, 120 }, { 340, 280 }, 6, 5, "Corresponding angles 'a' =  90°", 1,
            "Increase angle 'a' from 10° to 90°" },
        { 4, 50, { 391, 139 }, { 289, 261 }, 5, 4, "Angle 'a' =  130°", 1, "Adjust angle 'a' between 170° and 90°" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subTopic) + " at " + std::to_string(c.value));
        showAt(c.subTopic, c.value);
        drawn::expectTexts(pic(), { { 50, 50, QString::fromUtf8(c.valueLine), c.valueColour, true, 10 } });
        EXPECT_EQ(w().Label1()->Caption(), QString::fromUtf8(c.instruction));
        // Each parallel is a horizontal line, two wide, from x = 50 to 600 at the height of its
        // crossing; only the crossing's y is used here.
        EXPECT_TRUE(drawn::hasLine(
            pic(), c.upperColour, { 50, double(c.upper.y()) }, { 600, double(c.upper.y()) }, { .width = 2 }));
        EXPECT_TRUE(drawn::hasLine(
            pic(), c.lowerColour, { 50, double(c.lower.y()) }, { 600, double(c.lower.y()) }, { .width = 2 }));
        // Exactly one arc of radius 30 must be centred on each crossing, which ties each parallel
        // to the transversal.
        EXPECT_EQ(arcs(QPointF(c.upper), 30).size(), 1u);
        EXPECT_EQ(arcs(QPointF(c.lower), 30).size(), 1u);
    }
}

// Every sub-topic opens at 50, so all arcs are centred on the crossings (391, 139) and (289, 261).
// The arc colours and the label colour differ from one diagram to the next.
TEST_F(AnglesParallelDrawingsTest, EachParallelDiagramMarksItsOwnAngles)
{
    // At 50: upper crossing (391, 139), lower (289, 261).
    struct Case {
        int subTopic;
        float upperFrom, upperTo;
        int32_t upperArcColour;
        float lowerFrom, lowerTo;
        int32_t lowerArcColour;
        QPoint upperLabel, lowerLabel;
        const char* lowerLetter;
        int32_t labelColour;
    };
    // An upper arc from 230 (50 + 180) to 1 wraps past 360. Sub-topic 4 labels the lower angle
    // 'b', where the other two label it 'a'.
    const Case cases[] = {
        { 2, 230, 1, 2, 50, 180, 2, { 396, 144 }, { 279, 243 }, "a", 2 },
        { 3, 1, 50, 1, 1, 50, 2, { 406, 124 }, { 304, 246 }, "a", 1 },
        { 4, 230, 1, 1, 1, 50, 2, { 396, 144 }, { 304, 246 }, "b", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_TRUE(drawn::hasArc(pic(), c.upperArcColour, { 391, 139 }, 30, c.upperFrom, c.upperTo));
        EXPECT_TRUE(drawn::hasArc(pic(), c.lowerArcColour, { 289, 261 }, 30, c.lowerFrom, c.lowerTo));
        drawn::expectTexts(
            pic(), { { c.upperLabel.x(), c.upperLabel.y(), QStringLiteral("a"), c.labelColour, false, 8 } });
        drawn::expectTexts(pic(),
            { { c.lowerLabel.x(), c.lowerLabel.y(), QString::fromUtf8(c.lowerLetter), c.labelColour, false, 8 } });
    }
}

// 'a' is 180 minus the slider value and 'b' is the value itself, so at 90 both read 90.
TEST_F(AnglesParallelDrawingsTest, SupplementaryValuesAlwaysAddUpTo180)
{
    struct Case {
        int value;
        const char* a;
        const char* b;
    };
    const Case cases[] = { { 10, " 170°", " 10°" }, { 90, " 90°", " 90°" }, { 37, " 143°", " 37°" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        showAt(4, c.value);
        drawn::expectTexts(pic(), { { 50, 50, QStringLiteral("Angle 'a' = ") + QString::fromUtf8(c.a), 1, true, 10 } });
        drawn::expectTexts(pic(), { { 50, 75, QStringLiteral("Angle 'b' = ") + QString::fromUtf8(c.b), 2, true, 10 } });
        drawn::expectTexts(pic(),
            { { 30, 380, QStringLiteral("Supplementary angles 'a' and 'b' when added equal 180°."), 0, false, 8 } });
    }
}

} // namespace

} // namespace TEST_FILE
