// The printing steps of worked examples: where each leaves the current x,
// which the next step of a chained line starts from.
#include "common/TextSteps.h"

#include "common/Colours.h"
#include "platform/vbrt.h"
#include "tests/common/DrawingFixture.h"

namespace TEST_FILE {

namespace {

class TextStepsTest : public DrawingFixture { };

TEST_F(TextStepsTest, ChainedTextsFollowOneAnother)
{
    useFixedWidthText();
    Shared.DrawOffsetX = 50;
    textsteps::print(100, 20, QStringLiteral(" 2, "), 12, 8, true);
    EXPECT_DOUBLE_EQ(textsteps::currentX(), 100 + 2 * 7);
    EXPECT_EQ(last().text, QStringLiteral("2,"));
    EXPECT_DOUBLE_EQ(last().p1.x(), 150);
}

TEST_F(TextStepsTest, MovingThePenPlotsWhiteAndSetsTheCurrentX)
{
    Shared.DrawOffsetX = 50;
    Shared.DrawScale = 1.28f;
    textsteps::movePenTo(200, 14);
    EXPECT_EQ(last().kind, vb::PictureOp::Kind::Point);
    EXPECT_EQ(last().colour, penColour(15));
    EXPECT_DOUBLE_EQ(last().p1.x(), 250);
    EXPECT_DOUBLE_EQ(last().p1.y(), 18); // 17.92 rounded
    EXPECT_DOUBLE_EQ(textsteps::currentX(), 200);
}

TEST_F(TextStepsTest, APositionBeyondSixteenBitsIsTheOverflowError)
{
    EXPECT_THROW(textsteps::print(40000, 20, QStringLiteral("x"), 0, 8, false), vb::VbError);
    EXPECT_THROW(textsteps::printRight(10, 40000, QStringLiteral("x"), 0, 8, false), vb::VbError);
}

} // namespace

} // namespace TEST_FILE
