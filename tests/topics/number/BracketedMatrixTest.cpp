// One bracketed matrix on a bare picture (scale 1): its two arcs and the grid
// of entries its layout row gives.
#include "tests/common/DrawingFixture.h"

#include "common/Colours.h"
#include "topics/number/BracketedMatrix.h"

namespace TEST_FILE {

namespace {

class BracketedMatrixTest : public DrawingFixture { };

const BracketedMatrix layout { .x = 150,
    .y = 195,
    .radius = 70,
    .left = { 50, 0, 150, 210 },
    .right = { 35, -2, 330, 30 },
    .columnX = { 5, 35, 65 },
    .rowY = { -23, -7, 9 },
    .nonNegativeShift = 5,
    .size = 10,
    .bold = true,
    .colour = 4 };

TEST_F(BracketedMatrixTest, ArcsEitherSideOfTheEntries)
{
    drawBracketedMatrix(layout, { { "1", "2", "3" } });
    const auto& log = pic.log();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log.front().kind, vb::PictureOp::Kind::Arc);
    EXPECT_EQ(log.front().p1, QPointF(200, 195));
    EXPECT_NEAR(log.front().start, 2.6179938, 1e-6);
    EXPECT_NEAR(log.front().end, 3.6651914, 1e-6);
    EXPECT_EQ(log.back().kind, vb::PictureOp::Kind::Arc);
    EXPECT_EQ(log.back().p1, QPointF(185, 193));
    EXPECT_NEAR(log.back().start, 5.7595863, 1e-6);
    EXPECT_NEAR(log.back().end, 0.5235988, 1e-6);
    EXPECT_EQ(log.back().radius, 70);
    EXPECT_EQ(log.back().colour, penColour(4));
}

// A negative entry stands 5 further left than a positive one; a grid larger
// than the layout's is cut to it.
TEST_F(BracketedMatrixTest, EntriesByRowAndColumn)
{
    drawBracketedMatrix(layout, { { "0", "(-3)", "16", "99" }, { "-2" }, { "7" }, { "8" } });
    const auto texts = pic.ops(vb::PictureOp::Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    const QPointF expected[] = { { 160, 172 }, { 185, 172 }, { 220, 172 }, { 155, 188 }, { 160, 204 } };
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].p1, expected[i]) << texts[i].text.toStdString();
        EXPECT_TRUE(texts[i].font.bold);
    }
}

} // namespace

} // namespace TEST_FILE
