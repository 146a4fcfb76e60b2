// The pages of the System Development window, read from the recorded
// operations: placed texts, boxes, figures, slices and the fill left behind.
#include "tests/topics/data/DevelopmentTestSupport.h"

#include "tests/support/RoadTextsClear.h"

#include "common/Colours.h"

#include <cmath>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Both coordinates must agree to within 0.01, so a point scaled by drawn::TopicScale has to be
// compared with a value scaled the same way.
bool near(double a, double b)
{
    return std::fabs(a - b) < 0.01;
}

// Collects every text whose left edge is within 0.6 of x and which drawn::atY places on line y at
// the topic scale; callers check the count, so two texts at one place show up as a failure.
std::vector<vb::PictureOp> textsAt(int x, int y)
{
    std::vector<vb::PictureOp> found;
    for (const auto& op : SystemDevelopment::instance().Picture1()->ops(Kind::Text))
        if (std::fabs(op.p1.x() - x) < 0.6 && drawn::atY(op, y, drawn::TopicScale))
            found.push_back(op);
    return found;
}

// One expected text: the sub-topic, how many page-button presses reach its page, its drawing
// position, and its palette colour number and font.
struct PlacedCase {
    int subTopic, clicks;
    int x, y;
    const char* text;
    int colour;
    float fontSize; // the size passed plus one
    bool bold, underline;
};

class DevelopmentTextTest : public DevelopmentTest, public ::testing::WithParamInterface<PlacedCase> { };

