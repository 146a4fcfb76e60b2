// Further Addition, Further Subtraction and Directed Numbers: the worked texts
// and the bars drawn to scale, read back from the recording picture.
#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/NumberSystems.h"

namespace TEST_FILE {

namespace {

// Every helper reaches the one NumberSystems object through instance(). A sub-topic opened or a
// button pressed in one call is therefore still in effect for the next call in the same test,
// unless that call changes it.
class SignedDrawingsTest : public TopicsTest {
protected:
    static NumberSystems& w() { return NumberSystems::instance(); }

    // Opens a sub-topic, sets its two values and redraws.
    static PictureReading draw(
        int subTopic, float NumberSystems::*xField, float x, float NumberSystems::*yField, float y)
    {
        // Straight after opening, the defaults are drawn (the Defaults tests read 23.60 and 13.50
        // with nothing set), so the two values are written after the open. The member pointers let
        // one helper fill either ValueX/ValueY or ValueA/ValueB, and results() redraws with them.
        openSubTopic(w(), subTopic);
        w().*xField = x;
        w().*yField = y;
        w().results();
        return reading(subTopic);
    }
    static PictureReading reading(int subTopic)
    {
        // Sub-topic 6 is read with an offset of 85, sub-topic 9 with 100 and any other with 0. All
        // of them use the same 1.28 scale, and every position asserted below is in the frame this
        // reading gives.
        const float offset = subTopic == 6 ? 85 : subTopic == 9 ? 100 : 0;
        return PictureReading(w().Picture1(), offset, 1.28f);
    }
    static PictureReading addition(float x, float y)
    {
        return draw(5, &NumberSystems::ValueX, x, &NumberSystems::ValueY, y);
    }
    static PictureReading subtraction(float x, float y)
    {
        return draw(6, &NumberSystems::ValueX, x, &NumberSystems::ValueY, y);
    }
    static PictureReading directed(float x, float y)
    {
        // Directed Numbers takes its inputs in ValueA and ValueB, where the two other sub-topics
        // use ValueX and ValueY.
        return draw(9, &NumberSystems::ValueA, x, &NumberSystems::ValueB, y);
    }
};

// Heights of the x, y and sum bars above the baseline (negative below it).
std::array<double, 3> uprightBars(const PictureReading& p)
{
    // Colours 9, 12 and 2 are the x, y and sum bars, in that order. Each must be exactly one
    // filled box whose top edge is the baseline at y 175. Its height is negated so that a bar
    // rising from the baseline comes out positive.
    std::array<double, 3> heights {};
    const int colours[] = { 9, 12, 2 };
    for (size_t i = 0; i < 3; ++i) {
        const auto boxes = p.filledBoxes(colours[i]);
        EXPECT_EQ(boxes.size(), 1u);
        // If a bar is missing, its height stays 0 and the test carries on past the failed
        // expectation instead of indexing an empty vector.
        if (!boxes.empty()) {
            EXPECT_NEAR(boxes[0].from.y(), 175, 0.01);
            heights[i] = -boxes[0].height();
        }
    }
    return heights;
}

// Lengths of the bars across from zero (x 195) in their colours.
std::vector<double> barsFromZero(const PictureReading& p, std::initializer_list<int> colours)
{
    // The first box of each colour must start at zero (x 195) and be 10 high. Its width is the
    // signed length, negative for a bar reaching left (the -82.5 subtraction case). A missing
    // colour shortens the vector, which the callers' size assertions then catch.
    std::vector<double> lengths;
    for (int colour : colours) {
        const auto boxes = p.filledBoxes(colour);
        EXPECT_FALSE(boxes.empty());
        if (boxes.empty())
            continue;
        const auto& bar = boxes.front();
        EXPECT_NEAR(bar.from.x(), 195, 0.01);
        EXPECT_NEAR(bar.height(), 10, 0.01);
        lengths.push_back(bar.width());
    }
    return lengths;
}

TEST_F(SignedDrawingsTest, AdditionDefaults)
{
    openSubTopic(w(), 5);
    const PictureReading p = reading(5);
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Further Addition."));
    EXPECT_EQ(p.line(10, 9), QStringLiteral("Value x = 23.60"));
    EXPECT_EQ(p.line(30, 12), QStringLiteral("Value y = 13.50"));
    EXPECT_EQ(p.line(50, 2), QStringLiteral("Sum = 23.60 + 13.50"));
    EXPECT_EQ(p.line(70, 2), QStringLiteral("= 37.10"));
    EXPECT_EQ(p.at(QStringLiteral("= 37.10"))->x(), 50);
    // With the defaults the scale is 80 / (23.6 + 13.5) ≈ 2.156, so x is 23.6 × 2.156 ≈ 50.9, y is
    // ≈ 29.1 and the sum bar is the full 80.
    const auto h = uprightBars(p);
    EXPECT_NEAR(h[0], 50.9, 0.05);
    EXPECT_NEAR(h[1], 29.1, 0.05);
    EXPECT_NEAR(h[2], 80, 0.01);
    // All three bar labels are drawn in colour 15.
    for (const char* label : { "x", "y", "x + y" })
        EXPECT_TRUE(p.drawnIn(QString::fromLatin1(label), 15)) << label;
    EXPECT_EQ(p.at(QStringLiteral("x + y"))->x(), 406);
    EXPECT_NEAR(p.at(QStringLiteral("x + y"))->y(), 125, 0.5);
}

TEST_F(SignedDrawingsTest, AdditionToZeroHangsTheNegativeBar)
{
    // Magnitudes 5.25 + 5.25 = 10.5 give the scale 80 / 10.5, so each bar is 40 long, y hangs
    // below the baseline and the sum bar is 0. The x + y label here sits at y 165, not at the y
    // 125 seen with the defaults.
    const PictureReading p = addition(5.25f, -5.25f);
    EXPECT_EQ(p.line(70, 2), QStringLiteral("= 0"));
    const auto h = uprightBars(p);
    EXPECT_NEAR(h[0], 40, 0.01);
    EXPECT_NEAR(h[1], -40, 0.01);
    EXPECT_NEAR(h[2], 0, 0.01);
    EXPECT_TRUE(p.placedAt(QStringLiteral("x + y"), 406, 165));
}

// Both values 0 leave the scale uncomputed: all texts, no bar with a length.
TEST_F(SignedDrawingsTest, BothZeroDrawsEveryTextAndNoBarLength)
{
    // The text counts with ordinary values are taken first, so each zero case is compared with the
    // same sub-topic drawn normally. Only the bar lengths may differ.
    const int defaultTexts[] = { int(addition(23.6f, 13.5f).allTexts().size()),
        int(subtraction(23.6f, 13.5f).allTexts().size()), int(directed(63.2f, 51.7f).allTexts().size()) };

    PictureReading p = addition(0, 0);
    EXPECT_EQ(p.allTexts().size(), defaultTexts[0]);
    EXPECT_EQ(p.line(70, 2), QStringLiteral("= 0"));
    for (double height : uprightBars(p))
        EXPECT_EQ(height, 0);

    p = subtraction(0, 0);
    EXPECT_EQ(p.allTexts().size(), defaultTexts[1]);
    for (double length : barsFromZero(p, { 5, 12, 9 }))
        EXPECT_EQ(length, 0);

    p = directed(0, 0);
    EXPECT_EQ(p.allTexts().size(), defaultTexts[2]);
    for (double length : barsFromZero(p, { 4, 12 }))
        EXPECT_EQ(length, 0);
}

// A sum beyond the Single range is the overflow error, skipped like any other
// failing statement: no "inf" among the texts and no bar drawn off the chart.
TEST_F(SignedDrawingsTest, SumBeyondSingleRangeIsNoNumberText)
{
    // 3e38 + 3e38 is 6e38, past the largest Single of about 3.4e38.
    const PictureReading p = addition(3e38f, 3e38f);
    EXPECT_TRUE(p.containing(QStringLiteral("inf")).isEmpty()) << p.allTexts().join('|').toStdString();
    // With the sum's statement skipped, the sum line shows "= 0" and every bar keeps a zero
    // height.
    EXPECT_EQ(p.line(70, 2), QStringLiteral("= 0"));
    for (double height : uprightBars(p))
        EXPECT_EQ(height, 0);
}

TEST_F(SignedDrawingsTest, SubtractionDefaults)
{
    openSubTopic(w(), 6);
    const PictureReading p = reading(6);
    EXPECT_EQ(p.line(250, 9), QStringLiteral("Sum = 23.60 - 13.50"));
    EXPECT_EQ(p.line(270, 9), QStringLiteral("= 10.10"));
    // The check line adds the difference back to y and must give x; it is drawn in colour 1 at
    // (350, 295).
    EXPECT_TRUE(p.placedAt(QStringLiteral("Check   10.10 + 13.50 = 23.60"), 350, 295));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Check   10.10 + 13.50 = 23.60"), 1));
    // In this sub-topic's reading frame, the rules heading has a negative position.
    EXPECT_EQ(p.at(QStringLiteral("Rules for Subtraction."))->x(), -70);
}

struct SubtractionCase {
    float x, y;
    QString difference;
    QString check;
    // The expected signed lengths of the x, y and difference bars.
    double lx, ly, ld;
};

class SubtractionBars : public SignedDrawingsTest, public ::testing::WithParamInterface<SubtractionCase> { };

TEST_P(SubtractionBars, BarsAcrossFromZeroToOneScale)
{
    const SubtractionCase& c = GetParam();
    const PictureReading p = subtraction(c.x, c.y);
    EXPECT_EQ(p.line(270, 9), c.difference);
    EXPECT_EQ(p.line(295, 1), c.check);
    const auto l = barsFromZero(p, { 5, 12, 9 });
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(l[0], c.lx, 0.001);
    EXPECT_NEAR(l[1], c.ly, 0.001);
    EXPECT_NEAR(l[2], c.ld, 0.001);
    // The difference is written at its bar's end.
    bool labelled = false;
    // The difference label is the text at y 152 matching the difference without its leading "= ".
    // It stands at the bar's end, rounded half to even. In the first case 195 - 82.5 = 112.5,
    // which becomes 112.
    for (const auto& op : p.texts()) {
        const QPointF at = p.unscaled(op.p1);
        if (std::fabs(at.y() - 152) < 0.5 && op.text == c.difference.mid(2)) {
            EXPECT_EQ(at.x(), vb::roundHalfEven(195 + c.ld));
            labelled = true;
        }
    }
    EXPECT_TRUE(labelled);
}

// Worked scales from barScale(220, ...): 5, 20, -15 sum to 40 in magnitude, giving 5.5, so the
// bars are 27.5, 110 and -82.5. -10, 30, -40 give 220 / 80 = 2.75. 7.5, 7.5, 0 give 220 / 15, so
// each input bar is 110.
INSTANTIATE_TEST_SUITE_P(Cases, SubtractionBars,
    ::testing::Values(SubtractionCase { 5, 20, "= (-15)", "Check   (-15) + 20 = 5", 27.5, 110, -82.5 },
        SubtractionCase { -10, 30, "= (-40)", "Check   (-40) + 30 = (-10)", -27.5, 82.5, -110 },
        SubtractionCase { 7.5f, 7.5f, "= 0", "Check   0 + 7.50 = 7.50", 110, 110, 0 }));

TEST_F(SignedDrawingsTest, DirectedNumbersDefaultsSubtract)
{
    openSubTopic(w(), 9);
    const PictureReading p = reading(9);
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Directed Numbers."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Subtraction"), 450, 150));
    // While the picture shows Subtraction, button 1 is captioned with the other operation, Add.
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Add"));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("x = +63.20"), 4));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("y = +51.72"), 12));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Answer = +63.20 - +51.72 = +11.48"), 0, 200));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Answer = 11.48"), 400, 80));

    // The number line at y 275 is marked every 20 from -100 to 100. Its ends at x -25 and 475 make
    // one unit worth 2.5 across.
    const QString marks[] = { "(-100)", "(-80)", "(-60)", "(-40)", "(-20)", "0", "20", "40", "60", "80", "100" };
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(p.line(275, 8).contains(marks[i]), true) << i;
    EXPECT_EQ(p.at(QStringLiteral("(-100)"))->x(), -25);
    EXPECT_EQ(p.at(QStringLiteral("100"))->x(), 475);

    const auto l = barsFromZero(p, { 4, 12, 9 });
    ASSERT_EQ(l.size(), 3u);
    // The x bar is 120 × 63.2 / (63.2 + 51.723) ≈ 65.99. The answer bar's length is the x bar
    // minus the y bar, so it is their difference.
    EXPECT_NEAR(l[0], 120 * 63.2 / (63.2 + 51.723), 0.01);
    EXPECT_NEAR(l[2], l[0] - l[1], 0.001);
}

