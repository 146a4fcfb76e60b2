// The sorting, merging and searching pictures and their calculations panels,
// read from the recorded operations.
#include "tests/topics/data/DataTestSupport.h"

#include "tests/support/RoadTextsClear.h"
#include "tests/support/TextInk.h"

#include "common/Colours.h"
#include "common/SharedState.h"

#include <cmath>

#include <optional>

namespace TEST_FILE {

namespace {

// Picture x is drawing x plus 50, so every expected x below adds Offset.
constexpr int Offset = 50;

QColor colour(int number)
{
    return paletteColour(number);
}

// A line from `from` to `to` in drawing units, each end within a picture unit.
bool hasLine(int colour, QPointF from, QPointF to)
{
    // Moves a point from drawing units to the picture: x is shifted by Offset and y is multiplied
    // by drawn::TopicScale. Each end may then be off by up to 1.
    const auto onPicture = [](QPointF p) { return QPointF(p.x() + Offset, p.y() * drawn::TopicScale); };
    return drawn::hasLine(
        DataStructures::instance().Picture1(), colour, onPicture(from), onPicture(to), { .within = 1 });
}

class SortingDrawingTest : public DataStructuresTest {
protected:
    // Sorting with a range of 0 to 100 and three values from the script.
    void sortThree(std::vector<double> script)
    {
        // With a range of 0 to 100, the scripted draws 0.9, 0.1 and 0.5 give the values 90, 10 and
        // 50 that the tests expect.
        DataStructures& window = open(0);
        window.MinRange = 0;
        window.MaxRange = 100;
        window.DataItemCount = 3;
        fixedWidthTexts();
        vb::setRandomSource(scriptedRandom(std::move(script)));
        press(1); // New Values
    }
};

// The first column holds the positions at x 30 and the values at x 90, with rows 12 apart from y
// 30. The panel lists one line per swap, 14 apart from y 34, and "(none)" below them. With 2
// interchanges no snapshot column is drawn. The order button then offers the other order.
TEST_F(SortingDrawingTest, AscendingSortListsTheSwapsAndTheSortedColumn)
{
    sortThree({ 0.9, 0.1, 0.5 });
    const char* positions[] = { "0", "1", "2" };
    const char* values[] = { "+90.00", "+10.00", "+50.00" };
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rightTextAt(picture(), 30 + Offset, 30 + 12 * k), QString::fromLatin1(positions[k]));
        EXPECT_EQ(rightTextAt(picture(), 90 + Offset, 30 + 12 * k), QString::fromLatin1(values[k]));
        EXPECT_EQ(rightAlignedAt(picture(), 90 + Offset, 30 + 12 * k)->colour, colour(4));
    }
    const struct {
        int y;
        const char* a;
        const char* b;
        const char* swap;
    } steps[] = { { 34, "90.00", "10.00", "swap  0 and  1" }, { 48, "90.00", "50.00", "swap  1 and  2" } };
    for (const auto& s : steps) {
        EXPECT_EQ(drawn::textOf(calcbox(), 10, s.y, 1.0), QString::fromLatin1(s.a));
        EXPECT_EQ(drawn::textOf(calcbox(), 60, s.y, 1.0), QStringLiteral("is >"));
        EXPECT_EQ(drawn::textOf(calcbox(), 90, s.y, 1.0), QString::fromLatin1(s.b));
        EXPECT_EQ(drawn::textOf(calcbox(), 140, s.y, 1.0), QString::fromLatin1(s.swap));
        EXPECT_EQ(colourAt(calcbox(), 140, s.y, 1.0), colour(9));
    }
    EXPECT_EQ(drawn::textOf(calcbox(), 10, 15, 1.0), QStringLiteral("Data values and position in array."));
    EXPECT_EQ(drawn::textOf(calcbox(), 10, 62, 1.0), QStringLiteral("(none)"));
    // 185, 295 and 410 are the x positions of the three snapshot columns; all of them are empty
    // here.
    for (int x : { 185, 295, 410 })
        EXPECT_FALSE(rightAlignedAt(picture(), x + Offset, 30)) << x;
    const char* sorted[] = { "+10.00", "+50.00", "+90.00" };
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rightTextAt(picture(), 520 + Offset, 30 + 12 * k), QString::fromLatin1(sorted[k]));
        EXPECT_EQ(rightAlignedAt(picture(), 520 + Offset, 30 + 12 * k)->colour, colour(1));
    }
    EXPECT_EQ(drawn::textOf(picture(), 450 + Offset, 10), QStringLiteral("Ascending order"));
    EXPECT_EQ((*data().Trigger())(0).Caption(), QStringLiteral("Sort Descending"));
    const QStringList count = drawn::textsContaining(picture(), QStringLiteral("No. interchanges"));
    ASSERT_EQ(count.size(), 1);
    EXPECT_EQ(count[0], QStringLiteral("No. interchanges required to complete sort is  2"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Partially sorted data.")));
}

// The second press sorts the list already sorted ascending, 10 50 90, into descending order. That
// takes three swaps: 50 10 90, then 90 10 50, then 90 50 10. So the one snapshot, taken before the
// third swap, shows 90 10 50.
TEST_F(SortingDrawingTest, TheOrderButtonSortsTheSameListTheOtherWay)
{
    sortThree({ 0.9, 0.1, 0.5 });
    press(0);
    EXPECT_TRUE(data().ActionFlag);
    EXPECT_EQ(drawn::textOf(calcbox(), 10, 34, 1.0), QStringLiteral("10.00"));
    EXPECT_EQ(drawn::textOf(calcbox(), 55, 34, 1.0), QStringLiteral("is <="));
    EXPECT_EQ(drawn::textOf(calcbox(), 90, 34, 1.0), QStringLiteral("50.00"));
    EXPECT_EQ(drawn::textOf(calcbox(), 140, 34, 1.0), QStringLiteral("swap  0 and  1"));
    const char* snapshot[] = { "+90.00", "+10.00", "+50.00" };
    const char* sorted[] = { "+90.00", "+50.00", "+10.00" };
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rightTextAt(picture(), 185 + Offset, 30 + 12 * k), QString::fromLatin1(snapshot[k]));
        EXPECT_EQ(rightAlignedAt(picture(), 185 + Offset, 30 + 12 * k)->colour, colour(2));
        EXPECT_EQ(rightTextAt(picture(), 520 + Offset, 30 + 12 * k), QString::fromLatin1(sorted[k]));
    }
    EXPECT_FALSE(rightAlignedAt(picture(), 295 + Offset, 30));
    EXPECT_EQ(drawn::textOf(picture(), 450 + Offset, 10), QStringLiteral("Descending order"));
    EXPECT_EQ((*data().Trigger())(0).Caption(), QStringLiteral("Sort Ascending"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("No. interchanges required to complete sort is  3")));
    EXPECT_EQ(Shared.CurrentPicture, picture());
}

