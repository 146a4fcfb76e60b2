// The Triangle Angles window frame: captions, toolbar offers and buttons per
// sub-topic, the values the buttons step within their limits, the dragged
// object and its drop, a new figure at every click, the bound on stuck random
// sources, and the notes.
#include "tests/support/ClearPlaces.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/AutomaticDrag.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/triangles/TriangleAngles.h"

#include <QTest>

namespace TEST_FILE {

namespace {

class TriangleAnglesWindowTest : public TopicsTest {
protected:
    static TriangleAngles& w() { return TriangleAngles::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    // A button counts as shown unless it is hidden.
    static bool shown(int trigger) { return !(*w().Trigger())(trigger).isHidden(); }
    static QString caption(int trigger) { return (*w().Trigger())(trigger).Caption(); }
    // The object's top left corner in picture units.
    static QPointF objectAt() { return pic()->fromPixels(QPointF(w().Picture2()->pos())); }
    static void click(int trigger) { QTest::mouseClick(w().Trigger()->get(trigger), Qt::LeftButton); }
    // Everything the picture printed, in order: two drawings with equal texts drew the same figure.
    static QStringList printed()
    {
        QStringList out;
        // Only Text ops are gathered, so two figures that differ only in their lines compare
        // equal.
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
            out << op.text;
        return out;
    }
};

TEST_F(TriangleAnglesWindowTest, TheTitlePanelTakesTheWidthOfAnEmptyInputPanel)
{
    struct Case {
        int subTopic;
        bool inputPanelShows; // something to press in it
    };
    // Sub-topic 5 comes both before and after 0, so the layout has to follow the current input
    // panel and not the first one laid out.
    for (const Case c : { Case { 5, false }, Case { 0, true }, Case { 5, false } }) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        const QRect input = w().Panel3D1()->geometry();
        const QRect title = w().SSPanel1()->geometry();
        // Width 0 stands for an empty input panel; sub-topic 5 has nothing to press in it.
        EXPECT_EQ(input.width() > 0, c.inputPanelShows) << input.width();
        // The title starts 10 past the input panel's right edge, which is its left edge when the
        // panel is empty, and ends 14 short of the form's scale width.
        EXPECT_EQ(title.left(), input.left() + input.width() + 10);
        EXPECT_EQ(title.right(), w().ScaleWidth() - 14);
    }
}

TEST_F(TriangleAnglesWindowTest, EachSubTopicHasItsCaptionButtonsToolbarAndObject)
{
    struct Case {
        int subTopic;
        const char* heading;
        bool trigger0, trigger1;
        QString caption0, caption1; // as the set-up or the drawing leaves them
        int mask;
        bool object;
    };
    // The toolbar mask is 7 for sub-topics 1, 5 and 6 and 15 for the rest; an empty caption means
    // that caption is not checked.
    const Case cases[] = {
        { 0, "Triangle Interior Angles.", true, false, "New Angles", "", 15, false },
        { 1, "Congruent Triangles.", true, false, "New Angles", "", 7, false },
        { 2, "Quadrilateral Interior Angles.", true, false, "New Angles", "", 15, false },
        { 3, "Exterior Angles.", true, false, "New Angles", "", 15, false },
        { 4, "Octagonal Angles.", true, true, "Maximise", "Minimise", 15, false },
        { 5, "Locus or Loci.", false, false, "", "", 7, true },
        { 6, "Enlargement.", true, true, "", "", 7, false },
        { 7, "Negative Scale Factor.", true, true, "", "", 15, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("TRIANGLE ANGLES:   ") + QString::fromUtf8(c.heading));
        EXPECT_EQ(Shared.ToolbarMask(56), c.mask);
        EXPECT_EQ(shown(0), c.trigger0);
        EXPECT_EQ(shown(1), c.trigger1);
        // Button 2 is hidden in every sub-topic.
        EXPECT_FALSE(shown(2));
        // A caption is compared only where the button shows and a caption is given.
        if (c.trigger0 && !c.caption0.isEmpty()) {
            EXPECT_EQ(caption(0), c.caption0);
        }
        if (c.trigger1 && !c.caption1.isEmpty()) {
            EXPECT_EQ(caption(1), c.caption1);
        }
        // The prompt row is empty after every set-up.
        expectPromptRow(w(), {});
        EXPECT_EQ(!w().Picture2()->isHidden(), c.object);
        // Only the locus shows the object, with its top left corner at (300, 105).
        if (c.object) {
            // Within the pixel that holds the unit.
            EXPECT_NEAR(objectAt().x(), 300, 1.0);
            EXPECT_NEAR(objectAt().y(), 105, 1.0);
        }
        // DrawOffsetX reads 0 after every set-up, sub-topic 7 included, although that sub-topic's
        // texts stand 75 units right.
        EXPECT_EQ(Shared.DrawOffsetX, 0);
    }
}

TEST_F(TriangleAnglesWindowTest, ButtonsStepTheValuesWithinTheirLimitsAndEverySetUpResetsThem)
{
    struct Case {
        int subTopic;
        int trigger;
        int clicks;
        // A pointer to member lets one table check either OctagonSize or ScaleFactor.
        int16_t TriangleAngles::*value;
        int16_t expected;
    };
    // Ten clicks of button 0 take OctagonSize from 100 to 200, so each adds 10, and an eleventh
    // stays at 200; five of button 1 reach 50. ScaleFactor goes from 3 to its limit of 5 in two
    // clicks up, or to 1 in two clicks down, and extra clicks change nothing. New Angles in
    // sub-topic 0 leaves the factor at 3.
    const Case cases[] = {
        { 4, 0, 10, &TriangleAngles::OctagonSize, 200 },
        { 4, 0, 11, &TriangleAngles::OctagonSize, 200 },
        { 4, 1, 5, &TriangleAngles::OctagonSize, 50 },
        { 4, 1, 6, &TriangleAngles::OctagonSize, 50 },
        { 6, 0, 2, &TriangleAngles::ScaleFactor, 5 },
        { 6, 0, 3, &TriangleAngles::ScaleFactor, 5 },
        { 7, 1, 3, &TriangleAngles::ScaleFactor, 1 },
        { 7, 1, 2, &TriangleAngles::ScaleFactor, 1 },
        { 0, 0, 3, &TriangleAngles::ScaleFactor, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.subTopic) + " button " + std::to_string(c.trigger) + " x" + std::to_string(c.clicks));
        openSubTopic(w(), c.subTopic);
        for (int n = 0; n < c.clicks; ++n)
            click(c.trigger);
        EXPECT_EQ(w().*c.value, c.expected);
        // The window stays the current form through all the clicks.
        EXPECT_EQ(Shared.CurrentForm, &w());
    }
    // Another set-up, also from 6 to 7, brings the start values back.
    openSubTopic(w(), 6);
    click(0);
    openSubTopic(w(), 7);
    EXPECT_EQ(w().ScaleFactor, 3);
    click(0);
    click(0);
    openSubTopic(w(), 4);
    EXPECT_EQ(w().OctagonSize, 100);
    EXPECT_EQ(w().ScaleFactor, 3);
    EXPECT_FLOAT_EQ(w().ObjectX, 300);
}

TEST_F(TriangleAnglesWindowTest, TheObjectDroppedInLocusMovesThereAndElsewhereADropOnlyRedraws)
{
    openSubTopic(w(), 5);
    // The probe text marks the picture: if it is gone after a drop, the picture was cleared and
    // drawn again.
    pic()->Print(QStringLiteral("probe"));
    // The drop at (420, 33) moves the object's left edge to 420; its y is not taken.
    vb::dropOnto(*pic(), w().Picture2(), 420, 33);
    EXPECT_FLOAT_EQ(w().ObjectX, 420);
    EXPECT_NEAR(objectAt().x(), 420, 1.0);
    EXPECT_NEAR(objectAt().y(), 105, 1.0); // its top is left alone
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("probe"))); // redrawn

    // Another control dropped changes nothing but redraws.
    pic()->Print(QStringLiteral("probe"));
    // Dropping a button instead of the object keeps ObjectX at 420.
    vb::dropOnto(*pic(), w().Trigger()->get(0), 100, 33);
    EXPECT_FLOAT_EQ(w().ObjectX, 420);
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("probe")));

    // In the quadrilateral a drop is a redraw: a new figure.
    const ScriptedRandom first({ 0.25, 0.0, 0.25, 1.0 / 3, 30.0 / 145 });
    openSubTopic(w(), 2);
    const QStringList before = printed();
    const ScriptedRandom second({ 0.5, 0.0, 0.25, 1.0 / 3, 30.0 / 145 });
    vb::dropOnto(*pic(), w().Picture2(), 420, 33);
    EXPECT_NE(printed(), before);
    // The exact event string pins down the random calls one quadrilateral redraw makes.
    EXPECT_EQ(second.events(), "RdddRdRd");
    // Outside the locus a drop leaves ObjectX at its start value of 300.
    EXPECT_FLOAT_EQ(w().ObjectX, 300);
}

