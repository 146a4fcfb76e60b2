#include "windows/ClickOver.h"

#include "common/SharedState.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/SubText.h"
#include "windows/Theory.h"

namespace TEST_FILE {

// A wide part with a narrow one over its right half, listed after it, and a
// part whose second paragraph holds a paragraph break of its own.
constexpr HotspotRow Parts[] = {
    { 100, 100, 200, 50, "Wide part", "W1", "W2" },
    { 200, 100, 50, 50, "Narrow part", "N1", "N2" },
    { 280, 15, 156, 50, "External Memory (Hard Disk)", "D1", "D2a\n\nD2b" },
};

class ClickOverTest : public ProgramTest {
protected:
    // The text the press left in the hot-spot window ("" when it showed none).
    QString press(std::span<const HotspotRow> table, float x, float y)
    {
        SubText::instance().SubTextLabel()->setCaption(QString());
        PressOnHotspots(table, x, y);
        return SubText::instance().SubTextLabel()->Caption();
    }
};

struct PressCase {
    float x, y;
    const char* shown;
};

TEST_F(ClickOverTest, EveryPartHoldingThePointShowsInTurnSoTheLastStays)
{
    // Wide part: x 100 to 300, y 128 to 192 once scaled; the narrow one x 200 to 250.
    const PressCase cases[] = {
        { 150, 150, "WIDE PART  W1\n\nW2" },
        { 225, 150, "NARROW PART  N1\n\nN2" },
        { 275, 150, "WIDE PART  W1\n\nW2" },
        { 225, 128, "" }, // the top edge of both
        { 300, 50, "EXTERNAL MEMORY (HARD DISK)  D1\n\nD2a\n\nD2b" },
        { 50, 50, "" },
    };
    for (const PressCase& c : cases)
        EXPECT_EQ(press(Parts, c.x, c.y), QString::fromUtf8(c.shown)) << c.x << ", " << c.y;
}

TEST_F(ClickOverTest, PlacesTheRectanglesAtTheClickOverScaleAndOffsetWhateverWasLeft)
{
    // Another window's drawing left its own offset and scale behind.
    Shared.DrawOffsetX = 50;
    Shared.DrawScale = 1.0f;
    EXPECT_TRUE(press(Parts, 300, 50).startsWith(QStringLiteral("EXTERNAL MEMORY")));
    EXPECT_EQ(Shared.DrawOffsetX, 0);
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    Shared.DrawOffsetX = 50;
    EXPECT_EQ(press(Parts, 440, 50), QString()); // right of the part drawn
    Shared.DrawScale = 1.0f;
    // Below the part's bottom edge at scale 1 (65), above it at 1.28 (83).
    EXPECT_EQ(press(Parts, 300, 75), QStringLiteral("EXTERNAL MEMORY (HARD DISK)  D1\n\nD2a\n\nD2b"));
}

TEST_F(ClickOverTest, HidesAnOpenTheoryWindowAndLeavesAClosedOneClosed)
{
    Theory::instance().Show();
    ASSERT_TRUE(Theory::instance().Visible());
    press(Parts, 50, 50);
    EXPECT_TRUE(Theory::instance().isLoaded());
    EXPECT_FALSE(Theory::instance().Visible());

    Theory::instance().Unload();
    press({}, 150, 150); // a picture without parts
    EXPECT_FALSE(Theory::instance().isLoaded());
    EXPECT_FALSE(SubText::instance().isLoaded() && SubText::instance().Visible());
}

} // namespace TEST_FILE
