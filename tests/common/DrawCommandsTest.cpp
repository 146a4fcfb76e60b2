/*
 * Checks DrawCommands, which reads a text of one-letter drawing commands with numbers and draws
 * lines on the fixture's picture from a start point. The fixture logs every picture operation, and
 * lines() turns that log into segments. expectLines compares them within 1e-3, and expectPenReset
 * checks that colour, width and style are back to black, 1 and 0. Tests set Shared.DrawScale and
 * Shared.DrawOffsetX before a call because the results depend on them. A fault stops at its
 * command and keeps the lines already drawn.
 */
#include "common/DrawCommands.h"

#include "tests/common/DrawingFixture.h"

#include <vector>

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

namespace {

struct Segment {
    QPointF from, to;
};

class DrawCommandsTest : public DrawingFixture {
protected:
    // Every logged operation must be a line; any other kind is reported as a failure while still
    // being collected.
    std::vector<Segment> lines()
    {
        std::vector<Segment> out;
        for (const auto& op : pic.log()) {
            EXPECT_EQ(op.kind, K::Line);
            out.push_back({ op.p1, op.p2 });
        }
        return out;
    }
    void expectLines(const std::vector<Segment>& want, const char* cmd)
    {
        const auto got = lines();
        // ASSERT on the count stops the test before the loop could index past the shorter list.
        ASSERT_EQ(got.size(), want.size()) << cmd;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].from.x(), want[i].from.x(), 1e-3) << cmd << " line " << i;
            EXPECT_NEAR(got[i].from.y(), want[i].from.y(), 1e-3) << cmd << " line " << i;
            EXPECT_NEAR(got[i].to.x(), want[i].to.x(), 1e-3) << cmd << " line " << i;
            EXPECT_NEAR(got[i].to.y(), want[i].to.y(), 1e-3) << cmd << " line " << i;
        }
    }
    void expectPenReset()
    {
        EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
        EXPECT_EQ(pic.DrawWidth(), 1);
        EXPECT_EQ(pic.DrawStyle(), 0);
    }
};

} // namespace

TEST_F(DrawCommandsTest, TwoParallelLinesAtScale)
{
    Shared.DrawScale = 1.28f;
    DrawCommands(100, 50, QStringLiteral("c0 r100 bd102 l100"));
    // Only y is scaled: the start y 50 becomes 64, and bd102 moves down 102 * 1.28 = 130.56 to
    // 194.56 without drawing. Lengths along x stay as given.
    expectLines({ { { 100, 64 }, { 200, 64 } }, { { 200, 194.56 }, { 100, 194.56 } } }, "example");
    // The current y is reported unscaled: 194.56 / 1.28 = 152.
    EXPECT_NEAR(pic.CurrentY(), 152, 1e-3);
    EXPECT_FLOAT_EQ(pic.CurrentX(), 100);
    expectPenReset();
}

TEST_F(DrawCommandsTest, SummationSign)
{
    // m with signed numbers draws relative to the current point, to (99, 48). f goes diagonally
    // down right and g down left, each from where the last line ended.
    DrawCommands(100, 50, QStringLiteral(" m-1,-2 l7 f5 g5 r7 m+1,-3"));
    expectLines({ { { 100, 50 }, { 99, 48 } }, { { 99, 48 }, { 92, 48 } }, { { 92, 48 }, { 97, 53 } },
                    { { 97, 53 }, { 92, 58 } }, { { 92, 58 }, { 99, 58 } }, { { 99, 58 }, { 100, 55 } } },
        "sigma");
    EXPECT_FLOAT_EQ(pic.CurrentY(), 55);
}

