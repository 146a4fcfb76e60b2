/*
 * Tests DrawAddressingExample against the fixture's log of picture operations. For mode 6 it
 * expects one white filled band, shifted by DrawOffsetX, and one line of blue example text. For
 * the unknown modes 0, 9 and -1 it expects the same band and no text.
 */
#include "simulator/AddressingExample.h"
#include "tests/simulator/SimulatorDisplayFixture.h"

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

TEST_F(SimulatorDisplayTest, ExampleStripPrintsTheModesExample)
{
    Shared.DrawOffsetX = 30;
    DrawAddressingExample(6);
    const auto band = pic.ops(K::FilledBox);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].p1, QPointF(35, 305));
    EXPECT_EQ(band[0].p2, QPointF(670, 334));
    EXPECT_EQ(band[0].colour, paletteColour(ColourNumber::White));
    EXPECT_TRUE(printedIn(36, 305,
        QStringLiteral("addr(0096h) = 00h : addr(0097h) = 05h : addr(0500h) = 34h : LDX = 06h. : (zpage,X) = 90h."),
        ColourNumber::Blue));
}

TEST_F(SimulatorDisplayTest, ExampleStripOfAnUnknownModeIsOnlyCleared)
{
    // The band is still filled for an unknown mode, so a stale example from an earlier mode is
    // covered over rather than left on screen.
    for (int32_t mode : { 0, 9, -1 }) {
        pic.clearLog();
        DrawAddressingExample(mode);
        EXPECT_EQ(countOf(K::FilledBox), 1) << mode;
        EXPECT_EQ(countOf(K::Text), 0) << mode;
    }
}

} // namespace TEST_FILE