TEST_F(SignedDrawingsTest, DirectedNumbersButtonSwitchesToAdditionAndStays)
{
    openSubTopic(w(), 9);
    (*w().Trigger())(1).Value();
    PictureReading p = reading(9);
    EXPECT_TRUE(p.has(QStringLiteral("Addition")));
    EXPECT_FALSE(p.has(QStringLiteral("Subtraction")));
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Subtract"));
    EXPECT_TRUE(p.has(QStringLiteral("Answer = +63.20 + +51.72 = +114.92")));
    const auto l = barsFromZero(p, { 4, 12, 9 });
    ASSERT_EQ(l.size(), 3u);
    // When adding two positives, the answer bar is the sum of both bars, so it takes the whole
    // 120.
    EXPECT_NEAR(l[2], 120, 0.001);

    // Unloading and reopening keeps the switched operation: Addition is still drawn and the button
    // still reads Subtract.
    w().Unload();
    openSubTopic(w(), 9);
    EXPECT_TRUE(reading(9).has(QStringLiteral("Addition")));
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Subtract"));
}

struct MarkerCase {
    float x, y;
    QString xText, yText;
    // The expected x of each value's marker text and of its marker line.
    double xAt, yAt; // marker texts
    double xLine, yLine; // marker lines
};

class DirectedMarkers : public SignedDrawingsTest, public ::testing::WithParamInterface<MarkerCase> { };

