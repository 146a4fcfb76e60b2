// The timer's manual mode, the slider, and keys typed into a picture.
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Slider.h"
#include "platform/vbrt.h"

#include <QTest>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// The test main is expected to have put every timer into manual-tick mode, so enabling a timer
// schedules nothing and Tick runs only when fireWhileEnabled is called.
TEST(ManualTimerTest, EnablingStartsNoRealTimerAndTicksComeOnlyByHand)
{
    ASSERT_TRUE(vb::Timer::manualTicks()); // the test main's choice
    vb::Timer timer;
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.setInterval(2);
    timer.setEnabled(true);
    EXPECT_EQ(timer.Interval(), 2); // as set, whatever rate it would really tick at
    EXPECT_TRUE(timer.Enabled());
    // Running the event loop for up to 50 ms gives any real timer a chance to fire; ticks staying
    // at 0 shows none was started.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ticks, 0);
    // fireWhileEnabled(n) runs Tick up to n times while the timer stays enabled and returns how
    // many ran, here all 3.
    EXPECT_EQ(timer.fireWhileEnabled(3), 3);
    EXPECT_EQ(ticks, 3);
}

TEST(ManualTimerTest, FiringStopsOnceTheHandlerDisablesTheTimer)
{
    // The timer is never enabled here, yet the first call fires twice, so a new timer must start
    // out enabled.
    vb::Timer timer;
    int ticks = 0;
    timer.Tick = [&] {
        if (++ticks == 2)
            timer.setEnabled(false);
    };
    // The handler disables the timer on its second tick, so only 2 of the 10 allowed ticks run.
    EXPECT_EQ(timer.fireWhileEnabled(10), 2);
    // While disabled nothing fires, so the count is 0 and ticks stays at 2.
    EXPECT_EQ(timer.fireWhileEnabled(10), 0);
    EXPECT_EQ(ticks, 2);
}

TEST(ManualTimerTest, FiringStopsWhenTheHandlerEndsTheTimer)
{
    // The handler deletes the timer, so the test itself never frees it.
    auto* timer = new vb::Timer;
    int ticks = 0;
    timer->Tick = [&] {
        ++ticks;
        delete timer;
    };
    // After the first Tick deletes the timer, fireWhileEnabled must stop and return 1 without
    // firing again.
    EXPECT_EQ(timer->fireWhileEnabled(5), 1);
    EXPECT_EQ(ticks, 1);
}

TEST(SliderTest, ChangeRunsOnEveryRealChangeByProgramOrKey)
{
    vb::Slider slider;
    slider.setRange(0, 255);
    std::vector<int> seen;
    slider.Change = [&] { seen.push_back(slider.Value()); };
    slider.setValue(125);
    // Setting the value it already has raises no second Change.
    slider.setValue(125);
    EXPECT_EQ(seen, std::vector<int> { 125 });
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Right);
    // Right steps by 1 (125 to 126) and PageUp by 5 (126 to 131), and each key step raises Change
    // like a set from the program.
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_EQ(seen, (std::vector<int> { 125, 126, 131 }));
    // A value past the range is clamped to the maximum, 255.
    slider.setValue(999);
    EXPECT_EQ(slider.Value(), 255);
}

TEST(SliderTest, AnErrorInTheHandlerStaysBehindTheEventBoundary)
{
    vb::Slider slider;
    slider.setRange(0, 255);
    // The slider catches the VbError thrown by Change; the new value 7 is kept all the same.
    slider.Change = [] { throw vb::VbError(vb::Overflow); };
    EXPECT_NO_THROW(slider.setValue(7));
    EXPECT_EQ(slider.Value(), 7);
}

// One key event: the key, its text in UTF-8 and the character code KeyPress should receive.
struct KeyCase {
    Qt::Key key;
    const char* text;
    int code; // 0: no KeyPress
};

class PictureKeysTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(PictureKeysTest, RaisesTheCharacterCode)
{
    const KeyCase& c = GetParam();
    vb::PictureBox picture;
    std::vector<int> codes;
    picture.KeyPress = [&](int& code) { codes.push_back(code); };
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromUtf8(c.text));
    QCoreApplication::sendEvent(&picture, &press);
    // A zero code means the picture must not raise KeyPress at all.
    const std::vector<int> expected = c.code == 0 ? std::vector<int> {} : std::vector<int> { c.code };
    EXPECT_EQ(codes, expected);
}

// Return and Enter both give 13, and Key_Eacute and Key_ydiaeresis give 233 and 255, while Tab and
// keys with no text give nothing.
INSTANTIATE_TEST_SUITE_P(Keys, PictureKeysTest,
    ::testing::Values(KeyCase { Qt::Key_A, "A", 65 }, KeyCase { Qt::Key_A, "a", 97 },
        KeyCase { Qt::Key_Space, " ", 32 }, KeyCase { Qt::Key_Return, "\r", 13 }, KeyCase { Qt::Key_Enter, "\r", 13 },
        KeyCase { Qt::Key_Backspace, "\b", 8 }, KeyCase { Qt::Key_Escape, "\x1b", 27 },
        KeyCase { Qt::Key_Eacute, "\xc3\xa9", 233 }, KeyCase { Qt::Key_ydiaeresis, "\xc3\xbf", 255 },
        // No character, or none of Latin-1: nothing.
        KeyCase { Qt::Key_Left, "", 0 }, KeyCase { Qt::Key_F1, "", 0 }, KeyCase { Qt::Key_Shift, "", 0 },
        KeyCase { Qt::Key_unknown, "\xe2\x82\xac", 0 }, KeyCase { Qt::Key_Tab, "\t", 0 }));

TEST(PictureKeysTest, TakesTheFocusWhenClickedOrAskedAndKeepsHandlerErrorsInside)
{
    QWidget top;
    top.resize(300, 100);
    auto* first = new vb::PictureBox(&top);
    first->setGeometry(0, 0, 100, 100);
    auto* second = new vb::PictureBox(&top);
    second->setGeometry(150, 0, 100, 100);
    // The window is shown so that the pictures can take the focus.
    top.show();
    // A click on the first picture gives it the focus without any call from the program.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(top.focusWidget(), first);
    second->SetFocus();
    EXPECT_EQ(top.focusWidget(), second);
    second->KeyPress = [](int&) { throw vb::VbError(vb::Overflow); };
    // The VbError thrown by KeyPress is caught inside the picture's key handling.
    EXPECT_NO_THROW(QTest::keyClick(second, 'x'));
}

} // namespace

} // namespace TEST_FILE
