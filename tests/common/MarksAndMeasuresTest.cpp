#include "common/MarksAndMeasures.h"
#include "FigureFixture.h"
#include "common/Colours.h"

#include <cmath>

namespace TEST_FILE {

using Kind = vb::PictureOp::Kind;

class MarksTest : public FigureFixture { };

TEST_F(MarksTest, SigmaThickensOnlyAtTheFirstZoomStep)
{
    const struct {
        float zoom;
        int width;
    } cases[] = { { 0, 1 }, { 2, 2 }, { 3, 1 } };
    for (const auto& c : cases) {
        pic.clearLog();
        Shared.DisplayZoom = c.zoom;
        DrawSigmaSign(100, 50, 0);
        const auto lines = ops(Kind::Line);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[1].width, c.width) << c.zoom;
        EXPECT_TRUE(near(lines[0].p1, { 100, 50 }));
        EXPECT_TRUE(near(lines[1].p2, { 92, 48 })); // top bar
        EXPECT_TRUE(near(lines[5].p2, { 100, 55 })); // closing serif
    }
}

TEST_F(MarksTest, CurlyBracePointAndTextLines)
{
    int16_t bold = -1;
    DrawCurlyBrace(100, 50, 20, 0, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), bold);
    bool point = false;
    for (const auto& op : ops(Kind::Line))
        point = point || near(op.p2, { 110, 80 });
    EXPECT_TRUE(point);
    EXPECT_TRUE(near(textOp(QStringLiteral("a")).p1, { 127, 50 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("b")).p1, { 127, 64 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("c")).p1, { 127, 78 }));
    EXPECT_TRUE(textOp(QStringLiteral("a")).font.bold);
    EXPECT_EQ(bold, -1);
}

TEST_F(MarksTest, RuleSpansThePictureWhateverTheOffset)
{
    Shared.DrawOffsetX = 60;
    DrawRule(100, 4);
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(near(lines[0].p1, { 30, 100 }));
    EXPECT_TRUE(near(lines[0].p2, { 670, 100 }));
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(pic.DrawWidth(), 1);
}

TEST_F(MarksTest, ArrowheadFanUsesThePaletteAndKeepsTheCurrentPoint)
{
    pic.setCurrentX(200);
    pic.setCurrentY(100);
    DrawArrowheadFan(0, 7, 5);
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0].colour, QColor(192, 192, 192));
    EXPECT_TRUE(near(lines[10].p2, { 192, 100 })); // t = 180: straight back, Size + 3 long
    EXPECT_EQ(pic.CurrentX(), 200.0f);
    EXPECT_EQ(pic.CurrentY(), 100.0f);
    EXPECT_THROW(DrawArrowheadFan(0, 16, 5), vb::VbError);
}

TEST_F(MarksTest, PolarLineIsNotStretchedAndLeavesItsEndAsTheLabelsExpect)
{
    Shared.DrawScale = 1.28f;
    Shared.DrawOffsetX = 20;
    // Without a head: the end (120, 78) with y unscaled once; with a head: the
    // unshifted x and the unscaled y (61) divided by the scale once more.
    const struct {
        int16_t head;
        float x, y;
        size_t lines;
    } cases[] = { { 0, 120, 78 / 1.28f, 1 }, { -1, 100, 61 / 1.28f, 42 } };
    for (const auto& c : cases) {
        pic.clearLog();
        DrawPolarLine(0, 100, 100, 50, 90, 0, c.head);
        const auto first = ops(Kind::Line).front();
        EXPECT_TRUE(near(first.p1, { 120, 128 }));
        EXPECT_TRUE(near(first.p2, { 120, 78 }, 1e-3));
        EXPECT_EQ(ops(Kind::Line).size(), c.lines);
        EXPECT_FLOAT_EQ(pic.CurrentX(), c.x) << c.head;
        EXPECT_FLOAT_EQ(pic.CurrentY(), c.y) << c.head;
    }
}

TEST_F(MarksTest, PolarLineBackwardsTurnsItsHead)
{
    DrawPolarLine(0, 100, 100, -50, 0, 0, -1);
    const auto lines = ops(Kind::Line);
    EXPECT_TRUE(near(lines[0].p2, { 50, 100 }));
    // The middle line of the head (t = 180, plus 180) points back along the line, to the right.
    EXPECT_TRUE(near(lines[21].p2, { 59, 100 }, 1e-3));
}

