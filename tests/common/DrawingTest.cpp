/*
 * Tests the box, line, circle, dot and arrowhead primitives against the picture's log of
 * operations and against its pixels. The expected values show how a point is placed: DrawOffsetX
 * is added to x, which is never scaled, and y is multiplied by DrawScale; widths and radii are not
 * scaled. Most DrawBox calls finish by setting the pen back to black, width 1, line style 0 and
 * fill style 1, which expectPenReset checks. Circles also reset colour and style but keep their
 * pen width. Table cases clear the log before each row, so each row sees only its own operations.
 */
#include "common/Drawing.h"

#include "common/Colours.h"
#include "tests/common/DrawingFixture.h"

#include <cmath>

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

namespace {

// Holds the pen check shared by the box tests and by the circle tests, which use this same fixture
// under another name.
class DrawBoxTest : public DrawingFixture {
protected:
    // Checks the pen state DrawBox leaves behind: black, width 1, line style 0 and fill style 1.
    void expectPenReset()
    {
        EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
        EXPECT_EQ(pic.DrawWidth(), 1);
        EXPECT_EQ(pic.DrawStyle(), 0);
        EXPECT_EQ(pic.FillStyle(), 1);
    }
};

} // namespace

// Worked: x 10 plus offset 20 gives 30, and y 20 times 1.28 gives 25.6. The width of 100 is added
// to x unscaled, giving 130. Style 12 gives pen width 2, and colour 4 gives dark red.
TEST_F(DrawBoxTest, WideRedLineIsPlacedByOffsetAndScale)
{
    Shared.DrawOffsetX = 20;
    Shared.DrawScale = 1.28f;
    DrawBox(12, 10, 20, 0, 100, 0, 4, QString());
    ASSERT_EQ(pic.log().size(), 1u);
    const auto& op = last();
    EXPECT_EQ(op.kind, K::Line);
    EXPECT_FLOAT_EQ(float(op.p1.x()), 30);
    EXPECT_FLOAT_EQ(float(op.p1.y()), 25.6f);
    EXPECT_FLOAT_EQ(float(op.p2.x()), 130);
    EXPECT_FLOAT_EQ(float(op.p2.y()), 25.6f);
    EXPECT_EQ(op.colour, QColor(128, 0, 0));
    EXPECT_EQ(op.width, 2);
    expectPenReset();
}

// BoxAbsolute with the shadow flag logs nothing. The pen that was set beforehand is still reset.
TEST_F(DrawBoxTest, ShadowIsOnlyForTheRelativeMode)
{
    pic.setDrawWidth(3);
    pic.setForeColor(Qt::red);
    DrawBox(0, 10, 10, BoxAbsolute, 50, 20, 4, QStringLiteral("BS"));
    EXPECT_TRUE(pic.log().empty());
    expectPenReset();
}

// Flags must match exactly. Lower case, a doubled letter, an unknown letter and a lower-case fill
// each draw nothing.
TEST_F(DrawBoxTest, UnknownFlagsDrawNothingButResetThePen)
{
    for (const char* flags : { "b", "BB", "X", "bf" }) {
        DrawBox(12, 10, 10, BoxRelative, 50, 20, 4, QString::fromLatin1(flags));
        EXPECT_TRUE(pic.log().empty()) << flags;
        expectPenReset();
    }
}

