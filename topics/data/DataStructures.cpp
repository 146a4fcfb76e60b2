/*
 * Builds the Data Structures topic window, whose eight sub-topics run from sorting to binary
 * trees. Each sub-topic is a SubTopicSpec whose prompts bind to this window's fields, whose
 * buttons call the drawing routines with *this, and whose theory comes from dataStructuresTheory.
 * resetValues sets the default field values, refills the random data list and rebuilds the linked
 * list from a fixed start table. loadStartValues copies the fixed tree into the 1-based tree
 * arrays. The overrides beforeDrawing, takeInput and Trigger_Click adjust the template's behaviour
 * for particular sub-topics.
 */
#include "topics/data/DataStructures.h"

#include "common/DrawingTarget.h"
#include "common/HandlerDrawing.h"
#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructuresTheory.h"
#include "topics/data/ExchangeSort.h"

#include <span>

namespace {

// Positions of the searching and tree specs in the list rows() returns.
constexpr int SearchingTopic = 2;
constexpr int BinaryTreeTopic = 7;

// The linked list every set-up starts from: rows 1 to 9, value and next row.
struct ListRow {
    int16_t data;
    int16_t pointer;
};
// Row r is StartListRows[r - 1]. Following the pointers from row 3 visits all nine rows once, in
// the order 3, 7, 4, 2, 1, 8, 5, 9, 6, where pointer 0 ends the chain; FreePointer 10 is the first
// row after them.
constexpr ListRow StartListRows[9] = {
    { 100, 8 },
    { 200, 1 },
    { 1000, 7 },
    { 400, 2 },
    { 500, 9 },
    { 600, 0 },
    { 700, 4 },
    { 800, 5 },
    { 900, 6 },
};

// The tree of nodes 1 to 11: left pointer, key, right pointer (0 is none).
struct TreeNode {
    int16_t left;
    int16_t data;
    int16_t right;
};
// Node n is StartTree[n - 1]. No node points to node 1, so it is the root, with key 54. Every left
// subtree holds smaller keys and every right subtree larger ones; the path to 42, for example, is
// 54, left to 12, right to 33, right to 42.
constexpr TreeNode StartTree[11] = {
    { 3, 54, 2 },
    { 9, 78, 10 },
    { 4, 12, 5 },
    { 6, 6, 0 },
    { 0, 33, 8 },
    { 0, 2, 7 },
    { 0, 5, 0 },
    { 0, 42, 0 },
    { 0, 63, 0 },
    { 0, 80, 11 },
    { 0, 96, 0 },
};

// A prompt whose entry is taken as its magnitude.
PromptSpec magnitudePrompt(const char* caption, const char* kind, float& field, std::vector<RangeCheckSpec> checks)
{
    // The template's prompt is built first, and its conversion is then switched to Absolute; no
    // minimum is passed here, only the given checks.
    PromptSpec spec = prompt(caption, kind, field, std::nullopt, std::move(checks));
    spec.conversion = InputConversion::Absolute;
    return spec;
}

// A value below 1 is raised to 1 with a message; any other is cut to the limit.
std::vector<RangeCheckSpec> atLeastOneAtMost(float& field, std::function<double()> limit)
{
    // Both predicates read field through a captured reference, so field must outlive the returned
    // checks; every caller passes a member of the window. The predicates split the values at 1, so
    // only one of the two checks can act on a given entry, and the limit is computed when the
    // check is applied, not when it is built.
    return { atLeastOrEqual(1, [&field] { return field < 1; }),
        atMost(std::move(limit), [&field] { return field >= 1; }) };
}

} // namespace

// rows() runs in the constructor, so every prompt is bound to this object's fields from the start;
// Trigger_Click uses the scale of 1.28 set here through spec().scale.
DataStructures::DataStructures()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("DATA STRUCTURES"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .resetsOffsetInProc1 = false,
        .triggerRedraws = false })
{
    setSubTopics(rows());
}

// Fills indexes 1 to 11 of the tree arrays and leaves index 0 untouched, so node numbers and child
// pointers match array indexes and 0 can stand for no child.
void DataStructures::loadStartValues()
{
    for (size_t node = 1; node <= std::size(StartTree); ++node) {
        TreeLeft[node] = StartTree[node - 1].left;
        TreeData[node] = StartTree[node - 1].data;
        TreeRight[node] = StartTree[node - 1].right;
    }
}

