/*
 * Tests the flowchart symbols by drawing each one on the fixture's recording picture and checking
 * the logged operations; the document test also checks rendered pixels. The helper filledBox finds
 * the first filled rectangle of a given colour, whichever way it was recorded, and orders its
 * corners so QRectF equality works. Some tests change shared drawing state (DisplayZoom,
 * DrawOffsetX, DrawScale). The document test puts offset and scale back partway through, so the
 * reel and labelled box that follow are checked in unscaled coordinates.
 */
#include "common/FlowchartSymbols.h"
#include "FigureFixture.h"
#include "common/Colours.h"

namespace TEST_FILE {

using Kind = vb::PictureOp::Kind;

class FlowchartTest : public FigureFixture {
protected:
    // The filled box drawn in `colour` (its corners ordered).
    QRectF filledBox(const QColor& colour) const
    {
        // Returns the first match, so when a figure has several boxes of that colour the earliest
        // drawn is judged; with no match it records a failure and returns an empty rectangle.
        for (const auto& op : pic.log())
            if ((op.kind == Kind::FilledBox || (op.kind == Kind::Box && op.filled)) && op.fillColour == colour)
                return QRectF(op.p1, op.p2).normalized();
        ADD_FAILURE() << "no filled box";
        return {};
    }
};

TEST_F(FlowchartTest, ShadowedLabelBoxCentresAndWritesItsLeftEdgeBack)
{
    int16_t x = 350;
    // With -1 the 115-wide box is centred on the given x: it moves left by half its width, and the
    // new left edge is written back into x.
    DrawShadowedLabelBox(x, 10, 14, 0, -1, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_EQ(x, 292); // 350 - 57.5, to even
    EXPECT_EQ(filledBox(paletteColour(14)), QRectF(292, 10, 115, 100));
    // Three lines make the box 100 high, with the first row's top at 34 and the third's at 74.
    EXPECT_EQ(textOp(QStringLiteral("a")).p1.y(), 34);
    EXPECT_EQ(textOp(QStringLiteral("c")).p1.y(), 74);
    EXPECT_TRUE(textOp(QStringLiteral("b")).font.bold);
    EXPECT_EQ(texts().size(), 3u); // measuring prints nothing
}

TEST_F(FlowchartTest, ShadowedLabelBoxLayoutsByLineCount)
{
    // Each case gives the top y, the second line, the expected box height and the top of the first
    // row: one line gives 35, two give 50, and moving y from 10 to 11 moves the first row by 2.
    const struct {
        int16_t y;
        const char* line2;
        double height;
        double firstRow;
    } cases[] = { { 10, "", 35, 20 }, { 11, "", 35, 22 }, { 10, "b", 50, 18 }, { 11, "b", 50, 20 } };
    for (const auto& c : cases) {
        pic.clearLog();
        int16_t x = 100;
        DrawShadowedLabelBox(x, c.y, 14, 0, 0, QStringLiteral("a"), QString::fromLatin1(c.line2), QString());
        // Passing 0 instead of -1 leaves x as it was given.
        EXPECT_EQ(x, 100);
        EXPECT_EQ(filledBox(paletteColour(14)).height(), c.height) << c.y << c.line2;
        EXPECT_EQ(textOp(QStringLiteral("a")).p1.y(), c.firstRow) << c.y << c.line2;
    }
}

TEST_F(FlowchartTest, ParallelogramRowsAndOutline)
{
    DrawParallelogramSymbol(100, 50, 11, 1, QStringLiteral("Input"));
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 64u); // 60 fill rows and 4 outline sides
    // The first fill row starts half a unit left of the corner at y 51, and the sixtieth spans 70
    // to 190 at y 110, so the rows shift 30 units left over the symbol's height; fill rows are 2
    // wide.
    EXPECT_TRUE(near(lines[0].p1, { 99.5, 51 }));
    EXPECT_TRUE(near(lines[59].p1, { 70, 110 }));
    EXPECT_TRUE(near(lines[59].p2, { 190, 110 }));
    EXPECT_EQ(lines[0].width, 2);
    // The four outline sides follow the fill in order: along the top from (99, 50) to (219, 50),
    // down to (189, 110), across to (69, 110), and back up to the start.
    EXPECT_TRUE(near(lines[60].p1, { 99, 50 }));
    EXPECT_TRUE(near(lines[60].p2, { 219, 50 }));
    EXPECT_TRUE(near(lines[61].p2, { 189, 110 }));
    EXPECT_TRUE(near(lines[62].p2, { 69, 110 }));
    EXPECT_TRUE(near(lines[63].p2, { 99, 50 }));
}

TEST_F(FlowchartTest, ProcessCaptionIsCentredInTheBox)
{
    DrawProcessSymbol(100, 50, 14, 1, QStringLiteral("Sort"));
    const auto caption = textOp(QStringLiteral("Sort"));
    EXPECT_EQ(caption.p1.x(), 148); // 100 + 60 - 24 / 2
    EXPECT_TRUE(caption.font.bold);
    EXPECT_EQ(texts().size(), 1u);
}

TEST_F(FlowchartTest, JobTokenGrowsWithTheZoomAndKeepsItsFill)
{
    // At zoom 2 the token's circle has radius 22, and the fill colour and style set for it are
    // still on the picture afterwards.
    Shared.DisplayZoom = 2;
    DrawJobToken(100, 100, 12, QStringLiteral("Job"));
    const auto circles = ops(Kind::Circle);
    ASSERT_FALSE(circles.empty());
    EXPECT_EQ(circles[0].radius, 22.0f);
    EXPECT_EQ(pic.FillColor(), paletteColour(12));
    EXPECT_EQ(pic.FillStyle(), 1);
    // A colour of 16 must raise vb::VbError, where 12 draws.
    EXPECT_THROW(DrawJobToken(100, 100, 16, QStringLiteral("Job")), vb::VbError);
}

TEST_F(FlowchartTest, DocumentAndReelAndLabelledBox)
{
    // Offset 10 and scale 2 let the expected points show both rules: for k = 1, x is 100 + 10 +
    // 0.5 and y is (145 + 3 sin 4°) × 2 ≈ 290.419.
    Shared.DrawOffsetX = 10;
    Shared.DrawScale = 2;
    DrawDocumentSymbol(100, 100);
    // The inside first, then the wavy edge over it as one line, then the
    // outline and the seven text lines.
    const auto& log = pic.log();
    ASSERT_EQ(log.size(), 12u);
    const auto& inside = log[0];
    EXPECT_EQ(inside.kind, Kind::FilledPolygon);
    EXPECT_EQ(inside.colour, paletteColour(14));
    const auto& edge = log[1];
    EXPECT_EQ(edge.kind, Kind::Polyline);
    EXPECT_EQ(edge.colour, paletteColour(1));
    EXPECT_EQ(edge.width, 1);
    EXPECT_EQ(edge.style, 0);
    ASSERT_EQ(edge.points.size(), 71u);
    // x from X + offset by half units; y = (Y + 45 + 3 sin 4k degrees) x scale.
    const struct {
        size_t k;
        QPointF point;
    } wave[] = { { 0, { 110, 290 } }, { 1, { 110.5, 290.41854 } }, { 22, { 121, 295.99634 } }, { 45, { 132.5, 290 } },
        { 70, { 145, 284.09115 } } };
    for (const auto& w : wave)
        EXPECT_TRUE(near(edge.points[w.k], w.point)) << w.k;
    // The filled inside repeats all 71 edge points and closes with (145, 200) and (110, 200), so
    // it shares the wavy edge exactly.
    ASSERT_EQ(inside.points.size(), 73u);
    for (size_t k = 0; k < edge.points.size(); ++k)
        EXPECT_EQ(inside.points[k], edge.points[k]) << k;
    EXPECT_EQ(inside.points[71], QPointF(145, 200));
    EXPECT_EQ(inside.points[72], QPointF(110, 200));
    EXPECT_EQ(log[2].kind, Kind::Line);
    EXPECT_TRUE(near(log[2].p1, { 110, 200 }));
    // Yellow inside, the blue edge below it, the ground beneath.
    EXPECT_EQ(at(127, 250), paletteColour(14).rgb());
    EXPECT_EQ(at(121, 296), paletteColour(1).rgb());
    EXPECT_EQ(at(121, 299), qRgb(255, 255, 255));
    // Offset and scale are put back so the reel and labelled box coordinates below need no
    // conversion.
    Shared.DrawOffsetX = 0;
    Shared.DrawScale = 1;

    pic.clearLog();
    DrawReelFigure(100, 100, QStringLiteral("Master"), QStringLiteral("File"), QString());
    // The reel is checked by its first circle's radius, the grey fill it leaves set, and the top
    // of its "Master" caption.
    EXPECT_EQ(ops(Kind::Circle).at(0).radius, 30.0f);
    EXPECT_EQ(pic.FillColor(), QColor(192, 192, 192));
    EXPECT_EQ(textOp(QStringLiteral("Master")).p1.y(), 83);

    pic.clearLog();
    DrawLabelledBox(100, 100, QStringLiteral("T"), QString(), QString());
    EXPECT_EQ(filledBox(paletteColour(3)), QRectF(100, 100, 100, 60));
}

} // namespace TEST_FILE
