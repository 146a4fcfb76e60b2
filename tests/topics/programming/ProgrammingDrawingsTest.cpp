// The ten programming pictures read from the recorded operations, in both
// views where there are two, with a fixed random source and date.
#include "tests/support/TextInk.h"
#include "tests/topics/programming/ProgrammingTestSupport.h"

#include "common/Colours.h"
#include "topics/programming/ProgrammingDrawings.h"

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Each row gives a sub-topic and view, the point where a text should start, the text expected
// there, and its pen colour index.
struct TextCase {
    int subTopic;
    bool alternate;
    int x, y;
    const char* text; // nullptr: nothing starts there
    int colour;
};

class ProgrammingTextsTest : public ProgrammingTest, public ::testing::WithParamInterface<TextCase> { };

TEST_P(ProgrammingTextsTest, PrintsTheTextWhereTheViewPutsIt)
{
    const TextCase& c = GetParam();
    // The view is set before open, so the first draw already uses it.
    window().AlternateView = c.alternate;
    open(c.subTopic);
    const auto op = drawn::textAt(picture(), c.x, c.y);
    if (!c.text) {
        // For a null row this streamed message runs only when the check fails, which is when a
        // text was found at the point.
        EXPECT_FALSE(op) << op->text.toStdString();
        return;
    }
    ASSERT_TRUE(op) << c.text;
    EXPECT_EQ(op->text, QString::fromUtf8(c.text));
    EXPECT_EQ(op->colour, penColour(c.colour)) << c.text;
}

// The Yes/No rows swap pen colours 0 and 12 between the two views. The concatenated names in
// sub-topic 4, and the PRINT line in sub-topic 3, each appear in only one view.
INSTANTIATE_TEST_SUITE_P(Views, ProgrammingTextsTest,
    ::testing::Values(TextCase { 0, false, 300, 140, "END", 1 }, TextCase { 0, true, 300, 140, "GOTO START", 1 },
        TextCase { 0, false, 300, 40, "REM To input two values, add and output result.", 1 },
        TextCase { 1, false, 320, 282, "Multiplication \u00d7 : Division /", 12 },
        TextCase { 3, false, 10, 300, "PRINT; Tab(3); DataString", 6 }, TextCase { 3, false, 90, 10, "!", 9 },
        TextCase { 3, false, 610, 145, "z", 9 }, TextCase { 3, true, 10, 180, "This is a string of characters ...", 2 },
        TextCase { 3, true, 10, 300, nullptr, 0 }, TextCase { 4, false, 350, 210, nullptr, 0 },
        TextCase { 4, true, 350, 210, "JamesPatBen", 1 }, TextCase { 4, true, 350, 280, "James, Pat, Ben", 1 },
        TextCase { 5, false, 115, 107, "Yes", 0 }, TextCase { 5, false, 55, 139, "No", 12 },
        TextCase { 5, true, 115, 107, "Yes", 12 }, TextCase { 5, true, 55, 139, "No", 0 },
        TextCase { 2, false, 375, 175, "January 1, 100 to December 31, 9999", 2 },
        TextCase { 6, false, 340, 285, "Interest Added to \u00a310000.00 = \u00a31000.00", 5 },
        TextCase { 7, false, 300, 60, "For Count = 0 To 9  Step 1", 1 }));

// The loop view adds exactly one line from (180, 277) back to x 85 and removes the "End" text.
TEST_F(ProgrammingTest, TheStructureLoopsBackOnlyInTheLoopView)
{
    open(0);
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("End")));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Loop"));
    EXPECT_TRUE(opsAt(Kind::Line, 180, 277).empty());
    click(0);
    const auto loop = opsAt(Kind::Line, 180, 277);
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_NEAR(loop[0].p2.x(), 85, 0.01);
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("End")));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Single Pass"));
}

