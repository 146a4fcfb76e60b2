// Fixed texts printed as rows: each row where it says, and a row that cannot
// be placed is skipped without stopping the others.
#include "tests/common/DrawingFixture.h"

#include "common/Colours.h"
#include "common/PlacedTexts.h"

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

class PlacedTextRowsTest : public DrawingFixture { };

TEST_F(PlacedTextRowsTest, PrintsEveryRowWithItsStyle)
{
    Shared.DrawOffsetX = 20;
    Shared.DrawScale = 1.5f;
    printPlacedTexts({ { 505, 240, "Example.", 8, 8, false, true }, { 505, 260, "% = a × 100", 6, 10, true } });
    const auto texts = pic.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Example."));
    EXPECT_EQ(texts[0].p1, QPointF(525, 360));
    EXPECT_TRUE(texts[0].font.underline);
    EXPECT_EQ(texts[0].colour, paletteColour(8));
    EXPECT_EQ(texts[1].text, QStringLiteral("% = a \u00D7 100"));
    EXPECT_TRUE(texts[1].font.bold);
    EXPECT_FALSE(texts[1].font.underline);
    EXPECT_EQ(texts[1].colour, paletteColour(6));
}

TEST_F(PlacedTextRowsTest, ARowThatFailsIsSkipped)
{
    // 30000 x 2 is beyond a 16-bit position.
    Shared.DrawScale = 2.0f;
    printPlacedTexts({ { 10, 30000, "lost", 0 }, { 10, 20, "kept", 0 } });
    const auto texts = pic.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("kept"));
}

} // namespace

} // namespace TEST_FILE
