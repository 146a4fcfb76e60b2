// The SlopeTranslation window: its set-up per sub-topic, the entries with their
// limits, and each drawing read from the recorded picture and Calcbox.
#include "tests/support/ClearPlaces.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"

#include "platform/PictureBox.h"
#include "topics/graphs/SlopeTranslation.h"

#include <cmath>

namespace TEST_FILE {

namespace {

class SlopeTranslationTest : public TopicsTest {
protected:
    static SlopeTranslation& w() { return SlopeTranslation::instance(); }
    static PictureReading picture(float offsetX = 0) { return PictureReading(w().Picture1(), offsetX, 1.28f); }
    static PictureReading calc() { return PictureReading(w().Calcbox(), 0, 1.0f); }
    QString lastMessage() const { return messages.messages().empty() ? QString() : messages.messages().back().text; }
};

struct SetUpCase {
    int subTopic;
    std::vector<const char*> prompts;
    std::vector<const char*> labels;
    std::vector<const char*> kinds; // by prompt
    int mask;
};

TEST_F(SlopeTranslationTest, SetUpOfEverySubTopic)
{
    const SetUpCase cases[] = {
        { 0, { "distance AB", "distance BC" }, { "20cm", "15cm" }, { "Length.", "Length." }, 15 },
        { 1, { "distance AB", "distance BC" }, { "20cm", "15cm" }, { "Length.", "Length." }, 15 },
        { 2, { "Horizontal x1", "Vertical y1" }, { "5", "(-6)" }, { "Decimal No.", "Decimal No." }, 7 },
        { 3, { "Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2" }, { "5", "(-6)", "(-3)", "6" },
            { "Decimal No.", "Decimal No.", "Decimal No.", "Decimal No." }, 15 },
        { 4, { "Start x", "Start y", "Box width", "Box height", "Translated x1", "Translated y1" },
            { "(-9)", "(-7)", "4", "2", "(-3)", "6" },
            { "Integer No.", "Integer No.", "Positive Integer No.", "Positive Integer No.", "Integer No.",
                "Integer No." },
            7 },
        { 5, { "Start x", "Start y", "Box width", "Box height" }, { "(-9)", "(-7)", "4", "2" },
            { "Integer No.", "Integer No.", "Positive Integer No.", "Positive Integer No." }, 7 },
    };
    // Sub-topic 4 first, so that the pairs it shows must be hidden again after it.
    openSubTopic(w(), 4);
    for (const SetUpCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(Shared.ToolbarMask(74), c.mask) << c.subTopic;
        SCOPED_TRACE(c.subTopic);
        expectPromptRow(w(), textList(c.prompts), textList(c.labels), textList(c.kinds));
    }
    EXPECT_EQ(w().Caption(), QStringLiteral("SLOPE and TRANSLATION:   Reflection."));
}

struct EntryCase {
    int subTopic, index;
    const char* typed;
    double stored;
    const char* message; // empty: none
    const char* label;
};

TEST_F(SlopeTranslationTest, EntriesAreStoredAndLimited)
{
    const char* restricted = "Your input value is out of range and has been restricted to ";
    const EntryCase cases[] = {
        { 3, 2, "15", 12, "12", "12" },
        { 3, 2, "-15", -12, "(-12)", "(-12)" },
        { 5, 2, "7", 5, "5", "5" },
        { 5, 2, "-3", 3, "", "3" },
        { 4, 0, "2.5", 2, "", "2" },
        { 4, 0, "3.5", 4, "", "4" },
        { 4, 4, "9", 8, "8", "8" },
        { 2, 1, "-12", -12, "", "-12" },
        { 0, 0, "-20", 20, "", "20cm" },
    };
    for (const EntryCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        messages.clear();
        typeValue(w(), c.index, QString::fromLatin1(c.typed));
        const double stored = c.subTopic <= 1 ? w().GradientDistance
            : c.subTopic == 4 && c.index == 0 ? double(w().BoxStartX)
            : c.subTopic == 4                 ? w().PointX2
            : c.subTopic == 5                 ? w().BoxWidth
            : c.subTopic == 2                 ? w().PointY1
                                              : w().PointX2;
        EXPECT_DOUBLE_EQ(stored, c.stored) << c.typed;
        const QString message = *c.message ? QString::fromLatin1(restricted) + c.message : QString();
        EXPECT_EQ(lastMessage(), message) << c.typed;
        EXPECT_EQ(label(w(), c.index), QString::fromLatin1(c.label)) << c.typed;
    }
}

TEST_F(SlopeTranslationTest, EveryTopicRequestRestoresTheDefaults)
{
    openSubTopic(w(), 4);
    enterValue(w(), 0, QStringLiteral("3"));
    enterValue(w(), 2, QStringLiteral("1"));
    EXPECT_EQ(w().BoxStartX, 3);
    openSubTopic(w(), 5);
    EXPECT_EQ(w().BoxStartX, -9);
    EXPECT_EQ(w().BoxStartY, -7);
    EXPECT_EQ(w().BoxWidth, 4);
    EXPECT_EQ(w().BoxHeight, 2);
    EXPECT_FLOAT_EQ(w().GradientDistance, 20);
}

TEST_F(SlopeTranslationTest, PositiveGradientAtTheDefaults)
{
    openSubTopic(w(), 0);
    const PictureReading p = picture();
    EXPECT_EQ(w().Caption(), QStringLiteral("SLOPE and TRANSLATION:   Positive Gradient or Elevation."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("distance AB = 20cm"), 30, 30));
    EXPECT_TRUE(p.placedAt(QStringLiteral("height BC = 15cm"), 30, 50));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Positive Gradient n = +0.75"), 30, 70));
    EXPECT_TRUE(p.placedAt(QStringLiteral("A"), 335, 190));
    const QStringList angle = p.containing(QStringLiteral("36.87°"));
    ASSERT_EQ(angle.size(), 1);
    EXPECT_TRUE(angle[0].endsWith(QStringLiteral(") = 36.87°"))) << angle[0].toStdString();
    EXPECT_TRUE(p.drawnIn(QStringLiteral("ø"), 6));

    // AB in colour 5 from A, BC in colour 9 upwards from B, AC in colour 2 back to A.
    const auto ab = p.lines(5);
    ASSERT_FALSE(ab.empty());
    EXPECT_NEAR(ab[0].from.x(), 350, 0.01);
    EXPECT_NEAR(ab[0].width(), 228.57, 0.01);
    const auto bc = p.lines(9);
    ASSERT_FALSE(bc.empty());
    EXPECT_NEAR(bc[0].from.x(), 578.57, 0.01);
    EXPECT_NEAR(bc[0].height() * 1.28, -171.43, 0.01);
    const auto ac = p.lines(2);
    ASSERT_FALSE(ac.empty());
    EXPECT_NEAR(ac[0].to.x(), 350, 0.01);
    EXPECT_NEAR(ac[0].to.y(), 200, 0.01);

    const PictureReading c = calc();
    EXPECT_TRUE(c.has(QStringLiteral("15")));
    EXPECT_TRUE(c.has(QStringLiteral("20")));
    EXPECT_TRUE(c.has(QStringLiteral("= 0.75")));
    EXPECT_EQ(c.containing(QStringLiteral("(0.75)")).size(), 1);
    EXPECT_EQ(c.containing(QStringLiteral("(0.75) = 36.87°")).size(), 1);
}

TEST_F(SlopeTranslationTest, TheSameProportionDrawsTheSameTriangle)
{
    openSubTopic(w(), 0);
    const auto before = picture().lines(5);
    enterValue(w(), 0, QStringLiteral("40"));
    enterValue(w(), 1, QStringLiteral("30"));
    const PictureReading p = picture();
    EXPECT_TRUE(p.has(QStringLiteral("distance AB = 40cm")));
    EXPECT_TRUE(p.has(QStringLiteral("Positive Gradient n = +0.75")));
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(p.lines(5).empty());
    EXPECT_NEAR(p.lines(5)[0].width(), before[0].width(), 1e-3);
    // The value entry writes the label as a length, as the set-up does.
    EXPECT_EQ(label(w(), 0), QStringLiteral("40cm"));
}

TEST_F(SlopeTranslationTest, WholeAngleKeepsItsLeadingBlank)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("100"));
    enterValue(w(), 1, QStringLiteral("100"));
    EXPECT_TRUE(picture().has(QStringLiteral("Positive Gradient n = +1")));
    const QStringList angle = picture().containing(QStringLiteral("45°"));
    ASSERT_EQ(angle.size(), 1);
    EXPECT_TRUE(angle[0].endsWith(QStringLiteral("=  45°"))) << angle[0].toStdString();
}

