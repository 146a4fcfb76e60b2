// Fixed text rows: lines and stacked fractions, at fixed places or chained
// after the row before them, and a row that fails skipped.
#include "common/PlacedTexts.h"

#include "common/Colours.h"
#include "common/TextPrimitives.h"
#include "tests/common/DrawingFixture.h"

#include <array>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

class PlacedTextsTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText();
    }
    const vb::PictureOp* text(const QString& t) const
    {
        for (const auto& op : pic.log())
            if (op.kind == Kind::Text && op.text == t)
                return &op;
        return nullptr;
    }
};

TEST_F(PlacedTextsTest, LinesKeepTheirPlaceColourAndStyle)
{
    printPlacedTexts({ { 25, 210, "Examples.", 8, 8, false, true }, { 20, 275, "Note × 2", 5, 8, true } });
    const vb::PictureOp* heading = text(QStringLiteral("Examples."));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1, QPointF(25, 210));
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(heading->colour, paletteColour(8));
    const vb::PictureOp* note = text(QStringLiteral("Note ") + QChar(0x00D7) + QStringLiteral(" 2"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->font.bold);
    EXPECT_EQ(note->colour, paletteColour(5));
}

TEST_F(PlacedTextsTest, FractionsChainAfterTheRowBefore)
{
    // "7" over "8" at 405: bar from 405 + 7 (size 7), 6 long; the next row's
    // label starts 10 after its end, at 428.
    printPlacedTexts({ { .x = 405, .y = 40, .colour = 8, .size = 7, .numerator = "7", .denominator = "8" },
        { .x = 10,
            .y = 40,
            .text = "+",
            .colour = 8,
            .size = 7,
            .numerator = "1",
            .denominator = "4",
            .afterPrevious = true } });
    ASSERT_NE(text(QStringLiteral("7")), nullptr);
    EXPECT_EQ(text(QStringLiteral("7"))->p1.x(), 412);
    ASSERT_NE(text(QStringLiteral("+")), nullptr);
    EXPECT_EQ(text(QStringLiteral("+"))->p1, QPointF(428, 40));
    ASSERT_NE(text(QStringLiteral("1")), nullptr);
    EXPECT_EQ(text(QStringLiteral("1"))->p1.x(), 428 + 6 + 7);
    EXPECT_EQ(pic.ops(Kind::Line).size(), 2u);
}

TEST_F(PlacedTextsTest, ARowThatFailsIsSkipped)
{
    // x beyond the 16-bit range fails its row only.
    printPlacedTexts({ { .x = 32000, .y = 10, .text = "far" },
        { .x = 1000, .y = 10, .text = "past", .afterPrevious = true }, { .x = 30, .y = 20, .text = "next" } });
    EXPECT_NE(text(QStringLiteral("far")), nullptr);
    EXPECT_EQ(text(QStringLiteral("past")), nullptr);
    EXPECT_NE(text(QStringLiteral("next")), nullptr);
}

} // namespace

namespace {

class PlacedValueTextsTest : public PlacedTextsTest { };

TEST_F(PlacedValueTextsTest, RowsCarryTheDrawingsValueTexts)
{
    const ValueTexts values { { "a", QStringLiteral("12") }, { "b", QStringLiteral("(-3)") },
        { "S", QStringLiteral("13") } };
    printPlacedTexts({ { .x = 200, .y = 110, .text = "{a} + ({b} + 4) =", .colour = 2, .size = 10, .bold = true },
                         { .x = 5, .y = 110, .text = "{S}", .colour = 9, .afterPrevious = true },
                         { .x = 20, .y = 30, .text = "{a} over", .numerator = "1", .denominator = "{b}" } },
        values);
    ASSERT_NE(text(QStringLiteral("12 + ((-3) + 4) =")), nullptr);
    // Bold at 7 a character: the answer starts 5 after the line's end.
    ASSERT_NE(text(QStringLiteral("13")), nullptr);
    EXPECT_EQ(text(QStringLiteral("13"))->p1, QPointF(200 + 17 * 7 + 5, 110));
    EXPECT_NE(text(QStringLiteral("12 over")), nullptr);
    EXPECT_NE(text(QStringLiteral("(-3)")), nullptr);
}

TEST_F(PlacedValueTextsTest, ARowNamingAValueNotComputedIsLeftOut)
{
    ValueTexts values { { "n", QStringLiteral("0") } };
    values.set("R", std::optional<QString>());
    printPlacedTexts(
        { { .x = 20, .y = 150, .text = "Reciprocal of n = {R}" }, { .x = 20, .y = 170, .text = "{n} × {R} = 1" },
            { .x = 20, .y = 190, .text = "{n} {open" }, { .x = 20, .y = 210, .text = "n = {n}" } },
        values);
    const auto texts = pic.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("n = 0"));
}

