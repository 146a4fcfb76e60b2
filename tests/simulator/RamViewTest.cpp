/*
 * Checks what the RAM view draws around the effective address: twenty-two rows eleven pixels
 * apart, each row an address in hex and, where a cell exists, its contents. The view also draws a
 * title, a column divider and one rule per row. The row holding the effective address is drawn in
 * LightCyan and the other rows in Yellow.
 */
#include "simulator/RamView.h"
#include "tests/simulator/SimulatorDisplayFixture.h"

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

namespace {

constexpr int AddressX = 520;
constexpr int ContentX = 570;
// Top of a row's text as the picture records it. Row 10, for example, is at 50 + 11 * 10 = 160.
int rowY(int row)
{
    return 50 + 11 * row;
}

} // namespace

TEST_F(SimulatorDisplayTest, RamViewAtTheLastCellShowsElevenContents)
{
    // 10000 is 2710h, and it is shown on row 10, so row 0 starts ten cells earlier at 9990, which
    // is 2706h.
    machine().SimEffectiveAddress = 10000;
    DrawRamView();

    EXPECT_TRUE(printedIn(AddressX, rowY(0), QStringLiteral("2706"), ColourNumber::Yellow));
    EXPECT_TRUE(printedIn(AddressX, rowY(10), QStringLiteral("2710"), ColourNumber::LightCyan));
    EXPECT_TRUE(printedIn(ContentX, rowY(10), QStringLiteral("00h"), ColourNumber::LightCyan));
    EXPECT_TRUE(printedIn(AddressX, rowY(21), QStringLiteral("271B"), ColourNumber::Yellow));
    // Rows after the effective address still get an address but no contents, so their content
    // position holds no text.
    EXPECT_EQ(textAt(ContentX, rowY(11)), nullptr);
    EXPECT_EQ(textAt(ContentX, rowY(21)), nullptr);
    int contents = 0;
    for (int row = 0; row < 22; ++row)
        contents += textAt(ContentX, rowY(row)) ? 1 : 0;
    EXPECT_EQ(contents, 11);
    EXPECT_TRUE(printedIn(515, 12, QStringLiteral("Random Access"), ColourNumber::White));
    EXPECT_EQ(countOf(K::Line), 23); // the column divider and 22 row rules
}

TEST_F(SimulatorDisplayTest, RamViewAtTheStartHighlightsRowZero)
{
    DrawRamView();
    EXPECT_TRUE(printedIn(AddressX, rowY(0), QStringLiteral("0000"), ColourNumber::LightCyan));
    EXPECT_TRUE(printedIn(ContentX, rowY(16), QStringLiteral("AAh"), ColourNumber::Yellow));
    EXPECT_TRUE(printedIn(AddressX, rowY(21), QStringLiteral("0015"), ColourNumber::Yellow));
}

// Text that cannot be placed (its x overflows 16 bits) fails statement by
// statement; the rest of the view is still drawn and nothing escapes.
TEST_F(SimulatorDisplayTest, RamViewCompletesWhenItsTextsFail)
{
    // 32700 + AddressX gives 33220, which is past 32767, and every text's x is at least AddressX.
    Shared.DrawOffsetX = 32700;
    EXPECT_NO_THROW(DrawRamView());
    EXPECT_EQ(countOf(K::Text), 0);
    EXPECT_EQ(countOf(K::Line), 23);
}

} // namespace TEST_FILE
