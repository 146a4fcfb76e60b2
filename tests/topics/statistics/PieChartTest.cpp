// The pie chart: the slice arithmetic, and the picture and calculations drawn
// from scripted and seeded values.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "common/Drawing.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/PieSlices.h"

#include <cmath>

namespace TEST_FILE {

namespace {

// One run of pieSlices: the ten values, with the total, factor and running end angles it should
// produce.
struct SliceCase {
    const char* name;
    std::array<int16_t, PieSliceCount> values;
    int16_t total;
    float factor;
    std::array<int16_t, PieSliceCount> ends;
};

// The factor is 360 divided by the total, so values of 100 with a total of 1000 give 0.36 and the
// same 36° slices as values of 36.
const SliceCase SliceCases[] = {
    // The running end starts at 1, so the tenth end, 361, is cut to 360.
    { "thirty-six each", { 36, 36, 36, 36, 36, 36, 36, 36, 36, 36 }, 360, 1.0f,
        { 37, 73, 109, 145, 181, 217, 253, 289, 325, 360 } },
    { "a hundred each", { 100, 100, 100, 100, 100, 100, 100, 100, 100, 100 }, 1000, 0.36f,
        { 37, 73, 109, 145, 181, 217, 253, 289, 325, 360 } },
    // Rounding runs past 360 at the ninth slice: the tenth is left empty.
    { "past the circle early", { 32, 95, 99, 54, 3, 2, 3, 61, 80, 1 }, 430, float(360.0 / 430),
        { 28, 108, 191, 236, 239, 241, 244, 295, 360, 360 } },
    // Rounding leaves the tenth end at 359: it is stretched to close the circle.
    { "short of the circle", { 31, 76, 70, 17, 48, 78, 61, 81, 75, 9 }, 546, float(360.0 / 546),
        { 21, 71, 117, 128, 160, 211, 251, 304, 353, 360 } },
};

// Each slice after the first starts where the one before ended; the first starts at 0.001, not 0.
TEST(PieSlicesTest, EndsOfEachSlice)
{
    for (const SliceCase& c : SliceCases) {
        SCOPED_TRACE(c.name);
        const PieSlices pie = pieSlices(c.values);
        EXPECT_EQ(pie.total, c.total);
        EXPECT_FLOAT_EQ(pie.factor, c.factor);
        for (int i = 0; i < PieSliceCount; ++i) {
            const PieSlice& slice = pie.slices[size_t(i)];
            EXPECT_EQ(slice.end, c.ends[size_t(i)]) << i;
            EXPECT_FLOAT_EQ(slice.start, i == 0 ? 0.001f : float(c.ends[size_t(i - 1)])) << i;
        }
    }
}

// A slice's middle is half its share past where it starts; slices start from 1, so the first
// middle is 1 + 18 = 19, the second 37 + 18 = 55 and the tenth 325 + 18 = 343.
TEST(PieSlicesTest, LabelsPointAlongTheMiddleOfTheShare)
{
    const PieSlices pie = pieSlices({ 36, 36, 36, 36, 36, 36, 36, 36, 36, 36 });
    EXPECT_FLOAT_EQ(pie.slices[0].middle, 19); // from 1, half of 36
    EXPECT_FLOAT_EQ(pie.slices[1].middle, 55);
    EXPECT_FLOAT_EQ(pie.slices[9].middle, 343);
    // Whole degrees are rounded down, never up.
    EXPECT_EQ(pieWholeDegrees(35.999f), 35);
    // An exact 36.0 stays 36, so only the fractional part is dropped.
    EXPECT_EQ(pieWholeDegrees(36.0f), 36);
}

class PieChartTest : public DataAnalysisTest {
protected:
    // Every picture check in this fixture reads Picture1 through picture(75).
    static PictureReading pie() { return picture(75); }

