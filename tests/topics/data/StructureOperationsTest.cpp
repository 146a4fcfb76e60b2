// The array sum, the stack and queue actions and the linked-list edits,
// without a window.
#include "topics/data/ArraySum.h"
#include "topics/data/LinkedListEdits.h"
#include "topics/data/StackAndQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace TEST_FILE {

// ---- the array sum ----

struct SumCase {
    // The first location arraySum starts listing from; the cases use 0, 2, 21 and 24 against a
    // list whose last location is 25.
    int start;
    // How many locations arraySum lists from start, whether or not the list holds them: 4 from 24
    // gives lines for 24 to 27.
    int counter;
    // The expected lines in order, each a location with the value read there, or nullopt where the
    // location lies past the list.
    std::vector<std::pair<int, std::optional<float>>> lines;
    // The expected sum of the values found; lines without a value add nothing.
    float total;
};

class ArraySumTest : public ::testing::TestWithParam<SumCase> { };

TEST_P(ArraySumTest, ListsTheLocationsAddedAndTheirTotal)
{
    // Location k holds k + 0.25; the list ends at location 25.
    std::array<float, 26> list {};
    for (size_t k = 0; k < list.size(); ++k)
        list[k] = float(k) + 0.25f;
    const SumCase& c = GetParam();
    // The run gives back both the lines visited and their total, so one call serves each check
    // below.
    const ArraySumRun run = arraySum(c.start, c.counter, list);
    // ASSERT rather than EXPECT: with a different count the loop below would read past the end of
    // run.lines.
    ASSERT_EQ(run.lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(run.lines[i].index, c.lines[i].first) << i;
        // The values compare as optionals, so a line without a value must match nullopt and a held
        // one must match exactly; the streamed i names the failing line.
        EXPECT_EQ(run.lines[i].value, c.lines[i].second) << i;
    }
    EXPECT_FLOAT_EQ(run.total, c.total);
}

// Worked sums: 2.25 + 3.25 + 4.25 = 9.75 for three from 2, and 24.25 + 25.25 = 49.5 for four from
// 24, where 26 and 27 lie past the list.
INSTANTIATE_TEST_SUITE_P(Runs, ArraySumTest,
    ::testing::Values(SumCase { 2, 3, { { 2, 2.25f }, { 3, 3.25f }, { 4, 4.25f } }, 9.75f },
        SumCase { 0, 1, { { 0, 0.25f } }, 0.25f },
        // a counter cut to 0 (start at the array's end) adds nothing
        SumCase { 21, 0, {}, 0 },
        // locations beyond the list have lines without values and add nothing
        SumCase { 24, 4, { { 24, 24.25f }, { 25, 25.25f }, { 26, std::nullopt }, { 27, std::nullopt } }, 49.5f }));

TEST(ArraySumLimits, TwentyToThirtyFourAddsOnlyTheSixLocationsHeld)
{
    std::array<float, 26> list {};
    // Every location holds 1, so the total equals the number of locations actually held.
    list.fill(1);
    const ArraySumRun run = arraySum(20, 15, list);
    // Fifteen lines from 20 run to 34, even though only 20 to 25 exist.
    ASSERT_EQ(run.lines.size(), 15u);
    EXPECT_EQ(run.lines.back().index, 34);
    // Counts the lines that carry a value: locations 20 to 25 are six, and a total of 6 shows
    // nothing else was added.
    int withValue = 0;
    for (const auto& line : run.lines)
        withValue += line.value ? 1 : 0;
    EXPECT_EQ(withValue, 6);
    EXPECT_FLOAT_EQ(run.total, 6);
}

// ---- the stack and the queue ----

enum class Op { Push, Pop, Add, Remove };

struct BufferCase {
    const char* name;
    std::vector<float> items; // elements from 0; the rest 0
    // The number of items held before the action, kept apart from items so a case can hold values
    // beyond it, as PopEmpty keeps 5 in element 0 with a count of 0.
    int16_t count;
    // The size limit given to push and add; several cases set it below count to show how a lowered
    // size is treated.
    float capacity;
    Op op;
    float value; // pushed or added
    // The result the action must return: Done, Full or Empty.
    BufferAction action;
    std::vector<float> itemsAfter; // elements from 0
    // The count expected afterwards, read from the local count the action changed through
    // HeldItems.
    int16_t countAfter;
    float out; // the out value afterwards (starts at -1)
};

class BufferActionTest : public ::testing::TestWithParam<BufferCase> { };