// The black shadow is logged first, 2 units down and right, and the red box then paints over all
// of it except a 2-wide band on the right and below. Pixel 11,31 lies left of the shadow's start
// at 12, so it stays white.
TEST_F(DrawBoxTest, FilledShadowedBoxShowsABlackBandRightAndBelow)
{
    DrawBox(0, 10, 10, BoxRelative, 50, 20, 12, QStringLiteral("BFS"));
    const auto& log = pic.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, K::FilledBox);
    EXPECT_EQ(log[0].p1, QPointF(12, 12));
    EXPECT_EQ(log[0].p2, QPointF(62, 32));
    EXPECT_EQ(log[0].colour, QColor(Qt::black));
    EXPECT_EQ(log[1].kind, K::FilledBox);
    EXPECT_EQ(log[1].p1, QPointF(10, 10));
    EXPECT_EQ(log[1].p2, QPointF(60, 30));
    EXPECT_EQ(log[1].colour, QColor(255, 0, 0));
    const QRgb red = qRgb(255, 0, 0), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_EQ(at(35, 20), red);
    EXPECT_EQ(at(61, 20), black); // band on the right
    EXPECT_EQ(at(62, 32), black);
    EXPECT_EQ(at(35, 31), black); // band below
    EXPECT_EQ(at(11, 31), white); // the shadow starts 2 in
    EXPECT_EQ(at(61, 11), white);
    expectPenReset();
}

// Without F the box is only an outline, so the black shadow drawn under it shows through at 30,20.
TEST_F(DrawBoxTest, ShadowedOutlineLetsTheShadowShowThrough)
{
    DrawBox(0, 10, 10, BoxRelative, 50, 20, 1, QStringLiteral("BS"));
    ASSERT_EQ(pic.log().size(), 2u);
    EXPECT_EQ(pic.log()[1].kind, K::Box);
    EXPECT_EQ(at(30, 20), qRgb(0, 0, 0)); // inside: the shadow
    EXPECT_EQ(at(10, 20), qRgb(0, 0, 128)); // the outline in the pen colour
}

// Worked: y 10 is scaled to 20 before the 2 is added, giving 22. The far corner (60, 30) scales to
// (60, 60) and then becomes (62, 62).
TEST_F(DrawBoxTest, ShadowOffsetIsAddedAfterScaling)
{
    Shared.DrawScale = 2;
    DrawBox(0, 10, 10, BoxRelative, 50, 20, 1, QStringLiteral("BFS"));
    EXPECT_EQ(pic.log()[0].p1, QPointF(12, 22));
    EXPECT_EQ(pic.log()[0].p2, QPointF(62, 62));
}

// Worked with offset 5 and scale 2: absolute (30, 40) maps to (35, 80). Relative mode first adds
// the size to (10, 20), giving (40, 60), which maps to (45, 120). Either way the current x ends at
// the second point.
TEST_F(DrawBoxTest, ModesPlaceTheSecondPoint)
{
    Shared.DrawOffsetX = 5;
    Shared.DrawScale = 2;
    pic.setCurrentX(100);
    pic.setCurrentY(100);
    const struct {
        int16_t style, mode;
        const char* flags;
        K kind;
        QPointF p1, p2;
    } cases[] = {
        { 0, BoxAbsolute, "", K::Line, { 15, 40 }, { 35, 80 } },
        { 0, BoxAbsolute, "B", K::Box, { 15, 40 }, { 35, 80 } },
        { 0, BoxAbsolute, "BF", K::FilledBox, { 15, 40 }, { 35, 80 } },
        { 0, BoxRelative, "", K::Line, { 15, 40 }, { 45, 120 } },
        { 3, 7, "B", K::Box, { 15, 40 }, { 45, 120 } }, // any mode but -1 is relative
    };
    for (const auto& c : cases) {
        pic.clearLog();
        DrawBox(c.style, 10, 20, c.mode, 30, 40, 0, QString::fromLatin1(c.flags));
        ASSERT_EQ(pic.log().size(), 1u) << c.flags;
        EXPECT_EQ(last().kind, c.kind) << c.flags;
        EXPECT_EQ(last().p1, c.p1) << c.flags;
        EXPECT_EQ(last().p2, c.p2) << c.flags;
        EXPECT_FLOAT_EQ(pic.CurrentX(), float(c.p2.x()));
    }
}