void DataStructures::resetValues()
{
    ActionFlag = false;
    // The generator is reseeded before the list is refilled, so each reset starts a new sequence.
    vb::Randomize();
    // Each of the first FilledLength items becomes 89 × Rnd() + 10, formatted to two decimals and
    // read back; a draw of 0.5, for example, gives 54.50.
    for (int k = 0; k < FilledLength; ++k)
        vb::skip(
            [&] { DataList[size_t(k)] = float(vb::Val(vb::Format(89 * vb::Rnd() + 10, QStringLiteral("#0.00")))); });
    // The defaults fit their prompts' checks: StartIndex 2 with CounterValue 3 stays within the
    // limit of 16 - 2 = 14, ResultIndex 11 is below 16 - 1 = 15, and InsertLocation 5 is below
    // FreePointer 10 - 1 = 9.
    MinRange = -12;
    MaxRange = 78;
    DataItemCount = 9;
    FileSize1 = 6;
    FileSize2 = 6;
    SearchArraySize = 16;
    SearchValue = 12.63f;
    MainFileSize = 35000;
    ArraySize = 16;
    StartIndex = 2;
    CounterValue = 3;
    ResultIndex = 11;
    StackSize = 16;
    QueueSize = 15;
    BufferValue = 200;
    ListDataValue = 555;
    InsertLocation = 5;
    FreePointer = 10;
    StartPointer = 3;
    BuildStep = 0;
    TraverseStep = 0;
    // Every row from 1 up is cleared first, so rows past the nine start rows hold 0 before the
    // start rows are copied in; row 0 is left untouched.
    for (size_t row = 1; row < ListData.size(); ++row) {
        ListData[row] = 0;
        ListPointer[row] = 0;
    }
    for (size_t row = 1; row <= std::size(StartListRows); ++row) {
        ListData[row] = StartListRows[row - 1].data;
        ListPointer[row] = StartListRows[row - 1].pointer;
    }
    // markFreeRows receives the list through listRows only after the start rows and both pointers
    // are in place.
    markFreeRows(listRows());
}

// Bundles the two list arrays with FreePointer and StartPointer, in that order, for the list
// helpers.
ListRows DataStructures::listRows()
{
    return { ListData, ListPointer, FreePointer, StartPointer };
}

void DataStructures::beforeDrawing()
{
    // A fresh list or pair of files sizes the calculations panel again.
    const int subTopic = currentSubTopicNumber();
    // Only sorting (0) and merging (1) clear CalcboxSized; every other sub-topic keeps the panel
    // size it had.
    if (subTopic == 0 || subTopic == 1)
        CalcboxSized = false;
}

bool DataStructures::takeInput(int index)
{
    // The tree has no prompts: a label change there stores nothing and does not redraw.
    if (currentSubTopicNumber() == BinaryTreeTopic)
        return false;
    return TopicTemplate::takeInput(index);
}

void DataStructures::Trigger_Click(int index)
{
    // The buttons act on this window, whichever window drew last.
    Shared.CurrentForm = this;
    TopicTemplate::Trigger_Click(index);
    // After the template's handler has run, the picture is set again to this window's scale and
    // DrawOffset, so drawing that follows uses them whatever the handler changed.
    usePicture(Picture1(), spec().scale, DrawOffset);
}

