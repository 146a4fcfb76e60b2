// The data-files window: its set-up per sub-topic, the value road with its
// range checks, the extra buttons, the spin arrows and the search timer.
#include "tests/support/CloseBox.h"
#include "tests/topics/data/DataFilesTestSupport.h"

#include "common/Colours.h"
#include "common/SharedState.h"
#include "topics/number/NumberSystems.h"

#include <QPointer>
#include <vector>

namespace TEST_FILE {

namespace {

// Checks the data-files window: how each sub-topic sets it up, how typed values are range-checked,
// the parity buttons, zoomed redraws and the timed sequential search. Each test calls the
// fixture's open to show a sub-topic on one shared window, then drives it through typeValue or
// enterValue, press on the Trigger buttons, clicks on the UpDown1 arrows, or Timer2 ticks. It then
// reads back fields, labels, captions, message boxes and the drawing log of the picture. Calling
// open again reuses the same window, so values from one sub-topic can be checked after another has
// been set up. The search tests read the strip by the text drawn last at fixed points, because a
// tick draws over what was there.
struct SetUpCase {
    int subTopic;
    std::vector<const char*> prompts;
    std::vector<const char*> labels;
    std::vector<const char*> buttons; // Trigger(0), Trigger(1) shown, in order
    bool panel;
    bool spin; // UpDown1 and Label1
    int toolbarMask;
    const char* caption;
};

// Runs ShowsTheControlsOfItsRow once for each SetUpCase in the SubTopics list below.
class FilesSetUpTest : public DataFilesTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(FilesSetUpTest, ShowsTheControlsOfItsRow)
{
    const SetUpCase& c = GetParam();
    DataFiles& window = open(c.subTopic);
    // The input panel and its SSPanel1 are shown or hidden together, following the row's panel
    // flag.
    EXPECT_EQ(!window.Panel3D1()->isHidden(), c.panel);
    EXPECT_EQ(!window.SSPanel1()->isHidden(), c.panel);
    expectPromptRow(window, textList(c.prompts), textList(c.labels));
    // Every Trigger button is checked, not just the ones the row lists. For example, the row for
    // sub-topic 1 lists two captions, so buttons 0 and 1 must be shown and all the others hidden.
    for (int i = 0; i < TopicForm::TriggerCount; ++i) {
        const auto& button = (*window.Trigger())(i);
        const bool shown = i < int(c.buttons.size());
        EXPECT_EQ(!button.isHidden(), shown) << "Trigger " << i;
        if (shown) {
            EXPECT_EQ(button.Caption(), QString::fromLatin1(c.buttons[size_t(i)]));
        }
    }
    EXPECT_EQ(!window.UpDown1()->isHidden(), c.spin);
    EXPECT_EQ(!window.Label1()->isHidden(), c.spin);
    // The search timer is off after every set-up, including sub-topic 1, which uses it; only Start
    // Search turns it on.
    EXPECT_FALSE(window.Timer2().Enabled());
    // The rows expect either 15 or 7 for toolbar 123, as given in each row.
    EXPECT_EQ(Shared.ToolbarMask(123), c.toolbarMask);
    EXPECT_EQ(window.Caption(), QStringLiteral("DATA FILES:   ") + QString::fromLatin1(c.caption));
    // Only the fixed-length record sub-topic leaves the picture in the button-face colour; every
    // other sub-topic paints it white.
    EXPECT_EQ(picture()->BackColor(), c.subTopic == 0 ? buttonFaceColour() : QColor(Qt::white));
}

// Each row gives, in order: sub-topic, prompts, their starting labels, the Trigger captions shown,
// the panel flag, the spin flag, the toolbar mask and the caption suffix. Sub-topic 1 shows the
// panel and spin but no prompts.
INSTANTIATE_TEST_SUITE_P(SubTopics, FilesSetUpTest,
    ::testing::Values(SetUpCase { 0, {}, {}, {}, false, false, 15, "Fixed Length Record." },
        SetUpCase { 1, {}, {}, { "Start Search", "Stop Search" }, true, true, 7, "Sequential Files." },
        SetUpCase { 2, { "Index" }, { "452" }, {}, true, false, 7, "Index Sequential Files." },
        SetUpCase { 3, {}, {}, { "Records", "Duplicate" }, true, false, 15, "Random Access Hash Tables." },
        SetUpCase { 4, { "Search Record", "Bucket No", "Records", "1st Bucket Key" }, { "1234", "125", "12", "100" },
            {}, true, false, 15, "Locating Individual Records." },
        SetUpCase { 5, { "Customer No." }, { "55443320" }, { "New customer" }, true, false, 7, "Check Digits." },
        // The drawing captions the parity buttons by the mode and the error shown.
        SetUpCase { 6, { "1 Byte Data", "Error Bit" }, { "10011011", "4" }, { "Odd Parity", "Clear Error" }, true,
            false, 7, "Parity Error Checking." },
        SetUpCase { 7, { "Data Address", "Coefficient" }, { "1234", "4" }, { "New Packet" }, true, false, 7,
            "Cyclic Redundancy Check." }));

// Opening sub-topic 4 and then sub-topic 1 on the same window checks that the four prompts left by
// sub-topic 4 are hidden again.
TEST_F(DataFilesTest, TheSearchSubTopicShowsNoPromptAfterFourPromptsAndTheSpinLiesInThePanel)
{
    DataFiles& window = open(4);
    open(1);
    expectPromptRow(window, {});
    // rect() is the panel's own area, starting at (0, 0), so the spin and label geometries are
    // checked against the panel's size.
    const QRect panel = window.Panel3D1()->rect();
    EXPECT_TRUE(panel.contains(window.UpDown1()->geometry())) << "spin button outside the input panel";
    EXPECT_TRUE(panel.contains(window.Label1()->geometry())) << "its label outside the input panel";
    // The Start and Stop Search buttons must not overlap the spin arrows.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE((*window.Trigger())(i).geometry().intersects(window.UpDown1()->geometry())) << i;
    EXPECT_EQ(window.Label1()->Caption(), QStringLiteral("Search for key."));
}

// typed is the text entered at prompt, held is the value the window keeps, and label is the text
// the prompt then shows.
struct EntryCase {
    int subTopic;
    int prompt;
    const char* typed;
    double held;
    const char* label;
    const char* message; // nullptr: no message
};

class FilesEntryTest : public DataFilesTest, public ::testing::WithParamInterface<EntryCase> { };

// Finds the window field behind one prompt of one sub-topic, so that a single test body can cover
// every row. In sub-topic 4 the prompt number picks one of four float fields; the parity byte and
// error bit are widened to double. Every other sub-topic falls to the default case, which is what
// the rows for sub-topic 7 use.
double heldValue(DataFiles& w, int subTopic, int prompt)
{
    switch (subTopic) {
    case 2:
        return w.IndexKey;
    case 4: {
        const float* fields[] = { &w.SearchRecordKey, &w.BucketNumber, &w.RecordsPerBucket, &w.FirstBucketKey };
        return *fields[prompt];
    }
    case 5:
        return w.CustomerNumberEntry;
    case 6:
        return prompt == 0 ? double(w.DataByte) : double(w.ErrorBit);
    default:
        return prompt == 0 ? w.DataAddress : w.Coefficient;
    }
}

TEST_P(FilesEntryTest, ValuesAreMadePositiveAndKeptWithinTheirLimits)
{
    const EntryCase& c = GetParam();
    DataFiles& window = open(c.subTopic);
    typeValue(window, c.prompt, QString::fromLatin1(c.typed));
    // The held value and the label are checked separately, because the label shows the value after
    // it has been limited, not the typed text.
    EXPECT_DOUBLE_EQ(heldValue(window, c.subTopic, c.prompt), c.held);
    EXPECT_EQ(label(window, c.prompt), QString::fromLatin1(c.label));
    if (c.message) {
        // A limited value must bring up exactly one message box, titled as checked below.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    } else {
        EXPECT_TRUE(messages.messages().empty());
    }
}

// Negative input loses its sign without a message: -600 is held as 600. An out-of-range value is
// held at its limit and named in the message: 2500 becomes 2000. Zero is raised to 1 silently for
// the index key, but with a message for the coefficient. A fraction is cut, so "2.5" is held as 2
// with no message.
INSTANTIATE_TEST_SUITE_P(Prompts, FilesEntryTest,
    ::testing::Values(
        EntryCase { 2, 0, "2500", 2000, "2000", "Your input value is out of range and has been restricted to 2000" },
        EntryCase { 2, 0, "0", 1, "1", nullptr }, EntryCase { 2, 0, "-600", 600, "600", nullptr },
        EntryCase { 4, 0, "50", 100, "100", "Your input value is out of range and must be greater than 100" },
        EntryCase {
            4, 0, "25000", 20000, "20000", "Your input value is out of range and has been restricted to 20000" },
        EntryCase { 4, 1, "-7", 7, "7", nullptr },
        EntryCase {
            4, 2, "30000", 20000, "20000", "Your input value is out of range and has been restricted to 20000" },
        EntryCase { 4, 3, "2000", 1234, "1234", "Your input value is out of range and has been restricted to 1234" },
        EntryCase { 5, 0, "123", 123, "123", nullptr },
        EntryCase { 6, 0, "11111112", 11111111, "11111111",
            "Your input value is out of range and has been restricted to 11111111" },
        EntryCase { 6, 1, "9", 7, "7", "Your input value is out of range and has been restricted to 7" },
        // Beyond an Integer: limited as any value past its limit.
        EntryCase { 6, 1, "40000", 7, "7", "Your input value is out of range and has been restricted to 7" },
        EntryCase { 7, 0, "2000", 1023, "1023", "Your input value is out of range and has been restricted to 1023" },
        EntryCase { 7, 1, "12", 9, "9", "Your input value is out of range and has been restricted to 9" },
        EntryCase { 7, 1, "0", 1, "1", "Your input value is out of range and must be greater than or equal to 1" },
        EntryCase { 7, 1, "2.5", 2, "2", nullptr }));

// Values typed in sub-topic 7 stay in place through the set-ups of sub-topics 2 and 4. Only
// opening sub-topic 7 again puts back 1234 and 4, while any set-up resets IndexKey to 452.
TEST_F(DataFilesTest, EverySetUpRestoresTheDefaultsAndOnlyTheCheckSubTopicSetsItsOwn)
{
    DataFiles& window = open(7);
    enterValue(window, 0, QStringLiteral("99"));
    enterValue(window, 1, QStringLiteral("2"));
    open(2);
    enterValue(window, 0, QStringLiteral("1500"));
    open(4);
    EXPECT_FLOAT_EQ(window.IndexKey, 452);
    EXPECT_EQ(window.DataAddress, 99) << "the packet's values wait for their own sub-topic";
    EXPECT_EQ(window.Coefficient, 2);
    open(7);
    EXPECT_EQ(window.DataAddress, 1234);
    EXPECT_EQ(window.Coefficient, 4);
    EXPECT_EQ(label(window, 0), QStringLiteral("1234"));
}

// Button 0 steps ParityMode through 0, 1, 2 and back to 0. Its caption follows each step, from Odd
// Parity to No Parity, then Even Parity, then Odd Parity again.
TEST_F(DataFilesTest, ParityButtonsStepTheModeAndClearTheError)
{
    DataFiles& window = open(6);
    EXPECT_EQ(window.ParityMode, 0);
    press(0);
    EXPECT_EQ(window.ParityMode, 1);
    EXPECT_EQ((*window.Trigger())(0).Caption(), QStringLiteral("No Parity"));
    press(0);
    EXPECT_EQ((*window.Trigger())(0).Caption(), QStringLiteral("Even Parity"));
    press(0);
    EXPECT_EQ(window.ParityMode, 0);
    EXPECT_EQ((*window.Trigger())(0).Caption(), QStringLiteral("Odd Parity"));

    // Clearing the error also disables the Error Bit prompt's button and label, which stay
    // disabled until the error is made again.
    press(1);
    EXPECT_TRUE(window.ErrorCleared);
    EXPECT_EQ((*window.Trigger())(1).Caption(), QStringLiteral("Make Error"));
    EXPECT_FALSE((*window.SelectButton())(1).isEnabled());
    EXPECT_FALSE((*window.InputLabel())(1).isEnabled());
    // Another sub-topic's set-up enables the prompt again; the mode and the
    // cleared error stay.
    open(7);
    // Sub-topic 7's set-up enables prompt 1 again. Reopening sub-topic 6 must disable it once
    // more, because ErrorCleared is still set.
    EXPECT_TRUE((*window.SelectButton())(1).isEnabled());
    open(6);
    EXPECT_TRUE(window.ErrorCleared);
    EXPECT_FALSE((*window.SelectButton())(1).isEnabled());
    press(1);
    EXPECT_TRUE((*window.SelectButton())(1).isEnabled());
    EXPECT_EQ((*window.Trigger())(1).Caption(), QStringLiteral("Clear Error"));
}

// With zoom on, the first redraw sets the calculations panel's height. Two more redraws must leave
// that height unchanged, for each listed sub-topic.
TEST_F(DataFilesTest, ZoomedRedrawsKeepTheCalculationsPanelsHeight)
{
    for (int subTopic : { 0, 3, 4, 5, 7 }) {
        DataFiles& window = open(subTopic);
        Shared.DisplayZoom = 1;
        window.results();
        const int height = window.Calcbox()->height();
        window.results();
        window.results();
        EXPECT_EQ(window.Calcbox()->height(), height) << subTopic;
        // Zoom is reset before the next sub-topic is opened, so each sub-topic starts unzoomed.
        Shared.DisplayZoom = 0;
    }
}

// ---- the sequential search ----

class SearchTest : public DataFilesTest {
protected:
    // A tick draws over the strip without clearing the picture: the text
    // drawn last at a place is the one shown.
    static QString slot(int i) { return drawn::lastTextOf(picture(), 115 * i - 95, 99); }
    // The result line sits at (280, 225), below the strip. Slots 1 to 6 lie at x = 20, 135, … 595
    // and y = 99.
    static QString foundText() { return drawn::lastTextOf(picture(), 280, 225); }
};

// Slot 1 shows "Record BOF", so the strip starts one place before record 1. That matches
// SearchPosition -1, with key 1 chosen.
TEST_F(SearchTest, TheSetUpShowsTheBeginningOfTheFileAndTheFirstKey)
{
    DataFiles& window = open(1);
    EXPECT_EQ(slot(1), QStringLiteral("Record BOF"));
    EXPECT_EQ(slot(2), QStringLiteral("Record key. 1"));
    EXPECT_EQ(slot(6), QStringLiteral("Record key. 5"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("1")));
    EXPECT_EQ(window.SearchKey, 1);
    EXPECT_EQ(window.SearchPosition, -1);
    EXPECT_EQ(window.Timer2().Interval(), 200);
}

// Four up-clicks take the key from 1 to 5. After n ticks, slot 1 holds record n: after 4 ticks,
// slots 1 to 6 show keys 4 to 9. The space between "key." and the number comes from vb::Str.
TEST_F(SearchTest, TheFifthTickFindsKeyFive)
{
    DataFiles& window = open(1);
    for (int i = 0; i < 4; ++i)
        window.UpDown1()->clickUp();
    EXPECT_EQ(window.Label1()->Caption(), QStringLiteral("Search key  5"));
    EXPECT_EQ(window.SearchKey, 5);
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("5")));