// Worked from the current point (100, 100): BoxLineBy adds 30 unscaled to x and 40, scaled to 80,
// to y, giving (130, 180). BoxStepBoth moves the start by (10, 40) to (110, 140), and the end lies
// a further (30, 80) on. These styles leave colour 4's pen and width 1 in place.
TEST_F(DrawBoxTest, LineModesStartAtTheCurrentPointAndKeepThePenColour)
{
    Shared.DrawOffsetX = 5;
    Shared.DrawScale = 2;
    const struct {
        int16_t style;
        const char* flags;
        K kind;
        QPointF p1, p2;
    } cases[] = {
        { BoxLineTo, "B", K::Line, { 100, 100 }, { 35, 80 } }, // flags ignored
        { BoxLineBy, "BF", K::Line, { 100, 100 }, { 130, 180 } }, // flags ignored
        { BoxStepBoth, "", K::Line, { 110, 140 }, { 140, 220 } },
        { BoxStepBoth, "B", K::Box, { 110, 140 }, { 140, 220 } },
        { BoxStepBoth, "BF", K::FilledBox, { 110, 140 }, { 140, 220 } },
    };
    for (const auto& c : cases) {
        pic.clearLog();
        pic.setCurrentX(100);
        pic.setCurrentY(100);
        DrawBox(c.style, 10, 20, 0, 30, 40, 4, QString::fromLatin1(c.flags));
        ASSERT_EQ(pic.log().size(), 1u) << c.style << c.flags;
        EXPECT_EQ(last().kind, c.kind) << c.style << c.flags;
        EXPECT_EQ(last().p1, c.p1) << c.style << c.flags;
        EXPECT_EQ(last().p2, c.p2) << c.style << c.flags;
        EXPECT_EQ(pic.ForeColor(), QColor(128, 0, 0));
        EXPECT_EQ(pic.DrawWidth(), 1);
    }
    pic.clearLog();
    // A shadow combined with a step style draws nothing.
    DrawBox(BoxStepBoth, 10, 20, 0, 30, 40, 4, QStringLiteral("BS"));
    EXPECT_TRUE(pic.log().empty());
}

// A filled box is logged with style 0 whatever style is passed, and the picture's style is 0
// afterwards.
TEST_F(DrawBoxTest, LineStyleComesFromStyleForLinesAndOutlinesOnly)
{
    DrawBox(2, 10, 10, BoxRelative, 100, 0, 0, QString());
    EXPECT_EQ(last().style, 2);
    DrawBox(3, 10, 10, BoxRelative, 100, 20, 0, QStringLiteral("B"));
    EXPECT_EQ(last().style, 3);
    DrawBox(3, 10, 10, BoxRelative, 100, 20, 0, QStringLiteral("BF"));
    EXPECT_EQ(last().style, 0);
    EXPECT_EQ(pic.DrawStyle(), 0);
}

// Style 7 raises InvalidCall after colour 4 has been applied but before anything is drawn or
// reset, so the pen stays dark red.
TEST_F(DrawBoxTest, InvalidLineStyleStopsWithTheErrorBeforeTheResets)
{
    try {
        DrawBox(7, 10, 10, BoxRelative, 100, 0, 4, QString());
        ADD_FAILURE() << "style 7 accepted";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::InvalidCall);
    }
    EXPECT_TRUE(pic.log().empty());
    EXPECT_EQ(pic.ForeColor(), QColor(128, 0, 0)); // not reset
}

// The first outline is filled green because fill style 0 is still in force from before. DrawBox
// then sets fill style 1, so the second outline's inside stays white.
TEST_F(DrawBoxTest, OutlineIsFilledWhileAnEarlierDrawingLeftTheFillSolid)
{
    pic.setFillStyle(0);
    pic.setFillColor(Qt::green);
    DrawBox(0, 10, 10, BoxRelative, 40, 40, 0, QStringLiteral("B"));
    EXPECT_EQ(at(30, 30), qRgb(0, 255, 0));
    EXPECT_EQ(pic.FillStyle(), 1);
    DrawBox(0, 100, 10, BoxRelative, 40, 40, 0, QStringLiteral("B"));
    EXPECT_EQ(at(120, 30), qRgb(255, 255, 255));
}

