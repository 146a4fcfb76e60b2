// The programming window's set-up per sub-topic, its buttons, the principal's
// road through the value entry, the two animations fired by hand, and its notes.
#include "tests/support/KeyTyping.h"
#include "tests/support/TextInk.h"
#include "tests/topics/programming/ProgrammingTestSupport.h"

#include "common/Colours.h"
#include "topics/programming/ProgrammingDrawings.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <QTest>

namespace TEST_FILE {

namespace {

struct SetUpCase {
    int subTopic;
    std::vector<const char*> buttons; // captions of Trigger(0), Trigger(1) shown, in order
    bool panel;
    const char* caption;
    const char* toolTip;
};

class ProgrammingSetUpTest : public ProgrammingTest, public ::testing::WithParamInterface<SetUpCase> { };

// Each row opens its sub-topic and checks every trigger up to TriggerCount. The first
// buttons.size() triggers must be shown with the listed captions, and all later ones hidden. So
// the empty list in row 1 means no trigger shows at all.
TEST_P(ProgrammingSetUpTest, ShowsTheButtonsOfItsRow)
{
    const SetUpCase& c = GetParam();
    ComputerProgramming& w = open(c.subTopic);
    // One flag covers both panels, so Panel3D1 and SSPanel1 must always be shown or hidden
    // together.
    EXPECT_EQ(!w.Panel3D1()->isHidden(), c.panel);
    EXPECT_EQ(!w.SSPanel1()->isHidden(), c.panel);
    for (int i = 0; i < TopicForm::TriggerCount; ++i) {
        const bool shown = i < int(c.buttons.size());
        EXPECT_EQ(!trigger(i).isHidden(), shown) << "Trigger " << i;
        if (shown) {
            EXPECT_EQ(trigger(i).Caption(), QString::fromLatin1(c.buttons[size_t(i)])) << "Trigger " << i;
        }
    }
    // These two checks do not depend on the row, so every sub-topic must leave no select button
    // and the same toolbar mask for entry 114.
    EXPECT_EQ(w.SelectButton(), nullptr);
    EXPECT_EQ(Shared.ToolbarMask(114), 7);
    // The window caption is the fixed title, three spaces, then the row's caption. For example,
    // row 5 expects "COMPUTER PROGRAMMING:   Conditional Branching.".
    EXPECT_EQ(w.Caption(), QStringLiteral("COMPUTER PROGRAMMING:   ") + QString::fromLatin1(c.caption));
    EXPECT_EQ(picture()->toolTip(), QString::fromLatin1(c.toolTip));
}

// Nine of the ten rows share this tip. Row 9 expects the wording that points at the code instead.
const char* const tip = "Click over for details.";

INSTANTIATE_TEST_SUITE_P(SubTopics, ProgrammingSetUpTest,
    ::testing::Values(SetUpCase { 0, { "Loop" }, true, "Programming Structure.", tip },
        SetUpCase { 1, {}, false, "Constant Values.", tip },
        SetUpCase { 2, { "Examples", "New Values" }, true, "Data Types.", tip },
        SetUpCase { 3, { "Run" }, true, "Data Strings.", tip },
        SetUpCase { 4, { "Print" }, true, "Working with Character Strings.", tip },
        SetUpCase { 5, { "Yes" }, true, "Conditional Branching.", tip },
        SetUpCase { 6, { "RUN" }, true, "Select...Case Statement Block.", tip },
        SetUpCase { 7, { "RUN", "Step 2" }, true, "For...Next Loop.", tip },
        SetUpCase { 8, { "RUN", "STOP" }, true, "Do...Until Loop.", tip },
        SetUpCase { 9, { "RUN" }, true, "Procedures.", "Click over code for details." }));

// The same picture is measured after sub-topic 0 and again after sub-topic 1, so its height must
// change when the sub-topic is opened.
TEST_F(ProgrammingTest, TheConstantValuesPictureIsTallerThanTheOthers)
{
    open(0);
    const int usual = picture()->height();
    open(1);
    EXPECT_GT(picture()->height(), usual);
}

// Loop in sub-topic 0 sets AlternateView. The flag stays set when sub-topic 3 opens, and again
// after Unload when sub-topic 5 opens. Each of those then shows its other-view caption on the
// first trigger: "Code" and "No".
TEST_F(ProgrammingTest, OneViewFlagServesFiveSubTopicsAndOutlivesTheWindow)
{
    open(0);
    click(0);
    EXPECT_TRUE(window().AlternateView);
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Single Pass"));
    open(3);
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Code"));
    window().Unload();
    open(5);
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("No"));
}

TEST_F(ProgrammingTest, NewValuesIsOfferedOnlyWithTheExamplesAndSwitchingViewsKeepsThem)
{
    // The examples are drawn at open from 0.25. The 0.75 queued next is not used by the view
    // switch, because the texts stay equal after click(0). Only New Values (click(1)) replaces
    // them.
    randoms({ 0.25 });
    open(2);
    EXPECT_FALSE(trigger(1).isEnabled());
    const QStringList first = DataTypeExampleTexts(window());
    randoms({ 0.75 });
    click(0);
    EXPECT_TRUE(trigger(1).isEnabled());
    EXPECT_EQ(DataTypeExampleTexts(window()), first);
    click(1);
    EXPECT_NE(DataTypeExampleTexts(window()), first);
    // The new first example must be drawn in the picture, not only held by the window.
    EXPECT_TRUE(drawn::hasText(picture(), DataTypeExampleTexts(window())[0]));
    click(0);
    EXPECT_FALSE(trigger(1).isEnabled());
}

TEST_F(ProgrammingTest, RunAsksForThePrincipalAndTheAcceptedAmountRedraws)
{
    open(6);
    // Run in sub-topic 6 opens the shared InputForm with an empty entry and points InputTarget at
    // the window's first InputLabel.
    click(0);
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(entry.Visible());
    EXPECT_EQ(entry.Input_Value_Box().Caption(), QStringLiteral("Principal Amount."));
    EXPECT_EQ(entry.Heading().Caption(), QStringLiteral("Positive Decimal No."));
    EXPECT_TRUE(entry.InputValue().Text().isEmpty());
    EXPECT_EQ(Shared.InputTarget, &(*window().InputLabel())(0));

    // Writing the target label's caption is what makes the window accept the amount. The principal
    // ends positive even though the entry box holds "-25000". At 25000 the printed interest is
    // 3750, which is 15%.
    entry.InputValue().setText(QStringLiteral("-25000"));
    Shared.InputTarget->setCaption(QStringLiteral("25000"));
    EXPECT_FLOAT_EQ(window().Principal, 25000);
    EXPECT_EQ(drawn::line(picture(), 285), QStringLiteral("Interest Added to \u00a325000.00 = \u00a33750.00"));

    // Reopening the sub-topic puts Principal back to its starting 10000.
    open(6);
    EXPECT_FLOAT_EQ(window().Principal, 10000);
}

TEST_F(ProgrammingTest, ANumberTooLargeForThePrincipalKeepsTheOneHeld)
{
    open(6);
    click(0);
    // 1E39 is beyond the largest float (about 3.4E38), so the held 10000 stays.
    InputForm::instance().InputValue().setText(QStringLiteral("1E39"));
    Shared.InputTarget->setCaption(QStringLiteral("1E39"));
    EXPECT_FLOAT_EQ(window().Principal, 10000);
}

struct PrincipalCase {
    const char* typed;
    float held;
};

class PrincipalEntryTest : public ProgrammingTest, public ::testing::WithParamInterface<PrincipalCase> { };

// The principal is the magnitude of the number the text starts with. "-" and "abc" give 0, "12abc"
// gives 12, and "-7.5" gives 7.5. Values out of float range keep the earlier 10000. Whatever is
// held, the printed line must never show inf or nan.
TEST_P(PrincipalEntryTest, TakesTheMagnitudeOfTheLeadingNumberAndPrintsItPlainly)
{
    open(6);
    click(0);
    InputForm::instance().InputValue().setText(QString::fromLatin1(GetParam().typed));
    Shared.InputTarget->setCaption(QString::fromLatin1(GetParam().typed));
    EXPECT_FLOAT_EQ(window().Principal, GetParam().held);
    const QString line = drawn::line(picture(), 285);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Interest Added to \u00a3"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << line.toStdString();
}

// Fifteen nines cannot be held exactly as a float, so the expected value is written as 1e15f and
// compared with float tolerance.
INSTANTIATE_TEST_SUITE_P(Typed, PrincipalEntryTest,
    ::testing::Values(PrincipalCase { "-", 0 }, PrincipalCase { "abc", 0 }, PrincipalCase { "-7.5", 7.5f },
        PrincipalCase { "12abc", 12 }, PrincipalCase { "999999999999999", 1e15f }, PrincipalCase { "1E39", 10000 },
        PrincipalCase { "-1E400", 10000 }));

// Fifteen nines typed and accepted: the output line, as long as it gets, ends
// inside the picture's right edge, whole.
TEST_F(ProgrammingTest, TheLongestPrincipalsOutputLineEndsInsideThePicture)
{
    open(6);
    click(0);
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(entry.isLoaded());
    // Unlike the tests above, this one types the digits and presses OK on the real form rather
    // than setting the caption directly.
    typeText(&entry.InputValue(), QString(15, QLatin1Char('9')));
    QTest::mouseClick(&entry.OK(), Qt::LeftButton);
    // Both amounts are float-rounded values: 999999986991104 is the held principal and
    // 150000004759552 is its 15% interest. Both print with two decimals and no exponent.
    const QString expected = QStringLiteral("Interest Added to \u00a3999999986991104.00 = \u00a3150000004759552.00");
    ASSERT_EQ(drawn::line(picture(), 285), expected);
    const auto ink = textInk(*picture(), expected);
    ASSERT_TRUE(ink);
    EXPECT_LE(ink->right(), picture()->width() - 2) << ink->right() << " of " << picture()->width();
    // It keeps clear of the flowchart's panel and its shadow on the left.
    EXPECT_GE(ink->left(), 280) << ink->left();
}

// The lit segments of each digit drawn, as a string of seven 0/1 (top, middle,
// bottom, upper left, upper right, lower left, lower right).
QString segmentsDrawn()
{
    // There is one sample point per segment, in the order the comment above gives. A point whose
    // box colour is pen colour 12 counts as lit, and "?" marks a point where no box was found.
    static const std::pair<int, int> corners[7]
        = { { 580, 210 }, { 580, 250 }, { 580, 290 }, { 568, 218 }, { 634, 218 }, { 568, 258 }, { 634, 258 } };
    QString lit;
    for (auto [x, y] : corners) {
        const auto colour = ProgrammingTest::boxColourAt(x, y);
        lit += !colour ? QChar('?') : *colour == penColour(12) ? QChar('1') : QChar('0');
    }
    return lit;
}

TEST_F(ProgrammingTest, TheForLoopCountsThroughTheDigitsAndStops)
{
    // Each tick of Timer1 draws the next count from 0 to 9. Ten ticks, checked one by one, must
    // end the run by themselves.
    open(7);
    click(0);
    EXPECT_TRUE(window().Timer1().Enabled());
    EXPECT_FALSE(trigger(1).isEnabled());
    // The patterns are the digits 0 to 9 in segment order. For example, "0000101" for 1 lights
    // only the upper-right and lower-right segments.
    const QString expected[10] = { "1011111", "0000101", "1110110", "1110101", "0101101", "1111001", "0111011",
        "1000101", "1111111", "1101101" };
    for (const QString& digit : expected) {
        ASSERT_TRUE(window().Timer1().Enabled());
        window().Timer1().fire();
        EXPECT_EQ(segmentsDrawn(), digit);
    }
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Seven Segment LED Display.")));
    EXPECT_EQ(drawn::textOf(picture(), 300, 250), QStringLiteral("Seven Segment LED Display."));
    // After the tenth tick the timer is off, LedCount is back to 0, and the Step button is enabled
    // again.
    EXPECT_FALSE(window().Timer1().Enabled());
    EXPECT_EQ(window().LedCount, 0);
    EXPECT_TRUE(trigger(1).isEnabled());
}

TEST_F(ProgrammingTest, StepTwoShowsTheEvenDigits)
{
    open(7);
    // The step button toggles: pressing "Step 2" sets the step to 2, relabels the button "Step 1",
    // and rewrites the For line to match.
    click(1);
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Step 1"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("For Count = 0 To 9  Step 2")));
    click(0);
    QStringList shown;
    // The loop stops when the timer disables itself. The list holds 0, 2, 4, 6 and 8, so the run
    // takes five ticks.
    while (window().Timer1().Enabled()) {
        window().Timer1().fire();
        shown << segmentsDrawn();
    }
    EXPECT_EQ(shown, QStringList({ "1011111", "1110110", "0101101", "0111011", "1111111" }));
    EXPECT_EQ(window().LedCount, 0);
    EXPECT_TRUE(trigger(1).isEnabled());
}

TEST_F(ProgrammingTest, LeavingTheWindowStopsTheAnimationAndComingBackDoesNotRestartIt)
{
    open(7);
    click(0);
    window().Timer1().fire();
    // Deactivating stops the timer, and activating does not restart it. LedCount keeps the 1
    // reached by the single tick.
    window().deactivate();
    EXPECT_FALSE(window().Timer1().Enabled());
    window().activate();
    EXPECT_FALSE(window().Timer1().Enabled());
    EXPECT_EQ(window().LedCount, 1);
}

// Where the lit LED stands, in picture units, after a tick.
std::optional<QPointF> litLed()
{
    // The last filled circle in palette colour 12 wins. The result is empty when no LED is lit.
    std::optional<QPointF> found;
    for (const auto& op : ProgrammingTest::picture()->ops(vb::PictureOp::Kind::Circle))
        if (op.fillColour == paletteColour(12) && op.filled)
            found = op.p1;
    return found;
}

TEST_F(ProgrammingTest, TheRingLightsOneLedAtATimeClockwise)
{
    open(8);
    click(0);
    // RUN hides itself while the ring runs, and STOP is shown in its place.
    EXPECT_TRUE(trigger(0).isHidden());
    EXPECT_FALSE(trigger(1).isHidden());
    // Nine ticks step the angle down 45 degrees each time from 360, then wrap from 45 back to 360,
    // so the ring turns clockwise on screen.
    const int angles[] = { 360, 315, 270, 225, 180, 135, 90, 45, 360 };
    for (int angle : angles) {
        window().Timer1().fire();
        const auto lit = litLed();
        ASSERT_TRUE(lit) << angle;
        const double rad = angle * 0.017453292;
        // The centre is (400, 250) with radii 65 across and 50 down, and y is scaled by 1.28. At
        // 90 and 270 the offsets are set exactly, not taken from cos and sin. For example, at 360
        // the LED sits at x 465, y 320; at 315, y is 250 + 35.36 before scaling.
        const double dx = angle == 90 || angle == 270 ? 0 : std::cos(rad) * 65;
        const double dy = angle == 90 ? -50 : angle == 270 ? 50 : -std::sin(rad) * 50;
        EXPECT_NEAR(lit->x(), 400 + dx, 0.01) << angle;
        EXPECT_NEAR(lit->y(), (250 + dy) * 1.28, 0.01) << angle;
    }
}

TEST_F(ProgrammingTest, StopPutsTheRingBackToItsFirstLed)
{
    open(8);
    click(0);
    // Three ticks move the ring off its first LED before STOP is pressed.
    window().Timer1().fireWhileEnabled(3);
    click(1);
    EXPECT_FALSE(window().Timer1().Enabled());
    EXPECT_FALSE(trigger(0).isHidden());
    EXPECT_TRUE(trigger(1).isHidden());
    EXPECT_FLOAT_EQ(window().LedAngle, 360);
    click(0);
    window().Timer1().fire();
    ASSERT_TRUE(litLed());
    // The first tick after a fresh RUN lights the 360-degree LED at x 465.
    EXPECT_NEAR(litLed()->x(), 465, 0.01);
}

TEST_F(ProgrammingTest, ATickInAnotherSubTopicDrawsNothing)
{
    open(7);
    // The timer started in sub-topic 7 is fired after sub-topic 3 opens. That tick must add no
    // text to sub-topic 3's picture.
    click(0);
    open(3);
    const size_t before = picture()->ops(vb::PictureOp::Kind::Text).size();
    window().Timer1().fire();
    EXPECT_EQ(picture()->ops(vb::PictureOp::Kind::Text).size(), before);
}

TEST_F(ProgrammingTest, TheNotesFollowTheSubTopicUnderTheWindowCaption)
{
    open(1);
    // The notes window takes the window's caption, and the note paragraphs are chosen by the open
    // sub-topic.
    window().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), window().Caption());
    EXPECT_EQ(Shared.TheoryText2,
        QStringLiteral("Constants are hard coded into the program and requires rewriting of program code for them to "
                       "be changed. "));
    open(5);
    window().TheoryButton();
    EXPECT_FALSE(Shared.TheoryText3.isEmpty());
    // Sub-topic 5 fills TheoryText3 but leaves TheoryText4 empty.
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

} // namespace

} // namespace TEST_FILE