TEST_F(ProgrammingTest, AnInputSymbolHidesTheFlowLineThenOutlinesAndCentresItsTexts)
{
    open(0);
    // The light yellow box is painted over the flow line first, then the top edge is drawn from x
    // 185 leftwards to 145. Labels on rows 58 and 70 (scaled by 1.28 and rounded) whose midpoint
    // lies within 1.5 units of x 180 count as centred.
    const auto fill = opsAt(Kind::FilledBox, 170, 55);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_NEAR(fill[0].p2.x(), 190, 0.01);
    EXPECT_NEAR(fill[0].p2.y(), 85 * 1.28, 0.01);
    EXPECT_EQ(fill[0].colour, QColor(254, 243, 171));
    const auto edge = opsAt(Kind::Line, 185, 55);
    ASSERT_FALSE(edge.empty());
    EXPECT_NEAR(edge[0].p2.x(), 145, 0.01); // the top edge, drawn leftwards first
    EXPECT_EQ(edge[0].colour, penColour(0));
    QStringList centred;
    for (const auto& op : picture()->ops(Kind::Text))
        if (std::fabs(op.p1.y() - std::round(58 * 1.28)) < 0.6 || std::fabs(op.p1.y() - std::round(70 * 1.28)) < 0.6)
            if (std::fabs(op.p1.x() + picture()->TextWidth(op.text) / 2 - 180) < 1.5)
                centred << op.text;
    EXPECT_EQ(centred, QStringList({ "Input", "First No." }));
}

// The ranges view: on every row the storage size ends well before its range
// begins, and the range ends inside the picture.
TEST_F(ProgrammingTest, EachDataTypesStorageSizeKeepsClearOfItsRange)
{
    open(2);
    // There are twelve rows, 20 units apart from y 35. A row's range is the text on the same
    // baseline to the right of its storage size.
    for (int i = 0; i < 12; ++i) {
        const auto storage = drawn::textAt(picture(), 240, 35 + 20 * i);
        ASSERT_TRUE(storage) << "row " << i;
        const vb::PictureOp* range = nullptr;
        std::vector<vb::PictureOp> texts = picture()->ops(Kind::Text);
        for (const auto& op : texts)
            if (op.p1.y() == storage->p1.y() && op.p1.x() > storage->p1.x())
                range = &op;
        ASSERT_NE(range, nullptr) << "row " << i;
        const QRectF storageInk = textInk(*picture(), *storage);
        const QRectF rangeInk = textInk(*picture(), *range);
        // The inks must be at least 8 units apart, and the range's ink must end by width - 1.
        EXPECT_GE(rangeInk.left() - storageInk.right(), 8)
            << storage->text.toStdString() << " | " << range->text.toStdString();
        EXPECT_LE(rangeInk.right(), picture()->width() - 1) << range->text.toStdString();
    }
}

struct FixedStringCase {
    double random; // the source's number, which sets the length
    const char* shown;
};

class FixedStringTest : public ProgrammingTest, public ::testing::WithParamInterface<FixedStringCase> { };

TEST_P(FixedStringTest, ShowsTheStringCutToItsLength)
{
    randoms({ GetParam().random });
    window().AlternateView = true;
    open(2);
    EXPECT_EQ(drawn::textOf(picture(), 350, 215), QString::fromUtf8(GetParam().shown));
}

// 7/45 gives a length of 40, which cuts "characters" to "charac". 27/45 gives 60, which holds the
// whole sentence. The marker shows the length either way.
INSTANTIATE_TEST_SUITE_P(Lengths, FixedStringTest,
    ::testing::Values(FixedStringCase { 7.0 / 45, "This string has a fixed number of charac (\u00d740)" },
        FixedStringCase { 27.0 / 45, "This string has a fixed number of characters (\u00d760)" }));

TEST_F(ProgrammingTest, TheDataTypeExamplesUseTheGeneralNumberTextAndADayMonthYearDate)
{
    // With 0.5 from the source, the large values print in the general number form with an
    // exponent, such as "1.7E+38". The date prints as day/month/year with leading zeros.
    randoms({ 0.5 });
    window().AlternateView = true;
    open(2);
    const QStringList texts = DataTypeExampleTexts(window());
    EXPECT_EQ(texts[0], QStringLiteral("128"));
    EXPECT_EQ(texts[1], QStringLiteral("False"));
    EXPECT_EQ(texts[2], QStringLiteral("16384"));
    EXPECT_EQ(texts[4], QStringLiteral("1.7E+38"));
    EXPECT_EQ(texts[5], QStringLiteral("8.95E+307"));
    EXPECT_EQ(texts[7], QStringLiteral("07/03/2026"));
    EXPECT_EQ(drawn::textOf(picture(), 350, 175), QStringLiteral("07/03/2026"));
    EXPECT_EQ(drawn::textOf(picture(), 350, 255), QStringLiteral("This string of characters can be any length."));
}