TEST_F(SlopeTranslationTest, NegativeGradientAtTheDefaults)
{
    openSubTopic(w(), 1);
    const PictureReading p = picture();
    EXPECT_TRUE(p.placedAt(QStringLiteral("Negative gradient = (-0.75)"), 30, 70));
    EXPECT_TRUE(p.placedAt(QStringLiteral("A"), 335, 100));
    EXPECT_FALSE(p.containing(QStringLiteral("-36.87°")).isEmpty());
    // BC runs down from B.
    const auto bc = p.lines(3);
    ASSERT_FALSE(bc.empty());
    EXPECT_NEAR(bc[0].height() * 1.28, 171.43, 0.01);
    const PictureReading c = calc();
    EXPECT_TRUE(c.has(QStringLiteral("Gradient = -(")));
    EXPECT_TRUE(c.has(QStringLiteral(") = (-0.75)")));
    // The closing text follows the fraction.
    const auto open = c.at(QStringLiteral("Gradient = -("));
    const auto close = c.at(QStringLiteral(") = (-0.75)"));
    ASSERT_TRUE(open && close);
    EXPECT_GT(close->x(), open->x());
}

// The negative gradient's own example, distance 50 and height 75: its
// triangle (160 across, 240 down) fits with C's letter above the picture's
// foot, so it is drawn full size, at the first size and one Scale Up larger.
TEST_F(SlopeTranslationTest, ANegativeGradientThatFitsIsDrawnFullSize)
{
    MDIForm1::instance().Load();
    for (bool larger : { false, true }) {
        SCOPED_TRACE(larger ? "larger" : "first size");
        openSubTopic(w(), 1);
        if (larger)
            ToolbarButtonAction(toolbar::ScaleUp);
        enterValue(w(), 0, QStringLiteral("50"));
        enterValue(w(), 1, QStringLiteral("75"));
        const auto bc = picture().lines(3);
        ASSERT_FALSE(bc.empty());
        EXPECT_NEAR(bc[0].height() * 1.28, 240, 0.01);
        EXPECT_NEAR(picture().lines(1)[0].width(), 160, 0.01);
        // A superscript's ink may touch its base's within a pixel.
        EXPECT_EQ(textsOutsideOrOver(*w().Picture1(), 1), QStringList {});
    }
    ToolbarButtonAction(toolbar::ScaleDown);
}