// A figure asks where a measure's label will stand before drawing it: the
// answer is where the measure prints it, for a label narrower and one wider
// than the measure.
TEST_F(MarksTest, TheMeasureLabelAskedForIsTheOnePrinted)
{
    charWidth = 10;
    for (const int halfLength : { 50, 5 }) {
        SCOPED_TRACE(halfLength);
        pic.Cls();
        const PlannedText planned = HorizontalMeasureLabel(100, 200, halfLength, QStringLiteral("ab"));
        DrawHorizontalMeasure(100, 200, halfLength, 0, QStringLiteral("ab"), -1, -1);
        EXPECT_TRUE(near(textOp(QStringLiteral("ab")).p1, { double(planned.x), double(planned.y) }));
        EXPECT_EQ(planned.text, QStringLiteral("ab"));
        EXPECT_FALSE(planned.bold);
    }
    EXPECT_EQ(HorizontalMeasureLabel(100, 200, 50, QStringLiteral("ab")).x, 142);
    EXPECT_EQ(HorizontalMeasureLabel(100, 200, 5, QStringLiteral("ab")).x, 97);
}

TEST_F(MarksTest, HorizontalMeasurePiecesLabelAndArrows)
{
    charWidth = 10;
    DrawHorizontalMeasure(100, 200, 50, 0, QStringLiteral("ab"), -1, -1);
    std::vector<std::pair<QPointF, QPointF>> pieces;
    for (const auto& op : ops(Kind::Line))
        pieces.push_back({ op.p1, op.p2 });
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(near(pieces[0].first, { 100, 200 }));
    EXPECT_TRUE(near(pieces[0].second, { 140, 200 }));
    EXPECT_TRUE(near(pieces[1].first, { 164, 200 }));
    EXPECT_TRUE(near(pieces[1].second, { 202, 200 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("ab")).p1, { 142, 194 }));
    EXPECT_EQ(texts().size(), 1u); // measuring prints nothing
    const auto heads = ops(Kind::Arc);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_TRUE(near(heads[0].p1, { 100, 200 }));
    EXPECT_TRUE(near(heads[1].p1, { 202, 200 }));
    EXPECT_EQ(pic.CurrentX(), 202.0f);
}

// Measures side by side along a bar: each label in its gap; a narrow part's
// measure whose label would lie over the one before it stands a step higher.
TEST_F(MarksTest, MeasuresAlongABarStepClearOfEachOthersLabels)
{
    charWidth = 10;
    const MeasureAlong measures[] = {
        { 100, 50, 0, QStringLiteral("ab") }, // label 142 to 162
        { 202, 2, 0, QStringLiteral("cdefgh") }, // label 176 to 236: clear of "ab"
        { 206, 2, 0, QStringLiteral("ij") }, // label 200 to 220: over "cdefgh"
    };
    DrawMeasuresAlong(measures, 200, -14);
    EXPECT_TRUE(near(textOp(QStringLiteral("ab")).p1, { 142, 194 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("cdefgh")).p1, { 176, 194 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("ij")).p1, { 200, 180 }));
}

TEST_F(MarksTest, VerticalMeasureAltReturnsTheLabelWidth)
{
    int16_t bold = -1;
    DrawVerticalMeasureAlt(100, 200, 30, 0, -1, QStringLiteral("5cm"), -1, -1, bold);
    EXPECT_EQ(bold, 18);
    const auto label = textOp(QStringLiteral("5cm"));
    EXPECT_TRUE(label.font.bold);
    EXPECT_TRUE(near(label.p1, { 91, 157 })); // centred on 100, 13 above the gap's foot
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(near(lines[1].p1, { 100, 155 }));
    EXPECT_TRUE(near(lines[1].p2, { 100, 125 }));
    EXPECT_EQ(pic.CurrentY(), 125.0f);
    EXPECT_EQ(ops(Kind::Arc).size(), 2u);

    pic.clearLog();
    DrawVerticalMeasure(100, 200, 30, 0, 0, QStringLiteral("5cm"), 0, 0);
    EXPECT_TRUE(near(textOp(QStringLiteral("5cm")).p1, { 100, 157 }));
    EXPECT_FALSE(textOp(QStringLiteral("5cm")).font.bold);
}

} // namespace TEST_FILE