// The count of interchanges is the result: under the list while it fits the
// picture, on the top line beside the heading when a long list pushes it below.
TEST_F(SortingDrawingTest, TheCountOfInterchangesStaysInsideThePicture)
{
    const struct {
        int values;
        std::optional<int> topLine; // the count's line when it moves up
    } cases[] = { { 3, std::nullopt }, { 12, std::nullopt }, { 20, 10 }, { 25, 10 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        DataStructures& window = open(0);
        window.DataItemCount = float(c.values);
        press(1); // New Values
        const QStringList count = drawn::textsContaining(picture(), QStringLiteral("No. interchanges"));
        ASSERT_EQ(count.size(), 1);
        std::optional<vb::PictureOp> op;
        for (const auto& text : picture()->ops(vb::PictureOp::Kind::Text))
            if (text.text == count[0])
                op = text;
        ASSERT_TRUE(op);
        EXPECT_NEAR(op->p1.x(), 120 + Offset, 0.5);
        EXPECT_LT(op->px1.y() + 12, picture()->height());
        if (c.topLine) {
            EXPECT_NEAR(op->p1.y(), *c.topLine * drawn::TopicScale, 0.5);
        } else {
            // Row k stands at 30 + 12k, so a y beyond 30 + 12 × values lies below the last row.
            EXPECT_GT(op->p1.y(), (30 + 12 * c.values) * drawn::TopicScale);
        }
    }
}

TEST_F(SortingDrawingTest, EqualValuesNeedNoInterchangeInEitherOrder)
{
    DataStructures& window = open(0);
    window.MinRange = 40;
    window.MaxRange = 40;
    // The first pass presses New Values; the second presses the order button to sort the same list
    // the other way.
    for (int press0 = 0; press0 < 2; ++press0) {
        if (press0)
            press(0);
        else
            press(1);
        // With all values equal, no swap line is written, so the panel stays empty.
        EXPECT_TRUE(calcbox()->ops(vb::PictureOp::Kind::Text).empty());
        EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("No. interchanges required to complete sort is  0")));
        EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("+40.00")).size() == 18u);
    }
}