TEST_F(SlopeTranslationTest, SlopeOfALineAtTheDefaults)
{
    openSubTopic(w(), 3);
    EXPECT_TRUE(picture().placedAt(QStringLiteral("Slope of line = -1.50"), 430, 275));
    EXPECT_TRUE(picture().placedAt(QStringLiteral("x1 = 5"), 490, 10));
    const PictureReading c = calc();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Vertical distance = 6 to (-6) = 12"), 10, 25));
    EXPECT_TRUE(c.placedAt(QStringLiteral("Horizontal distance = (-3) to 5 = 8"), 10, 50));
    EXPECT_TRUE(c.has(QStringLiteral("Slope = -")));
    EXPECT_TRUE(c.has(QStringLiteral("12")));
    EXPECT_TRUE(c.has(QStringLiteral("8")));
    EXPECT_TRUE(c.has(QStringLiteral("= -1.50")));
    // The line joins the two plotted points.
    const auto line = picture().lines(12);
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.back().from.x(), 296 + 60, 0.01);
    EXPECT_NEAR(line.back().to.x(), 296 - 36, 0.01);
}

TEST_F(SlopeTranslationTest, SlopeOfSteepAndVerticalLines)
{
    openSubTopic(w(), 3);
    enterValue(w(), 0, QStringLiteral("0"));
    enterValue(w(), 1, QStringLiteral("0"));
    enterValue(w(), 2, QStringLiteral("4"));
    enterValue(w(), 3, QStringLiteral("8"));
    EXPECT_TRUE(picture().has(QStringLiteral("Slope of line = +2")));
    enterValue(w(), 0, QStringLiteral("2"));
    enterValue(w(), 2, QStringLiteral("2"));
    enterValue(w(), 3, QStringLiteral("5"));
    EXPECT_TRUE(picture().has(QStringLiteral("Slope of line = +5")));
    EXPECT_TRUE(calc().has(QStringLiteral("Horizontal distance = 2 to 2 = 0")));
    EXPECT_TRUE(calc().has(QStringLiteral("1")));
}

TEST_F(SlopeTranslationTest, PointOnTheGrid)
{
    openSubTopic(w(), 2);
    const PictureReading p = picture(40);
    EXPECT_TRUE(p.placedAt(QStringLiteral("x = 5"), 490, 30));
    EXPECT_TRUE(p.placedAt(QStringLiteral("y = (-6)"), 490, 60));
    EXPECT_TRUE(p.has(QStringLiteral("5,(-6)")));
    const struct {
        const char* letter;
        int x, y;
    } quadrants[] = { { "B", 130, 15 }, { "A", 450, 15 }, { "C", 130, 225 }, { "D", 450, 225 } };
    for (const auto& q : quadrants) {
        EXPECT_TRUE(p.placedAt(QString::fromLatin1(q.letter), q.x, q.y)) << q.letter;
        EXPECT_TRUE(p.drawnIn(QString::fromLatin1(q.letter), 8));
    }
    // The axes sit 40 right of where a grid at 150 puts them without the offset.
    const auto axes = p.lines(8);
    ASSERT_GE(axes.size(), 2u);
    EXPECT_NEAR(axes[0].from.x(), 295, 0.01);
}