// A positive dy moves up the picture: y 10 minus 5 gives 5.
TEST_F(DrawBoxTest, DrawLineRelGoesUpForAPositiveDY)
{
    DrawLineRel(10, 10, 30, 5, 0);
    EXPECT_EQ(last().kind, K::Line);
    EXPECT_EQ(last().p1, QPointF(10, 10));
    EXPECT_EQ(last().p2, QPointF(40, 5));
}

// With no current picture, both the box and the circle primitive throw VbError.
TEST_F(DrawBoxTest, NoPictureIsAnErrorNotACrash)
{
    Shared.CurrentPicture = nullptr;
    EXPECT_THROW(DrawBox(0, 1, 1, 0, 2, 2, 0, QString()), vb::VbError);
    float aspect = 0;
    EXPECT_THROW(DrawCircle(0, 1, 1, 2, 0, 0, 0, aspect), vb::VbError);
}

// ---- Circles ----

using DrawCircleTest = DrawBoxTest;

// A zero aspect is replaced by 1, both in the caller's variable and in the logged op. A non-zero
// aspect is left as it was passed.
TEST_F(DrawCircleTest, ZeroAspectIsWrittenBackAsOne)
{
    float aspect = 0;
    DrawCircle(0, 100, 100, 20, 0, 0, 0, aspect);
    EXPECT_EQ(aspect, 1.0f);
    EXPECT_EQ(last().kind, K::Circle);
    EXPECT_EQ(last().aspect, 1.0f);
    float squashed = 0.5f;
    DrawCircle(0, 100, 100, 20, 0, 0, 0, squashed);
    EXPECT_EQ(squashed, 0.5f);
    DrawCircle(0, 100, 100, 20, 0, 0, 0, 0.0f); // a literal is fine too
}

// Worked: x 100 plus offset 10 gives 110, y 50 times 2 gives 100, and the radius of 20 stays
// unscaled. A start of 0 gives a full circle even though end is 1. Width 2 stays on the picture
// after the call, while colour and style are reset.
TEST_F(DrawCircleTest, WideFullCircleKeepsItsPenWidth)
{
    Shared.DrawOffsetX = 10;
    Shared.DrawScale = 2;
    DrawCircle(12, 100, 50, 20, 4, 0, 1.0f, 1.0f);
    EXPECT_EQ(last().kind, K::Circle);
    EXPECT_EQ(last().width, 2);
    EXPECT_EQ(last().p1, QPointF(110, 100));
    EXPECT_EQ(last().radius, 20.0f);
    EXPECT_EQ(last().colour, QColor(128, 0, 0));
    EXPECT_EQ(pic.DrawWidth(), 2);
    EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
    EXPECT_EQ(pic.DrawStyle(), 0);
}

// A non-zero start turns the figure into an arc that keeps both angles as they were given.
TEST_F(DrawCircleTest, NonZeroStartDrawsTheArc)
{
    DrawCircle(2, 100, 50, 20, 0, 0.5f, 1.5f, 1.0f);
    EXPECT_EQ(last().kind, K::Arc);
    EXPECT_EQ(last().start, 0.5f);
    EXPECT_EQ(last().end, 1.5f);
    EXPECT_EQ(last().style, 2);
    EXPECT_EQ(pic.DrawStyle(), 0);
}