TEST_F(DrawCommandsTest, CommandTable)
{
    const struct {
        const char* cmd;
        float x, y, scale;
        int16_t offset;
        std::vector<Segment> lines;
    } cases[] = {
        { "", 10, 20, 1, 0, {} }, { "u10", 0, 50, 1, 0, { { { 0, 50 }, { 0, 40 } } } },
        { "d10", 0, 50, 1, 0, { { { 0, 50 }, { 0, 60 } } } }, { "l10", 20, 50, 1, 0, { { { 20, 50 }, { 10, 50 } } } },
        { "r10", 0, 50, 1, 0, { { { 0, 50 }, { 10, 50 } } } }, { "e10", 0, 0, 1.2f, 0, { { { 0, 0 }, { 10, -12 } } } },
        { "f10", 0, 0, 1, 0, { { { 0, 0 }, { 10, 10 } } } }, { "g10", 20, 0, 1, 0, { { { 20, 0 }, { 10, 10 } } } },
        { "h10", 20, 20, 1, 0, { { { 20, 20 }, { 11, 11 } } } }, // one unit less
        { "u-10", 0, 50, 1, 0, { { { 0, 50 }, { 0, 60 } } } }, // negative reverses
        { "r10", 0, 50, 1, 30, { { { 30, 50 }, { 40, 50 } } } }, // only the start is offset
        { "D24.5", 0, 0, 1, 0, { { { 0, 0 }, { 0, 24.5 } } } }, { "s2 m5,3", 0, 0, 1, 0, { { { 0, 0 }, { 10, 6 } } } },
        { "s3 M+10,-5", 0, 0, 1, 0, { { { 0, 0 }, { 30, -15 } } } },
        { "m60,10", 0, 0, 2, 0, { { { 0, 0 }, { 60, 20 } } } },
        { "bd10l5 r1", 0, 0, 1, 0, { { { -5, 10 }, { -4, 10 } } } }, // a prefix lasts to the blank
        { "b d10", 0, 0, 1, 0, { { { 0, 0 }, { 0, 10 } } } },
        { "bnd10 r1", 0, 0, 1, 0, { { { 0, 0 }, { 1, 0 } } } }, // both prefixes: neither
        { "r5d5", 0, 0, 1, 0, { { { 0, 0 }, { 500000, 0 } }, { { 500000, 0 }, { 500000, 5 } } } },
        { "r5 d5", 0, 0, 1, 0, { { { 0, 0 }, { 5, 0 } }, { { 5, 0 }, { 5, 5 } } } },
        { "r240,e10", 0, 0, 1, 0, { { { 0, 0 }, { 240, 0 } }, { { 240, 0 }, { 250, -10 } } } },
        { "rx", 0, 0, 1, 0, { { { 0, 0 }, { 0, 0 } } } }, // no number is a length of 0
        { "q! r2", 0, 0, 1, 0, { { { 0, 0 }, { 2, 0 } } } },
        { "m5 ,3", 0, 0, 1, 0, { { { 0, 0 }, { 5, 0 } } } }, // comma beyond the blank: y is 0
    };
    // h moves one unit less than asked, and e with scale 1.2 scales only its y. s multiplies m's
    // numbers, and an absolute m still scales y (m60,10 at scale 2 ends at 60, 20). Without a
    // blank, r5d5 reads 5d5 as one number, 500000. A comma also ends a command, and an unknown
    // letter is skipped.
    for (const auto& c : cases) {
        pic.clearLog();
        Shared.DrawScale = c.scale;
        Shared.DrawOffsetX = c.offset;
        DrawCommands(c.x, c.y, QString::fromLatin1(c.cmd));
        expectLines(c.lines, c.cmd);
        expectPenReset();
    }
}

TEST_F(DrawCommandsTest, NoMovePrefixDrawsFromOnePoint)
{
    // Each n line returns to its start, so all four begin at (200, 100). Afterwards the current y
    // is back at 100, while the current x keeps the end of the last line.
    DrawCommands(200, 100, QStringLiteral("c0 nd50 nu40 nm-15,-40 nm15,-40"));
    expectLines({ { { 200, 100 }, { 200, 150 } }, { { 200, 100 }, { 200, 60 } }, { { 200, 100 }, { 185, 60 } },
                    { { 200, 100 }, { 215, 60 } } },
        "fan");
    EXPECT_FLOAT_EQ(pic.CurrentY(), 100);
    EXPECT_FLOAT_EQ(pic.CurrentX(), 215); // where the last line ended
}

TEST_F(DrawCommandsTest, UpperCaseWorksAlike)
{
    // bl30 then bu30 take (50, 50) to (20, 20) without drawing, so r60 ends at (80, 20) in either
    // case.
    DrawCommands(50, 50, QStringLiteral("C1 BL30 BU30 R60"));
    const auto upper = lines();
    pic.clearLog();
    DrawCommands(50, 50, QStringLiteral("c1 bl30 bu30 r60"));
    const auto lower = lines();
    ASSERT_EQ(upper.size(), 1u);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(upper[0].from, lower[0].from);
    EXPECT_EQ(upper[0].to, QPointF(80, 20));
}

