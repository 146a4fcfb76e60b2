// Whether a label would lie over a text already drawn, in the fonts the
// picture prints with, as its ink stands.
#include "common/DrawnTextClearance.h"
#include "common/TextPrimitives.h"
#include "tests/common/DrawingFixture.h"
#include "tests/support/TextInk.h"

#include <optional>

namespace TEST_FILE {

namespace {

class DrawnTextClearanceTest : public DrawingFixture {
protected:
    void printValue(int x, int y)
    {
        int16_t plain = 0;
        PrintText(x, y, QStringLiteral("Value 12"), 0, 8, plain, 0);
    }
};

} // namespace

TEST_F(DrawnTextClearanceTest, ALabelOverADrawnTextsInkIsOverAndOneClearOfItIsNot)
{
    printValue(100, 100);
    const QRectF drawn = *textInk(pic, QStringLiteral("Value 12"));
    const struct {
        int x, y;
        const char* text;
        int size;
        bool over;
    } cases[] = {
        { 100, 100, "Value 12", 8, true },
        { 100 + 10, 100 + 5, "Value 12", 8, true },
        { 100, 100 + 20, "Value 12", 8, false },
        { 100, 100 - 20, "Value 12", 8, false },
        { int(drawn.right()) + 3, 100, "Value 12", 8, false },
        // A larger size reaches down over it from above.
        { 100, 100 - 20, "Value 12", 20, true },
        { 100, 100, " ", 8, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiesOverDrawnText(c.x, c.y, QString::fromUtf8(c.text), c.size, false), c.over)
            << c.text << " at " << c.x << ", " << c.y << " size " << c.size;
}

TEST_F(DrawnTextClearanceTest, InksSharingNoMoreThanTheTouchCountAsClear)
{
    printValue(100, 100);
    // The same text on itself shares its whole ink: more than a pixel, less
    // than a thousand.
    EXPECT_TRUE(LiesOverDrawnText(100, 100, QStringLiteral("Value 12"), 8, false, 1));
    EXPECT_FALSE(LiesOverDrawnText(100, 100, QStringLiteral("Value 12"), 8, false, 1000));
}

TEST_F(DrawnTextClearanceTest, ThePlaceIsTheDrawingsWithItsOffsetAndScale)
{
    Shared.DrawOffsetX = 60;
    Shared.DrawScale = 2;
    printValue(100, 50);
    EXPECT_TRUE(LiesOverDrawnText(100, 50, QStringLiteral("Value 12"), 8, false));
    // Without the scale its row would be 50 units higher.
    EXPECT_FALSE(LiesOverDrawnText(100, 25, QStringLiteral("Value 12"), 8, false));
    EXPECT_FALSE(LiesOverDrawnText(100 - 60 - 60, 50, QStringLiteral("Value 12"), 8, false));
}

TEST_F(DrawnTextClearanceTest, AnInkInsideThePictureAndOnePastItsEdges)
{
    const QString value = QStringLiteral("Value 12");
    EXPECT_TRUE(InkInsidePicture(100, 100, value, 8, false));
    EXPECT_FALSE(InkInsidePicture(680, 100, value, 8, false)); // past the right edge, 701
    EXPECT_FALSE(InkInsidePicture(100, 400, value, 8, false)); // past the foot, 405
    EXPECT_FALSE(InkInsidePicture(-20, 100, value, 8, false));
    Shared.CurrentPicture = nullptr;
    EXPECT_TRUE(InkInsidePicture(680, 100, value, 8, false));
}

// A text that gives way steps along its road to the first place where it
// stands clear, with the gap asked for behind it; it stays where it stands
// clear already, and has no place where it would leave the picture first.
TEST_F(DrawnTextClearanceTest, AGivingWayTextTakesTheFirstClearPlaceOnItsRoad)
{
    const QString value = QStringLiteral("Value 12");
    printValue(100, 100);
    for (const int gap : { 0, 3 }) {
        SCOPED_TRACE(gap);
        const std::optional<QPoint> right = FirstClearPlace(100, 100, QPoint(1, 0), value, 8, false, gap);
        ASSERT_TRUE(right.has_value());
        EXPECT_EQ(right->y(), 100);
        EXPECT_FALSE(LiesOverDrawnText(right->x() - gap, 100, value, 8, false, 0));
        EXPECT_TRUE(LiesOverDrawnText(right->x() - gap - 1, 100, value, 8, false, 0));
        const std::optional<QPoint> down = FirstClearPlace(100, 100, QPoint(0, 1), value, 8, false, gap);
        ASSERT_TRUE(down.has_value());
        EXPECT_EQ(down->x(), 100);
        EXPECT_FALSE(LiesOverDrawnText(100, down->y() - gap, value, 8, false, 0));
        EXPECT_TRUE(LiesOverDrawnText(100, down->y() - gap - 1, value, 8, false, 0));
    }
    EXPECT_EQ(FirstClearPlace(100, 150, QPoint(0, 1), value, 8, false, 3), QPoint(100, 150));
    // Over it, with the picture's right edge just past it.
    printValue(620, 300);
    EXPECT_EQ(FirstClearPlace(620, 300, QPoint(1, 0), value, 8, false), std::nullopt);
    EXPECT_EQ(FirstClearPlace(620, 300, QPoint(0, 0), value, 8, false), std::nullopt);
}

// Two texts not yet printed meet where their inks would: the same places as
// a label over a drawn text, either way round.
TEST_F(DrawnTextClearanceTest, PlannedTextsMeetWhereTheirInksWould)
{
    const PlannedText value { .x = 100, .y = 100, .text = QStringLiteral("Value 12") };
    printValue(100, 100);
    const double right = textInk(pic, QStringLiteral("Value 12"))->right();
    const struct {
        PlannedText other;
        bool meet;
    } cases[] = {
        { value, true },
        { { .x = 110, .y = 105, .text = QStringLiteral("Value 12") }, true },
        { { .x = 100, .y = 120, .text = QStringLiteral("Value 12") }, false },
        { { .x = 100, .y = 80, .text = QStringLiteral("Value 12") }, false },
        { { .x = int(right) + 3, .y = 100, .text = QStringLiteral("Value 12") }, false },
        // A larger size reaches down over it from above.
        { { .x = 100, .y = 80, .text = QStringLiteral("Value 12"), .size = 20 }, true },
        { { .x = 100, .y = 100, .text = QStringLiteral(" ") }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.text.toStdString() << " at " << c.other.x << ", " << c.other.y);
        EXPECT_EQ(TextsWouldMeet(c.other, value), c.meet);
        EXPECT_EQ(TextsWouldMeet(value, c.other), c.meet);
    }
    Shared.CurrentPicture = nullptr;
    EXPECT_FALSE(TextsWouldMeet(value, value));
}

TEST_F(DrawnTextClearanceTest, NothingIsOverWithoutTextsOrPicture)
{
    printValue(100, 100);
    pic.Cls();
    EXPECT_FALSE(LiesOverDrawnText(100, 100, QStringLiteral("Value 12"), 8, false));
    printValue(100, 100);
    Shared.CurrentPicture = nullptr;
    EXPECT_FALSE(LiesOverDrawnText(100, 100, QStringLiteral("Value 12"), 8, false));
}

} // namespace TEST_FILE