// Angles of 250 to 290 degrees lie below the centre. The pie is logged with both angles negated
// and filled in the pen colour, so pixel 100,120 is dark red and pixel 100,80 stays white. The pen
// colour is not reset.
TEST_F(DrawCircleTest, PieBelowTheCentreIsFilledWithThePenColour)
{
    float start = 250 * DegreesToRadians, end = 290 * DegreesToRadians;
    DrawCircle(CirclePie, 100, 100, 30, 4, start, end, 0.0f);
    EXPECT_EQ(start, 250 * DegreesToRadians); // not written back
    ASSERT_EQ(pic.log().size(), 1u);
    EXPECT_EQ(last().kind, K::Arc);
    EXPECT_LT(last().start, 0);
    EXPECT_LT(last().end, 0);
    EXPECT_TRUE(last().filled);
    EXPECT_EQ(at(100, 120), qRgb(128, 0, 0));
    EXPECT_EQ(at(100, 80), qRgb(255, 255, 255));
    EXPECT_EQ(pic.FillStyle(), 1);
    EXPECT_EQ(pic.ForeColor(), QColor(128, 0, 0));
    EXPECT_EQ(pic.DrawWidth(), 1);
}

// By code: discs are filled circles, and pies are filled arcs with negated angles. The outlined
// versions add a black unfilled figure after the fill, and CircleBlack draws one black arc. Every
// code leaves fill style 1 and the pen colour from colour 1.
TEST_F(DrawCircleTest, CodesDrawTheirFigures)
{
    const float a = 0.5f, b = 2.0f;
    const QColor pen(0, 0, 128), black(Qt::black);
    const struct {
        float style;
        std::vector<K> kinds;
        std::vector<QColor> colours;
        std::vector<bool> filled;
        bool negated;
    } cases[] = {
        { CircleDisc, { K::Circle }, { pen }, { true }, false },
        { CircleDiscOutlined, { K::Circle, K::Circle }, { pen, black }, { true, false }, false },
        { CirclePie, { K::Arc }, { pen }, { true }, true },
        { CirclePieOutlined, { K::Arc, K::Arc }, { pen, black }, { true, false }, true },
        { CircleFillOutlined, { K::Arc, K::Arc }, { pen, black }, { false, false }, false },
        { CircleBlack, { K::Arc }, { black }, { false }, false },
    };
    for (const auto& c : cases) {
        pic.clearLog();
        DrawCircle(c.style, 100, 100, 20, 1, a, b, 1.0f);
        ASSERT_EQ(pic.log().size(), c.kinds.size()) << c.style;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            const auto& op = pic.log()[i];
            EXPECT_EQ(op.kind, c.kinds[i]) << c.style;
            EXPECT_EQ(op.colour, c.colours[i]) << c.style;
            EXPECT_EQ(op.filled, c.filled[i]) << c.style;
            if (op.kind == K::Arc) {
                EXPECT_EQ(op.start, c.negated ? -a : a) << c.style;
            }
        }
        EXPECT_EQ(pic.FillStyle(), 1) << c.style;
        EXPECT_EQ(pic.ForeColor(), pen) << c.style;
    }
}

// Step codes add x and the scaled y to the current point and ignore the offset: (100 + 10, 100 + 5
// × 2) gives (110, 110). Only CircleStep draws at width 1, and the picture's width is 1 again
// afterwards.
TEST_F(DrawCircleTest, StepCodesAreRelativeToTheCurrentPointWithoutOffset)
{
    Shared.DrawOffsetX = 50;
    Shared.DrawScale = 2;
    for (float style : { float(CircleStep), float(CircleStepWide), float(CircleStepWide2) }) {
        pic.setCurrentX(100);
        pic.setCurrentY(100);
        DrawCircle(style, 10, 5, 20, 0, 0, 0, 1.0f);
        EXPECT_EQ(last().p1, QPointF(110, 110)) << style;
        EXPECT_EQ(last().width, style == CircleStep ? 1 : 2) << style;
        EXPECT_EQ(pic.DrawWidth(), 1);
    }
}

