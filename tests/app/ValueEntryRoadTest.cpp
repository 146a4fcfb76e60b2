// The road of a value through a real topic window: prompt button, keys in the
// value entry, OK, the window's own change handler with its range check, and
// the redraw.
#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "tests/support/TestSupport.h"
#include "topics/number/NumberSystems.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QTest>

namespace TEST_FILE {

namespace {

class ValueEntryRoadTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
        Shared.ParaBreak = QStringLiteral("\n\n");
    }
    static NumberSystems& topic() { return NumberSystems::instance(); }
    // The sub-topic slot is set before Proc_1 so the window builds that sub-topic. processEvents
    // lets the show finish before any clicks.
    static void openSubTopic(int subTopic)
    {
        Shared.SubTopic(NumberSystems::Slot) = subTopic;
        Shared.CurrentForm = &topic();
        topic().Proc_1();
        topic().Show();
        QApplication::processEvents();
    }
    // The caption of the input label at an index. A negative value reads with brackets, as in
    // "(-100)".
    static QString label(int index) { return (*topic().InputLabel())(index).Caption(); }
};

TEST_F(ValueEntryRoadTest, TypedValueReachesTheTopicAndIsLimited)
{
    MessageRecorder messages;
    openSubTopic(9); // directed numbers: x and y at most 100 in size
    QTest::mouseClick(&(*topic().SelectButton())(0), Qt::LeftButton);
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(entry.isLoaded());
    // Select button 0 opens the entry for x, with its heading and prompt set from the sub-topic.
    EXPECT_EQ(entry.Heading().Caption(), QStringLiteral("Decimal No."));
    EXPECT_EQ(entry.Input_Value_Box().Caption(), QStringLiteral("Value x"));
    QTest::keyClicks(&entry.InputValue(), QStringLiteral("42.5"));
    QTest::mouseClick(&entry.OK(), Qt::LeftButton);
    // OK closes the entry and passes 42.5 through the change handler into ValueA and the label,
    // with no message.
    EXPECT_FALSE(entry.isLoaded());
    EXPECT_FLOAT_EQ(topic().ValueA, 42.5f);
    EXPECT_EQ(label(0), QStringLiteral("42.5"));
    EXPECT_TRUE(messages.messages().empty());

    QTest::mouseClick(&(*topic().SelectButton())(1), Qt::LeftButton);
    QTest::keyClicks(&InputForm::instance().InputValue(), QStringLiteral("-15"));
    // Typing -15 and choosing the x 10 multiplier gives -150, which is beyond 100 in size. The
    // change handler limits it to -100 and raises one titled range message.
    InputForm::instance().MultOption()(2).click(); // x 10
    // Return in the value box accepts the entry as OK does.
    QTest::keyClick(&InputForm::instance().InputValue(), Qt::Key_Return);
    EXPECT_FALSE(InputForm::instance().isLoaded());
    EXPECT_FLOAT_EQ(topic().ValueB, -100);
    EXPECT_EQ(label(1), QStringLiteral("(-100)"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(messages.messages()[0].text,
        QStringLiteral("Your input value is out of range and has been restricted to (-100)"));
}

TEST_F(ValueEntryRoadTest, CancelLeavesTheTopicAsItWas)
{
    openSubTopic(9);
    // The label is read before the entry opens, so the comparison after Cancel covers the redraw
    // too.
    const QString before = label(0);
    QTest::mouseClick(&(*topic().SelectButton())(0), Qt::LeftButton);
    QTest::keyClicks(&InputForm::instance().InputValue(), QStringLiteral("7"));
    QTest::mouseClick(&InputForm::instance().Cancel(), Qt::LeftButton);
    EXPECT_FALSE(InputForm::instance().isLoaded());
    EXPECT_EQ(label(0), before);
    // Cancel leaves ValueA at 63.2; the typed 7 never reaches the topic.
    EXPECT_FLOAT_EQ(topic().ValueA, 63.2f);
    EXPECT_TRUE(Shared.SuppressInput);
}

} // namespace

} // namespace TEST_FILE