    // The filled sectors in drawing order: their colours and angles in degrees.
    struct Sector {
        QColor fill;
        double from, to;
    };
    // Filled arcs of radius 120 are the sectors; their angles are stored as negative radians, so
    // negating them and dividing by DegreesToRadians gives degrees, and an end of 37° reads back
    // as 37.
    static std::vector<Sector> sectors()
    {
        std::vector<Sector> out;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Arc))
            if (op.filled && std::fabs(op.radius - 120) < 0.01)
                out.push_back({ op.fillColour, -op.start / DegreesToRadians, -op.end / DegreesToRadians });
        return out;
    }
};

TEST_F(PieChartTest, TenValuesOfThirtySix)
{
    openSubTopic(w(), 2);
    measureSixPerCharacter();
    // Every value is int(100 × draw + 1); 0.355 gives 36 for all ten values, so the total is 360
    // and the factor 1.
    const ScriptedRandom random({ 0.355 }); // 100 x 0.355 + 1 = 36.5, rounded down
    w().results();
    // One reseed then ten draws: one per value.
    EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(10));
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Pie Chart."));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Random Values"));

    const drawn::StyledText fixed[] = {
        { 55, 205, "Total values =  360", 1, 8, true, false },
        { 195, 205, "Slice factor = 1", 4, 8, true, false },
        { 205, 30, "Random values 1 to 100.", 5, 8, true, false },
        { 95, 285, "Individual slice angle \u00F8 = slice value \u00D7 slice factor", 2, 8, true, false },
    };
    drawn::expectStyledTexts(w().Picture1(), fixed);
    EXPECT_TRUE(pie().placedAt(QStringLiteral("Slice factor ="), 20, 260));
    EXPECT_TRUE(pie().has(QStringLiteral("360\u00B0")));
    EXPECT_TRUE(pie().has(QStringLiteral("Total of all values")));

    // The key: a swatch, the value and the angle in the slice's colour.
    const auto texts = w().Picture1()->ops(vb::PictureOp::Kind::Text);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // The key's value for slice i stands at height 15 × i, drawn in the slice's pen colour.
        const auto value = drawn::textAt(w().Picture1(), 35 + 75, 15 * i);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text, QStringLiteral("36"));
        EXPECT_EQ(value->colour, penColour(i));
        const auto angle = drawn::textAt(w().Picture1(), 60 + 75, 15 * i);
        ASSERT_TRUE(angle);
        EXPECT_EQ(angle->text, QStringLiteral("\u00F8 =  36\u00B0"));
        EXPECT_EQ(angle->colour, penColour(i));
        // filledBoxes(i) may also return the slice's sector area, so the swatch is taken as the
        // last box in colour i, checked to start at x 10.
        const auto swatch = pie().filledBoxes(i);
        ASSERT_FALSE(swatch.empty());
        EXPECT_NEAR(swatch.back().from.x(), 10, 0.01);
        EXPECT_NEAR(swatch.back().from.y(), 15 * i, 0.01);
    }

    const auto drawnSectors = sectors();
    ASSERT_EQ(drawnSectors.size(), 10u);
    const double ends[] = { 37, 73, 109, 145, 181, 217, 253, 289, 325, 360 };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Slice i is filled with pen colour i + 1, so the seventh slice shows that pen colour 7 is
        // the button-face colour.
        EXPECT_EQ(drawnSectors[size_t(i)].fill, penColour(i + 1));
        EXPECT_NEAR(drawnSectors[size_t(i)].from, i == 0 ? 0.001 : ends[i - 1], 1e-4);
        EXPECT_NEAR(drawnSectors[size_t(i)].to, ends[i], 1e-4);
    }
    EXPECT_EQ(drawnSectors[6].fill, buttonFaceColour());

    // Each label centred where a radius of 140 along the sector's middle ends.
    const QString label = QStringLiteral("36\u00B0");
    // The ten labels all read "36°" and are drawn in pen colour 0, not in their slice colours.
    int labels = 0;
    for (const auto& op : texts)
        if (op.text == label) {
            EXPECT_EQ(op.colour, penColour(0));
            ++labels;
        }
    EXPECT_EQ(labels, 10);
    const auto first = pie().at(label);
    ASSERT_TRUE(first);
    // The left edge plus half the measured width gives the label's centre.
    const double centreX = first->x() + sixPerCharacterWidth(w().Picture1(), label) / 2;
    const double radians = 19 * DegreesToRadians;
    EXPECT_NEAR(centreX, 450 + 140 * std::cos(radians), 1.0);
    // The vertical offset is divided by 1.28: at 19° the label centre is near (582.4, 84.4) rather
    // than 35.6 above 120.
    EXPECT_NEAR(first->y(), 120 - 140 * std::sin(radians) / 1.28, 1.0);
}