    press(0);
    ASSERT_TRUE(window.Timer2().Enabled());
    // fireWhileEnabled returns how many ticks ran before the timer turned itself off, up to the
    // given cap.
    EXPECT_EQ(window.Timer2().fireWhileEnabled(4), 4);
    EXPECT_TRUE(window.Timer2().Enabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(slot(i), QStringLiteral("Record key.") + vb::Str(i + 3)) << i;
    EXPECT_EQ(foundText(), QStringLiteral("(none)"));

    // The fifth tick brings key 5 to slot 1. It draws the found line in palette colour 6, bold,
    // and the timer stops after one of the ten allowed ticks.
    EXPECT_EQ(window.Timer2().fireWhileEnabled(10), 1);
    EXPECT_FALSE(window.Timer2().Enabled());
    EXPECT_EQ(slot(1), QStringLiteral("Record key. 5"));
    EXPECT_EQ(slot(6), QStringLiteral("Record key. 10"));
    const auto found = drawn::textAt(picture(), 280, 225);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, QStringLiteral("Record  5 found."));
    EXPECT_EQ(found->colour, paletteColour(6));
    EXPECT_TRUE(found->font.bold);
}

// The arrows stop at 1 going down and at 100 going up. Clicking either arrow during a search turns
// the timer off. SearchPosition keeps the 0 set by Start Search, because no tick ran.
TEST_F(SearchTest, TheArrowsStayWithinOneToAHundredAndStopTheSearch)
{
    DataFiles& window = open(1);
    window.UpDown1()->clickDown();
    EXPECT_EQ(window.SearchKey, 1);
    EXPECT_EQ(window.Label1()->Caption(), QStringLiteral("Search key  1"));
    press(0);
    window.UpDown1()->clickDown();
    EXPECT_FALSE(window.Timer2().Enabled());
    EXPECT_EQ(window.SearchPosition, 0);

    window.SearchKey = 100;
    press(0);
    window.UpDown1()->clickUp();
    EXPECT_EQ(window.SearchKey, 100);
    EXPECT_EQ(window.Label1()->Caption(), QStringLiteral("Search key  100"));
    EXPECT_FALSE(window.Timer2().Enabled());
}