TEST_F(SortingDrawingTest, AListOfOneComparesNothingAndKeepsTheButtonsCaption)
{
    // A list of one value makes no comparison. The test therefore sets the caption first, to show
    // that it is left as it was.
    DataStructures& window = open(0);
    (*window.Trigger())(0).setCaption(QStringLiteral("earlier"));
    window.DataItemCount = 1;
    press(1);
    EXPECT_EQ((*window.Trigger())(0).Caption(), QStringLiteral("earlier"));
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("Ascending order")));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("No. interchanges required to complete sort is  0")));
}

TEST_F(SortingDrawingTest, TwentyFiveValuesListSixteenSwapsAndAllThreeSnapshots)
{
    DataStructures& window = open(0);
    window.DataItemCount = 25;
    fixedWidthTexts();
    std::vector<double> script;
    for (int k = 0; k < 25; ++k)
        script.push_back(1 - (k + 1) / 26.0); // falling values: every pair is swapped
    vb::setRandomSource(scriptedRandom(script));
    press(1);
    // One heading plus four texts (two values, the comparison and the swap) for each of the
    // sixteen swaps that are listed.
    EXPECT_EQ(calcbox()->ops(vb::PictureOp::Kind::Text).size(), 1u + 16u * 4u);
    // The rows and the labels under them close up alike, so that the labels'
    // bottom line ends at 300: 24 steps and the labels' 55 units (55/12 of a
    // step) share the 270 units below the first row, a step of 3240/343.
    // The last row, row 24, stands at 30 + 24 × 3240/343 = 256.7, drawn at 257.
    EXPECT_EQ(rightTextAt(picture(), 30 + Offset, 257), QStringLiteral("24"));
    // The last row of every column (positions, values, the three snapshots and the sorted list)
    // must end inside the picture.
    for (int x : { 30, 90, 185, 295, 410, 520 }) {
        const std::optional<vb::PictureOp> last = rightAlignedAt(picture(), x + Offset, 257);
        ASSERT_TRUE(last) << x;
        EXPECT_LE(textInk(*picture(), *last).bottom(), picture()->height()) << x;
    }
    const struct {
        int x, y;
        const char* text;
    } labels[] = {
        { 10, 285, "Array" },
        { 10, 300, "position." },
        { 220, 300, "Partially sorted data." },
        { 480, 285, "Sorted data." },
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.text);
        const std::optional<vb::PictureOp> op = drawn::textAt(picture(), label.x + Offset, label.y);
        ASSERT_TRUE(op);
        EXPECT_EQ(op->text, QString::fromLatin1(label.text));
        EXPECT_LE(textInk(*picture(), *op).bottom(), picture()->height());
    }
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("No. interchanges required to complete sort is  300")));
}

class MergingDrawingTest : public DataStructuresTest {
protected:
    void merge(float size1, float size2, double source)
    {
        DataStructures& window = open(1);
        window.FileSize1 = size1;
        window.FileSize2 = size2;
        fixedWidthTexts();
        // A constant draw gives every record the same value: 0.5 gives 54.50, as
        // EqualRecordsTakeFileTwoFirst expects.
        vb::setRandomSource([source] { return source; });
        press(0);
    }
};

TEST_F(MergingDrawingTest, EmptyFilesShowOnlyTheirEndLines)
{
    // Empty files still show their end records at index 0 (file 1 at y 30, file 2 at y 75), and
    // the merged file shows its own at y 50. No decision is made, so the panel and the lines stay
    // empty.
    merge(0, 0, 0.5);
    EXPECT_EQ(rightTextAt(picture(), 80 + Offset, 30), QStringLiteral("0"));
    EXPECT_EQ(drawn::textOf(picture(), 115 + Offset, 30), QStringLiteral("EOF"));
    EXPECT_EQ(rightTextAt(picture(), 80 + Offset, 75), QStringLiteral("0"));
    EXPECT_EQ(drawn::textOf(picture(), 115 + Offset, 75), QStringLiteral("EOF"));
    EXPECT_EQ(drawn::textOf(picture(), 445 + Offset, 50), QStringLiteral("EOF"));
    EXPECT_TRUE(calcbox()->ops(vb::PictureOp::Kind::Text).empty());
    EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Line).empty());
}