TEST_F(SlopeTranslationTest, TranslationAtTheDefaults)
{
    openSubTopic(w(), 4);
    const PictureReading p = picture();
    EXPECT_TRUE(p.has(QStringLiteral("(-9),(-7)")));
    EXPECT_TRUE(p.has(QStringLiteral("(-12),(-1)")));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Translated Position  x + x1 = (-12)"), 410, 140));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Translated Position  y + y1 = (-1)"), 410, 160));
    const auto blue = p.filledBoxes(9);
    const auto red = p.filledBoxes(4);
    ASSERT_EQ(blue.size(), 1u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(blue[0].from.x(), 196 - 108, 0.01);
    EXPECT_NEAR(blue[0].width(), 48, 0.01);
    EXPECT_NEAR(red[0].from.x(), 196 - 144, 0.01);
    EXPECT_NEAR(red[0].height() * 1.28, 24, 0.01);
}

TEST_F(SlopeTranslationTest, ReflectionAtTheDefaults)
{
    openSubTopic(w(), 5);
    const PictureReading p = picture();
    // Each mirrored box's label stands at the box's top-left corner, not at the
    // cross of the mirrored start point: the box in the y axis at (5, -7), the
    // one in the x axis at (-9, 9), as (196 + 12u, 130 - 12v / 1.28) rounded.
    const struct {
        const char* label;
        int x, y;
    } labels[] = { { "9,(-7)", 256, 196 }, { "(-9),7", 88, 46 } };
    for (const auto& l : labels)
        EXPECT_TRUE(p.placedAt(QString::fromUtf8(l.label), l.x, l.y));
    EXPECT_TRUE(p.placedAt(QStringLiteral("+y - (-y) Mirror line = 9,(-7)"), 410, 100));
    EXPECT_TRUE(p.placedAt(QStringLiteral("(-x) - x Mirror line = (-9),7"), 410, 120));
    // The lower cross's upright starts 3 above its point, the others 5.
    const auto crosses = p.lines(13);
    ASSERT_EQ(crosses.size(), 6u);
    const double below = 130 + 12 * 7 / 1.28; // the start point's y, the upper crosses' middle
    EXPECT_NEAR(crosses[1].from.y(), below - 5, 0.01);
    EXPECT_NEAR(crosses[5].from.y(), 130 - 12 * 7 / 1.28 - 3, 0.01);
}

TEST_F(SlopeTranslationTest, TheoryOfTheTranslationHasThreeParagraphs)
{
    openSubTopic(w(), 4);
    w().TheoryButton();
    EXPECT_FALSE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.endsWith(QStringLiteral("(sloping download from the horizontal).")));
    EXPECT_TRUE(Shared.TheoryText3.endsWith(QStringLiteral("The angle ø = tan-1(BC/AB).")));
}

// A point on the top row: its coordinates, to the right above it, would lie
// over "+y"; they go below the point, at either size.
TEST_F(SlopeTranslationTest, PointLabelsStandClearOfTheAxisLabels)
{
    const ClearPlace places[] = {
        { 3, { { 3, "12" } }, false },
        { 3, { { 3, "12" } }, true },
        { 3, { { 3, "999999999999999" } }, false },
        { 3, { { 3, "999999999999999" } }, true },
        { 3, { { 3, "9999999.9999999" } }, false },
        { 3, { { 3, "9999999.9999999" } }, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

// A long height draws the negative gradient's triangle so narrow that the
// distance's label, centred on AB, would lie over A and B: the measure
// stands further up until it is clear. The largest reflection mirrors its box
// past the picture's left edge: the mirrored label starts at the edge.
TEST_F(SlopeTranslationTest, ANarrowTrianglesMeasureAndAMirroredLabelStandClear)
{
    const std::vector<TypedEntry> longest
        = { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" } };
    const ClearPlace places[] = {
        { 1, { { 1, "999999999999999" } }, false },
        { 1, { { 1, "999999999999999" } }, true },
        { 1, { { 1, "9999999.9999999" } }, false },
        { 1, { { 1, "9999999.9999999" } }, true },
        { 5, longest, false },
        { 5, longest, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
