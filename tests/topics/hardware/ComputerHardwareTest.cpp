// The hardware window's set-up per sub-topic, its timers, sliders and the
// keys it takes after another window was drawn.
#include "tests/support/CloseBox.h"
#include "tests/topics/hardware/HardwareTestSupport.h"

#include "topics/number/NumberSystems.h"

#include <QPointer>
#include <vector>

namespace TEST_FILE {

namespace {

struct SetUpCase {
    int subTopic;
    std::vector<const char*> buttons; // Trigger(0), Trigger(1), ... shown, in order
    bool panel;
    int prompts;
    bool sliders;
    int toolbarMask;
};

class HardwareSetUpTest : public HardwareTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(HardwareSetUpTest, ShowsTheControlsOfItsRow)
{
    const SetUpCase& c = GetParam();
    ComputerHardware& window = open(c.subTopic);
    // Panel3D1 and SSPanel1 must be shown or hidden together, under the same flag.
    EXPECT_EQ(!window.Panel3D1()->isHidden(), c.panel);
    EXPECT_EQ(!window.SSPanel1()->isHidden(), c.panel);
    // Every trigger slot is checked, not just the listed ones, so a button left visible by an
    // earlier sub-topic fails here. Each listed button must also carry its caption.
    for (int i = 0; i < TopicForm::TriggerCount; ++i) {
        const auto& button = (*window.Trigger())(i);
        const bool shown = i < int(c.buttons.size());
        EXPECT_EQ(!button.isHidden(), shown) << "Trigger " << i;
        if (shown) {
            EXPECT_EQ(button.Caption(), QString::fromLatin1(c.buttons[size_t(i)]));
        }
    }
    // Prompts count up from index 0. With prompts 6, buttons and labels 0 to 5 are shown and all
    // the rest are hidden.
    for (int i = 0; i < TopicForm::PromptCount; ++i) {
        EXPECT_EQ(!(*window.SelectButton())(i).isHidden(), i < c.prompts) << "prompt " << i;
        EXPECT_EQ(!(*window.InputLabel())(i).isHidden(), i < c.prompts) << "label " << i;
    }
    // Sliders show all together or not at all.
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        EXPECT_EQ(!(*window.Slider1())(i).isHidden(), c.sliders) << "slider " << i;
    // Entry 121 of the toolbar mask reads 15 only for sub-topic 7 (the disk prompts), and 7 for
    // every other row.
    EXPECT_EQ(Shared.ToolbarMask(121), c.toolbarMask);
}

// Eleven rows, sub-topics 0 to 10. Only sub-topics 2, 9 and 10 hide the panels, and only 2 shows
// the sliders.
INSTANTIATE_TEST_SUITE_P(SubTopics, HardwareSetUpTest,
    ::testing::Values(SetUpCase { 0, { "Clear Screen" }, true, 0, false, 7 },
        SetUpCase { 1, { "Rotate left", "Rotate right" }, true, 0, false, 7 }, SetUpCase { 2, {}, false, 0, true, 7 },
        SetUpCase { 3, { "Start Scan", "Stop Scan" }, true, 0, false, 7 },
        SetUpCase { 4, { "Refresh" }, true, 0, false, 7 },
        SetUpCase { 5, { "Refresh", "Next Colour" }, true, 0, false, 7 },
        SetUpCase { 6, { "Refresh" }, true, 0, false, 7 }, SetUpCase { 7, {}, true, 6, false, 15 },
        SetUpCase { 8, { "Start", "Stop" }, true, 0, false, 7 }, SetUpCase { 9, {}, false, 0, false, 7 },
        SetUpCase { 10, {}, false, 0, false, 7 }));

// Opening sub-topic 0 after 7 must clear the prompt row, so each set-up hides what the one before
// it showed.
TEST_F(HardwareTest, DiskSubTopicShowsItsSixPromptsAndLeavingItHidesThem)
{
    ComputerHardware& window = open(7);
    expectPromptRow(
        window, textList({ "Rotation r.p.m.", "Seek time", "Surfaces", "Sectors", "Tracks", "Bytes/Sector" }));
    EXPECT_EQ(window.Caption(), QStringLiteral("COMPUTER HARDWARE:   Disk Drives."));
    open(0);
    expectPromptRow(window, {});
}

// Prompt indexes the six disk fields, held is the float stored after entry, and label is the text
// shown beside the prompt.
struct DiskEntryCase {
    int prompt;
    const char* typed;
    float held;
    const char* label;
    bool limited; // the range message was shown
};

class DiskEntryTest : public HardwareTest, public ::testing::WithParamInterface<DiskEntryCase> { };

TEST_P(DiskEntryTest, ValuesAreTakenAsMagnitudesAndCutToTheirLimits)
{
    const DiskEntryCase& c = GetParam();
    ComputerHardware& window = open(7);
    // Same order as the disk prompt captions, so fields[c.prompt] is the value that prompt edits.
    float* fields[] = { &window.DiskRotationSpeed, &window.DiskSeekTime, &window.DiskSurfaces, &window.DiskSectors,
        &window.DiskTracks, &window.DiskBytesPerSector };
    enterValue(window, c.prompt, QString::fromLatin1(c.typed));
    EXPECT_FLOAT_EQ(*fields[c.prompt], c.held);
    EXPECT_EQ(label(window, c.prompt), QString::fromUtf8(c.label));
    // One message when the value was cut to its limit. No message when only the sign was dropped.
    EXPECT_EQ(messages.messages().size(), c.limited ? 1u : 0u);
}

// Worked rows: 12000 r.p.m. is stored as 10000 with a message, while -3000 becomes 3000 without
// one. 2000000 bytes per sector is cut to 1000000 and labelled "1Mbytes".
INSTANTIATE_TEST_SUITE_P(Prompts, DiskEntryTest,
    ::testing::Values(DiskEntryCase { 0, "12000", 10000, "10000", true },
        DiskEntryCase { 0, "-3000", 3000, "3000", false }, DiskEntryCase { 1, "2", 1, "1000ms", true },
        DiskEntryCase { 2, "13", 12, "12", true }, DiskEntryCase { 3, "150", 100, "100", true },
        DiskEntryCase { 4, "600", 500, "500", true }, DiskEntryCase { 5, "2000000", 1000000, "1Mbytes", true },
        DiskEntryCase { 3, "-7", 7, "7", false }));

// Surfaces is set to 4, then opening sub-topic 0 puts it back to 10 even though the disk prompts
// are hidden there. Reopening 7 shows 10, so defaults come from each set-up and not from the disk
// sub-topic alone.
TEST_F(HardwareTest, EverySetUpGivesTheDiskValuesTheirDefaults)
{
    ComputerHardware& window = open(7);
    EXPECT_EQ(label(window, 0), QStringLiteral("2400"));
    EXPECT_EQ(label(window, 1), QStringLiteral("50ms"));
    EXPECT_EQ(label(window, 5), QStringLiteral("512bytes"));
    enterValue(window, 2, QStringLiteral("4"));
    open(0);
    EXPECT_FLOAT_EQ(window.DiskSurfaces, 10);
    open(7);
    EXPECT_EQ(label(window, 2), QStringLiteral("10"));
}

// SSPanel1 repeats the window caption. The picture's tooltip asks for keyboard input on sub-topics
// 0 and 9 and is cleared on 4.
TEST_F(HardwareTest, CaptionsAndToolTips)
{
    ComputerHardware& window = open(0);
    EXPECT_EQ(window.Caption(), QStringLiteral("COMPUTER HARDWARE:   Character Codes."));
    EXPECT_EQ(window.SSPanel1()->Caption(), QStringLiteral("COMPUTER HARDWARE:   Character Codes."));
    EXPECT_EQ(picture()->toolTip(), QStringLiteral("Enter data from your keyboard."));
    open(9);
    EXPECT_EQ(window.Caption(), QStringLiteral("COMPUTER HARDWARE:   Serial Port Communications."));
    EXPECT_EQ(picture()->toolTip(), QStringLiteral("Enter data from your keyboard."));
    open(10);
    EXPECT_EQ(window.Caption(), QStringLiteral("COMPUTER HARDWARE:   Serial and Parallel Data Transfer."));
    open(4);
    EXPECT_EQ(window.Caption(), QStringLiteral("COMPUTER HARDWARE:   Simple Graphics Adaptor."));
    EXPECT_EQ(picture()->toolTip(), QString());
}

// Comparing the picture log's length before and after the clicks proves that Trigger 1 (stop) and
// Trigger 0 (start) only switch Timer1 and draw nothing.
TEST_F(HardwareTest, ScanButtonsSwitchTimer1WithoutRedrawing)
{
    ComputerHardware& window = open(3);
    EXPECT_TRUE(window.Timer1().Enabled()) << "the drawing starts the scan";
    EXPECT_EQ(window.Timer1().Interval(), 2);
    picture()->PSet(1, 1); // a mark a redraw would clear
    const size_t drawn = picture()->log().size();
    (*window.Trigger())(1).Value();
    EXPECT_FALSE(window.Timer1().Enabled());
    (*window.Trigger())(0).Value();
    EXPECT_TRUE(window.Timer1().Enabled());
    EXPECT_EQ(picture()->log().size(), drawn);
}

// Sub-topic 3's start button turns Timer1 on first, so opening 0 must switch off a running Timer1
// as well as Timer2.
TEST_F(HardwareTest, DiscSubTopicStartsTimer2AndEverySetUpStopsBoth)
{
    ComputerHardware& window = open(8);
    EXPECT_TRUE(window.Timer2().Enabled());
    EXPECT_EQ(window.Timer2().Interval(), 200);
    (*window.Trigger())(1).Value();
    EXPECT_FALSE(window.Timer2().Enabled());
    (*window.Trigger())(0).Value();
    EXPECT_TRUE(window.Timer2().Enabled());
    open(3);
    (*window.Trigger())(0).Value();
    open(0);
    EXPECT_FALSE(window.Timer1().Enabled());
    EXPECT_FALSE(window.Timer2().Enabled());
}

// Deactivation stops the timers, and activating the window again restarts neither.
TEST_F(HardwareTest, AnotherWindowActivatedStopsTheTimersAndComingBackLeavesThemOff)
{
    ComputerHardware& window = open(8);
    ASSERT_TRUE(window.Timer2().Enabled());
    window.deactivate();
    EXPECT_FALSE(window.Timer2().Enabled());
    window.activate();
    EXPECT_FALSE(window.Timer1().Enabled());
    EXPECT_FALSE(window.Timer2().Enabled());
}

// After Unload the timer is still alive but has its signals blocked. Once the queued events run,
// the QPointer goes null. The handlers are then called directly, with SubTopic 121 set to 0 so the
// key press takes the character-code path, and none of them may load the window again.
TEST_F(HardwareTest, ClosingTheWindowEndsItsTimersAndLateHandlersDoNotLoadIt)
{
    ComputerHardware& window = open(3);
    (*window.Trigger())(0).Value();
    QPointer<vb::Timer> timer = &window.Timer1();
    ASSERT_TRUE(timer->Enabled());
    window.Unload();
    EXPECT_FALSE(window.isLoaded());
    // The widgets go once the event loop turns; until then the timer is silent.
    EXPECT_TRUE(timer->signalsBlocked());
    runQueuedEvents();
    EXPECT_TRUE(timer.isNull());
    window.Timer1_Timer();
    window.Timer2_Timer();
    Shared.SubTopic(121) = 0;
    int key = 'A';
    window.Picture1_KeyPress(key);
    window.Slider1_Change(0);
    EXPECT_FALSE(window.isLoaded());
}

// The sliders start at 125, 200 and 50. The point from PSet vanishing shows the slider change
// cleared the picture and redrew it. A black background set by hand must be white again after
// opening sub-topic 0.
TEST_F(HardwareTest, MovingASliderRedrawsAndLeavingTheMixHidesTheSliders)
{
    ComputerHardware& window = open(2);
    EXPECT_EQ((*window.Slider1())(0).Value(), 125);
    EXPECT_EQ((*window.Slider1())(1).Value(), 200);
    EXPECT_EQ((*window.Slider1())(2).Value(), 50);
    picture()->PSet(1, 1);
    (*window.Slider1())(1).setValue(0);
    EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Point).empty()) << "not redrawn";
    // The sliders lie inside the picture.
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        EXPECT_TRUE(picture()->rect().contains((*window.Slider1())(i).geometry())) << i;
    picture()->setBackColor(Qt::black);
    open(0);
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        EXPECT_TRUE((*window.Slider1())(i).isHidden());
    EXPECT_EQ(picture()->BackColor(), QColor(Qt::white));
}

// After NumberSystems draws, activating this window sends the typed 'Q' here. The other picture's
// log stays the same length, and this picture shows "01010001" at (145, 273).
TEST_F(HardwareTest, AKeyAfterAnotherWindowWasDrawnGoesToThisWindowsPicture)
{
    open(0);
    NumberSystems& other = NumberSystems::instance();
    openSubTopic(other, 0);
    const size_t otherDrawn = other.Picture1()->log().size();
    hardware().activate();
    type('Q');
    EXPECT_EQ(other.Picture1()->log().size(), otherDrawn);
    EXPECT_EQ(drawn::lastTextOf(picture(), 145, 273), QStringLiteral("01010001"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Last key press.")));
}

} // namespace

} // namespace TEST_FILE
