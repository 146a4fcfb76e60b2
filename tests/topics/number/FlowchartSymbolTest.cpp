// The temperature flowchart's own symbols on a bare picture (scale 1, fixed
// text widths: 6 units a character), so centred texts have exact positions.
#include "tests/common/DrawingFixture.h"

#include "common/Colours.h"
#include "topics/number/FlowchartSymbol.h"

namespace TEST_FILE {

namespace {

// Records every drawing call on pic. Fixed text widths are set after the base setup, so each
// centred text lands on whole numbers.
class FlowchartSymbolTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText();
    }
    // ops filters the recorded log by kind. text returns the first Text op whose string matches
    // exactly, or nullopt, so a test can assert both that a text was drawn and where.
    std::vector<vb::PictureOp> ops(vb::PictureOp::Kind kind) { return pic.ops(kind); }
    std::optional<vb::PictureOp> text(const QString& t)
    {
        for (const auto& op : ops(vb::PictureOp::Kind::Text))
            if (op.text == t)
                return op;
        return std::nullopt;
    }
};

TEST_F(FlowchartSymbolTest, InputTextsAndCaptionAreCentred)
{
    // The symbol's centre is x = 240 with its top at y = 20. The two texts sit 12 apart, at y 23
    // and 35, and the caption goes 50 to the right, at (290, 30).
    DrawFlowchartSymbol(240, 20, QStringLiteral("InputOutput"), QStringLiteral("Input"), QStringLiteral("Temp."), 2);
    const auto texts = ops(vb::PictureOp::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Each five characters, 30 wide, so 15 left of the centre.
    EXPECT_EQ(texts[0].text, QStringLiteral("Input"));
    EXPECT_EQ(texts[0].p1, QPointF(225, 23));
    EXPECT_EQ(texts[1].text, QStringLiteral("Temp."));
    EXPECT_EQ(texts[1].p1, QPointF(225, 35));
    EXPECT_EQ(texts[2].p1, QPointF(290, 30));
    EXPECT_EQ(texts[2].font.size, 8); // the caption's 7, plus one
    const auto fills = ops(vb::PictureOp::Kind::FilledBox);
    ASSERT_EQ(fills.size(), 1u);
    // The filled box spans x 230 to 250 and y 20 to 50, which is 10 either side of the centre.
    EXPECT_EQ(fills[0].p1, QPointF(230, 20));
    EXPECT_EQ(fills[0].p2, QPointF(250, 50));
    EXPECT_EQ(fills[0].colour, penColour(FlowchartFillColour));
}

// The display's arcs grow by half a unit of radius per zoom step.
TEST_F(FlowchartSymbolTest, DisplayArcsFollowTheZoom)
{
    for (float zoom : { 0.0f, 1.0f }) {
        // The log is cleared first so the second zoom's checks see only its own drawing.
        pic.clearLog();
        Shared.DisplayZoom = zoom;
        DrawFlowchartSymbol(
            240, 270, QStringLiteral("visual display"), QStringLiteral("11.67"), QStringLiteral("x"), 1);
        const auto arcs = ops(vb::PictureOp::Kind::Arc);
        ASSERT_EQ(arcs.size(), 3u);
        EXPECT_EQ(arcs[0].p1, QPointF(250, 282));
        EXPECT_FLOAT_EQ(arcs[0].radius, 50 + zoom / 2);
        // The aspects stay 0.8 and 2.5 at every zoom. The first arc starts at π/2 and the second
        // ends at 3π/2, with their centres 12 either side of y 270.
        EXPECT_FLOAT_EQ(arcs[0].aspect, 0.8f);
        EXPECT_NEAR(arcs[0].start, 1.5707964, 1e-6);
        EXPECT_NEAR(arcs[0].end, 2.7925267, 1e-6);
        EXPECT_EQ(arcs[1].p1, QPointF(250, 258));
        EXPECT_NEAR(arcs[1].start, 3.5430183, 1e-6);
        EXPECT_NEAR(arcs[1].end, 4.712389, 1e-6);
        EXPECT_EQ(arcs[2].p1, QPointF(260, 270));
        EXPECT_FLOAT_EQ(arcs[2].radius, 25 + zoom / 2);
        EXPECT_FLOAT_EQ(arcs[2].aspect, 2.5f);
        // Text2 is not shown; "Temp." names the display.
        EXPECT_FALSE(text(QStringLiteral("x")));
        ASSERT_TRUE(text(QStringLiteral("Temp.")));
        EXPECT_EQ(text(QStringLiteral("Temp."))->p1.y(), 258);
        ASSERT_TRUE(text(QStringLiteral("Output")));
        EXPECT_EQ(text(QStringLiteral("Output"))->p1, QPointF(272, 285));
    }
}

TEST_F(FlowchartSymbolTest, DecisionOutlineAndTexts)
{
    // The diamond's four lines run top, left, bottom, right and back to top: 38 either side of x
    // 240, and 22 above and below y 77. "Input " is found as "Input" at 225, five characters
    // centred, and the kind name "Decision" sits at 216, just below the bottom point at 99.
    DrawFlowchartSymbol(240, 55, QStringLiteral("Decision"), QStringLiteral("Input "), QStringLiteral("C"), 12);
    const auto lines = ops(vb::PictureOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].p1, QPointF(240, 55));
    EXPECT_EQ(lines[1].p1, QPointF(202, 77));
    EXPECT_EQ(lines[2].p1, QPointF(240, 99));
    EXPECT_EQ(lines[3].p1, QPointF(278, 77));
    EXPECT_EQ(lines[3].p2, QPointF(240, 55));
    EXPECT_EQ(text(QStringLiteral("Input"))->p1, QPointF(225, 64));
    EXPECT_EQ(text(QStringLiteral("Decision"))->p1, QPointF(216, 100));
}

// Whatever the kind, even one it does not know, the pen is black afterwards.
TEST_F(FlowchartSymbolTest, PenIsBlackAfterEverySymbol)
{
    for (const char* kind : { "InputOutput", "ComputerProcess", "Decision", "visual display", "Terminal" }) {
        pic.setForeColor(Qt::red);
        DrawFlowchartSymbol(100, 100, QString::fromLatin1(kind), QStringLiteral("a"), QStringLiteral("b"), 12);
        EXPECT_EQ(pic.ForeColor(), QColor(Qt::black)) << kind;
    }
    pic.clearLog();
    // After the log is cleared, a "Terminal" symbol records no drawing calls at all, yet the loop
    // above still expects the pen to be black.
    DrawFlowchartSymbol(100, 100, QStringLiteral("Terminal"), QStringLiteral("a"), QStringLiteral("b"), 12);
    EXPECT_TRUE(pic.log().empty());
}

} // namespace

} // namespace TEST_FILE