TEST_F(MergingDrawingTest, EqualRecordsTakeFileTwoFirst)
{
    // Each file holds one record of 54.50. The tie takes file 2's record ("is <=", colour 4). The
    // next decision compares file 1's 54.50 with file 2's EOF ("is >", colour 1).
    merge(1, 1, 0.5);
    const struct {
        int y;
        int colour;
        const char* texts[6];
    } lines[] = {
        { 12, 4, { "54.50", "is <=", "54.50", "merge", "54.50", "to file #3" } },
        { 24, 1, { "54.50", "is >", "EOF", "merge", "54.50", "to file #3" } },
    };
    const int xs[] = { 10, 60, 100, 150, 205, 255 };
    for (const auto& line : lines)
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(drawn::textOf(calcbox(), xs[i], line.y, 1.0), QString::fromLatin1(line.texts[i])) << line.y;
            EXPECT_EQ(colourAt(calcbox(), xs[i], line.y, 1.0), colour(line.colour));
        }
    EXPECT_EQ(rightTextAt(picture(), 470 + Offset, 50), QStringLiteral("54.50"));
    EXPECT_EQ(rightTextAt(picture(), 470 + Offset, 62), QStringLiteral("54.50"));
    EXPECT_EQ(colourAt(picture(), 445 + Offset, 74), colour(2));
    EXPECT_EQ(drawn::textOf(picture(), 445 + Offset, 74), QStringLiteral("EOF"));
    // A line runs from each source record to its merged row: file 2's record to row 55, then file
    // 1's record to row 67.
    EXPECT_TRUE(hasLine(6, { 145, 91 }, { 435, 55 }));
    EXPECT_TRUE(hasLine(6, { 145, 37 }, { 435, 67 }));
    EXPECT_EQ(data().Caption(), QStringLiteral("DATA STRUCTURES:   Data Merging."));
}

TEST_F(MergingDrawingTest, FilesOfTwelveMergeInDescendingOrder)
{
    DataStructures& window = open(1);
    window.FileSize1 = 12;
    window.FileSize2 = 12;
    press(0);
    // 24 records give 24 decisions, with six panel texts each and one line each.
    EXPECT_EQ(calcbox()->ops(vb::PictureOp::Kind::Text).size(), 24u * 6u);
    EXPECT_EQ(picture()->ops(vb::PictureOp::Kind::Line).size(), 24u);
    // Two files of twelve, one under the other, close their rows up to stay
    // in sight: the merged file's end line too.
    int ends = 0;
    for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Text))
        if (op.text == QStringLiteral("EOF")) {
            ++ends;
            EXPECT_LE(textInk(*picture(), op).bottom(), picture()->height()) << op.p1.x();
        }
    // Three EOF texts: one for each input file and one for the merged file.
    EXPECT_EQ(ends, 3);
}

// Both files at their longest, typed: every record of the two files and of
// the merged file stands whole in the picture and clear of the others, at
// both sizes; the panel's lines too.
TEST_F(MergingDrawingTest, TheLongestFilesStayInSight)
{
    // An empty list means no record, at either size, fell outside the picture or over another
    // text, when both prompts hold fifteen 9s.
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(data(), 1, { { 0, "999999999999999" }, { 1, "999999999999999" } }),
        QStringList {});
}

class SearchingDrawingTest : public DataStructuresTest {
protected:
    void search(float wanted)
    {
        drawWith(data(), 2, [wanted] {
            const float list[] = { 15, 25, 35, 45, 55 };
            for (size_t i = 0; i < 5; ++i)
                data().DataList[i] = list[i];
            data().SearchArraySize = 4;
            data().SearchValue = wanted;
        });
    }
};

TEST_F(SearchingDrawingTest, FoundValueIsTracedStepByStep)
{
    // The probes go to middle indices 2, 0 and 1, as in BinarySearchTest. Row i stands at 10 +
    // 12i, so the step numbers are drawn 5 above y 34, 10 and 22.
    search(25);
    EXPECT_TRUE(hasLine(12, { 60, 34 }, { 160, 34 }));
    const struct {
        int y;
        int colour;
        const char* step;
    } probes[] = { { 34, 12, "1" }, { 10, 9, "2" }, { 22, 4, "3" } };
    for (const auto& probe : probes) {
        EXPECT_EQ(drawn::textOf(picture(), 50 + Offset, probe.y - 5), QString::fromLatin1(probe.step));
        EXPECT_EQ(colourAt(picture(), 50 + Offset, probe.y - 5), colour(probe.colour));
    }
    // The vertical line may be drawn in either direction, so both are accepted.
    EXPECT_TRUE(hasLine(9, { 135, 12 }, { 135, 36 }) || hasLine(9, { 135, 36 }, { 135, 10 }));
    EXPECT_EQ(
        drawn::textOf(calcbox(), 10, 24, 1.0), QStringLiteral("1    25 <  35 move back, divide search area by 2"));
    EXPECT_EQ(
        drawn::textOf(calcbox(), 10, 38, 1.0), QStringLiteral("2    25 >  15 move forward, divide search area by 2"));
    EXPECT_EQ(drawn::textOf(calcbox(), 10, 52, 1.0), QStringLiteral("3    25 found at location  1"));
    const auto found = drawn::textAt(picture(), 295 + Offset, 192);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, QStringLiteral("25 found at location  1"));
    EXPECT_EQ(found->colour, colour(15));
    EXPECT_TRUE(found->font.bold);
    EXPECT_EQ(data().Caption(), QStringLiteral("DATA STRUCTURES:   Data Searching."));
}