TEST_F(PlacedValueTextsTest, RevealedAndHiddenRowsFollowTheRevealState)
{
    const PlacedText rows[] = { { .x = 200, .y = 80, .text = "25 × (-30) =" },
        { .x = 10, .y = 80, .text = "(-750)", .afterPrevious = true, .shown = ShownWhen::Revealed },
        { .x = 10, .y = 80, .text = "?", .afterPrevious = true, .shown = ShownWhen::Hidden } };
    for (bool revealed : { false, true }) {
        pic.Cls();
        Shared.RevealAnswers = revealed;
        printPlacedTexts(rows);
        EXPECT_NE(text(QStringLiteral("25 × (-30) =")), nullptr);
        EXPECT_EQ(text(QStringLiteral("(-750)")) != nullptr, revealed);
        EXPECT_EQ(text(QStringLiteral("?")) != nullptr, !revealed);
    }
}

// Three columns over two lines, the values filled in per case; 6 a character,
// the picture holding texts up to x 699.
class ColumnsSideBySideTest : public PlacedTextsTest {
protected:
    static constexpr PlacedText Rows[] = {
        { .x = 10, .y = 100, .text = "{a1}" },
        { .x = 250, .y = 100, .text = "{b1}" },
        { .x = 500, .y = 100, .text = "{c1}" },
        { .x = 10, .y = 120, .text = "{a2}" },
        { .x = 250, .y = 120, .text = "{b2}" },
        { .x = 500, .y = 120, .text = "{c2}" },
    };
    static QString chars(int n, char c) { return QString(n, QLatin1Char(c)); }
};

