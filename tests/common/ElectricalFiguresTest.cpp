/*
 * Checks the electrical figures through the fixture's helpers: the logged operations, the texts
 * drawn with their places and colours, and a few pixels. Values become labels such as 4.70µF, 5mH
 * and 4.70k, and the letter label takes the suffix passed in. Table cases clear the log first, so
 * text counts cover one call.
 */
#include "common/ElectricalFigures.h"
#include "FigureFixture.h"
#include "common/Colours.h"

namespace TEST_FILE {

using Kind = vb::PictureOp::Kind;

class ElectricalTest : public FigureFixture { };

// Expected: 1e-6 is drawn electrolytic with a plus sign, at x 10 when plusOnLeft is -1 and at x 37
// when it is 0. 4.7e-7 and 0 get no plus sign. The last case, value 0, draws C1 as its only text.
TEST_F(ElectricalTest, CapacitorFormByValue)
{
    const struct {
        float value;
        int16_t plusOnLeft;
        bool electrolytic;
        double plusX;
    } cases[] = { { 1e-6f, -1, true, 10 }, { 1e-6f, 0, true, 37 }, { 4.7e-7f, -1, false, 0 }, { 0, 0, false, 0 } };
    for (const auto& c : cases) {
        pic.clearLog();
        DrawCapacitor(0, 100, QStringLiteral("1"), 0, c.value, c.plusOnLeft);
        EXPECT_EQ(countText(QStringLiteral("+")), c.electrolytic ? 1 : 0) << c.value;
        if (c.electrolytic) {
            EXPECT_EQ(textOp(QStringLiteral("+")).p1.x(), c.plusX);
        }
        EXPECT_EQ(countText(QStringLiteral("C1")), 1);
    }
    // A zero value leaves the value text out.
    EXPECT_EQ(texts().size(), 1u);
    pic.clearLog();
    // An empty suffix still formats the value: 4.7e-6 becomes 4.70µF.
    DrawCapacitor(0, 100, QString(), 0, 4.7e-6f, 0);
    EXPECT_EQ(countText(QString::fromUtf8("4.70µF")), 1);
}

// A suffix of "0" is cleared through the reference and the label is a bare L, while 0.005 reads
// 5mH. The three humps are centred 16 apart, at 23, 39 and 55, and the last line ends at 76.
TEST_F(ElectricalTest, InductorHumpsAndSuffix)
{
    QString suffix = QStringLiteral("0");
    DrawInductor(0, 0, suffix, 1, 0.005f);
    EXPECT_TRUE(suffix.isEmpty());
    EXPECT_EQ(countText(QStringLiteral("L")), 1);
    EXPECT_EQ(countText(QStringLiteral("5mH")), 1);
    std::vector<double> centres;
    for (const auto& op : ops(Kind::Arc))
        centres.push_back(op.p1.x());
    EXPECT_EQ(centres, (std::vector<double> { 23, 39, 55 }));
    EXPECT_EQ(ops(Kind::Line).back().p2.x(), 76);

    pic.clearLog();
    // Any other suffix is kept and appended to the label, giving L2.
    suffix = QStringLiteral("2");
    DrawInductor(0, 50, suffix, 1, 0);
    EXPECT_EQ(suffix, QStringLiteral("2"));
    EXPECT_EQ(countText(QStringLiteral("L2")), 1);
}

// The body is filled with pen colour 7 for colours 0 and 8, and with the colour itself for 4. The
// value text always takes the colour passed, and R1 sits at y 82, 18 above the point.
TEST_F(ElectricalTest, ResistorBodyColourAndTexts)
{
    for (int32_t colour : { 0, 8, 4 }) {
        pic.clearLog();
        DrawResistor(100, 100, QStringLiteral("1"), colour, 4700);
        bool body = false;
        const QColor expected = colour == 4 ? penColour(4) : penColour(7);
        for (const auto& op : pic.log())
            body = body || ((op.kind == Kind::FilledBox || op.filled) && op.fillColour == expected);
        EXPECT_TRUE(body) << colour;
        EXPECT_EQ(textOp(QStringLiteral("4.70k")).colour, penColour(colour));
        EXPECT_EQ(textOp(QStringLiteral("R1")).p1.y(), 82);
    }
    pic.clearLog();
    // The other resistor form, given value 0, draws only its letter label, near (111, 116).
    DrawResistorAlt(100, 100, QStringLiteral("2"), 0, 0);
    EXPECT_TRUE(near(textOp(QStringLiteral("R2")).p1, { 111, 116 }));
    EXPECT_EQ(texts().size(), 1u);
}

// Redrawing the switch closed must erase the open blade. Pixel (187, 93), halfway along the blade
// from (200, 100), turns white, and the closed blade colours (185, 100).
TEST_F(ElectricalTest, SwitchRedrawnLeavesNoTraceOfTheOldBlade)
{
    const QPoint onOpenBlade(187, 93); // half way along (200, 100) by (-27, -14)
    DrawSwitch(200, 100, 0);
    EXPECT_EQ(pic.image().pixelColor(onOpenBlade), penColour(2));
    DrawSwitch(200, 100, -1);
    EXPECT_EQ(pic.image().pixelColor(onOpenBlade), QColor(Qt::white));
    EXPECT_EQ(pic.image().pixelColor(185, 100), penColour(2));
}

// The shaft's first line runs 60 to the left, to (40, 200). The twelfth line, in the fan, ends at
// (50, 200), so the head sits at the shaft's tip.
TEST_F(ElectricalTest, PhasorHeadFollowsTheShaft)
{
    DrawPhasor(100, 200, 2, -30, 0, QStringLiteral("a"), QStringLiteral("b"), 1);
    const auto lines = ops(Kind::Line);
    EXPECT_TRUE(near(lines[0].p2, { 40, 200 }, 1e-3));
    // The fan's middle line (t = 180 around 0 + 180) points back to the right.
    EXPECT_TRUE(near(lines[11].p2, { 50, 200 }, 1e-3));
    EXPECT_TRUE(near(textOp(QStringLiteral("(a)")).p1, { 42, 200 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("(b)")).p1, { 102, 200 }));
}

TEST_F(ElectricalTest, APhasorsRealLabelEndsAtThePicturesEdgeRatherThanPastIt)
{
    // The picture leaves 699 for text (701 less its margin); 6 a character.
    const struct {
        const char* label;
        double x;
    } cases[] = {
        { "a", 652 }, // (a) ends at 670: just after the tip at 650
        { "123456789012345678", 579 }, // 120 wide: ends at 699, not 772
    };
    // Worked: "(a)" is 3 characters, 18 wide, placed at 652, just past the tip at 650. The long
    // label's 20 characters make it 120 wide, so it is pulled back to 699 − 120 = 579.
    for (const auto& c : cases) {
        pic.clearLog();
        DrawPhasor(600, 200, 1, 50, 0, QString::fromLatin1(c.label), QStringLiteral("b"), 1);
        EXPECT_TRUE(
            near(textOp(QStringLiteral("(") + QString::fromLatin1(c.label) + QStringLiteral(")")).p1, { c.x, 200 }))
            << c.label;
    }
}

// The four calls give four filled cells and two of each digit. Cell 0, from DrawBitCellZero, is 16
// by 10 at its point. Cell 2, from DrawBitBox, is 10 by 12 and starts one unit left of x 50.
TEST_F(ElectricalTest, BitCells)
{
    DrawBitCellZero(10, 10, 4);
    DrawBitCellOne(30, 10, 4);
    DrawBitBox(50, 10, 4, -1);
    DrawBitBox(70, 10, 4, 0);
    EXPECT_EQ(countText(QStringLiteral("0")), 2);
    EXPECT_EQ(countText(QStringLiteral("1")), 2);
    std::vector<QRectF> cells;
    for (const auto& op : pic.log())
        if (op.kind == Kind::FilledBox || op.filled)
            cells.push_back(QRectF(op.p1, op.p2).normalized());
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], QRectF(10, 10, 16, 10));
    EXPECT_EQ(cells[2], QRectF(49, 10, 10, 12));
}

} // namespace TEST_FILE