TEST_P(DirectedMarkers, MarkersStandAtTheValuesOnTheNumberLine)
{
    const MarkerCase& c = GetParam();
    const PictureReading p = directed(c.x, c.y);
    ASSERT_TRUE(p.at(c.xText));
    ASSERT_TRUE(p.at(c.yText));
    // The first of each text is the value line at x 400; the marker comes after it.
    const auto markerX = [&](const QString& text, double y) {
        for (const auto& op : p.texts())
            if (op.text == text && std::fabs(p.unscaled(op.p1).y() - y) < 0.5)
                return p.unscaled(op.p1).x();
        return -999.0;
    };
    EXPECT_EQ(markerX(c.xText, 220), c.xAt);
    EXPECT_EQ(markerX(c.yText, 240), c.yAt);
    // The x marker is the only line in colour 1 and is 40 high. The y marker is the only line in
    // colour 4 and is 20 high.
    const auto xLines = p.lines(1);
    const auto yLines = p.lines(4);
    ASSERT_EQ(xLines.size(), 1u);
    ASSERT_EQ(yLines.size(), 1u);
    EXPECT_NEAR(xLines[0].from.x(), c.xLine, 0.001);
    EXPECT_NEAR(xLines[0].height(), 40, 0.01);
    EXPECT_NEAR(yLines[0].from.x(), c.yLine, 0.001);
    EXPECT_NEAR(yLines[0].height(), 20, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectedMarkers,
    ::testing::Values(MarkerCase { 0, 10, "x = 0", "y = +10", 230, 255, 228, 253 },
        MarkerCase { -100, 100, "x = (-100)", "y = +100", -20, 480, -22, 478 }));

} // namespace

} // namespace TEST_FILE