TEST_F(SearchingDrawingTest, TheStepLinesStandFourteenPixelsApartAfterATallerPanel)
{
    open(0); // the sorting panel is sized taller
    search(25);
    // After the sorting panel made it taller, the panel's scale height equals its pixel height, so
    // the 14-unit steps come out as 14 pixels.
    EXPECT_FLOAT_EQ(calcbox()->ScaleHeight(), float(calcbox()->height()));
    const auto first = drawn::textAt(calcbox(), 10, 24, 1.0);
    const auto second = drawn::textAt(calcbox(), 10, 38, 1.0);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(second->px1.y() - first->px1.y(), 14, 0.6);
}

TEST_F(SearchingDrawingTest, MissingValueEndsAfterThreeProbes)
{
    search(30);
    // The third probe is at index 1 (row 22), so its number stands at 22 − 5 = 17.
    EXPECT_EQ(drawn::textOf(picture(), 50 + Offset, 17), QStringLiteral("3"));
    EXPECT_EQ(drawn::textOf(picture(), 305 + Offset, 192), QStringLiteral("30 is not in the array"));
    EXPECT_EQ(colourAt(picture(), 305 + Offset, 192), colour(9));
    EXPECT_EQ(drawn::textOf(calcbox(), 150, 77, 1.0), QStringLiteral("30 not found."));
    // The "not in the array" message starts at 305. The found message's place at 295 must stay
    // empty.
    EXPECT_FALSE(drawn::textAt(picture(), 295 + Offset, 192));
}

TEST_F(SearchingDrawingTest, AValueTypedAsListedIsFound)
{
    DataStructures& window = open(2);
    // Indices 0 to 7 hold 10 to 17, index 8 holds 45.67 and indices 9 to 16 hold 59 to 66, so the
    // list stays ascending.
    window.DataList[8] = 45.67f;
    for (size_t i = 0; i < 8; ++i)
        window.DataList[i] = 10 + float(i);
    for (size_t i = 9; i <= 16; ++i)
        window.DataList[i] = 50 + float(i);
    // Typing into prompt 1 starts the search for the typed text.
    enterValue(window, 1, QStringLiteral("45.67"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("45.67 found at location  8")));
}

struct EstimateCase {
    float size;
    const char* sizeLine;
    const char* result;
};

class EstimateDrawingTest : public DataStructuresTest, public ::testing::WithParamInterface<EstimateCase> { };

TEST_P(EstimateDrawingTest, PrintsTheFileSizeAndTheEstimate)
{
    const EstimateCase& c = GetParam();
    drawWith(data(), 2, [&c] { data().MainFileSize = c.size; });
    EXPECT_EQ(drawn::textOf(picture(), 300 + Offset, 70), QString::fromLatin1(c.sizeLine));
    EXPECT_TRUE(drawn::hasText(picture(), QString::fromLatin1(c.result))) << c.result;
    // The result must end the line at y 110, not just appear somewhere in the picture.
    EXPECT_TRUE(drawn::line(picture(), 110).endsWith(QString::fromLatin1(c.result)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EstimateDrawingTest,
    ::testing::Values(EstimateCase { 35000, "search a file containing  35000 records.", "(35000) = 15" },
        EstimateCase { 4096, "search a file containing  4096 records.", "(4096) = 12" },
        EstimateCase { 1000, "search a file containing  1000 records.", "(1000) = 9" },
        EstimateCase { 1, "search a file containing  1 records.", "(1) = 0" },
        EstimateCase { 0, "search a file containing  0 records.", "(0) = 0" },
        EstimateCase { 35000000, "search a file containing  3.5E+07 records.", "(3.5E+07) = 25" }));

} // namespace

} // namespace TEST_FILE