struct SelectCase {
    float principal;
    const char* line;
    int highlighted; // 0: none
};

class SelectCaseTest : public ProgrammingTest, public ::testing::WithParamInterface<SelectCase> { };

// The principal is set before sub-topic 6 is drawn. Each case is checked twice: by the bar colour
// sampled 5 units below its row, and by whether its "Case" word is pen colour 12. Only the
// highlighted case may pass either check.
TEST_P(SelectCaseTest, HighlightsTheCaseThatMatchesAndPrintsTheInterest)
{
    const SelectCase& c = GetParam();
    drawWith(window(), 6, [&] { window().Principal = c.principal; });
    EXPECT_EQ(drawn::textOf(picture(), 340, 285), QString::fromUtf8(c.line));
    const QColor bar(152, 220, 243);
    const int rows[] = { 70, 110, 150 };
    for (int n = 1; n <= 3; ++n) {
        const auto barColour = boxColourAt(350, rows[n - 1] + 5);
        EXPECT_EQ(barColour && *barColour == bar, n == c.highlighted) << "case " << n;
        bool red = false;
        for (const auto& op : picture()->ops(Kind::Text))
            if (op.text == QLatin1String("Case") && drawn::atY(op, 84 + 60 * (n - 1), drawn::TopicScale))
                red = op.colour == penColour(12);
        EXPECT_EQ(red, n == c.highlighted) << "case " << n;
    }
}

// 9000 matches case 1 at 5% (450), 19000 matches case 2 at 10% (1900), and 20000 matches case 3 at
// 15% (3000). 9500 and 19500 match no case and print ".00" for the interest. A zero amount prints
// as ".00" with no leading digit.
INSTANTIATE_TEST_SUITE_P(Principals, SelectCaseTest,
    ::testing::Values(SelectCase { 10000, "Interest Added to \u00a310000.00 = \u00a31000.00", 2 },
        SelectCase { 20000, "Interest Added to \u00a320000.00 = \u00a33000.00", 3 },
        SelectCase { 9000, "Interest Added to \u00a39000.00 = \u00a3450.00", 1 },
        SelectCase { 19000, "Interest Added to \u00a319000.00 = \u00a31900.00", 2 },
        SelectCase { 9500, "Interest Added to \u00a39500.00 = \u00a3.00", 0 },
        SelectCase { 19500, "Interest Added to \u00a319500.00 = \u00a3.00", 0 },
        SelectCase { 0, "Interest Added to \u00a3.00 = \u00a3.00", 1 }));

TEST_F(ProgrammingTest, ProceduresDrawNewValuesAtEveryRedraw)
{
    // The random source is refilled before each draw. From 0.25 and 0.5 the draw makes A = 3 and B
    // = 5, so C = 8 is A plus B and D = 15 is A times B.
    drawWith(window(), 9, [] { randoms({ 0.25, 0.5 }); });
    EXPECT_EQ(drawn::textOf(picture(), 420, 300), QStringLiteral("A = 3 : B = 5"));
    EXPECT_EQ(drawn::textOf(picture(), 70, 285), QStringLiteral("Results.   C = 8"));
    EXPECT_EQ(drawn::textOf(picture(), 70, 300), QStringLiteral("Results.   D = 15"));
    randoms({ 0.99, 0.0 });
    // Any redraw takes fresh values. Here 0.99 and 0.0 give A = 8 and B = 1, so D = 8.
    click(0);
    EXPECT_EQ(drawn::textOf(picture(), 420, 300), QStringLiteral("A = 8 : B = 1"));
    EXPECT_EQ(drawn::textOf(picture(), 70, 300), QStringLiteral("Results.   D = 8"));
}

} // namespace

} // namespace TEST_FILE
