// The formula triangle: its outline and bar, the sign and three letters with
// their places and colours, the disc over the letter asked for at both zooms,
// and a position beyond 16 bits ending it.
#include "tests/common/DrawingFixture.h"

#include "common/Colours.h"
#include "common/FormulaTriangle.h"
#include "platform/vbrt.h"

#include <cmath>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Every test draws the same triangle at (150, 80) with the same letters and colour numbers; only
// the ring and the zoom vary.
class FormulaTriangleTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText(); // a bold letter is 7 wide
    }
    // Sets the zoom before drawing because the figure's layout depends on Shared.DisplayZoom; the
    // default of 0 gives the unzoomed layout.
    void draw(int16_t ring, float zoom = 0)
    {
        Shared.DisplayZoom = zoom;
        DrawFormulaTriangle(150, 80, QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("V"), 4, 1, 2, ring);
    }
    // The centre x and the top of the text.
    QPointF placeOf(const QString& text)
    {
        // Adds 3.5, half the 7-unit bold letter, to the left edge to get the centre; the first
        // matching text wins, and a missing one records a failure and returns a zero point.
        for (const auto& op : pic.ops(Kind::Text))
            if (op.text == text)
                return { op.p1.x() + 3.5, op.p1.y() };
        ADD_FAILURE() << "no " << text.toStdString();
        return {};
    }
    // Discs are all the circles logged; across these cases each draw logs at most one.
    std::vector<vb::PictureOp> discs() { return pic.ops(Kind::Circle); }
};

TEST_F(FormulaTriangleTest, OutlineAndBarFromTheApex)
{
    draw(RingLeft);
    std::vector<std::pair<QPointF, QPointF>> cyan, lightCyan;
    // Lines are sorted by colour, paletteColour(11) for the outline and paletteColour(3) for the
    // bar, and every one must be 2 wide.
    for (const auto& op : pic.ops(Kind::Line)) {
        if (op.colour == paletteColour(11))
            lightCyan.push_back({ op.p1, op.p2 });
        else if (op.colour == paletteColour(3))
            cyan.push_back({ op.p1, op.p2 });
        EXPECT_EQ(op.width, 2);
    }
    // The outline goes from the apex down to the corner 60 left and 75 below, across to the right
    // corner and back to the apex; the bar at y 125 is drawn as two strokes, the first leading
    // left from its middle.
    const std::vector<std::pair<QPointF, QPointF>> outline = {
        { { 150, 80 }, { 90, 155 } },
        { { 90, 155 }, { 210, 155 } },
        { { 210, 155 }, { 150, 80 } },
    };
    const std::vector<std::pair<QPointF, QPointF>> bar
        = { { { 150, 125 }, { 120, 125 } }, { { 120, 125 }, { 180, 125 } } };
    EXPECT_EQ(lightCyan, outline);
    EXPECT_EQ(cyan, bar);
}

TEST_F(FormulaTriangleTest, LettersAndSignStandAtTheirPlacesInTheirColours)
{
    draw(RingLeft);
    EXPECT_EQ(placeOf(QStringLiteral("M")), QPointF(150, 90));
    EXPECT_EQ(placeOf(QStringLiteral("D")), QPointF(130, 123));
    EXPECT_EQ(placeOf(QStringLiteral("V")), QPointF(170, 123));
    EXPECT_EQ(placeOf(QStringLiteral("×")), QPointF(150, 123));
    const QColor colours[] = { paletteColour(3), paletteColour(4), paletteColour(1), paletteColour(2) };
    const auto texts = pic.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].colour, colours[i]) << i;
        EXPECT_TRUE(texts[i].font.bold);
        EXPECT_FLOAT_EQ(texts[i].font.size, 21);
    }
}

// One case: the ring asked for, the zoom, the expected disc centre, and the expected centres of M
// and D.
struct DiscCase {
    int16_t ring;
    float zoom;
    QPointF centre;
    QPointF letterM, letterD;
};

TEST_F(FormulaTriangleTest, TheDiscCoversTheLetterAskedForAtEachZoom)
{
    // At zoom 2, D's top moves from 123 to 125, the left disc rises from 142 to 140, and the top
    // disc stays at 100.
    const DiscCase cases[] = {
        { RingTop, 0, { 150, 100 }, { 150, 90 }, { 130, 123 } },
        { RingLeft, 0, { 120, 142 }, { 150, 90 }, { 130, 123 } },
        { RingRight, 0, { 175, 142 }, { 150, 90 }, { 130, 123 } },
        // The letters sink by the zoom, the lower discs rise by it, the top one stays.
        { RingTop, 2, { 150, 100 }, { 150, 92 }, { 130, 125 } },
        { RingLeft, 2, { 120, 140 }, { 150, 92 }, { 130, 125 } },
        { RingRight, 2, { 175, 140 }, { 150, 92 }, { 130, 125 } },
        // Halves go to the even neighbour: 90.5 to 90, 123.5 to 124, 141.5 to 142.
        { RingLeft, 0.5f, { 120, 142 }, { 150, 90 }, { 130, 124 } },
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ring " << c.ring << " zoom " << c.zoom);
        pic.clearLog();
        draw(c.ring, c.zoom);
        const auto d = discs();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].p1, c.centre);
        EXPECT_FLOAT_EQ(d[0].radius, 10);
        EXPECT_TRUE(d[0].filled);
        EXPECT_EQ(d[0].fillColour, paletteColour(14));
        EXPECT_EQ(placeOf(QStringLiteral("M")), c.letterM);
        EXPECT_EQ(placeOf(QStringLiteral("D")), c.letterD);
    }
}

TEST_F(FormulaTriangleTest, AnyOtherRingDrawsTheTriangleAndTextsWithoutADisc)
{
    // Rings 3 and -1 still give four texts and five lines, three for the outline and two for the
    // bar.
    for (int16_t ring : { int16_t(3), int16_t(-1) }) {
        pic.clearLog();
        draw(ring);
        EXPECT_TRUE(discs().empty()) << ring;
        EXPECT_EQ(pic.ops(Kind::Text).size(), 4u) << ring;
        EXPECT_EQ(pic.ops(Kind::Line).size(), 5u) << ring;
    }
}

TEST_F(FormulaTriangleTest, APositionBeyondSixteenBitsEndsTheTriangle)
{
    // A y of 32760 puts the figure's points past the 16-bit range; the call must throw, and no
    // disc may have been drawn before it stops.
    EXPECT_THROW(DrawFormulaTriangle(
                     150, 32760, QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("V"), 4, 1, 2, RingLeft),
        vb::VbError);
    EXPECT_TRUE(discs().empty());
}

} // namespace

} // namespace TEST_FILE