TEST_F(ColumnsSideBySideTest, LongValuesMoveColumnsApartAndInside)
{
    const struct {
        const char* what;
        QString a1, b1, c1, a2, b2, c2;
        std::array<double, 6> xs; // the rows' x, in the order above
    } cases[] = {
        { "short values stand at their own x", chars(3, 'a'), chars(3, 'b'), chars(3, 'c'), chars(3, 'd'),
            chars(3, 'e'), chars(3, 'f'), { 10, 250, 500, 10, 250, 500 } },
        // 50 characters end at 310: the middle column 15 clear of them.
        { "a long first column pushes the next clear", chars(50, 'a'), chars(2, 'b'), chars(3, 'c'), chars(3, 'd'),
            chars(3, 'e'), chars(3, 'f'), { 10, 325, 500, 10, 325, 500 } },
        // 40 characters (240) from 500 pass 699: the column ends there.
        { "a long last column moves left to the edge", chars(3, 'a'), chars(3, 'b'), chars(40, 'c'), chars(3, 'd'),
            chars(3, 'e'), chars(3, 'f'), { 10, 250, 459, 10, 250, 459 } },
        // 360 + 6 + 360 with the gaps pass the room as aligned columns; each
        // line alone fits.
        { "columns too wide together are placed line by line", chars(60, 'a'), chars(1, 'b'), chars(1, 'c'),
            chars(1, 'd'), chars(1, 'e'), chars(60, 'f'), { 10, 385, 500, 10, 250, 339 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pic.Cls();
        pic.clearLog();
        const ValueTexts values { { "a1", c.a1 }, { "b1", c.b1 }, { "c1", c.c1 }, { "a2", c.a2 }, { "b2", c.b2 },
            { "c2", c.c2 } };
        printColumnsSideBySide(Rows, values, 15);
        const QString texts[] = { c.a1, c.b1, c.c1, c.a2, c.b2, c.c2 };
        for (size_t i = 0; i < std::size(texts); ++i) {
            const vb::PictureOp* op = text(texts[i]);
            ASSERT_NE(op, nullptr) << texts[i].toStdString();
            EXPECT_EQ(op->p1.x(), c.xs[i]) << texts[i].toStdString();
            EXPECT_EQ(op->p1.y(), Rows[i].y) << texts[i].toStdString();
        }
    }
}

// Given a line step, a line whose texts cannot stand clear even on its own
// goes on over further rows and the lines below move down with it; without
// one, it stays on its row as before.
TEST_F(ColumnsSideBySideTest, ALineTooWideOnItsOwnGoesOnBelowGivenALineStep)
{
    const struct {
        const char* what;
        int16_t lineStep;
        QString a1, b1, c1;
        std::array<std::pair<int, int>, 6> places; // the rows' (x, y), in the order above
    } cases[] = {
        { "short values keep their rows", 20, chars(3, 'a'), chars(3, 'b'), chars(3, 'c'),
            { { { 10, 100 }, { 250, 100 }, { 500, 100 }, { 10, 120 }, { 250, 120 }, { 500, 120 } } } },
        // 360 + 15 + 360 pass 699 whatever the placing: b1 starts a row 20
        // lower, c1 15 clear after it (250 + 360 + 15), the next line under it.
        { "two long texts of a line stand on two rows", 20, chars(60, 'a'), chars(60, 'b'), chars(3, 'c'),
            { { { 10, 100 }, { 250, 120 }, { 625, 120 }, { 10, 140 }, { 250, 140 }, { 500, 140 } } } },
        // A negative step sets b1 and c1 on a row above, the lines below kept.
        { "a negative line step sets the further row above", -20, chars(60, 'a'), chars(60, 'b'), chars(3, 'c'),
            { { { 10, 100 }, { 250, 80 }, { 625, 80 }, { 10, 120 }, { 250, 120 }, { 500, 120 } } } },
        // c1 ends at 699 (681), b1 15 before it, a1 at 0: over each other.
        { "without a line step the line stays on its row", 0, chars(60, 'a'), chars(60, 'b'), chars(3, 'c'),
            { { { 0, 100 }, { 306, 100 }, { 681, 100 }, { 10, 120 }, { 250, 120 }, { 500, 120 } } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueTexts values { { "a1", c.a1 }, { "b1", c.b1 }, { "c1", c.c1 }, { "a2", chars(3, 'd') },
            { "b2", chars(3, 'e') }, { "c2", chars(3, 'f') } };
        const std::vector<PlacedText> placed = placeColumnsSideBySide(Rows, values, 15, c.lineStep);
        ASSERT_EQ(placed.size(), std::size(Rows));
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_STREQ(placed[i].text, Rows[i].text);
            EXPECT_EQ(std::make_pair(int(placed[i].x), int(placed[i].y)), c.places[i]) << Rows[i].text;
        }
    }
}

// Rows chained after one another: one with a wrap step that would pass the
// picture's edge starts a new line at the first row's x, the rows after it
// going with it; the next line keeps its own place.
TEST_F(PlacedTextsTest, AChainedRowThatWouldPassTheEdgeStartsALineBelow)
{
    const PlacedText rows[] = {
        { .x = 10, .y = 20, .text = "{a}" },
        { .x = 5, .y = 20, .text = "+", .afterPrevious = true, .wrapStep = 30 },
        { .x = 5, .y = 20, .text = "{b}", .afterPrevious = true, .wrapStep = 30 },
        { .x = 5, .y = 20, .text = "= 1", .afterPrevious = true, .wrapStep = 30 },
        { .x = 10, .y = 40, .text = "next" },
    };
    const struct {
        const char* what;
        int b; // characters, 6 units each
        QPointF bAt, equalsAt;
    } cases[] = {
        // a: 10 to 370; "+" 375 to 381; b from 386.
        { "a row that fits follows on", 10, { 386, 20 }, { 451, 20 } },
        { "a row that would pass the edge starts the line below", 60, { 10, 50 }, { 375, 50 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pic.clearLog();
        const QString b(c.b, QLatin1Char('b'));
        printPlacedTexts(rows, { { "a", QString(60, QLatin1Char('a')) }, { "b", b } });
        ASSERT_NE(text(b), nullptr);
        EXPECT_EQ(text(b)->p1, c.bAt);
        ASSERT_NE(text(QStringLiteral("= 1")), nullptr);
        EXPECT_EQ(text(QStringLiteral("= 1"))->p1, c.equalsAt);
        ASSERT_NE(text(QStringLiteral("next")), nullptr);
        EXPECT_EQ(text(QStringLiteral("next"))->p1, QPointF(10, 40));
    }
}

// Rows that move as a block: at their place where they lie over no text
// drawn, else a step lower each time to where all stand clear, no lower than
// the limit.
TEST_F(PlacedTextsTest, ABlockOfRowsGoesBelowTheTextsItWouldLieOver)
{
    static constexpr PlacedText Block[] = {
        { .x = 520, .y = 120, .text = "Example." },
        { .x = 520, .y = 140, .text = "a = 5" },
    };
    const struct {
        const char* what;
        int drawnY; // a text drawn from x 400 before the block
        int16_t lowest;
        std::array<int, 2> ys;
    } cases[] = {
        { "nothing in the way", 60, 200, { 120, 140 } },
        { "a text over the second row", 140, 200, { 160, 180 } },
        { "a text over the first row", 120, 200, { 140, 160 } },
        { "no room above the limit", 140, 170, { 120, 140 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pic.Cls();
        pic.clearLog();
        int16_t plain = 0;
        PrintText(400, c.drawnY, QString(40, QLatin1Char('x')), 0, 8, plain, 0);
        const std::vector<PlacedText> placed = placeBlockClearOfDrawn(Block, {}, 20, c.lowest);
        ASSERT_EQ(placed.size(), 2U);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(placed[i].x, Block[i].x) << i;
            EXPECT_EQ(placed[i].y, c.ys[i]) << i;
        }
    }
}

// Texts at their own x on one line: one that would lie over (or within the
// gap of) one placed before it goes a step further, to the first line where
// it stands clear; those that stand clear keep their places.
TEST_F(PlacedTextsTest, StaggeredTextsKeepTheirXAndStepClearOfEachOther)
{
    static constexpr PlacedText Labels[] = {
        { .x = 100, .y = 175, .text = "{a}" },
        { .x = 155, .y = 175, .text = "{b}" },
        { .x = 210, .y = 175, .text = "{c}" },
    };
    const auto chars = [](int n) { return QString(n, QLatin1Char('x')); };
    const struct {
        const char* what;
        int a, b, c; // characters, 6 units each
        std::array<int, 3> ys;
    } cases[] = {
        { "short texts keep their line", 8, 8, 8, { 175, 175, 175 } },
        // a ends at 154, less than 4 before b: b steps up; c clear of a stays.
        { "a text within the gap steps", 9, 8, 1, { 175, 162, 175 } },
        // a runs to 250 over both: b steps up, c over a and over b steps twice.
        { "a long first text steps the others", 25, 10, 2, { 175, 162, 149 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueTexts values { { "a", chars(c.a) }, { "b", chars(c.b) }, { "c", chars(c.c) } };
        const std::vector<PlacedText> placed = placeStaggered(Labels, values, 4, -13);
        ASSERT_EQ(placed.size(), 3U);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(placed[i].x, Labels[i].x) << i;
            EXPECT_EQ(placed[i].y, c.ys[i]) << i;
        }
    }
}

// A note beside a line: at its place where the line ends a gap before it,
// else a gap after the line where it still fits the picture, else under it.
TEST_F(PlacedTextsTest, ANoteBesideALineMovesOnlyWhereTheLineReachesIt)
{
    const PlacedText note = { .x = 400, .y = 175, .text = "{n}" };
    const ValueTexts values { { "n", QString(20, QLatin1Char('n')) } }; // 120 units
    const struct {
        const char* what;
        double lineEnd;
        int x, y;
    } cases[] = {
        { "a short line leaves it at its place", 390, 400, 175 },
        { "a longer line carries it on", 395, 405, 175 },
        // 580 + 120 passes 699.
        { "no room after the line puts it under", 570, 400, 197 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlacedText placed = noteBesideLine(note, values, c.lineEnd, 10, 22);
        EXPECT_EQ(std::make_pair(int(placed.x), int(placed.y)), std::make_pair(c.x, c.y));
    }
}

} // namespace

} // namespace TEST_FILE
