// The data-structures window's set-up per sub-topic, its range checks and its
// start data.
#include "tests/topics/data/DataTestSupport.h"

#include "common/SharedState.h"

#include <vector>

namespace TEST_FILE {

namespace {

// Checks the data-structures window through the DataStructuresTest fixture: the prompts, buttons,
// toolbar and caption each sub-topic sets up, the range check on every prompt, and the start data.
// The start data are the random list, which uses a random source the test can swap in, and the
// linked list and tree tables. Each test opens a sub-topic with open, reusing one window, and then
// enters values, presses buttons or calls handlers directly. It then reads the window's fields,
// the prompt labels, the message boxes, and Shared's current picture, scale and offset.
struct SetUpCase {
    int subTopic;
    std::vector<const char*> prompts;
    std::vector<const char*> labels;
    std::vector<const char*> buttons; // Trigger(0), Trigger(1) shown, in order ("" : captioned by the drawing)
    int toolbarMask;
    const char* caption;
};

// Runs ShowsThePromptsButtonsAndCaptionOfItsRow once for each SetUpCase in the SubTopics list
// below.
class DataSetUpTest : public DataStructuresTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(DataSetUpTest, ShowsThePromptsButtonsAndCaptionOfItsRow)
{
    const SetUpCase& c = GetParam();
    DataStructures& window = open(c.subTopic);
    expectPromptRow(window, textList(c.prompts), textList(c.labels));
    for (int i = 0; i < TopicForm::TriggerCount; ++i) {
        const auto& button = (*window.Trigger())(i);
        const bool shown = i < int(c.buttons.size());
        EXPECT_EQ(!button.isHidden(), shown) << "Trigger " << i;
        // An empty caption string checks only that the button is shown, not its text.
        if (shown && *c.buttons[size_t(i)]) {
            EXPECT_EQ(button.Caption(), QString::fromLatin1(c.buttons[size_t(i)]));
        }
    }
    EXPECT_EQ(Shared.ToolbarMask(122), c.toolbarMask);
    EXPECT_EQ(window.Caption(), QStringLiteral("DATA STRUCTURES:   ") + QString::fromLatin1(c.caption));
}

// The sub-topics use one of two toolbar masks for toolbar 122: 15 or 7. The tree sub-topic, 7,
// shows no prompts at all.
INSTANTIATE_TEST_SUITE_P(SubTopics, DataSetUpTest,
    ::testing::Values(SetUpCase { 0, { "Min Range", "Max Range", "No. Data Items" }, { "(-12)", "78", "9" },
                          { "Sort Descending", "New Values" }, 15, "Data Sorting." },
        SetUpCase { 1, { "Size File #1.", "Size File #2." }, { "6", "6" }, { "New Values" }, 15, "Data Merging." },
        SetUpCase { 2, { "Array Size", "Search for?", "Main File Size" }, { "16", "12.63", "35000" }, {}, 15,
            "Data Searching." },
        SetUpCase { 3, { "Array Size", "Start Index", "Counter", "Result Index" }, { "16", "2", "3", "11" }, {}, 15,
            "Data Array." },
        SetUpCase { 4, { "Stack Size", "Data In Buffer" }, { "16", "200" }, { "PUSH to Stack", "POP from Stack" }, 7,
            "Data Stack." },
        SetUpCase {
            5, { "Queue Size", "Data to Add" }, { "15", "200" }, { "ADD to Queue", "REMOVE Data" }, 7, "Data Queues." },
        SetUpCase {
            6, { "Data Value", "Insert Location" }, { "555", "5" }, { "Insert Data", "Undo" }, 7, "Linked Lists." },
        SetUpCase { 7, {}, {}, { "Traverse", "Build Tree" }, 15, "Binary Trees." }));

// Traverse starts disabled until a tree is built. Setting up another sub-topic enables it again.
TEST_F(DataStructuresTest, TheTreeSubTopicShowsTraverseDisabledAndTakesNoValue)
{
    DataStructures& window = open(7);
    EXPECT_FALSE((*window.Trigger())(0).isEnabled());
    EXPECT_TRUE((*window.Trigger())(1).isEnabled());
    picture()->PSet(1, 1); // a mark a redraw would clear
    const size_t drawn = picture()->log().size();
    // SuppressInput is cleared, so the change handler isn't skipped for that reason. Even so, the
    // tree sub-topic must draw nothing, leaving the marked log unchanged.
    Shared.SuppressInput = false;
    window.InputLabel_Change(0);
    EXPECT_EQ(picture()->log().size(), drawn);
    open(0);
    EXPECT_TRUE((*window.Trigger())(0).isEnabled());
}

// before runs after open and before the entry, to set up fields that a computed limit depends on.
struct RangeCase {
    int subTopic;
    int prompt;
    const char* typed;
    float held;
    const char* message; // empty: no message
    std::function<void(DataStructures&)> before = {};
};

class DataRangeTest : public DataStructuresTest, public ::testing::WithParamInterface<RangeCase> { };

// Returns a reference to the field behind a prompt, using a row for each of sub-topics 0 to 6,
// which are the ones the parameter table uses. The stack and queue rows share BufferValue.
float& fieldOf(DataStructures& w, int subTopic, int index)
{
    std::vector<std::vector<float*>> fields {
        { &w.MinRange, &w.MaxRange, &w.DataItemCount },
        { &w.FileSize1, &w.FileSize2 },
        { &w.SearchArraySize, &w.SearchValue, &w.MainFileSize },
        { &w.ArraySize, &w.StartIndex, &w.CounterValue, &w.ResultIndex },
        { &w.StackSize, &w.BufferValue },
        { &w.QueueSize, &w.BufferValue },
        { &w.ListDataValue, &w.InsertLocation },
    };
    return *fields[size_t(subTopic)][size_t(index)];
}

const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString AtLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");

TEST_P(DataRangeTest, EntriesAreStoredAndCheckedAsTheRowsSay)
{
    const RangeCase& c = GetParam();
    DataStructures& window = open(c.subTopic);
    if (c.before)
        c.before(window);
    // Messages are cleared after the set-up and the before hook, so only the entry's own message
    // is counted.
    messages.clear();
    enterValue(window, c.prompt, QString::fromLatin1(c.typed));
    EXPECT_FLOAT_EQ(fieldOf(window, c.subTopic, c.prompt), c.held);
    if (*c.message) {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    } else {
        EXPECT_TRUE(messages.messages().empty());
    }
}

// Min Range keeps its sign and is held at -99, which the message writes as "(-99)". The item count
// and main file size lose a minus sign instead. An Insert Location of 0 is raised to 1 without a
// message. The Counter limit met here, 2, equals ArraySize 10 minus StartIndex 8.
INSTANTIATE_TEST_SUITE_P(Prompts, DataRangeTest,
    ::testing::Values(
        RangeCase { 3, 0, "0", 1, "Your input value is out of range and must be greater than or equal to 1" },
        RangeCase { 3, 0, "30", 21, "Your input value is out of range and has been restricted to 21" },
        RangeCase { 0, 1, "150", 99, "Your input value is out of range and has been restricted to 99" },
        RangeCase { 0, 0, "-150", -99, "Your input value is out of range and has been restricted to (-99)" },
        RangeCase { 0, 0, "-5", -5, "" }, RangeCase { 0, 2, "-5", 5, "" },
        RangeCase { 0, 2, "30", 25, "Your input value is out of range and has been restricted to 25" },
        RangeCase { 6, 1, "0", 1, "" },
        RangeCase { 6, 1, "12", 9, "Your input value is out of range and has been restricted to 9" },
        RangeCase { 3, 2, "5", 2, "Your input value is out of range and has been restricted to 2",
            [](DataStructures& w) {
                w.ArraySize = 10;
                w.StartIndex = 8;
            } },
        // a value raised to 1 is not cut again by a smaller computed limit
        RangeCase { 3, 2, "0", 1, "Your input value is out of range and must be greater than or equal to 1",
            [](DataStructures& w) {
                w.ArraySize = 8;
                w.StartIndex = 8;
            } },
        RangeCase { 3, 3, "40", 15, "Your input value is out of range and has been restricted to 15" },
        RangeCase { 2, 1, "100000", 100000, "" }, RangeCase { 2, 2, "-35000000", 35000000, "" },
        RangeCase { 1, 0, "13", 12, "Your input value is out of range and has been restricted to 12" },
        RangeCase { 4, 1, "300", 255, "Your input value is out of range and has been restricted to 255" }));

// The label must show the raised value 1, and no message is shown, unlike the array prompts that
// raise 0 with a message.
TEST_F(DataStructuresTest, InsertLocationBelowOneShowsOneWithoutAMessage)
{
    DataStructures& window = open(6);
    enterValue(window, 1, QStringLiteral("0"));
    EXPECT_EQ(label(window, 1), QStringLiteral("1"));
    EXPECT_TRUE(messages.messages().empty());
}

// The random values map from 10 to 99 and round to two places. 0 gives 10, and 0.99999 gives 89 ×
// 0.99999 + 10 = 98.99911, which rounds to 99.
TEST_F(DataStructuresTest, SetUpFillsTheListRoundedToTwoDecimals)
{
    vb::setRandomSource([] { return 0.0; });
    open(3);
    for (int k = 0; k < DataStructures::FilledLength; ++k)
        EXPECT_FLOAT_EQ(data().DataList[size_t(k)], 10.0f) << k;
    vb::setRandomSource([] { return 0.99999; });
    open(3);
    for (int k = 0; k < DataStructures::FilledLength; ++k)
        EXPECT_FLOAT_EQ(data().DataList[size_t(k)], 99.0f) << k;
    vb::setRandomSource(scriptedRandom({ 0.123456 }));
    open(3);
    EXPECT_FLOAT_EQ(data().DataList[0], 20.99f); // 89 x 0.123456 + 10 = 20.987584
}

// The row 12 data and free pointer set before the second open are wiped by the set-up. Only rows 1
// to 15 are checked. FreePointer 10 is the first row marked 999. The tree values are checked as
// they were left after the window was loaded.
TEST_F(DataStructuresTest, SetUpResetsTheListRowsAndTheTreeIsSetAtLoad)
{
    DataStructures& window = open(6);
    window.ListData[12] = 77;
    window.FreePointer = 12;
    open(6);
    const int16_t data[] = { 100, 200, 1000, 400, 500, 600, 700, 800, 900, 0, 0, 0, 0, 0, 0 };
    // The set-up marks the free rows of the table with the pointer 999.
    const int16_t pointers[] = { 8, 1, 7, 2, 9, 0, 4, 5, 6, 999, 999, 999, 0, 0, 0 };
    for (size_t row = 1; row <= 15; ++row) {
        EXPECT_EQ(window.ListData[row], data[row - 1]) << row;
        EXPECT_EQ(window.ListPointer[row], pointers[row - 1]) << row;
    }
    EXPECT_EQ(window.FreePointer, 10);
    EXPECT_EQ(window.StartPointer, 3);
    EXPECT_EQ(window.TreeData[1], 54);
    EXPECT_EQ(window.TreeLeft[1], 3);
    EXPECT_EQ(window.TreeRight[10], 11);
    EXPECT_EQ(window.TreeData[11], 96);
}

// The search sub-topic sorts the list in ascending order at set-up. Changing the Array Size prompt
// must not refill or re-sort it.
TEST_F(DataStructuresTest, SearchingSortsTheListAndKeepsItWhenAPromptChanges)
{
    DataStructures& window = open(2);
    for (int k = 1; k < DataStructures::FilledLength; ++k)
        EXPECT_LE(window.DataList[size_t(k - 1)], window.DataList[size_t(k)]) << k;
    const auto before = window.DataList;
    enterValue(window, 0, QStringLiteral("20"));
    EXPECT_EQ(window.DataList, before);
}

// Setting up sorting again puts back the starting labels and the item count of 9, even after other
// values were entered.
TEST_F(DataStructuresTest, ChoosingSortingAgainRestoresTheDefaults)
{
    DataStructures& window = open(0);
    enterValue(window, 0, QStringLiteral("5"));
    enterValue(window, 2, QStringLiteral("20"));
    open(0);
    EXPECT_EQ(label(window, 0), QStringLiteral("(-12)"));
    EXPECT_EQ(label(window, 2), QStringLiteral("9"));
    EXPECT_FLOAT_EQ(window.DataItemCount, 9);
}

TEST_F(DataStructuresTest, EveryButtonEndsWithThePictureCurrentAtTheDataOffset)
{
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        DataStructures& window = open(subTopic);
        for (int i = 0; i < 2; ++i) {
            // The current picture is cleared before each press, so the check shows that the press
            // itself set this window's picture, with offset 50 and scale 1.28.
            Shared.CurrentPicture = nullptr;
            press(i);
            EXPECT_EQ(Shared.CurrentPicture, window.Picture1()) << subTopic << " " << i;
            EXPECT_EQ(Shared.DrawOffsetX, 50);
            EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
        }
    }
}

} // namespace

} // namespace TEST_FILE
