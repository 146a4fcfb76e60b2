/*
 * Checks the equipment figures by drawing each one onto the fixture's recording picture and
 * reading back the logged drawing operations: counts, corner points, radii, arc angles and where
 * text is placed. Each test calls a global Draw function, then filters pic.log() or the fixture's
 * look-ups by kind, colour, radius or style. Tests that draw more than once clear the log first,
 * so only the latest figure is examined. The fixture's fixed text measure of 6 units a character
 * makes caption positions exact. The barcode test pins the random source so its label lands in the
 * same place on every run.
 */
#include "common/EquipmentFigures.h"
#include "FigureFixture.h"
#include "common/Colours.h"
#include "platform/Runtime.h"

#include <set>

namespace TEST_FILE {

using Kind = vb::PictureOp::Kind;

// Adds a look-up for filled rectangles, because a filled rectangle can be logged either as a
// FilledBox or as a Box with its filled flag set.
class EquipmentTest : public FigureFixture {
protected:
    // Returns every such rectangle whose fill colour equals colour, in drawing order, so front()
    // and back() are the first and last drawn; when none match the result is empty.
    std::vector<vb::PictureOp> filledIn(const QColor& colour) const
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : pic.log())
            if ((op.kind == Kind::FilledBox || (op.kind == Kind::Box && op.filled)) && op.fillColour == colour)
                out.push_back(op);
        return out;
    }
};

TEST_F(EquipmentTest, DesktopPcKeysAndCaption)
{
    DrawDesktopPc(100, 50, QStringLiteral("PC"));
    const auto keys = filledIn(paletteColour(1));
    ASSERT_EQ(keys.size(), 16u);
    EXPECT_TRUE(near(keys.front().p1, { 106, 158 }));
    EXPECT_TRUE(near(keys.front().p2, { 110, 161 }));
    EXPECT_TRUE(near(keys.back().p1, { 211, 158 }));
    // With 6 units a character, "PC" is 12 wide, so a left edge of 154 puts its middle at 154 + 6.
    EXPECT_TRUE(near(textOp(QStringLiteral("PC")).p1, { 154, 75 })); // centred on 160
    EXPECT_EQ(textOp(QStringLiteral("PC")).colour, QColor(255, 255, 255));
}

TEST_F(EquipmentTest, HardDiskPlatters)
{
    // Each case pairs a scale with the expected platter centre offsets below y = 100, from top to
    // bottom: they step by 7, and there are 3 at scale 1 and 5 at scale 1.5.
    const struct {
        float scale;
        std::vector<int> depths;
    } cases[] = { { 1, { 60, 53, 46 } }, { 1.5f, { 90, 83, 76, 69, 62 } } };
    for (const auto& c : cases) {
        pic.clearLog();
        DrawHardDisk(200, 100, c.scale);
        std::vector<int> centres;
        int sectors = 0;
        for (const auto& op : pic.log()) {
            // A platter is a filled circle of radius 50 × scale; consecutive circles at the same
            // depth collapse into one entry, so drawing a platter more than once still counts it
            // once.
            if (op.kind == Kind::Circle && op.radius == 50 * c.scale && op.filled
                && (centres.empty() || centres.back() != int(op.p1.y()) - 100))
                centres.push_back(int(op.p1.y()) - 100);
            // Arcs of the platter radius count as sectors, and ten are expected for each platter.
            if (op.kind == Kind::Arc && op.radius == 50 * c.scale)
                ++sectors;
        }
        EXPECT_EQ(centres, c.depths) << c.scale;
        EXPECT_EQ(sectors, 10 * int(c.depths.size())) << c.scale;
    }
    // A fresh draw at scale 1 checks the sector angles by absolute value, so the sign of the arc
    // angles does not matter: 1 degree for the first start and 339 degrees for the tenth arc's
    // end, at 0.017453292 radians a degree.
    pic.clearLog();
    DrawHardDisk(200, 100, 1);
    const auto sectors = ops(Kind::Arc);
    EXPECT_NEAR(std::abs(sectors.front().start), 1 * 0.017453292, 1e-6);
    EXPECT_NEAR(std::abs(sectors[9].end), 339 * 0.017453292, 1e-5);
}