// Exactly one text must stand at the position before its words, colour and font are compared, so
// an overprinted duplicate fails here.
TEST_P(DevelopmentTextTest, PrintsTheTextAtItsPlaceInItsStyle)
{
    const PlacedCase& c = GetParam();
    open(c.subTopic, c.clicks);
    const auto found = textsAt(c.x, c.y);
    ASSERT_EQ(found.size(), 1u) << c.text;
    EXPECT_EQ(found[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(found[0].colour, paletteColour(c.colour)) << c.text;
    EXPECT_FLOAT_EQ(found[0].font.size, c.fontSize) << c.text;
    EXPECT_EQ(found[0].font.bold, c.bold) << c.text;
    EXPECT_EQ(found[0].font.underline, c.underline) << c.text;
}

// For example, the case {4, 2, ...} opens sub-topic 4 and presses the page button twice, reaching
// the third computer page, whose title is expected in palette colour 9.
INSTANTIATE_TEST_SUITE_P(Texts, DevelopmentTextTest,
    ::testing::Values(PlacedCase { 0, 0, 500, 25, "Considerations.", 0, 11, true, true },
        PlacedCase { 0, 0, 500, 55, "Feasibility.", 6, 9, true, false },
        PlacedCase { 0, 0, 500, 295, "System maintenance.", 5, 9, true, false },
        PlacedCase { 1, 1, 250, 300, "A Cinema Ticket Booking System.", 0, 9, false, true },
        PlacedCase { 1, 1, 89, 263, "NO", 0, 9, false, false },
        PlacedCase { 1, 1, 170, 217, "YES", 0, 9, false, false },
        PlacedCase { 3, 0, 50, 10, "Appropriate File Medium.", 3, 11, true, true },
        PlacedCase { 3, 0, 130, 270, "Magnetic Tape.", 0, 9, false, false },
        PlacedCase { 4, 0, 50, 10, "Micro-Computer.", 12, 11, true, true },
        PlacedCase { 4, 1, 50, 10, "Mini-Computer.", 1, 11, true, true },
        PlacedCase { 4, 2, 50, 10, "Mainframe-Computer.", 9, 11, true, true },
        PlacedCase { 4, 0, 400, 40, "Features.", 0, 11, true, true },
        PlacedCase { 2, 0, 250, 10, "Batch Processing.", 12, 11, true, true },
        PlacedCase { 2, 1, 320, 140, "Feedback loop", 8, 9, false, false },
        PlacedCase { 2, 2, 327, 130, "Employee No.", 11, 8, false, false },
        PlacedCase { 2, 2, 525, 175, "Vehicle", 0, 8, false, false },
        PlacedCase { 2, 3, 260, 285, "Computer Processing Time", 15, 9, true, false }));

// The file media's braces stand at their place at the window's size, their
// texts from x 325; one Scale Up larger they move left just so the longest
// text ends inside, every text clear of the others.
TEST_F(DevelopmentTest, TheMediumBracesStandAtTheirPlaceAndTheirTextsInside)
{
    // Subtracting Shared.DrawOffsetX turns the recorded x back into the drawing's own coordinate,
    // so 325 is compared whatever offset the window uses.
    open(3);
    for (const char* text : { "Low Hit Rates (real time systems).", "Backup and data archiving." }) {
        const std::optional<vb::PictureOp> op = drawn::firstText(picture(), QString::fromLatin1(text));
        ASSERT_TRUE(op) << text;
        EXPECT_DOUBLE_EQ(op->p1.x() - Shared.DrawOffsetX, 325) << text;
    }
    // textsOutsideOrOverOnRoad lists the texts that stand outside their place or over others, so
    // an empty list is the pass in both the plain and the scaled-up state.
    for (const bool scaledUp : { false, true }) {
        SCOPED_TRACE(scaledUp ? "after a Scale Up" : "at the window's size");
        EXPECT_EQ(textsOutsideOrOverOnRoad(development(), 3, scaledUp, {}), QStringList {});
    }
}

// Each stage is a filled box whose top lies at a multiple of 45 from 10 (10, 55, ... 280), in its
// own palette colour, centred within one unit of x 350.
TEST_F(DevelopmentTest, TheSevenStagesStandOnTheSpineInTheirColours)
{
    open(0);
    const struct {
        int top, fill;
    } stages[] = { { 10, 14 }, { 55, 1 }, { 100, 2 }, { 145, 13 }, { 190, 4 }, { 235, 11 }, { 280, 12 } };
    for (const auto& stage : stages) {
        bool found = false;
        // Only the top y is scaled by drawn::TopicScale; the x centre is the mean of the box's two
        // x coordinates, unscaled.
        for (const auto& op : picture()->ops(Kind::FilledBox))
            if (near(op.p1.y(), stage.top * drawn::TopicScale) && op.colour == paletteColour(stage.fill)
                && std::fabs((op.p1.x() + op.p2.x()) / 2 - 350) <= 1)
                found = true;
        EXPECT_TRUE(found) << stage.top;
    }
    // "Monitoring and Review" one character under the other from (115, 85).
    const auto first = textsAt(115, 85);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text, QStringLiteral("M"));
    EXPECT_EQ(first[0].colour, paletteColour(2));
}

// Each page's feature lines are the unbold size-9 texts in its column, spaced 15 apart from y 60;
// with 14 lines on the first page the last stands at 60 + 15 * 13 = 255.
TEST_F(DevelopmentTest, TheFeatureLinesRunDownTheirColumns)
{
    const struct {
        int x, lines;
    } pages[] = { { 400, 14 }, { 375, 17 }, { 375, 16 } };
    for (int page = 0; page < 3; ++page) {
        open(4, page);
        int lines = 0;
        for (const auto& op : picture()->ops(Kind::Text))
            if (near(op.p1.x(), pages[page].x) && op.font.size == 9 && !op.font.bold)
                ++lines;
        EXPECT_EQ(lines, pages[page].lines) << page;
        EXPECT_EQ(textsAt(pages[page].x, 60).size(), 1u) << page;
        EXPECT_EQ(textsAt(pages[page].x, 60 + 15 * (pages[page].lines - 1)).size(), 1u) << page;
    }
}

// The exact xyz list proves that no blank stands between name and number; for the abc tokens only
// the count and the eighth text are checked.
TEST_F(DevelopmentTest, TheBatchTokensCarryTheirNumbersWithoutABlank)
{
    open(2);
    QStringList xyz, abc;
    for (const auto& op : picture()->ops(Kind::Text)) {
        if (op.text.startsWith(QStringLiteral("xyz")))
            xyz << op.text;
        if (op.text.startsWith(QStringLiteral("abc")))
            abc << op.text;
    }
    EXPECT_EQ(xyz, QStringList({ "xyz1", "xyz2", "xyz3", "xyz4", "xyz5" }));
    EXPECT_EQ(abc.size(), 8);
    EXPECT_EQ(abc.value(7), QStringLiteral("abc8"));
}

// Slices are compared in recording order; each span in degrees is turned into radians by the
// factor 0.017453292, and the first slice runs from 310 past 0 to 95.
TEST_F(DevelopmentTest, TheTimeSlicesGoRoundTheEllipseInTheirColours)
{
    open(2, 3);
    const struct {
        int colour;
        double from, to;
    } slices[] = { { 2, 310, 95 }, { 6, 260, 310 }, { 5, 235, 260 }, { 4, 160, 235 }, { 1, 125, 160 }, { 9, 95, 125 } };
    std::vector<vb::PictureOp> arcs;
    for (const auto& op : picture()->ops(Kind::Arc))
        if (op.filled && near(op.radius, 300))
            arcs.push_back(op);
    ASSERT_EQ(arcs.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(arcs[i].fillColour, paletteColour(slices[i].colour)) << i;
        // Only the magnitudes of the start and end angles are compared, so the sign the arc is
        // recorded with does not matter.
        EXPECT_NEAR(std::fabs(arcs[i].start), slices[i].from * 0.017453292, 1e-4) << i;
        EXPECT_NEAR(std::fabs(arcs[i].end), slices[i].to * 0.017453292, 1e-4) << i;
        EXPECT_FLOAT_EQ(arcs[i].aspect, 0.075f);
    }
    for (char job : QStringLiteral("ABCDEF").toLatin1())
        EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Job %1. duration").arg(QChar(job)))) << job;
}

// The page number is set directly and results() redrawn, so page 9, which no button press reaches
// here, is checked along with 0 to 3.
TEST_F(DevelopmentTest, EveryProcessingPageLeavesThePaletteGreyFill)
{
    for (int16_t page : { 0, 1, 2, 3, 9 }) {
        SystemDevelopment& window = open(2);
        window.PageNumber = page;
        window.results();
        EXPECT_EQ(picture()->FillColor(), paletteColour(7)) << page;
    }
}

// With no press the corner is (246, 115); after one press it is (626, 255). Only y is scaled, as
// the recorded points are.
TEST_F(DevelopmentTest, EachDocumentEdgeStartsAtItsOwnCorner)
{
    // The symbols page's document at (280, 70): its first edge stroke leaves (246, 115).
    for (int clicks : { 0, 1 }) {
        open(1, clicks);
        const double startX = clicks == 0 ? 246 : 626, startY = (clicks == 0 ? 115 : 255) * drawn::TopicScale;
        // The first stroke from the corner, and no line drawn before it ending there.
        bool starts = false, joined = false;
        // The scan stops at the first line leaving the corner, so joined records only lines drawn
        // before it that end there.
        for (const auto& op : picture()->ops(Kind::Line)) {
            if (near(op.p1.x(), startX) && near(op.p1.y(), startY)) {
                starts = true;
                break;
            }
            if (near(op.p2.x(), startX) && near(op.p2.y(), startY))
                joined = true;
        }
        EXPECT_TRUE(starts) << clicks;
        EXPECT_FALSE(joined) << clicks; // nothing drawn before runs into it
    }
}

// Black filled boxes are left out of the count, so only the coloured boxes of the tree make up the
// twelve.
TEST_F(DevelopmentTest, TheSoftwareTreeHasTwelveBoxes)
{
    open(5);
    int boxes = 0;
    for (const auto& op : picture()->ops(Kind::FilledBox))
        if (op.colour != QColor(Qt::black))
            ++boxes;
    EXPECT_EQ(boxes, 12);
    bool white = false;
    for (const auto& op : picture()->ops(Kind::Text))
        if (op.text == QStringLiteral("Software") && op.colour == paletteColour(15))
            white = true;
    EXPECT_TRUE(white);
}

} // namespace

} // namespace TEST_FILE