// Same scripted values as above; this test checks only the calculations panel.
TEST_F(PieChartTest, CalculationsOfTenValuesOfThirtySix)
{
    openSubTopic(w(), 2);
    measureSixPerCharacter();
    const ScriptedRandom random({ 0.355 });
    w().results();
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Slice factor ="), 10, 25));
    EXPECT_TRUE(c.drawnIn(QStringLiteral("360\u00B0"), 9));
    EXPECT_TRUE(c.has(QStringLiteral("360")));
    // A slice factor of 1 ends the factor line as "= 1".
    EXPECT_TRUE(c.line(25).endsWith(QStringLiteral("= 1")));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Individual slice angles"), 50, 50));
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Row i of the slice angles sits at 60 + 13 × i, so the first is at 73.
        const int y = 60 + 13 * i;
        EXPECT_EQ(c.line(y), QStringLiteral("36\u00D7   1 =36\u00B0"));
        const auto times = drawn::textAt(w().Calcbox(), 80, y, 1.0);
        ASSERT_TRUE(times);
        EXPECT_EQ(times->text, QStringLiteral("\u00D7   1 ="));
    }
    // Right-aligned: the value ends at 70, the angle at 185.
    const auto rows = w().Calcbox()->ops(vb::PictureOp::Kind::Text);
    for (const auto& op : rows) {
        if (op.text == QStringLiteral("36")) {
            // The left edge plus the six-per-character width gives the right end of each value and
            // each angle, checked within 0.6.
            EXPECT_NEAR(op.p1.x() + sixPerCharacterWidth(w().Calcbox(), op.text), 70, 0.6);
        }
        if (op.text == QStringLiteral("36\u00B0")) {
            EXPECT_NEAR(op.p1.x() + sixPerCharacterWidth(w().Calcbox(), op.text), 185, 0.6);
        }
    }
}

// Each seed gives new values through the first button; whatever the values, the total shown
// matches their sum and the last sector closes at 360.
TEST_F(PieChartTest, EveryRedrawIsNewValuesThatCloseTheCircle)
{
    openSubTopic(w(), 2);
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        vb::seedRandom(seed);
        trigger(0).click();
        const PictureReading p = pie();
        int total = 0;
        for (int i = 1; i <= 10; ++i) {
            const auto value = drawn::textAt(w().Picture1(), 35 + 75, 15 * i);
            ASSERT_TRUE(value);
            const int v = value->text.toInt();
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 100);
            total += v;
            // The key's angle and the panel's are the same whole number.
            const auto keyAngle = drawn::textAt(w().Picture1(), 60 + 75, 15 * i);
            ASSERT_TRUE(keyAngle);
            const QString panelRow = calculations().line(60 + 13 * i);
            // The key reads "ø =  N°", so the part after the last space is the whole degrees,
            // which must also end the panel's row.
            const QString degrees = keyAngle->text.mid(keyAngle->text.lastIndexOf(QLatin1Char(' ')) + 1);
            EXPECT_TRUE(panelRow.endsWith(degrees)) << panelRow.toStdString() << " " << degrees.toStdString();
        }
        EXPECT_TRUE(p.has(QStringLiteral("Total values = ") + vb::Str(total)));
        const auto drawnSectors = sectors();
        ASSERT_EQ(drawnSectors.size(), 10u);
        // The tenth sector must end at 360 even when rounding leaves the running end short of the
        // circle or carries it past.
        EXPECT_NEAR(drawnSectors.back().to, 360, 1e-4);
    }
}

} // namespace

} // namespace TEST_FILE