// Style 8 is out of range and is skipped instead of raising an error, so the op keeps the
// picture's style 2.
TEST_F(DrawCircleTest, InvalidLineStyleIsSkippedAndTheCircleStillDrawn)
{
    pic.setDrawStyle(2);
    DrawCircle(8, 100, 100, 20, 4, 0, 0, 1.0f);
    ASSERT_EQ(pic.log().size(), 1u);
    EXPECT_EQ(last().style, 2); // left as it was
    EXPECT_EQ(pic.DrawStyle(), 0);
    EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
}

// The black outline of a disc takes the picture's own line style.
TEST_F(DrawCircleTest, DiscOutlineUsesThePicturesLineStyle)
{
    pic.setDrawStyle(1);
    DrawCircle(CircleDiscOutlined, 100, 100, 20, 4, 0, 0, 1.0f);
    EXPECT_EQ(pic.log()[1].style, 1);
}

// DrawDot draws radius 3 and DrawSmallDot radius 2, and both add the x offset.
TEST_F(DrawCircleTest, DotsAreDiscsOfRadiusThreeAndTwo)
{
    Shared.DrawOffsetX = 10;
    DrawDot(100, 50, 12);
    EXPECT_EQ(last().kind, K::Circle);
    EXPECT_EQ(last().radius, 3.0f);
    EXPECT_EQ(last().p1, QPointF(110, 50));
    EXPECT_EQ(at(110, 50), qRgb(255, 0, 0));
    DrawSmallDot(200, 50, 2);
    EXPECT_EQ(last().radius, 2.0f);
    EXPECT_EQ(at(210, 50), qRgb(0, 128, 0));
}

// Each arrowhead is a filled wedge with its tip at the given point. The point 10 pixels into the
// wedge gets colour 4, and its mirror on the far side of the tip stays white. The Left wedge, 340
// to 20 degrees, crosses zero.
TEST_F(DrawCircleTest, ArrowheadsPointWhereTheirNamesSay)
{
    Shared.DrawOffsetX = 20;
    Shared.DrawScale = 1.0f;
    const struct {
        void (*draw)(vb::Integer, vb::Integer, int32_t, vb::Integer);
        float from, to;
        int bodyX, bodyY; // a point inside the wedge, from the tip
    } cases[] = {
        { DrawArrowheadUp, 250, 290, 0, 10 },
        { DrawArrowheadDown, 70, 110, 0, -10 },
        { DrawArrowheadLeft, 340, 20, 10, 0 },
        { DrawArrowheadRight, 160, 200, -10, 0 },
    };
    for (const auto& c : cases) {
        pic.Cls();
        c.draw(100, 50, 4, 14);
        ASSERT_EQ(pic.log().size(), 1u);
        EXPECT_EQ(last().p1, QPointF(120, 50));
        EXPECT_FLOAT_EQ(last().start, -c.from * DegreesToRadians);
        EXPECT_FLOAT_EQ(last().end, -c.to * DegreesToRadians);
        EXPECT_EQ(at(120 + c.bodyX, 50 + c.bodyY), qRgb(128, 0, 0)) << c.from;
        EXPECT_EQ(at(120 - c.bodyX, 50 - c.bodyY), qRgb(255, 255, 255)) << c.from;
    }
    // Given 30, the test expects the wedge to span 30 to 75 degrees, 45 in all.
    DrawArrowheadAt(100, 50, 30, 4, 7);
    EXPECT_FLOAT_EQ(last().start, -30 * DegreesToRadians);
    EXPECT_FLOAT_EQ(last().end, -75 * DegreesToRadians);
}

// Pixel (110, 52) lies about 11 degrees below the rightward direction, at about 349 degrees,
// inside 340 to 385, so the wedge must still cover it after passing a whole turn.
TEST_F(DrawCircleTest, ArrowheadPastAWholeTurnStillDraws)
{
    DrawArrowheadAt(100, 50, 340, 4, 14); // 340 to 385 degrees
    ASSERT_EQ(pic.log().size(), 1u);
    EXPECT_EQ(at(110, 52), qRgb(128, 0, 0));
}

} // namespace TEST_FILE