// A second Start Search resets SearchPosition to 0 and paints a white box over the previous found
// line. Stop Search then freezes the strip where the last tick left it.
TEST_F(SearchTest, StopSearchKeepsTheStripAndStartSearchStartsFromTheFirstRecord)
{
    DataFiles& window = open(1);
    press(0);
    window.Timer2().fireWhileEnabled(1);
    EXPECT_EQ(foundText(), QStringLiteral("Record  1 found."));
    window.UpDown1()->clickUp();
    window.UpDown1()->clickUp();
    press(0);
    EXPECT_EQ(window.SearchPosition, 0);
    // The white box over the old result line.
    bool cleared = false;
    // Of the filled boxes drawn at the result line's corner, the last one decides the outcome,
    // since it is drawn on top of the others.
    for (const auto& op : picture()->ops(vb::PictureOp::Kind::FilledBox))
        if (std::fabs(op.p1.x() - 230) < 0.6 && std::fabs(op.p1.y() - 220 * drawn::TopicScale) < 0.6)
            cleared = op.colour == QColor(Qt::white);
    EXPECT_TRUE(cleared);
    window.Timer2().fireWhileEnabled(2);
    press(1);
    EXPECT_FALSE(window.Timer2().Enabled());
    EXPECT_EQ(slot(1), QStringLiteral("Record key. 2"));
}