TEST_F(DrawCommandsTest, PenCommandsApplyToTheSegmentsAfterThem)
{
    // w and c set the width and colour of the lines that follow them.
    DrawCommands(10, 10, QStringLiteral("w3 c6 r640"));
    ASSERT_EQ(pic.log().size(), 1u);
    EXPECT_EQ(last().width, 3);
    EXPECT_EQ(last().colour, QColor(128, 128, 0));
    EXPECT_EQ(last().p2, QPointF(650, 10));
    pic.clearLog();
    DrawCommands(10, 10, QStringLiteral("w3 c6r640")); // the rule text joined by NumText
    // The number after c ends at the next letter, so c6r640 still reads colour 6.
    EXPECT_EQ(last().colour, QColor(128, 128, 0));
    pic.clearLog();
    DrawCommands(10, 10, QStringLiteral("y2 c7 r5"));
    EXPECT_EQ(last().style, 2);
    // c7 gives the button face, as penColour does, not the palette grey.
    EXPECT_EQ(last().colour, QColor(236, 233, 216)); // the button face
    expectPenReset();
}

TEST_F(DrawCommandsTest, FaultsStopAtTheCommandAndKeepWhatWasDrawn)
{
    const struct {
        const char* cmd;
        size_t drawn;
    } cases[] = { { "r10 m5 d5", 1 }, { "r10 y7 d5", 1 }, { "r10 w0 d5", 1 }, { "c4 r1 y-1", 1 } };
    // Each text raises an error after drawing one line, so the pen is set back by hand between
    // cases; the last case leaves colour 4 in place.
    for (const auto& c : cases) {
        pic.clearLog();
        pic.setForeColor(Qt::black);
        pic.setDrawStyle(0);
        pic.setDrawWidth(1);
        EXPECT_THROW(DrawCommands(0, 0, QString::fromLatin1(c.cmd)), vb::VbError) << c.cmd;
        EXPECT_EQ(pic.log().size(), c.drawn) << c.cmd;
    }
    // The pen is not reset after the fault.
    EXPECT_EQ(pic.ForeColor(), QColor(128, 0, 0));
}

// A move to a point the picture cannot place is the overflow error, as a line
// to it is, and the current y stays where the last line left it. A move beyond
// a Single once left the current y at infinity with no error.
TEST_F(DrawCommandsTest, MovesAreCheckedLikeLines)
{
    const struct {
        const char* cmd;
        size_t drawn;
        float currentY;
    } cases[] = {
        { "bd1e39", 0, 7 },
        { "d1e39", 0, 7 },
        { "r10 bd1e39 r5", 1, 0 },
        { "bm1e39,0", 0, 7 },
        { "bm0,-1e39", 0, 7 },
        { "br1e12", 0, 7 },
        { "r1e12", 0, 7 },
        { "s2000000000 br2000000000", 0, 7 },
        { "r5 bu3e38", 1, 0 },
    };
    // The current y starts at 7 each time. It stays 7 where the fault comes first, and where r10
    // or r5 ran first it is 0, where that line left it.
    for (const auto& c : cases) {
        pic.clearLog();
        pic.setCurrentY(7);
        try {
            DrawCommands(0, 0, QString::fromLatin1(c.cmd));
            ADD_FAILURE() << c.cmd << " drew without the error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::Overflow) << c.cmd;
        }
        EXPECT_EQ(pic.log().size(), c.drawn) << c.cmd;
        EXPECT_EQ(pic.CurrentY(), c.currentY) << c.cmd;
    }
    // Far but representable moves still go.
    pic.clearLog();
    // A million down and back up leave y at 0, so r5 starts at the origin.
    DrawCommands(0, 0, QStringLiteral("bd1000000 bu1000000 r5"));
    ASSERT_EQ(pic.log().size(), 1u);
    EXPECT_EQ(last().p1, QPointF(0, 0));
    EXPECT_FLOAT_EQ(pic.CurrentY(), 0);
}

TEST_F(DrawCommandsTest, EmptyTextSetsCurrentYAndResetsThePen)
{
    Shared.DrawScale = 1.2f;
    pic.setDrawWidth(4);
    pic.setForeColor(Qt::red);
    // An empty text draws nothing but still sets the current y from the start point and resets the
    // pen; at scale 1.2 the y is read back to within 1e-4.
    DrawCommands(10, 33, QString());
    EXPECT_TRUE(pic.log().empty());
    EXPECT_NEAR(pic.CurrentY(), 33, 1e-4);
    expectPenReset();
}

TEST(NumText, DecimalWithoutLeadingBlank)
{
    // No blank precedes a positive value, so NumText can be spliced between a command letter and
    // the next command, as the last line shows.
    EXPECT_EQ(NumText(0), QStringLiteral("0"));
    EXPECT_EQ(NumText(640), QStringLiteral("640"));
    EXPECT_EQ(NumText(-25), QStringLiteral("-25"));
    EXPECT_EQ(QStringLiteral("c") + NumText(6) + QStringLiteral("r640 "), QStringLiteral("c6r640 "));
}

} // namespace TEST_FILE
