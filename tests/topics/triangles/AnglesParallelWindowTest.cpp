// The Angles and Parallels window frame: the slider set by each sub-topic,
// kept by a redraw and put back by a set-up, a redraw at every change of it
// (by code and by a drag), print and copy the only toolbar offer, empty notes,
// the tool tip, and the slider and its instruction inside the input panel.
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "topics/triangles/AnglesParallel.h"
#include "windows/Theory.h"

#include <QTest>

namespace TEST_FILE {

namespace {

// Fixture over the one AnglesParallel instance. shownAngle reads the text at (550, 30), where
// sub-topic 0 writes its angle, within a tolerance of 1.0, and gives an empty string when nothing
// is there.
class AnglesParallelWindowTest : public TopicsTest {
protected:
    static AnglesParallel& w() { return AnglesParallel::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static QString shownAngle()
    {
        const auto op = drawn::textAt(pic(), 550, 30, 1.0);
        return op ? op->text : QString();
    }
};

// The last case reopens sub-topic 0 after the others, so its range and start value must come back
// rather than keep those of sub-topic 4.
TEST_F(AnglesParallelWindowTest, EachSubTopicSetsItsSliderAndOffersOnlyPrintAndCopy)
{
    struct Case {
        int subTopic;
        const char* heading;
        int min, max, value;
    };
    const Case cases[] = {
        { 0, "Angle Names.", 0, 360, 45 },
        { 1, "Vertically Opposite Angles.", 20, 75, 48 },
        { 2, "Alternate Angles.", 10, 90, 50 },
        { 3, "Corresponding Angles.", 10, 90, 50 },
        { 4, "Supplementary Angles.", 10, 90, 50 },
        { 0, "Angle Names.", 0, 360, 45 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("ANGLES AND PARALLELS:   ") + QString::fromUtf8(c.heading));
        EXPECT_EQ(w().Slider1()->Min(), c.min);
        EXPECT_EQ(w().Slider1()->Max(), c.max);
        EXPECT_EQ(w().Slider1()->Value(), c.value);
        EXPECT_EQ(Shared.ToolbarMask(120), 3);
        EXPECT_EQ(pic()->toolTip(), QStringLiteral("Drag or click slider pointer to adjust angles."));
        EXPECT_EQ(Shared.DrawOffsetX, 0);
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
        expectPromptRow(w(), {});
        // Every trigger of the form must stay hidden; the streamed index names any trigger that is
        // not.
        for (int i = 0; i < TopicForm::TriggerCount; ++i)
            EXPECT_TRUE((*w().Trigger())(i).isHidden()) << i;
        // Pressing the theory button gives the theory window this window's caption, while all four
        // shared theory texts stay empty.
        w().TheoryButton();
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
        EXPECT_TRUE(Shared.TheoryText1.isEmpty());
        EXPECT_TRUE(Shared.TheoryText2.isEmpty());
        EXPECT_TRUE(Shared.TheoryText3.isEmpty());
        EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    }
}

// A slider change redraws at once. The value set survives a plain redraw but not a fresh set-up,
// and values past the maximum are held at it.
TEST_F(AnglesParallelWindowTest, TheSliderRedrawsAtOnceAndOnlyASetUpPutsItBack)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(shownAngle(), QStringLiteral("Angle shown is  45°"));
    w().Slider1()->setValue(200);
    EXPECT_EQ(shownAngle(), QStringLiteral("Angle shown is  200°"));
    // A redraw for any other reason keeps it; a set-up puts the start value back.
    w().results();
    // results() redraws from the current slider value without resetting it, whereas openSubTopic
    // restores 45.
    EXPECT_EQ(w().Slider1()->Value(), 200);
    EXPECT_EQ(shownAngle(), QStringLiteral("Angle shown is  200°"));
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Slider1()->Value(), 45);
    EXPECT_EQ(shownAngle(), QStringLiteral("Angle shown is  45°"));
    // The range holds the value: beyond the maximum it stops there.
    w().Slider1()->setValue(1000);
    EXPECT_EQ(shownAngle(), QStringLiteral("Angle shown is  360°"));
}

// Drags the knob of sub-topic 1 past the right end of the slider. The value must stop at the
// maximum 75 and the picture must be redrawn with it.
TEST_F(AnglesParallelWindowTest, DraggingTheKnobToTheRightEndShowsTheMaximum)
{
    openSubTopic(w(), 1);
    vb::Slider* slider = w().Slider1();
    slider->show();
    const int y = slider->height() / 2;
    // The knob starts at 48 within the range 20 to 75, so the press lands at width·28/55, a little
    // past the middle of the slider.
    const int knobX = slider->width() * (48 - 20) / (75 - 20);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(knobX, y));
    QTest::mouseMove(slider, QPoint(slider->width() / 2 + 20, y));
    QTest::mouseMove(slider, QPoint(slider->width() + 50, y));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() + 50, y));
    EXPECT_EQ(slider->Value(), 75);
    const auto op = drawn::textAt(pic(), 50, 50, 1.0);
    ASSERT_TRUE(op.has_value());
    EXPECT_EQ(op->text, QStringLiteral("Opposite angles 'a' =  75°"));
}

// The slider and its instruction must be children of the input panel, visible and wholly inside
// its rectangle. The slider's position and size are given in twips and converted to pixels.
TEST_F(AnglesParallelWindowTest, TheSliderAndItsInstructionLieInsideTheInputPanel)
{
    openSubTopic(w(), 0);
    vb::Panel3D* panel = w().Panel3D1();
    for (QWidget* control : { static_cast<QWidget*>(w().Slider1()), static_cast<QWidget*>(w().Label1()) }) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->parentWidget(), panel);
        EXPECT_FALSE(control->isHidden());
        EXPECT_TRUE(panel->rect().contains(control->geometry()))
            << control->geometry().right() << " in " << panel->width();
    }
    EXPECT_EQ(w().Slider1()->geometry(),
        QRect(vb::twipsToPixels(6840), vb::twipsToPixels(240), vb::twipsToPixels(3495), vb::twipsToPixels(255)));
    EXPECT_EQ(w().Label1()->geometry().top(), vb::twipsToPixels(600));
}

// On sub-topic 2, a press on the picture must leave the texts and the slider value (50) unchanged.
// A click, by contrast, hides the theory window shown just before it.
TEST_F(AnglesParallelWindowTest, APressOnThePictureChangesNothingAndAClickHidesTheSharedWindows)
{
    openSubTopic(w(), 2);
    const auto before = pic()->ops(vb::PictureOp::Kind::Text).size();
    // The press handler is called only when one is set.
    if (pic()->MouseDown)
        pic()->MouseDown(1, 0, 100, 100);
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Text).size(), before);
    EXPECT_EQ(w().Slider1()->Value(), 50);
    w().TheoryButton();
    Theory::instance().Show();
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().Visible());
}

} // namespace

} // namespace TEST_FILE
