// The array, stack, queue, linked-list and binary-tree pictures and their
// buttons, read from the recorded operations.
#include "tests/topics/data/DataTestSupport.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/TextInk.h"

#include <cmath>
#include <utility>
#include <vector>

namespace TEST_FILE {

namespace {

// Checks the data-structures topic's drawings of an array sum, a stack, a queue, a linked list
// kept in two arrays and a binary tree by reading back the texts, lines, filled boxes and colours
// recorded on the picture and on the calculation panel. StructureDrawingTest wraps those reads so
// that tests give picture x positions without this offset and at the picture's 1.28 scale, while
// panel reads use neither. Each test opens a sub-topic, sets the window's fields or presses its
// trigger buttons, and checks what was drawn, what the buttons allow and what messages came up.
// The linked-list and tree fixtures add helpers that walk the drawn traversal rows, table rows or
// node labels.
constexpr int Offset = 50;

bool near(QPointF a, QPointF b)
{
    // Two points count as equal when their x and y differences together stay under 0.01.
    return (a - b).manhattanLength() < 0.01;
}

QStringList messageTexts(const std::vector<RecordedMessage>& messages)
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text + QStringLiteral(" | ") + m.title;
    return out;
}

// Picture readings add Offset to x and scale by 1.28; panel readings use offset 0 and scale 1.0.
class StructureDrawingTest : public DataStructuresTest {
protected:
    static PictureReading onPicture() { return PictureReading(picture(), Offset, 1.28f); }
    static PictureReading onPanel() { return PictureReading(calcbox(), 0, 1.0f); }
    static QString pictureText(int x, int y) { return drawn::textOf(picture(), x + Offset, y); }
    static QColor pictureColour(int x, int y) { return colourAt(picture(), x + Offset, y); }
    static QString panelText(int x, int y) { return drawn::textOf(calcbox(), x, y, 1.0); }
    static QColor colour(int number) { return paletteColour(number); }
    // A trigger button's enabled state, by its index among the window's triggers.
    static bool enabled(int trigger) { return (*data().Trigger())(trigger).isEnabled(); }
};

// ---- the array ----

TEST_F(StructureDrawingTest, TheArrayAddsTheRunAndShowsTheTotalInTheResultLocation)
{
    // Start index 2 with the counter of 3 shown below sums locations 2, 3 and 4: 10.25 + 20.5 + 30
    // = 60.75.
    drawWith(data(), 3, [] {
        fixedWidthTexts();
        data().DataList[2] = 10.25f;
        data().DataList[3] = 20.5f;
        data().DataList[4] = 30;
    });
    const struct {
        const char* text;
        int x, y;
    } panelLines[] = { { "Index  2", 20, 25 }, { "10.25", 95, 25 }, { "Index  3", 20, 37 }, { "20.50", 95, 37 },
        { "Index  4", 20, 49 }, { "30.00", 95, 49 }, { "= 60.75   Stored in location  11", 160, 33 } };
    for (const auto& line : panelLines) {
        EXPECT_EQ(panelText(line.x, line.y), QString::fromLatin1(line.text));
        EXPECT_EQ(colourAt(calcbox(), line.x, line.y, 1.0), colour(9)) << line.text;
    }
    // The brace from (140, 25) down the three lines, its point at x 150.
    const auto brace = onPanel().lines(9);
    // The brace is six line segments in colour 9 on the panel.
    ASSERT_EQ(brace.size(), 6u);
    EXPECT_TRUE(near(brace[0].from, QPointF(140, 25)));
    EXPECT_TRUE(near(brace[0].to, QPointF(145, 30)));
    EXPECT_TRUE(near(brace[2].to, QPointF(150, 43)));
    EXPECT_TRUE(near(brace[5].to, QPointF(140, 61)));
    EXPECT_EQ(calcbox()->height(), 148);

    // The total is printed right-aligned at x 258 in the picture.
    EXPECT_EQ(rightTextAt(picture(), 258 + Offset, 171), QStringLiteral("60.75"));
    EXPECT_EQ(rightAlignedAt(picture(), 258 + Offset, 171)->colour, colour(1));
    // One colour 13 box marks the summed run, 110 wide and 33 high, 11 units for each of the three
    // locations.
    const auto range = onPicture().filledBoxes(13);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_TRUE(near(range[0].from, QPointF(175, 72)));
    EXPECT_NEAR(range[0].width(), 110, 0.01);
    EXPECT_NEAR(range[0].height(), 33, 0.01);
    EXPECT_EQ(pictureText(195, 22), QStringLiteral("Sales ( 16 )"));
    const struct {
        const char* text;
        int y;
        int colour;
    } settings[] = { { "Array size. 16", 30, 1 }, { "Start Index. 2", 50, 9 }, { "Counter. 3", 70, 5 },
        { "Result location 11", 90, 2 } };
    // Each setting is drawn bold at x 350 in its own colour number.
    for (const auto& s : settings) {
        const auto op = drawn::textAt(picture(), 350 + Offset, s.y);
        ASSERT_TRUE(op) << s.text;
        EXPECT_EQ(op->text, QString::fromLatin1(s.text));
        EXPECT_EQ(op->colour, colour(s.colour));
        EXPECT_TRUE(op->font.bold);
    }
    EXPECT_EQ(pictureText(60, 71), QStringLiteral("Start Index"));
    // A black line from the "Start Index" label reaches across to the run's first location.
    EXPECT_TRUE(onPicture().hasLine(0, { 130, 77 }, { 165, 77 }, { .within = 0.6, .eitherWay = true }));
    // Locations from the size on are covered and the column closed below 15.
    const auto covers = onPicture().filledBoxes(15);
    ASSERT_FALSE(covers.empty());
    EXPECT_TRUE(near(covers.back().from, QPointF(169, 227)));
    // Light cyan beside location 1, white where location 18 would be.
    const QImage image = picture()->image();
    const auto pixel
        = [&](double y) { return image.pixelColor(picture()->toPixels(QPointF(210 + Offset, y * 1.28)).toPoint()); };
    EXPECT_EQ(pixel(65), penColour(11));
    EXPECT_EQ(pixel(250), QColor(Qt::white));
    EXPECT_EQ(data().Caption(), QStringLiteral("DATA STRUCTURES:   Data Array."));
}

TEST_F(StructureDrawingTest, AnArrayRunOfOneHasNoBraceAndItsResultOnTheSameLine)
{
    drawWith(data(), 3, [] {
        data().DataList[2] = 10.25f;
        // A counter of 1 makes location 2 the whole run, so its index and value share one panel
        // line and the total is 10.25.
        data().CounterValue = 1;
    });
    EXPECT_EQ(panelText(20, 26), QStringLiteral("Index  2   10.25"));
    EXPECT_EQ(panelText(160, 26), QStringLiteral("= 10.25   Stored in location  11"));
    EXPECT_TRUE(onPanel().lines(9).empty());
}

TEST_F(StructureDrawingTest, ArrayLocationsBeyondTheListHaveNoValueAndAddNothing)
{
    drawWith(data(), 3, [] {
        // Start 20 with counter 15 covers indexes 20 to 34; only 20 to 25 hold values, 1 to 6, so
        // the total is 1 + 2 + ... + 6 = 21.
        data().ArraySize = 21;
        data().CounterValue = 15;
        data().StartIndex = 20;
        for (size_t k = 20; k <= 25; ++k)
            data().DataList[k] = float(k - 19);
    });
    for (int index = 20; index <= 34; ++index) {
        // One panel line per index, 12 units below the one before, from y 25.
        const int y = 25 + 12 * (index - 20);
        EXPECT_EQ(panelText(20, y), QStringLiteral("Index  %1").arg(index));
        EXPECT_EQ(panelText(95, y) != QStringLiteral("(none)"), index <= 25) << index;
    }
    EXPECT_EQ(panelText(95, 25 + 12 * 5), QStringLiteral("6.00"));
    EXPECT_EQ(panelText(160, 105), QStringLiteral("= 21.00   Stored in location  11"));
    EXPECT_EQ(calcbox()->height(), 267);
}

// ---- the stack and the queue ----

TEST_F(StructureDrawingTest, PushesAndAPopMoveTheStackAndItsArrows)
{
    // Sub-topic 4 is the stack; the first push stores the buffer's starting value, drawn as
    // 200.00.
    DataStructures& w = open(4);
    press(0);
    EXPECT_EQ(pictureText(277, 50), QStringLiteral("200.00"));
    EXPECT_EQ(pictureColour(277, 50), colour(15));
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Stacked data items =  1"));
    EXPECT_EQ(pictureColour(20, 280), colour(12));
    EXPECT_TRUE(onPicture().hasLine(0, { 185, 55 }, { 220, 55 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_EQ(pictureText(100, 49), QStringLiteral("Stack Pointer"));
    // A push draws the colour 4 line between (350, 53) and (440, 33).
    EXPECT_TRUE(onPicture().hasLine(4, { 350, 53 }, { 440, 33 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_EQ(pictureText(465, 115), QStringLiteral("0.00"));

    // Values are shown to two places, so 12.346 prints as 12.35; it takes the row at y 50, the
    // older item moves down to y 61 and the Stack Pointer label moves down 11 with it.
    w.BufferValue = 12.346f;
    press(0);
    EXPECT_EQ(pictureText(277, 50), QStringLiteral("12.35"));
    EXPECT_EQ(pictureText(277, 61), QStringLiteral("200.00"));
    EXPECT_EQ(pictureText(100, 60), QStringLiteral("Stack Pointer"));

    // A pop puts the top item in the out buffer at (465, 115), draws the pop line in colour 1 and
    // redraws the push line in colour 8.
    press(1);
    EXPECT_EQ(pictureText(465, 115), QStringLiteral("12.35"));
    EXPECT_EQ(pictureText(277, 50), QStringLiteral("200.00"));
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Stacked data items =  1"));
    EXPECT_TRUE(onPicture().hasLine(1, { 350, 57 }, { 440, 112 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_TRUE(onPicture().hasLine(8, { 350, 53 }, { 440, 33 }, { .within = 0.6, .eitherWay = true }));
    // None of these pushes and pops raises a message box.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(StructureDrawingTest, AFullOrEmptyStackSaysSoAndItsItemsOutliveAVisitElsewhere)
{
    DataStructures& w = open(4);
    // A size of 1 lets one push through; the second is refused with the full message and the count
    // stays at 1.
    w.StackSize = 1;
    press(0);
    messages.clear();
    press(0);
    EXPECT_EQ(messageTexts(messages.messages()), QStringList { "Increase stack size or POP data. | Stack Full." });
    EXPECT_EQ(w.StackCount, 1);
    EXPECT_TRUE(w.ActionFlag); // a refused action leaves the arrows as they were
    // Popping the only item and popping again gives the empty message, and the out buffer keeps
    // the last value taken.
    press(1);
    messages.clear();
    press(1);
    EXPECT_EQ(messageTexts(messages.messages()), QStringList { "No data left in stack. | Stack Empty." });
    EXPECT_EQ(pictureText(465, 115), QStringLiteral("200.00"));

    w.StackSize = 16;
    press(0);
    w.BufferValue = 7;
    press(0);
    // A visit to sub-topic 3 and back keeps the stack size and both items.
    open(3);
    open(4);
    EXPECT_FLOAT_EQ(w.StackSize, 16);
    EXPECT_EQ(pictureText(277, 50), QStringLiteral("7.00"));
    EXPECT_EQ(pictureText(277, 61), QStringLiteral("200.00"));
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Stacked data items =  2"));
}

TEST_F(StructureDrawingTest, AStackSizeBelowTheItemsKeepsThemAndRefusesPushes)
{
    DataStructures& w = open(4);
    for (int i = 0; i < 5; ++i)
        press(0);
    // Prompt 0 sets the size; 3 is below the five items held, yet all five stay and only new
    // pushes are refused.
    enterValue(w, 0, QStringLiteral("3"));
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Stacked data items =  5"));
    messages.clear();
    press(0);
    EXPECT_EQ(messageTexts(messages.messages()), QStringList { "Increase stack size or POP data. | Stack Full." });
}

TEST_F(StructureDrawingTest, TheQueueTakesFromTheFrontAndDropsItemsBeyondALowerSize)
{
    // Sub-topic 5 is the queue: the first item stays at y 50 and a later one goes below it.
    DataStructures& w = open(5);
    press(0);
    w.BufferValue = 12.346f;
    press(0);
    EXPECT_EQ(pictureText(277, 50), QStringLiteral("200.00"));
    EXPECT_EQ(pictureText(277, 61), QStringLiteral("12.35"));
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Queued data items =  2"));
    EXPECT_EQ(pictureText(135, 52), QStringLiteral("Rear Pointer"));
    EXPECT_EQ(pictureText(65, 64), QStringLiteral("12.35")); // the in buffer beside the last item
    EXPECT_TRUE(onPicture().hasLine(4, { 120, 66 }, { 230, 66 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_EQ(pictureText(150, 22), QStringLiteral("Front"));

    // Removing moves the front item into the out buffer at (465, 55) and shifts the rest up.
    press(1);
    EXPECT_EQ(pictureText(465, 55), QStringLiteral("200.00"));
    EXPECT_EQ(pictureText(277, 50), QStringLiteral("12.35"));
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Queued data items =  1"));
    EXPECT_TRUE(onPicture().hasLine(1, { 335, 57 }, { 435, 57 }, { .within = 0.6, .eitherWay = true }));

    press(0);
    // Lowering the size to 1 with two items held keeps only the front one.
    enterValue(w, 0, QStringLiteral("1"));
    EXPECT_EQ(w.QueueCount, 1);
    EXPECT_EQ(pictureText(20, 280), QStringLiteral("Queued data items =  1"));
    messages.clear();
    press(0);
    press(1);
    press(1);
    // With size 1 and one item held, an add is refused as full, one remove empties the queue and a
    // second remove is refused as empty.
    EXPECT_EQ(messageTexts(messages.messages()),
        (QStringList {
            "Increase queue size or remove data. | Buffer Full.", "No data left in queue. | Buffer Empty." }));
    EXPECT_EQ(w.QueueCount, 0);
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("Rear Pointer"))); // nor an in buffer
}

// A student fills the stack or queue, lowers its size below the items held
// and takes items out, all through the prompts' value entry and the buttons:
// every item comes out once, in its order, and the column shows what is held.
struct LoweredSizeCase {
    const char* name;
    int subTopic;
    int outY; // the out buffer's value line
    // How many times take-out is clicked.
    int takes;
    QStringList out; // the out buffer after each take
    QStringList column; // elements 0 to 4 afterwards
    // The expected item-count line.
    const char* count;
};

class LoweredSizeTest : public StructureDrawingTest, public ::testing::WithParamInterface<LoweredSizeCase> { };

TEST_P(LoweredSizeTest, TakingItemsOutNeverDoublesOrLosesOne)
{
    const LoweredSizeCase& c = GetParam();
    DataStructures& w = open(c.subTopic);
    // The buttons are clicked with the mouse so each step goes through the button itself.
    auto& putIn = (*w.Trigger())(0);
    auto& takeOut = (*w.Trigger())(1);
    for (const char* value : { "10", "20", "30", "40", "50" }) {
        // Prompt 1 takes the value to put in; prompt 0, after the loop, sets the size.
        enterValue(w, 1, QString::fromLatin1(value));
        QTest::mouseClick(&putIn, Qt::LeftButton);
    }
    enterValue(w, 0, QStringLiteral("3"));
    QStringList out;
    for (int i = 0; i < c.takes; ++i) {
        QTest::mouseClick(&takeOut, Qt::LeftButton);
        // The out buffer is read after each take, one string per take.
        out << pictureText(465, c.outY);
    }
    EXPECT_EQ(out, c.out);
    QStringList column;
    for (int i = 0; i < 5; ++i)
        column << pictureText(277, 50 + 11 * i);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(pictureText(20, 280), QString::fromLatin1(c.count));
    EXPECT_TRUE(messages.messages().empty());
}

// Each instance's name is the case's name.
INSTANTIATE_TEST_SUITE_P(Structures, LoweredSizeTest,
    ::testing::Values(
        // the five items stay held under a size of 3: four pops give them back
        // from the top and leave the first
        LoweredSizeCase { "Stack", 4, 115, 4, { "50.00", "40.00", "30.00", "20.00" },
            { "10.00", "0.00", "0.00", "0.00", "0.00" }, "Stacked data items =  1" },
        // the queue keeps its first three; the two dropped never come back
        LoweredSizeCase { "Queue", 5, 55, 2, { "10.00", "20.00" }, { "30.00", "0.00", "0.00", "0.00", "0.00" },
            "Queued data items =  1" }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the linked list ----

class LinkedListDrawingTest : public StructureDrawingTest {
protected:
    // The lines of the traversal: data and pointer texts, from y 62 down.
    static std::vector<std::pair<QString, QString>> traversal()
    {
        std::vector<std::pair<QString, QString>> lines;
        for (int t = 0; t < 14; ++t) {
            const int y = 62 + 12 * t;
            if (pictureText(90, y) == QStringLiteral("(none)"))
                break;
            lines.emplace_back(pictureText(90, y), pictureText(140, y));
        }
        return lines;
    }
    static std::pair<QString, QString> row(int i)
    {
        // Table row i sits 24 units per row from y 3, its data at x 290 and its pointer at x 350.
        return { pictureText(290, 24 * i + 3), pictureText(350, 24 * i + 3) };
    }
    static bool shownFree(int i)
    {
        // A free row's marks stand a little left of a record's texts, so they are read at their
        // own x positions.
        return pictureText(287, 24 * i + 3) == QStringLiteral("FREE")
            && pictureText(345, 24 * i + 3) == QStringLiteral("F.P.");
    }
    using Lines = std::vector<std::pair<QString, QString>>;
};

TEST_F(LinkedListDrawingTest, TheSetUpListIsReadByItsPointers)
{
    open(6);
    // Rows 1 to 9 hold the set-up records and rows 10 to 12 are free.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(shownFree(i), i >= 10) << i;
    // A free row shows its mark alone: its pointer number, wider than the
    // cell covering it, would peek out beside "F.P.".
    for (int i = 10; i <= 12; ++i)
        EXPECT_EQ(pictureText(350, 24 * i + 3), drawn::noText()) << i;
    EXPECT_EQ(pictureText(287, 75), QStringLiteral("Start."));
    EXPECT_TRUE(onPicture().hasLine(9, { 380, 75 }, { 480, 75 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_EQ(pictureText(485, 71), QStringLiteral("Start"));
    // Start in row 3 points to row 7 and every other record's data is 100 times its row, so the
    // walk visits rows 7, 4, 2, 1, 8, 5, 9 and 6, the last ending the list.
    EXPECT_EQ(traversal(),
        (Lines { { "Start.", "7" }, { "700", "4" }, { "400", "2" }, { "200", "1" }, { "100", "8" }, { "800", "5" },
            { "500", "9" }, { "900", "6" }, { "600", "End Pointer." } }));
    EXPECT_EQ(pictureColour(90, 62), colour(5));
    // Connectors: row 3 to row 7 in colour 4, row 8's in black in place of 9.
    EXPECT_TRUE(onPicture().hasLine(4, { 380, 79 }, { 425, 79 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_TRUE(onPicture().hasLine(4, { 425, 79 }, { 425, 171 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_TRUE(onPicture().hasLine(4, { 425, 171 }, { 380, 171 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_TRUE(onPicture().hasLine(0, { 380, 199 }, { 450, 199 }, { .within = 0.6, .eitherWay = true }));
    // The last record's pointer ends the list.
    EXPECT_TRUE(onPicture().hasLine(12, { 380, 144 }, { 500, 144 }, { .within = 0.6, .eitherWay = true }));
    EXPECT_EQ(pictureText(505, 139), QStringLiteral("Finish"));
}

TEST_F(LinkedListDrawingTest, InsertsTakeTheFreeRowsAfterTheChosenRecord)
{
    DataStructures& w = open(6);
    // The first insert puts 555 in free row 10 after row 5: row 5 now points to 10, row 10 takes
    // row 5's old pointer 9, and the free pointer moves to 11.
    press(0);
    EXPECT_EQ(row(10), std::make_pair(QStringLiteral("555"), QStringLiteral("9")));
    EXPECT_EQ(row(5).second, QStringLiteral("10"));
    EXPECT_EQ(w.FreePointer, 11);
    EXPECT_EQ(traversal()[6], std::make_pair(QStringLiteral("500"), QStringLiteral("10")));
    EXPECT_EQ(traversal()[7], std::make_pair(QStringLiteral("555"), QStringLiteral("9")));

    w.ListDataValue = 321;
    // Inserting 321 after row 2 takes row 11, which inherits row 2's pointer 1; with the free
    // pointer at 12 the insert button turns off.
    w.InsertLocation = 2;
    press(0);
    EXPECT_EQ(row(11), std::make_pair(QStringLiteral("321"), QStringLiteral("1")));
    EXPECT_FALSE(enabled(0));
    EXPECT_EQ(traversal()[3], std::make_pair(QStringLiteral("200"), QStringLiteral("11")));
    EXPECT_EQ(traversal()[4], std::make_pair(QStringLiteral("321"), QStringLiteral("1")));
}

TEST_F(LinkedListDrawingTest, TheButtonsEnableEachOtherInTurn)
{
    DataStructures& w = open(6);
    EXPECT_TRUE(enabled(0));
    EXPECT_TRUE(enabled(1));
    // Undo first finds no record holding 555 and turns itself off; two inserts fill rows 10 and
    // 11, leaving insert off at 12, and two undos give both rows back.
    const struct {
        int button;
        bool insertAfter, undoAfter;
        int16_t freeAfter;
    } presses[] = {
        { 1, true, false, 10 }, // nothing holds 555 yet
        { 0, true, true, 11 },
        { 0, false, true, 12 },
        { 1, true, true, 11 },
        { 1, true, false, 10 },
    };
    for (const auto& p : presses) {
        press(p.button);
        SCOPED_TRACE(testing::Message() << "button " << p.button << " to free row " << p.freeAfter);
        EXPECT_EQ(enabled(0), p.insertAfter);
        EXPECT_EQ(enabled(1), p.undoAfter);
        EXPECT_EQ(w.FreePointer, p.freeAfter);
    }
}

TEST_F(LinkedListDrawingTest, UndoFreesTheRowAndLaterInsertsKeepEveryRecord)
{
    DataStructures& w = open(6);
    // Undoing 700 unlinks row 7: Start in row 3 takes row 7's pointer 4 and row 7 becomes the free
    // row.
    w.ListDataValue = 700;
    press(1);
    EXPECT_TRUE(shownFree(7));
    EXPECT_EQ(row(3).second, QStringLiteral("4"));
    EXPECT_EQ(w.FreePointer, 7);
    EXPECT_EQ(traversal()[0], std::make_pair(QStringLiteral("Start."), QStringLiteral("4")));
    EXPECT_EQ(traversal()[1], std::make_pair(QStringLiteral("400"), QStringLiteral("2")));

    w.ListDataValue = 11;
    // The freed row 7 is used first and row 10 next, so row 8 keeps its record and ten traversal
    // lines remain.
    press(0);
    w.ListDataValue = 22;
    press(0);
    EXPECT_EQ(row(7).first, QStringLiteral("11"));
    EXPECT_EQ(row(8).first, QStringLiteral("800"));
    EXPECT_EQ(row(10).first, QStringLiteral("22"));
    EXPECT_EQ(traversal().size(), 10u);
}

TEST_F(LinkedListDrawingTest, AnInsertedFreeMarkEndsTheTraversalThere)
{
    DataStructures& w = open(6);
    w.ListDataValue = 999;
    press(0);
    EXPECT_TRUE(shownFree(10));
    // The walk gets eight lines, the last with 999 in both columns, and stops there.
    const Lines lines = traversal();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), std::make_pair(QStringLiteral("999"), QStringLiteral("999")));
}

TEST_F(LinkedListDrawingTest, UndoOfTheStartRecordChangesNothing)
{
    DataStructures& w = open(6);
    // Copies of both arrays let the test show that the undo changed no data and no pointer in rows
    // 1 to 9.
    const auto data = w.ListData;
    const auto pointers = w.ListPointer;
    w.ListDataValue = 1000;
    press(1);
    EXPECT_EQ(w.ListData, data);
    for (size_t i = 1; i <= 9; ++i)
        EXPECT_EQ(w.ListPointer[i], pointers[i]) << i;
    EXPECT_EQ(w.FreePointer, 10);
    EXPECT_EQ(traversal().size(), 9u);
}

TEST_F(LinkedListDrawingTest, AnInsertLeftPendingIsNotAppliedToTheNextSetUp)
{
    DataStructures& w = open(6);
    w.FreePointer = 12; // the button draws nothing from here
    press(0);
    // Opening the sub-topic again sets the list up afresh: row 10 free, free pointer 10 and nine
    // traversal lines.
    open(6);
    EXPECT_TRUE(shownFree(10));
    EXPECT_EQ(w.FreePointer, 10);
    EXPECT_EQ(traversal().size(), 9u);
}

// ---- the binary tree ----

class TreeDrawingTest : public StructureDrawingTest {
protected:
    // Texts the buttons draw: unscaled, at offset 0.
    static QString drawnText(int x, int y) { return drawn::lastTextOf(picture(), x, y, 1.0); }
    // Presses one trigger the given number of times.
    static void pressTimes(int trigger, int times)
    {
        for (int i = 0; i < times; ++i)
            press(trigger);
    }
};

TEST_F(TreeDrawingTest, TheBaseTreeShowsTheRootTheKeysAndThePanelHeadings)
{
    open(7);
    fixedWidthTexts();
    data().results();
    EXPECT_EQ(drawn::textOf(picture(), 230, 265), QStringLiteral("Record keys"));
    // The heading and the keys read as one line, each key followed by a comma, in build order.
    EXPECT_EQ(drawn::line(picture(), 265, 4), QStringLiteral("Record keys54,78,12,6,33,2,5,42,63,80,96,"));
    // Each key follows the one before it at the same gap: three characters and 10 units.
    const auto keyX = [](const char* key) {
        for (const auto& op : picture()->ops(vb::PictureOp::Kind::Text))
            if (op.text == QString::fromLatin1(key))
                return op.p1.x();
        return -1.0;
    };
    EXPECT_GT(keyX("54,"), 300);
    // Equal steps between consecutive keys show that they share one gap.
    EXPECT_NEAR(keyX("78,") - keyX("54,"), keyX("12,") - keyX("78,"), 0.01);
    EXPECT_EQ(drawn::textOf(picture(), 342, 37), QStringLiteral("54"));
    EXPECT_EQ(drawn::textOf(picture(), 338, 7), QStringLiteral("Start."));
    // The word stands in the middle of its ellipse, clear of the edge.
    const auto start = textInk(*picture(), QStringLiteral("Start."));
    ASSERT_TRUE(start);
    bool inside = false;
    // The word counts as inside when its ink centre is within 1.5 pixels of some circle's centre
    // height and closer than its horizontal radius.
    for (const auto& op : picture()->ops(vb::PictureOp::Kind::Circle))
        inside = inside
            || (std::fabs(start->center().y() - op.px1.y()) <= 1.5
                && std::fabs(start->center().x() - op.px1.x()) < op.rx);
    EXPECT_TRUE(inside) << start->top() << " to " << start->bottom();
    EXPECT_EQ(panelText(110, 9), QStringLiteral("Binary Tree stored in an Array."));
    EXPECT_EQ(panelText(320, 30), QStringLiteral("Right Pointer."));
    EXPECT_EQ(data().Caption(), QStringLiteral("DATA STRUCTURES:   Binary Trees."));
}

TEST_F(TreeDrawingTest, EachBuildClickAddsANodeAndItsParentShowsIt)
{
    open(7);
    // Four build clicks place keys 78 and 12 as nodes 2 and 3: the root 54 shows 2 at its right
    // pointer and 3 at its left.
    pressTimes(1, 4);
    EXPECT_EQ(drawnText(379, 48), QStringLiteral("2"));
    EXPECT_EQ(drawnText(310, 48), QStringLiteral("3"));
    // Node 3 hangs left of the root and shows nodes 4 and 5; node 4 nothing yet.
    EXPECT_EQ(drawnText(172, 96), QStringLiteral("4"));
    EXPECT_EQ(drawnText(240, 96), QStringLiteral("5"));
    EXPECT_EQ(drawnText(205, 96), QStringLiteral("12"));
    EXPECT_EQ(drawnText(97, 146), QStringLiteral("0"));
    EXPECT_EQ(colourAt(picture(), 172, 96, 1.0), colour(11));
    // The fifth click adds key 2 as node 6 under node 4's left pointer, which then shows 6.
    press(1);
    EXPECT_EQ(drawnText(97, 146), QStringLiteral("6"));
    // While the build runs the traversal button stays off and build stays on.
    EXPECT_FALSE(enabled(0));
    EXPECT_TRUE(enabled(1));
}

TEST_F(TreeDrawingTest, TenBuildsThenElevenTraversalsLabelThePreorder)
{
    open(7);
    fixedWidthTexts();
    // Ten builds insert every key after the root; the preorder legend appears and the buttons
    // swap.
    pressTimes(1, 10);
    const auto legend = drawn::textAt(picture(), 10, 30, 1.0);
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->text, QStringLiteral("Preorder Traversal."));
    EXPECT_EQ(legend->colour, colour(5));
    EXPECT_TRUE(enabled(0));
    EXPECT_FALSE(enabled(1));
    const char* rowOne[] = { "1", "3", "54", "2" };
    const int columns[] = { 50, 130, 250, 370 };
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(rightTextAt(calcbox(), columns[c], 42, 1.0), QString::fromLatin1(rowOne[c]));
    // The table ends with key 96 at y 162; there is no row at y 174.
    EXPECT_EQ(rightTextAt(calcbox(), 250, 162, 1.0), QStringLiteral("96"));
    EXPECT_FALSE(rightAlignedAt(calcbox(), 50, 174, 1.0));

    const struct {
        const char* letter;
        int x, y;
    } labels[] = { { "A", 395, 21 }, { "B", 255, 72 }, { "C", 180, 122 }, { "D", 101, 172 }, { "E", 173, 222 },
        { "F", 328, 122 }, { "G", 408, 172 }, { "H", 520, 72 }, { "I", 443, 122 }, { "J", 598, 122 },
        { "K", 665, 172 } };
    // Each traversal press labels the next node in preorder, A at the root through K, in colour 8.
    for (const auto& label : labels) {
        press(0);
        EXPECT_EQ(drawnText(label.x, label.y), QString::fromLatin1(label.letter));
        EXPECT_EQ(colourAt(picture(), label.x, label.y, 1.0), colour(8));
    }
    EXPECT_FALSE(enabled(0));
    EXPECT_TRUE(enabled(1));

    // Past the last step the build starts again from the root alone.
    press(1);
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("A")));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Record keys")));
    // After the restart the panel has only its first row and the build step is back at 0.
    EXPECT_TRUE(rightAlignedAt(calcbox(), 250, 42, 1.0));
    EXPECT_FALSE(rightAlignedAt(calcbox(), 250, 54, 1.0));
    EXPECT_EQ(data().BuildStep, 0);
}

TEST_F(TreeDrawingTest, ABuildClickDrawsOnThisWindowWhateverDrewLast)
{
    open(7);
    TopicWindow* other = topicWindowByName(QStringLiteral("NumberSystems"));
    ASSERT_TRUE(other);
    // Another topic window is made current and draws, so this window was not the last to draw.
    Shared.SubTopic(other->TopicSlot()) = 0;
    Shared.CurrentForm = other;
    other->Proc_1();
    const size_t otherOps = other->Picture1()->log().size();
    // The build click still draws here: the other window's log does not grow, and this picture
    // shows the root's pointer and node 2's key 78.
    press(1);
    EXPECT_EQ(other->Picture1()->log().size(), otherOps);
    EXPECT_EQ(drawnText(379, 48), QStringLiteral("2"));
    EXPECT_EQ(drawnText(476, 96), QStringLiteral("78"));
}

} // namespace

} // namespace TEST_FILE