// Key 2000 can't be found. The timer stops by itself after tick 1001, with record 1001 in slot 1,
// well before the cap of 2000.
TEST_F(SearchTest, TheSearchEndsAfterTheThousandthRecord)
{
    DataFiles& window = open(1);
    window.SearchKey = 2000; // out of the arrows' reach: never found
    press(0);
    EXPECT_EQ(window.Timer2().fireWhileEnabled(2000), 1001);
    EXPECT_EQ(window.SearchPosition, 1001);
    EXPECT_EQ(slot(1), QStringLiteral("Record key. 1001"));
}

// The timer is forced on outside the search sub-topic. The tick must neither move SearchPosition
// nor add to the picture's drawing log.
TEST_F(SearchTest, ATickInAnotherSubTopicChangesNothing)
{
    DataFiles& window = open(2);
    const size_t drawn = picture()->log().size();
    window.SearchPosition = 7;
    window.Timer2().setEnabled(true);
    window.Timer2().fire();
    EXPECT_EQ(window.SearchPosition, 7);
    EXPECT_EQ(picture()->log().size(), drawn);
}

// Activating NumberSystems points the shared picture, scale and offset at that window. The ticks
// must draw on this window's picture and then put all three shared values back.
TEST_F(SearchTest, WithAnotherWindowActiveTheTicksDrawOnThisPictureOnly)
{
    DataFiles& window = open(1);
    window.UpDown1()->clickUp();
    window.UpDown1()->clickUp();
    press(0);
    NumberSystems& other = NumberSystems::instance();
    openSubTopic(other, 0);
    other.activate();
    vb::PictureBox* otherPicture = Shared.CurrentPicture;
    const float otherScale = Shared.DrawScale;
    const int16_t otherOffset = Shared.DrawOffsetX;
    const size_t otherDrawn = other.Picture1()->log().size();

    // With key 3, the search stops on the third of the five allowed ticks.
    EXPECT_EQ(window.Timer2().fireWhileEnabled(5), 3);
    EXPECT_EQ(other.Picture1()->log().size(), otherDrawn);
    EXPECT_EQ(Shared.CurrentPicture, otherPicture);
    EXPECT_EQ(Shared.DrawScale, otherScale);
    EXPECT_EQ(Shared.DrawOffsetX, otherOffset);
    const auto found = drawn::textAt(picture(), 280, 225);
    ASSERT_TRUE(found) << "the result stands on this window's picture, unscaled by the other window";
    EXPECT_EQ(found->text, QStringLiteral("Record  3 found."));
    EXPECT_EQ(slot(1), QStringLiteral("Record key. 3"));
}

// Once the window is unloaded and queued events have run, the QPointer is null, so the timer
// object has been deleted. Calling the timer and arrow handlers directly afterwards must not load
// the window again.
TEST_F(SearchTest, ClosingTheWindowEndsTheTimerAndLateHandlersDoNotLoadIt)
{
    DataFiles& window = open(1);
    press(0);
    QPointer<vb::Timer> timer = &window.Timer2();
    window.Unload();
    runQueuedEvents();
    EXPECT_TRUE(timer.isNull());
    window.Timer2_Timer();
    window.UpDown1_UpClick();
    window.UpDown1_DownClick();
    EXPECT_FALSE(window.isLoaded());
}

} // namespace

} // namespace TEST_FILE