// Called once, from the constructor. Every lambda captures this, so the specs must not outlive the
// window, and each prompt writes into the window field passed to it.
std::vector<SubTopicSpec> DataStructures::rows()
{
    using namespace InputKinds;
    // Shared by the New Values buttons of sorting and merging.
    const auto redraw = [this] { results(); };
    // Specs are in sub-topic order: sorting 0, merging 1, searching 2, array 3, stack 4, queues 5,
    // linked lists 6, trees 7. On the Array page, Start Index is capped at ArraySize, Counter runs
    // from 1 to ArraySize - StartIndex, and Result Index is capped at ArraySize - 1; with the
    // defaults 16 and 2, the counter may reach 14 and the result index 15. The stack and queue
    // data prompts both write BufferValue, so an entry on one page also changes the other.
    return {
        {
            .heading = QStringLiteral("Data Sorting."),
            .prompts = { prompt("Min Range", Integer, MinRange, std::nullopt, { atMost(99) }),
                prompt("Max Range", Integer, MaxRange, std::nullopt, { atMost(99) }),
                magnitudePrompt("No. Data Items", PositiveInteger, DataItemCount, { atMost(25) }) },
            .extras = { ExtraButtonSpec { QString(),
                            [this] {
                                // The first button has an empty caption; each click flips
                                // ActionFlag before DrawDataSorting runs, so consecutive clicks
                                // alternate between the two states it draws.
                                ActionFlag = !ActionFlag;
                                DrawDataSorting(*this);
                            } },
                extraButton("New Values", redraw) },
            .offsetX = DrawOffset,
            .draw = [this] { NewSortData(*this); },
            .theory = dataStructuresTheory(0),
        },
        {
            .heading = QStringLiteral("Data Merging."),
            .prompts = { magnitudePrompt("Size File #1.", PositiveInteger, FileSize1, { atMost(12) }),
                magnitudePrompt("Size File #2.", PositiveInteger, FileSize2, { atMost(12) }) },
            .extras = { extraButton("New Values", redraw) },
            .offsetX = DrawOffset,
            .draw = [this] { NewMergeFiles(*this); },
            .theory = dataStructuresTheory(1),
        },
        {
            .heading = QStringLiteral("Data Searching."),
            .setUp = [this] { exchangeSort(std::span<float>(DataList.data(), FilledLength), SortOrder::Ascending); },
            .prompts = { magnitudePrompt("Array Size", PositiveInteger, SearchArraySize, { atMost(24) }),
                magnitudePrompt("Search for?", PositiveDecimal, SearchValue, {}),
                magnitudePrompt("Main File Size", PositiveInteger, MainFileSize, {}) },
            .offsetX = DrawOffset,
            .draw = [this] { DrawDataSearching(*this); },
            .theory = dataStructuresTheory(SearchingTopic),
        },
        {
            .heading = QStringLiteral("Data Array."),
            .prompts = { magnitudePrompt("Array Size", PositiveInteger, ArraySize,
                             atLeastOneAtMost(ArraySize, [] { return 21.0; })),
                magnitudePrompt("Start Index", PositiveInteger, StartIndex, { atMost(ArraySize) }),
                magnitudePrompt("Counter", PositiveInteger, CounterValue,
                    atLeastOneAtMost(CounterValue, [this] { return double(ArraySize) - double(StartIndex); })),
                magnitudePrompt("Result Index", PositiveInteger, ResultIndex,
                    { atMost([this] { return double(ArraySize) - 1; }) }) },
            .offsetX = DrawOffset,
            .draw = [this] { DrawDataArray(*this); },
            .theory = dataStructuresTheory(3),
        },
        {
            .heading = QStringLiteral("Data Stack."),
            .setUp = [this] { ActionFlag = false; },
            .prompts = { magnitudePrompt("Stack Size", PositiveInteger, StackSize,
                             atLeastOneAtMost(StackSize, [] { return 21.0; })),
                magnitudePrompt("Data In Buffer", PositiveDecimal, BufferValue, { atMost(255) }) },
            .extras = { extraButton("PUSH to Stack", [this] { PushToStack(*this); }),
                extraButton("POP from Stack", [this] { PopFromStack(*this); }) },
            .calcFlag = false,
            .offsetX = DrawOffset,
            .draw = [this] { DrawDataStack(*this); },
            .theory = dataStructuresTheory(4),
        },
        {
            .heading = QStringLiteral("Data Queues."),
            .setUp = [this] { ActionFlag = false; },
            .prompts = { magnitudePrompt("Queue Size", PositiveInteger, QueueSize,
                             atLeastOneAtMost(QueueSize, [] { return 21.0; })),
                magnitudePrompt("Data to Add", PositiveDecimal, BufferValue, { atMost(255) }) },
            .extras = { extraButton("ADD to Queue", [this] { AddToQueue(*this); }),
                extraButton("REMOVE Data", [this] { RemoveFromQueue(*this); }) },
            .calcFlag = false,
            .offsetX = DrawOffset,
            .draw = [this] { DrawDataQueue(*this); },
            .theory = dataStructuresTheory(5),
        },
        {
            .heading = QStringLiteral("Linked Lists."),
            .prompts = { magnitudePrompt("Data Value", PositiveInteger, ListDataValue, { atMost(1000) }),
                [this] {
                    // The lambda is invoked at once so the prompt can be adjusted after it is
                    // built. Its upper limit, FreePointer - 1, is read when the check runs, so
                    // with the start list (FreePointer 10) any location up to 9 is accepted.
                    PromptSpec location = magnitudePrompt("Insert Location", PositiveInteger, InsertLocation,
                        { atMost([this] { return double(FreePointer) - 1; }) });
                    // The lower bound of 1 is set through quietMinimum rather than by an
                    // atLeastOrEqual check like the one atLeastOneAtMost builds.
                    location.quietMinimum = 1;
                    return location;
                }() },
            .extras = { extraButton("Insert Data", [this] { InsertListRecord(*this); }),
                extraButton("Undo", [this] { UndoListRecord(*this); }) },
            .calcFlag = false,
            .offsetX = DrawOffset,
            .draw = [this] { DrawLinkedList(*this); },
            .theory = dataStructuresTheory(6),
        },
        {
            .heading = QStringLiteral("Binary Trees."),
            // The tree buttons draw over the picture, unscaled, at offset 0.
            .extras
            = { extraButton("Traverse", [this] { drawFromHandler(*this, 1.0f, [this] { TakeTraverseStep(*this); }); }),
                extraButton("Build Tree", [this] { drawFromHandler(*this, 1.0f, [this] { TakeBuildStep(*this); }); }) },
            .afterButtons = [this] { (*Trigger())(0).setEnabled(false); },
            .offsetX = 0,
            .draw = [this] { DrawBinaryTree(*this); },
            .theory = dataStructuresTheory(BinaryTreeTopic),
        },
    };
}