TEST_P(BufferActionTest, ChangesTheItemsAsTheStructureDoes)
{
    const BufferCase& c = GetParam();
    // A 26-element array zeroed beyond the case's items, so the final check also covers places the
    // action should not touch.
    std::array<float, 26> items {};
    std::copy(c.items.begin(), c.items.end(), items.begin());
    int16_t count = c.count;
    // Neither push nor add is handed out, and a refused pop or remove leaves it alone, so -1 marks
    // it as unwritten.
    float out = -1;
    // held ties the local array and count together; the actions change them through it, and the
    // checks below read the locals.
    const HeldItems held { items, count };
    // Done is only an initial value; each Op branch assigns the action's own result.
    BufferAction action = BufferAction::Done;
    switch (c.op) {
    case Op::Push:
        action = pushItem(held, c.capacity, c.value);
        break;
    case Op::Pop:
        action = popItem(held, out);
        break;
    case Op::Add:
        action = addItem(held, c.capacity, c.value);
        break;
    case Op::Remove:
        action = removeItem(held, out);
        break;
    }
    EXPECT_EQ(action, c.action);
    EXPECT_EQ(count, c.countAfter);
    EXPECT_FLOAT_EQ(out, c.out);
    // Every element is compared, with those past itemsAfter expected to be 0, so a value left
    // behind in an emptied place fails.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(items[i], i < c.itemsAfter.size() ? c.itemsAfter[i] : 0.0f) << "element " << i;
}