TEST_F(TriangleAnglesWindowTest, TheObjectDraggedWithTheMouseIsDroppedWhereItIsReleased)
{
    openSubTopic(w(), 5);
    vb::PictureBox* object = w().Picture2();
    // The grab point is 5 pixels into the object, from its top left corner.
    const QPoint grab(5, 5);
    // Pressed 5 pixels into the object and released over the picture near (500, 200).
    const QPoint release = pic()->toPixels(QPointF(500, 200)).toPoint() - object->pos();
    // releasedAt is the same release point in the picture's pixel coordinates.
    const QPoint releasedAt = object->pos() + release;
    QTest::mousePress(object, Qt::LeftButton, Qt::NoModifier, grab);
    // A move half way gives the drag some motion before the final position.
    QTest::mouseMove(object, (grab + release) / 2);
    QTest::mouseMove(object, release);
    QTest::mouseRelease(object, Qt::LeftButton, Qt::NoModifier, release);
    // The release point is where its left edge goes.
    EXPECT_NEAR(w().ObjectX, pic()->fromPixels(QPointF(releasedAt)).x(), 0.01);
    EXPECT_NEAR(w().ObjectX, 500, 1.0);
    EXPECT_NEAR(objectAt().x(), w().ObjectX, 1.0);
}

TEST_F(TriangleAnglesWindowTest, EveryNewAnglesClickDrawsAnotherFigureEvenWithTheClockStopped)
{
    // With the clock stopped at 1000, the time cannot be what tells two clicks apart.
    vb::setClock([] { return 1000.0; });
    for (int subTopic : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        click(0);
        const QStringList first = printed();
        click(0);
        EXPECT_NE(printed(), first);
    }
}