TEST_F(EquipmentTest, NetworkFigureTerminals)
{
    DrawNetworkFigure(100, 100, 4, QStringLiteral("One"));
    EXPECT_EQ(countText(QStringLiteral("Work-")), 4);
    EXPECT_EQ(countText(QStringLiteral("Network")), 2); // the server's screen and the label
    EXPECT_EQ(countText(QStringLiteral("Server")), 1);
    // Collects the top-left corners of black outline boxes exactly 58 by 37 across; with four
    // terminals, five are expected on the diagonal from (120, 120) in steps of 20.
    std::set<std::pair<int, int>> cases;
    for (const auto& op : pic.log())
        if (op.kind == Kind::Box && op.colour == QColor(0, 0, 0) && op.p2 - op.p1 == QPointF(58, 37))
            cases.insert({ int(op.p1.x()), int(op.p1.y()) });
    EXPECT_EQ(cases,
        (std::set<std::pair<int, int>> { { 120, 120 }, { 140, 140 }, { 160, 160 }, { 180, 180 }, { 200, 200 } }));
    EXPECT_TRUE(near(textOp(QStringLiteral("One")).p1, { 100, 225 }));
    EXPECT_TRUE(textOp(QStringLiteral("One")).font.bold);
}

TEST_F(EquipmentTest, BarcodeLabelFollowsTheRandomSource)
{
    // The random source is reset with an empty function before any assertion runs, so a failing
    // ASSERT cannot return early and leave it pinned at 0.5 for later tests.
    vb::setRandomSource([] { return 0.5; });
    DrawBarcodeScanner(100, 100, QStringLiteral("Scan"));
    vb::setRandomSource({});
    // The label is the only filled box in paletteColour(14); min and max make the x span check
    // independent of the order in which the corners are stored.
    const auto labels = filledIn(paletteColour(14));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(std::min(labels[0].p1.x(), labels[0].p2.x()), 145);
    EXPECT_EQ(std::max(labels[0].p1.x(), labels[0].p2.x()), 165);
    // The two beam lines: to r1 = 55 above and r2 = 25 down the right side.
    std::vector<vb::PictureOp> beams;
    // Beam lines are told apart from the figure's other lines by line style 2.
    for (const auto& op : ops(Kind::Line))
        if (op.style == 2)
            beams.push_back(op);
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_TRUE(near(beams[0].p1, { 155, 98 }));
    EXPECT_TRUE(near(beams[1].p2, { 210, 125 }));
}

TEST_F(EquipmentTest, TapeUnitReelsStickOutOfTheCabinet)
{
    DrawTapeUnit(100, 100);
    std::vector<QPointF> reels;
    // Reels are the filled circles of radius 20; the two centres are expected 50 apart at y 120.
    for (const auto& op : ops(Kind::Circle))
        if (op.radius == 20 && op.filled)
            reels.push_back(op.p1);
    ASSERT_EQ(reels.size(), 2u);
    EXPECT_TRUE(near(reels[0], { 105, 120 }));
    EXPECT_TRUE(near(reels[1], { 155, 120 }));
    EXPECT_EQ(pic.FillColor(), QColor(192, 192, 192)); // set after drawing
}

TEST_F(EquipmentTest, EveryFigureDrawsWithinItsExtentAndLeavesAThinPen)
{
    // Each entry names a figure, gives a lambda that draws it near (100, 100), and gives the
    // rectangle its drawing operations must stay in.
    const struct {
        const char* name;
        std::function<void()> draw;
        QRectF extent;
    } figures[] = {
        { "workstation", [] { DrawWorkstation(100, 100, QStringLiteral("W")); }, { 100, 100, 120, 85 } },
        { "terminal", [] { DrawUserTerminal(100, 100, QStringLiteral("a"), QStringLiteral("b")); },
            { 100, 100, 58, 46 } },
        { "mainframe", [] { DrawMainframe(100, 100); }, { 97, 95, 82, 85 } },
        { "minicomputer", [] { DrawMinicomputerFigure(100, 100); }, { 100, 100, 180, 90 } },
        { "modem", [] { DrawModemIcon(100, 100); }, { 100, 100, 85, 20 } },
        { "printer", [] { DrawPrinterIcon(100, 100); }, { 80, 100, 100, 60 } },
    };
    for (const auto& f : figures) {
        pic.clearLog();
        f.draw();
        for (const auto& op : pic.log()) {
            if (op.kind == Kind::Text)
                continue;
            // The extent is grown by 3 units on each side, and only each operation's first point
            // is tested; text operations are skipped entirely.
            const QRectF grown = f.extent.adjusted(-3, -3, 3, 3);
            EXPECT_TRUE(grown.contains(op.p1)) << f.name << " " << op.p1.x() << "," << op.p1.y();
        }
        // The pen width must be back to 1 after each figure, so a figure that widens the pen has
        // to restore it.
        EXPECT_EQ(pic.DrawWidth(), 1) << f.name;
    }
}

} // namespace TEST_FILE
