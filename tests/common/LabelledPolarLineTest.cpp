// The labelled construction line: where it ends, where its label stands by
// the angle, the arrowhead's fan and the bold argument's write-back.
#include "tests/common/DrawingFixture.h"

#include "common/Colours.h"
#include "common/LabelledPolarLine.h"

#include <cmath>

namespace TEST_FILE {

namespace {

class LabelledPolarLineTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        Shared.DrawScale = 1.28f;
        useFixedWidthText();
    }
    QPointF current() const { return { pic.CurrentX(), pic.CurrentY() }; }
    vb::PictureOp label() const { return pic.ops(vb::PictureOp::Kind::Text).back(); }
};

TEST_F(LabelledPolarLineTest, UpwardLineEndsInDrawingUnitsWithItsLabelCentredAbove)
{
    int16_t bold = 0;
    DrawLabelledPolarLine(0, 100, 200, 100, 90, 1, 0, QStringLiteral("X"), bold);
    EXPECT_EQ(current(), QPointF(100, 122));
    // Centred on x 100, top at 107 before the scale.
    EXPECT_DOUBLE_EQ(label().p1.x(), 100 - 3);
    EXPECT_NEAR(label().p1.y(), 107 * 1.28, 0.6);
    EXPECT_EQ(bold, 0);
    const auto line = pic.ops(vb::PictureOp::Kind::Line).front();
    EXPECT_NEAR(line.p1.y() - line.p2.y(), 100, 0.01);
}

struct LabelPlaceCase {
    float angle;
    int x, y, length;
    double labelLeft, labelTop; // drawing units
};

TEST_F(LabelledPolarLineTest, TheLabelStandsByTheExactAngle)
{
    const LabelPlaceCase cases[] = {
        { 180, 300, 150, 100, 195 - 6, 140 }, // right-aligned to end at x 195
        { 0, 300, 150, 100, 405, 142 },
        { 0.5f, 300, 150, 100, 405, 139 },
        { 360, 300, 150, 100, 405, 155 },
        { 270, 300, 150, 100, 300 - 3, 233 },
        { -30, 300, 150, 100, 392, 179 },
    };
    for (const LabelPlaceCase& c : cases) {
        SCOPED_TRACE(c.angle);
        pic.Cls();
        DrawLabelledPolarLine(0, c.x, c.y, c.length, c.angle, 2, 0, QStringLiteral("L"), 0);
        EXPECT_NEAR(label().p1.x(), c.labelLeft, 0.6);
        EXPECT_NEAR(label().p1.y(), c.labelTop * 1.28, 0.6);
        EXPECT_EQ(label().colour, paletteColour(2));
    }
    pic.Cls();
    DrawLabelledPolarLine(0, 300, 150, 100, 180, 2, 0, QString(), 0);
    EXPECT_EQ(current(), QPointF(200, 150));
}

// A figure asks where a line's end and label will stand before drawing it:
// the answer is where the line then ends and prints its label, by every side.
TEST_F(LabelledPolarLineTest, TheEndAndLabelAskedForAreTheOnesDrawn)
{
    for (const float angle : { 0.0f, 30.0f, 90.0f, 135.0f, 180.0f, 270.0f, 300.0f, -30.0f }) {
        for (const bool bold : { false, true }) {
            SCOPED_TRACE(testing::Message() << angle << (bold ? " bold" : ""));
            pic.Cls();
            DrawLabelledPolarLine(0, 300, 150, 100, angle, 2, 0, QStringLiteral("Label"), bold ? vb::True : vb::False);
            const PlannedText planned = LabelledPolarLineLabel(300, 150, 100, angle, QStringLiteral("Label"), bold);
            EXPECT_EQ(QPointF(LabelledPolarLineEnd(300, 150, 100, angle)), current());
            EXPECT_NEAR(label().p1.x(), planned.x, 0.6);
            EXPECT_NEAR(label().p1.y(), planned.y * 1.28, 0.6);
            EXPECT_EQ(planned.text, QStringLiteral("Label"));
            EXPECT_EQ(planned.size, 8);
            EXPECT_EQ(planned.bold, bold);
        }
    }
}

TEST_F(LabelledPolarLineTest, OneBoldVariableMakesTheSecondLabelBold)
{
    int16_t bold = 0;
    DrawLabelledPolarLine(0, 100, 200, 50, 45, 0, 0, QStringLiteral("A"), bold);
    DrawLabelledPolarLine(0, 100, 200, 50, 45, 0, 0, QStringLiteral("B"), bold);
    const auto texts = pic.ops(vb::PictureOp::Kind::Text);
    EXPECT_FALSE(texts[0].font.bold);
    EXPECT_TRUE(texts[1].font.bold);
}

TEST_F(LabelledPolarLineTest, TheFanSitsAtTheDrawnEndForANegativeLengthTooAndStyleTwentyIsWhite)
{
    DrawLabelledPolarLine(20, 300, 150, -100, 0, 4, -1, QString(), 0);
    const auto lines = pic.ops(vb::PictureOp::Kind::Line);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(current(), QPointF(200, 150));
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].p1.x(), 200, 0.01);
        // Turned with the line: the fan spreads back towards the start.
        EXPECT_GT(lines[i].p2.x(), 200);
    }
    EXPECT_EQ(lines[0].colour, paletteColour(15));
    EXPECT_EQ(lines[20].colour, paletteColour(15));
}

} // namespace

} // namespace TEST_FILE