// The stack works at element 0 and the queue adds at the rear: a push of 12.346 onto {200} gives
// {12.35, 200}, an add gives {200, 12.35}. In PushShiftsTheCapacity the three places of capacity 3
// move down one, dropping the 5, while element 3 keeps its 9. The lambda names each case after its
// name field.
INSTANTIATE_TEST_SUITE_P(Actions, BufferActionTest,
    ::testing::Values(BufferCase { "PushOntoEmpty", {}, 0, 16, Op::Push, 200, BufferAction::Done, { 200 }, 1, -1 },
        BufferCase {
            "PushRoundsToTwoDecimals", { 200 }, 1, 16, Op::Push, 12.346f, BufferAction::Done, { 12.35f, 200 }, 2, -1 },
        BufferCase { "PushOntoFull", { 7 }, 1, 1, Op::Push, 200, BufferAction::Full, { 7 }, 1, -1 },
        BufferCase { "PopTakesTheTop", { 12.35f, 200 }, 2, 16, Op::Pop, 0, BufferAction::Done, { 200 }, 1, 12.35f },
        BufferCase { "PopEmpty", { 5 }, 0, 16, Op::Pop, 0, BufferAction::Empty, { 5 }, 0, -1 },
        // a capacity lowered below the items held: pushes refused, a pop moves
        // every item held up one and empties the last place
        BufferCase { "PushBeyondLoweredSize", { 50, 40, 30, 20, 10 }, 5, 3, Op::Push, 1, BufferAction::Full,
            { 50, 40, 30, 20, 10 }, 5, -1 },
        BufferCase { "PopUnderLoweredSize", { 50, 40, 30, 20, 10 }, 5, 3, Op::Pop, 0, BufferAction::Done,
            { 40, 30, 20, 10 }, 4, 50 },
        // the push moves the whole capacity down, whatever the count
        BufferCase { "PushShiftsTheCapacity", { 20, 10, 5, 9 }, 2, 3, Op::Push, 30, BufferAction::Done,
            { 30, 20, 10, 9 }, 3, -1 },
        BufferCase { "AddToEmpty", {}, 0, 15, Op::Add, 200, BufferAction::Done, { 200 }, 1, -1 },
        BufferCase { "AddAtTheRear", { 200 }, 1, 15, Op::Add, 12.346f, BufferAction::Done, { 200, 12.35f }, 2, -1 },
        BufferCase { "AddToFull", { 200 }, 1, 1, Op::Add, 3, BufferAction::Full, { 200 }, 1, -1 },
        BufferCase {
            "RemoveTakesTheFront", { 200, 12.35f }, 2, 15, Op::Remove, 0, BufferAction::Done, { 12.35f }, 1, 200 },
        BufferCase { "RemoveEmpty", {}, 0, 15, Op::Remove, 0, BufferAction::Empty, {}, 0, -1 },
        BufferCase {
            "RemoveEmptiesTheRearPlace", { 10, 20, 30 }, 3, 15, Op::Remove, 0, BufferAction::Done, { 20, 30 }, 2, 10 },
        BufferCase { "FullCapacityOfTwentyOne", { 1 }, 21, 21, Op::Add, 3, BufferAction::Full, { 1 }, 21, -1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding is to two decimals: 12.346 becomes 12.35, 12.344 becomes 12.34, and 99.999 carries over
// to 100.
TEST(StoredItemValue, IsTheEntryRoundedToTwoDecimals)
{
    const std::pair<float, float> cases[]
        = { { 12.346f, 12.35f }, { 12.344f, 12.34f }, { 255, 255 }, { 0, 0 }, { 99.999f, 100 } };
    for (const auto& [entered, stored] : cases)
        EXPECT_FLOAT_EQ(storedItemValue(entered), stored) << entered;
}

// ---- the linked list ----

struct ListEdit {
    // Insert adds a record after a location; Undo removes the record holding a value.
    enum Kind { Insert, Undo } kind;
    int location; // insert only
    // For an insert, the data stored, cast to int16_t when passed; for an undo, the data searched
    // for.
    float value;
    // The result insertRecord or undoRecord is expected to return for this edit.
    bool changes;
};

struct ListCase {
    const char* name;
    std::vector<ListEdit> edits;
    std::vector<std::pair<int16_t, int16_t>> traversal; // data, pointer from the start row
    // The first free row expected after all the edits.
    int16_t freePointer;
    std::vector<std::pair<int, int16_t>> rowData; // rows whose data is checked
};

// The nine records every set-up starts from.
struct SetUpList {
    // Rows 1 to 9 hold the nine records, row 0 none, and rows 10 onward are free and zero.
    std::array<int16_t, 16> data { 0, 100, 200, 1000, 400, 500, 600, 700, 800, 900 };
    // Read from row 3: 3→7→4→2→1→8→5→9→6, ending at row 6 whose pointer is 0, which gives the
    // SetUp traversal 1000, 700, 400, 200, 100, 800, 500, 900, 600.
    std::array<int16_t, 16> pointer { 0, 8, 1, 7, 2, 9, 0, 4, 5, 6 };
    // Row 10, the first row after the records, is the one the next insertion takes.
    int16_t freePointer = 10;
    // Built afresh for each call over these members, so the edits land in this struct; 3 is the
    // row the traversals start at, the one holding 1000.
    ListRows rows() { return { data, pointer, freePointer, 3 }; }
};

class ListEditTest : public ::testing::TestWithParam<ListCase> { };

TEST_P(ListEditTest, EditsTheRowsAndThePointers)
{
    const ListCase& c = GetParam();
    SetUpList list;
    // The edits run in order on one list, so a later edit sees the rows and free pointer the
    // earlier ones left.
    for (const ListEdit& edit : c.edits) {
        const bool changed = edit.kind == ListEdit::Insert
            ? insertRecord(list.rows(), edit.location, int16_t(edit.value))
            : undoRecord(list.rows(), edit.value);
        EXPECT_EQ(changed, edit.changes) << edit.value;
    }
    std::vector<std::pair<int16_t, int16_t>> read;
    // traverseList gives one step per record reached, with the data and the pointer read in that
    // row.
    for (const ListStep& step : traverseList(list.rows()))
        read.emplace_back(step.data, step.pointer);
    EXPECT_EQ(read, c.traversal);
    EXPECT_EQ(list.freePointer, c.freePointer);
    for (const auto& [row, data] : c.rowData)
        EXPECT_EQ(list.data[size_t(row)], data) << "row " << row;
}

using L = ListEdit;
// Traced: inserting 555 after row 5 puts it in free row 10, which takes row 5's old pointer 9
// while row 5 now points to 10, and the free pointer moves to 11. Undoing 700 from the set-up
// makes 1000 point to 4, writes 999 in row 7 and makes 7 the free row. Insertions after that undo
// take row 7, then row 10, since row 8 still holds 800.
INSTANTIATE_TEST_SUITE_P(Edits, ListEditTest,
    ::testing::Values(ListCase { "SetUp", {},
                          { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 9 },
                              { 900, 6 }, { 600, 0 } },
                          10, {} },
        ListCase { "InsertAfterRowFive", { { L::Insert, 5, 555, true } },
            { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 10 }, { 555, 9 },
                { 900, 6 }, { 600, 0 } },
            11, { { 10, 555 } } },
        ListCase { "SecondInsertTakesRowEleven", { { L::Insert, 5, 555, true }, { L::Insert, 2, 321, true } },
            { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 11 }, { 321, 1 }, { 100, 8 }, { 800, 5 }, { 500, 10 },
                { 555, 9 }, { 900, 6 }, { 600, 0 } },
            12, { { 11, 321 } } },
        ListCase { "UndoUnlinksAndFreesTheRow", { { L::Insert, 5, 555, true }, { L::Undo, 0, 555, true } },
            { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 9 }, { 900, 6 },
                { 600, 0 } },
            10, { { 10, 999 } } },
        ListCase { "UndoOfAnOriginalRecord", { { L::Undo, 0, 700, true } },
            { { 1000, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 9 }, { 900, 6 }, { 600, 0 } }, 7,
            { { 7, 999 } } },
        // the row after the freed one still holds a record: the insertion
        // takes the lowest free row instead of overwriting it
        ListCase { "InsertsAfterAnUndoKeepEveryRecord",
            { { L::Undo, 0, 700, true }, { L::Insert, 5, 11, true }, { L::Insert, 5, 22, true } },
            { { 1000, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 10 }, { 22, 7 }, { 11, 9 },
                { 900, 6 }, { 600, 0 } },
            11, { { 7, 11 }, { 8, 800 }, { 10, 22 } } },
        // the start record is never unlinked
        ListCase { "UndoOfTheStartRecordChangesNothing", { { L::Undo, 0, 1000, false } },
            { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 9 }, { 900, 6 },
                { 600, 0 } },
            10, { { 3, 1000 } } },
        ListCase { "UndoWithoutAMatchChangesNothing", { { L::Undo, 0, 555, false } },
            { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 9 }, { 900, 6 },
                { 600, 0 } },
            10, {} },
        // an insertion after a free row would be unreachable
        ListCase { "InsertAfterAFreeRowIsRefused", { { L::Insert, 11, 5, false } },
            { { 1000, 7 }, { 700, 4 }, { 400, 2 }, { 200, 1 }, { 100, 8 }, { 800, 5 }, { 500, 9 }, { 900, 6 },
                { 600, 0 } },
            10, { { 10, 0 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListEditLimits, AFullTableTakesNoRecord)
{
    SetUpList list;
    // Rows 10 to 12 get data and the free pointer names row 12, itself in use, which the insertion
    // must treat as no room.
    list.data[10] = 1;
    list.data[11] = 2;
    list.data[12] = 3;
    list.freePointer = 12;
    const auto before = list.data;
    // Refused: the data rows and the free pointer must come out unchanged.
    EXPECT_FALSE(insertRecord(list.rows(), 5, 4));
    EXPECT_EQ(list.data, before);
    EXPECT_EQ(list.freePointer, 12);
}

TEST(ListEditLimits, ALoopOfPointersEndsTheWalksAfterTwelvePointers)
{
    SetUpList list;
    // The walk then runs 1000, 700, 400, 200, 100, 800, 500, 900, 600, 700 and round again, never
    // meeting a pointer of 0.
    list.pointer[6] = 7; // the last record points back into the list
    const auto pointers = list.pointer;
    // No record holds 12345, so the search must stop inside the loop, report no change and leave
    // every pointer as it was.
    EXPECT_FALSE(undoRecord(list.rows(), 12345));
    EXPECT_EQ(list.pointer, pointers);
    // Thirteen steps: the start row and the twelve pointers followed after it.
    EXPECT_EQ(traverseList(list.rows()).size(), 13u);
}

TEST(ListEditLimits, APointerNamingNoRowEndsTheWalks)
{
    // A value far past the table, 13 just past it, and a negative one.
    for (int16_t outside : { int16_t(999), int16_t(13), int16_t(-1) }) {
        SetUpList list;
        list.pointer[9] = outside; // 900 points past the table
        const auto steps = traverseList(list.rows());
        // Eight steps, 1000 to 900; the step for 900 keeps the outside pointer and the walk stops
        // there, so 600 is never reached.
        ASSERT_EQ(steps.size(), 8u) << outside;
        EXPECT_EQ(steps.back().data, 900);
        EXPECT_EQ(steps.back().pointer, outside);
        // 600 lies beyond the outside pointer, so undo cannot find it and the free pointer stays
        // at 10.
        EXPECT_FALSE(undoRecord(list.rows(), 600)) << outside;
        EXPECT_EQ(list.freePointer, 10);
    }
}

} // namespace TEST_FILE
