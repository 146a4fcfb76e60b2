// The click-over explanations of the programming window: which title a
// mouse-down opens in each sub-topic and view, and what the window shows.
#include "tests/topics/programming/ProgrammingTestSupport.h"

#include "topics/programming/ProgrammingHotspots.h"

namespace TEST_FILE {

namespace {

// Each row gives a sub-topic and view, a click point in picture units, and the start of the
// explanation expected there.
struct HotspotCase {
    int subTopic;
    bool alternate;
    float x, y; // picture units
    const char* title; // the start of the text shown; nullptr: nothing opens
};

class ProgrammingHotspotTest : public ProgrammingTest, public ::testing::WithParamInterface<HotspotCase> { };

TEST_P(ProgrammingHotspotTest, OpensTheExplanationUnderTheClick)
{
    const HotspotCase& c = GetParam();
    window().AlternateView = c.alternate;
    open(c.subTopic);
    // An empty string means the click opened nothing.
    const QString shown = explanationAt(c.x, c.y);
    if (!c.title) {
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
        return;
    }
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.title))) << shown.toStdString();
}

// Clicks at y 51 and 65 either side of the REM row open nothing, so that row is narrow. The END at
// (310, 185) becomes GOTO START in the loop view, and the lower END at (180, 352) is not tested
// there at all.
INSTANTIATE_TEST_SUITE_P(Clicks, ProgrammingHotspotTest,
    ::testing::Values(HotspotCase { 0, false, 400, 58, "REM TO INPUT TWO VALUES, ADD AND OUTPUT RESULT.  " },
        HotspotCase { 0, false, 400, 51, nullptr }, HotspotCase { 0, false, 400, 65, nullptr },
        HotspotCase { 0, false, 300, 58, nullptr }, HotspotCase { 0, false, 5, 100, nullptr },
        HotspotCase { 0, false, 310, 185, "END  " }, HotspotCase { 0, true, 310, 185, "GOTO START  " },
        HotspotCase { 0, false, 180, 352, "END  " }, HotspotCase { 0, true, 180, 352, nullptr },
        HotspotCase { 0, false, 160, 150, "INPUT SECOND NO.  " },
        HotspotCase { 1, false, 180, 30, "START  There can only be one start symbol.\n\n" },
        HotspotCase { 2, false, 200, 52, "BYTE DATA TYPE  If the variable contains binary data" },
        HotspotCase { 2, false, 200, 285, "STRING DATA TYPE (FIXED-LENGTH)  " },
        HotspotCase { 3, false, 300, 100, "CHARACTER SET  " }, HotspotCase { 4, false, 400, 280, nullptr },
        HotspotCase { 4, true, 400, 280, "JAMESPATBEN  " }, HotspotCase { 4, true, 400, 365, "JAMES, PAT, BEN  " },
        HotspotCase { 4, false, 400, 365, nullptr },
        HotspotCase { 6, false, 75, 120, "CASE 0 - 9  The first of three decision statements." },
        HotspotCase { 6, false, 380, 165, "CASE 10 TO 19  We have deliberately introduced a problem here.\n\n" },
        HotspotCase { 8, false, 400, 130, "[PROGRAM CODE TO DRIVE LED SWITCHING AND INCREMENT COUNTER VARIABLE.]  " },
        HotspotCase { 9, false, 60, 60, "D = MULTNO (A, B)  " }));

TEST_F(ProgrammingTest, EveryMouseDownClosesTheExplanationBeforeTestingTheRows)
{
    open(0);
    ASSERT_FALSE(explanationAt(400, 58).isEmpty());
    EXPECT_EQ(SubText::instance().Caption(), window().Caption());
    // DrawScale is set to 1.0 so the test can see the handler set it back to 1.28.
    Shared.DrawScale = 1.0f;
    // The click at (5, 100) hits no row, yet it must still hide the explanation opened before.
    window().Picture1_MouseDown(1, 0, 5, 100);
    EXPECT_FALSE(SubText::instance().Visible());
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
}

TEST_F(ProgrammingTest, TheExplanationIsTheTitleAndTwoParagraphs)
{
    open(6);
    const QString shown = explanationAt(380, 165);
    // The title line and the body are separated by one blank line, and exactly one, so splitting
    // gives two parts.
    const QStringList parts = shown.split(QStringLiteral("\n\n"));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0], QStringLiteral("CASE 10 TO 19  We have deliberately introduced a problem here."));
    EXPECT_FALSE(parts[1].isEmpty());
}

// A row's open rectangle as the handler places it, in picture units.
struct Placed {
    int left, top, right, bottom;
};
// Left and width are used as given, while top and height are scaled by 1.28 and rounded. For
// example, a row with top 50 and height 10 is placed from 64 to 77.
Placed placed(const ProgrammingHotspot& row)
{
    const int top = int(std::lround(row.top * 1.28));
    return { row.left, top, row.left + row.width, top + int(std::lround(row.height * 1.28)) };
}

// Overlapping by more than the one unit the rounding of scaled edges gives.
bool overlap(const Placed& a, const Placed& b)
{
    // Shrinking every edge by one unit lets rectangles that share an edge, or overlap only by
    // rounding, count as apart.
    return a.left + 1 < b.right - 1 && b.left + 1 < a.right - 1 && a.top + 1 < b.bottom - 1 && b.top + 1 < a.bottom - 1;
}

// For each sub-topic and each view, any two rows tested in that view must not overlap. Otherwise a
// single click could fall in both.
TEST(ProgrammingHotspotRows, NoTwoRowsTestedTogetherOverlap)
{
    for (int subTopic = 0; subTopic < 10; ++subTopic) {
        const auto rows = ProgrammingHotspots(subTopic);
        for (bool alternate : { false, true })
            for (size_t i = 0; i < rows.size(); ++i)
                for (size_t j = i + 1; j < rows.size(); ++j)
                    if (rows[i].testedIn(alternate) && rows[j].testedIn(alternate)) {
                        EXPECT_FALSE(overlap(placed(rows[i]), placed(rows[j])))
                            << subTopic << ": " << rows[i].title << " / " << rows[j].title;
                    }
    }
}

} // namespace

} // namespace TEST_FILE