TEST_F(TriangleAnglesWindowTest, AStuckRandomSourceEndsTheRedrawAfterItsAttempts)
{
    // Every draw 0.5: a is 105, so no quadrilateral ever passes.
    openSubTopic(w(), 2);
    // Every random draw returns 0.5.
    const ScriptedRandom stuck({ 0.5 });
    w().results();
    // 80000 events are 10000 attempts of 8 events each, after which the redraw stops trying.
    EXPECT_EQ(stuck.events().size(), size_t(10000 * 8));
    // The last attempt was rejected before anything of it was drawn.
    EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::Text).empty());
    EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::Line).empty());
    // The caption is the one the set-up gave, so the stop did not change it.
    EXPECT_EQ(w().Caption(), QStringLiteral("TRIANGLE ANGLES:   Quadrilateral Interior Angles."));
}

TEST_F(TriangleAnglesWindowTest, NotesOfEachSubTopic)
{
    struct Case {
        int subTopic;
        std::array<QString, 4> opening; // empty: the paragraph is empty
    };
    const Case cases[] = {
        { 0,
            { "A triangle is a three sided polygon.",
                "There will be three internal angles formed, the sum of which will always equal 180°. When",
                "In electronics angles are usually based on those around a right angle triangle.",
                "It is normal practice to use a triangle where the sides represent voltage or current amplitude" } },
        { 1,
            { "Congruent means consistent or the same as.", "Therefore the two triangles are the same size and shape.",
                "If two identical triangles are formed as a result of your electronics calculations", "" } },
        { 2,
            { "A quadrilateral is a four sided shape, quad meaning four.",
                "However, if the side lengths change the internal angles will not remain at 90° as",
                "Should you be required to calculate the resistivity of a piece of material",
                "The individual areas can then be added to find the total cross sectional area." } },
        { 3,
            { "To measure exterior angles it is necessary to extend the lines which make up the sides of a triangle.",
                "They can also be found mathematically by subtracting each internal angle from 180°.", "", "" } },
        { 4,
            { "An octagon is an eight sided figure.",
                "Each side is the same length, and irrespective of size the internal angles", "", "" } },
        { 5,
            { "The locus or loci is the distance between two fixed points and a moving object.",
                "It can be clearly seen that at any instant along the object path there is an equal distance between "
                "the object and each of the two fixed points A and B.",
                "", "" } },
        { 6,
            { "Enlargement or reduction in the size of a drawing occurs when a scale factor is applied",
                "The result is an image of the object. Scale factors greater than one will increase the image size and "
                "those less than one (not shown) a reduction.",
                "", "" } },
        { 7,
            { "Apply a negative scale factor and the image turns upside down.",
                "The scale factor can be found in one of two ways. Dividing the distance d2 by d1", "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        w().TheoryButton();
        // The four paragraphs Shared holds after TheoryButton, in order.
        const QString texts[] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        for (int i = 0; i < 4; ++i) {
            // An empty expected opening requires an empty paragraph, and any other requires a
            // paragraph that begins with it.
            if (c.opening[size_t(i)].isEmpty()) {
                EXPECT_TRUE(texts[i].isEmpty()) << i;
            } else {
                EXPECT_TRUE(texts[i].startsWith(c.opening[size_t(i)])) << i << ": " << qPrintable(texts[i]);
            }
        }
        if (c.subTopic == 0) {
            // The third paragraph of sub-topic 0 ends with this text, two spaces included.
            EXPECT_TRUE(texts[2].endsWith(QStringLiteral("will still  = 180°.")));
        }
        if (c.subTopic == 1 || c.subTopic == 3) {
            // For sub-topics 1 and 3 the whole first paragraph is the opening.
            EXPECT_EQ(texts[0], c.opening[0]);
        }
        if (c.subTopic == 3) {
            EXPECT_EQ(texts[1], c.opening[1]);
        }
    }
}

TEST_F(TriangleAnglesWindowTest, RedrawsAtAZoomedDisplayKeepThePanelHeight)
{
    for (int subTopic : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        Shared.DisplayZoom = 1;
        w().results();
        const int height = w().Calcbox()->height();
        for (int n = 0; n < 10; ++n)
            w().results();
        EXPECT_EQ(w().Calcbox()->height(), height);
        // For sub-topics 0 to 3 the height is at most 334, where sub-topics 4 to 7 require exactly
        // 296.
        EXPECT_LE(height, 2 * 167);
        Shared.DisplayZoom = 0;
    }
}

TEST_F(TriangleAnglesWindowTest, TheRedrawEmptiesThePictureToolTip)
{
    openSubTopic(w(), 0);
    // A tooltip set by hand before the redraw must not outlive it.
    pic()->setToolTip(QStringLiteral("left over"));
    w().results();
    EXPECT_TRUE(pic()->toolTip().isEmpty());
}

// The object's caption stands clear of the width over the T, at either size.
TEST_F(TriangleAnglesWindowTest, NegativeScaleFactorObjectCaptionStandsClearOfItsWidth)
{
    // Sub-topic 7 with nothing typed, at the normal size and after scaling up, as the third field
    // says.
    const ClearPlace places[] = {
        { 7, {}, false },
        { 7, {}, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        // The result lists the offending texts, so an empty list is a pass and a failure shows
        // which texts are at fault.
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
