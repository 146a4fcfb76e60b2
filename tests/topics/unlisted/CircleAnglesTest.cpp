// The circle window: its prompts, labels and limits, the extra button of each
// sub-topic, the drawings' texts at the defaults and with a fixed random
// source, and the values it keeps or exchanges.
#include "tests/support/ClearPlaces.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"
#include "topics/unlisted/CircleAngles.h"

#include <cmath>
#include <optional>

namespace TEST_FILE {

namespace {

using drawn::StyledText;

class CircleAnglesTest : public TopicsTest {
protected:
    // w() returns CircleAngles::instance(), the one window that every test here opens and draws
    // on. pic() is its drawing and calc() is its calculations panel.
    static CircleAngles& w() { return CircleAngles::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }
    // onPicture and onCalc convert the UTF-8 literal before matching, so texts holding ° or ² in
    // the source compare with the characters the window draws.
    static bool onPicture(const char* text) { return drawn::hasText(pic(), QString::fromUtf8(text)); }
    static bool onCalc(const char* text) { return drawn::hasText(calc(), QString::fromUtf8(text)); }
    // calcLine joins the texts on row y of the calculations panel into one string at scale 1.0.
    // Parts of a fraction stand off that row, so the chord's line reads "Sin()" with nothing
    // between the brackets.
    static QString calcLine(int y) { return drawn::line(calc(), y, std::nullopt, 1.0); }
};

TEST_F(CircleAnglesTest, ChordAtTheDefaults)
{
    // Sub-topic 2 is the chord, with a radius of 25 and an angle of 35 at the defaults. The chord
    // is Sin(35/2) × 25 × 2 = 0.3007 × 50 = 15.04cm, the value that both the picture and the
    // working show.
    openSubTopic(w(), 2);
    EXPECT_EQ(w().Caption(), QStringLiteral("CIRCLE ANGLES:   Chord of a Circle."));
    EXPECT_EQ(label(w(), 0), QStringLiteral("25cm"));
    EXPECT_EQ(label(w(), 1), QStringLiteral(" 35°"));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    // The picture's texts are checked with their place, colour and font as well as their words.
    drawn::expectStyledText(pic(), { 20, 30, "Radius  = 25cm", 12, 8, true, false });
    drawn::expectStyledText(pic(), { 20, 230, "Length of chord = 15.04cm", 5, 8, true, false });
    const auto first = drawn::textAt(calc(), 10, 25, 1.0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, QStringLiteral("Length of Chord = Sin("));
    // The fraction of the angle over 2 stands above and below the line.
    EXPECT_EQ(calcLine(25), QStringLiteral("Length of Chord = Sin() × 25 × 2 = 15.04cm"));
    // The 35 of the fraction stands above the row read by calcLine, so it is looked for anywhere
    // on the panel.
    EXPECT_TRUE(onCalc("35"));
    // The toolbar state is compared as one whole mask; ExtraButtonAndToolbarBySubTopic expects the
    // same 15 for every sub-topic that has the Equation Editor button.
    EXPECT_EQ(Shared.ToolbarMask(64), 15);
}

TEST_F(CircleAnglesTest, ChordAngleIsLimitedTo180)
{
    openSubTopic(w(), 2);
    // Prompt 1 is the chord's angle. 200 is cut to the limit, with exactly one message saying so.
    enterValue(w(), 1, QStringLiteral("200"));
    EXPECT_EQ(w().ChordAngle, 180);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(messages.messages()[0].text,
        QStringLiteral("Your input value is out of range and has been restricted to  180°"));
    EXPECT_EQ(label(w(), 1), QStringLiteral(" 180°"));
    // At the limit the chord is Sin(180/2) × 25 × 2 = 1 × 50 = 50cm, the diameter.
    EXPECT_TRUE(onPicture("Length of chord = 50cm"));

    // The messages are cleared, so the next check sees only what entering exactly 180 raises:
    // nothing, because the limit itself is accepted.
    messages.clear();
    enterValue(w(), 1, QStringLiteral("180"));
    EXPECT_TRUE(messages.messages().empty());
    // 60° gives Sin(30) × 50 = 0.5 × 50 = 25cm.
    enterValue(w(), 1, QStringLiteral("60"));
    EXPECT_TRUE(onPicture("Length of chord = 25cm"));
}

TEST_F(CircleAnglesTest, AngleAIsLimitedTo89)
{
    // Sub-topic 9 holds angle A, limited to 89. 95 is cut to 89 with one message, and 89 entered
    // afterwards raises none.
    openSubTopic(w(), 9);
    enterValue(w(), 0, QStringLiteral("95"));
    EXPECT_EQ(w().AngleA, 89);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
        QStringLiteral("Your input value is out of range and has been restricted to  89°"));
    messages.clear();
    enterValue(w(), 0, QStringLiteral("89"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(CircleAnglesTest, CircleTheoremAtTheDefault)
{
    // At the default, angle 'a works out as 90 - 48 = 42°, and the picture also shows angle c as
    // 42°. This sub-topic hides the extra button.
    openSubTopic(w(), 9);
    EXPECT_TRUE(onPicture("angle c =  42°"));
    EXPECT_TRUE(onPicture("angle = 'a =  42°"));
    EXPECT_TRUE(onCalc("angle 'a = 90 -  48 =  42°"));
    EXPECT_TRUE((*w().Trigger())(0).isHidden());
}

TEST_F(CircleAnglesTest, AreaFromTheRadius)
{
    // Sub-topic 1 works out the area from a radius of 55: π × 55 × 55 = 9503.32cm². The diameter
    // of 110cm is printed as 1.10m and kept in PositionD.
    openSubTopic(w(), 1);
    EXPECT_TRUE(onPicture("Radius = 55cm"));
    EXPECT_TRUE(onPicture("Diameter = 1.10m"));
    EXPECT_TRUE(onPicture("pi =  3.141593"));
    EXPECT_TRUE(onPicture("Area = 9503.32cm²"));
    EXPECT_EQ(calcLine(25), QStringLiteral("Area =  3.141593 ×  55 ×  55= 9503.32cm²"));
    EXPECT_EQ(w().PositionD, 110);

    // Typing -30 leaves a radius of 30, giving π × 900 = 2827.43cm². Text that is not a number
    // leaves the radius at 0.
    typeValue(w(), 0, QStringLiteral("-30"));
    EXPECT_EQ(w().CircleRadius, 30);
    EXPECT_TRUE(onPicture("Area = 2827.43cm²"));
    typeValue(w(), 0, QStringLiteral("abc"));
    EXPECT_EQ(w().CircleRadius, 0);
}

TEST_F(CircleAnglesTest, ADiameterBeyondASingleIsNeitherStoredNorShown)
{
    // drawWith sets the radius before sub-topic 1 draws. Doubling 3e38 goes past a float's largest
    // value of about 3.4e38, so no diameter is written.
    drawWith(w(), 1, [] { w().CircleRadius = 3e38f; });
    EXPECT_EQ(w().PositionD, 110); // what the set-up drawing stored
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Diameter =")).isEmpty());
}

TEST_F(CircleAnglesTest, AnAreaBeyondASingleIsLeftOut)
{
    // 1e30 squared is 1e60, well past a float's range, so no area in cm² is printed. The loop then
    // requires that no text on the picture spells out an infinite or undefined number.
    drawWith(w(), 1, [] { w().CircleRadius = 1e30f; });
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Area =")).filter(QStringLiteral("cm²")).isEmpty());
    for (const auto& op : drawn::texts(pic()))
        EXPECT_FALSE(op.text.contains(QStringLiteral("inf")) || op.text.contains(QStringLiteral("nan")))
            << op.text.toStdString();
}

TEST_F(CircleAnglesTest, RadiusFromTheDiameterComesBackAfterAnotherSubTopic)
{
    // Sub-topic 0 works out the radius from the diameter: 264cm, shown as 2.64m, halved to 1.32m.
    // The 264 also appears on the panel.
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("2.64m"));
    EXPECT_TRUE(onPicture("Diameter = 2.64m"));
    EXPECT_TRUE(onPicture("Radius = 1.32m"));
    EXPECT_EQ(calcLine(25), QStringLiteral("Radius == 1.32m"));
    EXPECT_TRUE(onCalc("264"));
    // After 50 is entered here, sub-topic 12's fourth label reads 264°, and returning to sub-topic
    // 0 shows 2.64m again rather than the value entered.
    enterValue(w(), 0, QStringLiteral("50"));
    openSubTopic(w(), 12);
    EXPECT_EQ(label(w(), 3), QStringLiteral(" 264°"));
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("2.64m"));
}

TEST_F(CircleAnglesTest, CyclicQuadrilateralAtTheDefaults)
{
    // Sub-topic 12 draws four points on a circle of radius 100. Each side is worked out as Sin(arc
    // / 2) × 100 × 2, and the 70 found on the panel is the arc between A and B.
    openSubTopic(w(), 12);
    for (const char* text : { "Distance A to B 1.14m", "Distance B to C 1.11m", "Distance C to D 1.42m",
             "Distance D to A 1.81m", "Position A =  35°" })
        EXPECT_TRUE(onPicture(text)) << text;
    EXPECT_EQ(calcLine(25), QStringLiteral("Distance A to B = Sin() × 100 × 2 = 1.14m"));
    EXPECT_TRUE(onCalc("70"));
    drawn::expectStyledText(pic(), { 582, 90, "A", 12, 8, true, false });

    // Swapping the positions of A and B leaves the side from A to B at 1.14m, so the order of the
    // two points does not change its length.
    drawWith(w(), 12, [] {
        w().PositionA = 105;
        w().PositionB = 35;
    });
    EXPECT_TRUE(onPicture("Distance A to B 1.14m"));
}

TEST_F(CircleAnglesTest, CircumferenceAndSubtendedAnglesAtTheDefaults)
{
    // In sub-topic 10 the angle at the circumference of 117.5° is over 90, so it is obtuse. In
    // sub-topic 11 the subtended angle is twice that, 235°, which is over 180 and so reflex.
    openSubTopic(w(), 10);
    EXPECT_TRUE(onPicture("angle ø =  117.5°"));
    EXPECT_TRUE(onPicture("Circumference angle is obtuse."));
    openSubTopic(w(), 11);
    EXPECT_TRUE(onPicture("Subtended angle =  235°"));
    EXPECT_TRUE(onPicture("Subtended angle is reflex."));
    EXPECT_TRUE(onCalc("Subtended angle =  117.5 × 2 =  235°"));
}

TEST_F(CircleAnglesTest, StartAfterEndIsExchangedAndTheLabelsShowTheHeldValues)
{
    struct Case {
        int subTopic;
        const char* angle;
    };
    // In both sub-topics, 300 entered as the start lies past the held end of 285, so the two are
    // exchanged. The arc is then 300 - 285 = 15° subtended, and half of that, 7.5°, at the
    // circumference.
    for (const Case c : { Case { 10, "angle ø =  7.5°" }, Case { 11, "Subtended angle =  15°" } }) {
        openSubTopic(w(), c.subTopic);
        enterValue(w(), 0, QStringLiteral("300"));
        EXPECT_TRUE(onPicture("Start angle  285°")) << c.subTopic;
        EXPECT_TRUE(onPicture("End angle  300°")) << c.subTopic;
        EXPECT_TRUE(onPicture(c.angle)) << c.subTopic;
        // The labels show the exchanged values that are held, not the order in which they were
        // typed.
        EXPECT_EQ(label(w(), 0), QStringLiteral(" 285°"));
        EXPECT_EQ(label(w(), 1), QStringLiteral(" 300°"));
    }
}

TEST_F(CircleAnglesTest, ExactAnglesHaveTheirOwnClass)
{
    // A 90° arc is exactly a right angle when subtended. A 0 to 360 arc gives 360 / 2 = 180° at
    // the circumference, a straight angle.
    drawWith(w(), 11, [] {
        w().StartAngle = 0;
        w().EndAngle = 90;
    });
    EXPECT_TRUE(onPicture("Subtended angle is a right angle."));
    drawWith(w(), 10, [] {
        w().StartAngle = 0;
        w().EndAngle = 360;
    });
    EXPECT_TRUE(onPicture("Circumference angle is a straight angle."));
}

TEST_F(CircleAnglesTest, RandomExamplesWithAFixedSource)
{
    // The scripted source fixes each random example. At 0.5 the arc is 170 × 0.5 - 10 = 75°, and
    // 360 - 75 = 285 is the major angle.
    ScriptedRandom random({ 0.5 });
    struct Case {
        int subTopic;
        std::vector<const char*> texts;
    };
    // At radius 12, sub-topic 7 gives a sector of π × 144 × 75 / 360 = 94.25, a triangle of ½ ×
    // 144 × Sin 75 = 69.55, and a segment of 94.25 - 69.55 = 24.70. Sub-topic 5 gives 2π × 1.25 =
    // 7.85m, and a quarter of it is 1.96m. Sub-topic 8 gives π × 1.25² = 4.91m² and 4.91 × 75 /
    // 360 = 1.02m².
    const Case cases[] = {
        { 3, { "Contact point.  180°" } },
        { 4, { "Minor arc angle  90°", "Major arc angle  270°" } },
        { 5, { "Arc angle ø =  90°", "Radius. = 1.25m", "Circumference = 7.85m", "Arc length = 1.96m" } },
        { 6, { "Minor segment angle  75°", "Major segment angle  285°" } },
        { 7, { "Radius. 12cm.", "Sector Area = 94.25cm²", "Triangle Area = 69.55cm²", "Segment Area = 24.70cm²" } },
        { 8, { "Radius.1.25m", "Major sector angle  285°", "Total Circle Area = 4.91m²", "Sector Area = 1.02m²" } },
    };
    for (const Case& c : cases) {
        openSubTopic(w(), c.subTopic);
        for (const char* text : c.texts)
            EXPECT_TRUE(onPicture(text)) << c.subTopic << ": " << text;
        // Only sub-topic 7 gives its radius in cm, so only there is the held value checked as
        // well.
        if (c.subTopic == 7) {
            EXPECT_EQ(w().CircleRadius, 12);
        }
    }
}

// The minor angle is printed in whole degrees and the major one as what is
// left of 360, so the two printed always make the whole circle.
TEST_F(CircleAnglesTest, MinorAndMajorAnglesPrintedAddUpTo360)
{
    const struct {
        int subTopic;
        double endDraw; // the arc is 170 x this - 10 degrees long
        const char* minor;
        const char* major;
    } cases[] = {
        { 6, 0.5, "Minor segment angle  75°", "Major segment angle  285°" },
        { 6, 0.65, "Minor segment angle  100°", "Major segment angle  260°" },
        { 8, 0.5, "Minor sector angle  75°", "Major sector angle  285°" },
        { 8, 0.65, "Minor sector angle  100°", "Major sector angle  260°" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.minor) + " in sub-topic " + std::to_string(c.subTopic));
        // The third scripted value is the arc's draw. 0.65 gives 170 × 0.65 - 10 = 100.5°, printed
        // as 100, with the major angle printed as 360 - 100 = 260 rather than 259.5.
        ScriptedRandom random({ 0.5, 0.5, c.endDraw });
        openSubTopic(w(), c.subTopic);
        EXPECT_TRUE(onPicture(c.minor));
        EXPECT_TRUE(onPicture(c.major));
    }
}

// Every drawing ends on the calculations panel sized for the zoom: one
// Scale Up doubles its height while its scale stays, and the sector's
// working, the widest line, stays inside it. At the first size the sector's
// panel shows the 148 units of the shorter ones over its height.
TEST_F(CircleAnglesTest, EachDrawingEndsWithThePanelSizedForTheZoom)
{
    const struct {
        int subTopic;
        int height;
    } cases[] = { { 0, 148 }, { 1, 148 }, { 2, 148 }, { 3, 148 }, { 4, 148 }, { 5, 148 }, { 6, 148 }, { 7, 167 },
        { 8, 250 }, { 9, 148 }, { 10, 148 }, { 11, 148 }, { 12, 200 } };
    // The main form is loaded before the loop that sends the toolbar's Scale Up and Scale Down.
    MDIForm1::instance().Load();
    // The largest radius and a long arc: the longest sector working.
    ScriptedRandom random({ 0.99, 0, 0.99 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(calc()->height(), c.height);
        // Sub-topic 8 is the one whose scale height differs from its pixel height: the panel is
        // 250 high but shows 148 units. After Scale Up, every panel's scale height equals its
        // first-size pixel height.
        EXPECT_EQ(calc()->ScaleHeight(), float(c.subTopic == 8 ? 148 : c.height));
        ToolbarButtonAction(toolbar::ScaleUp);
        EXPECT_EQ(calc()->height(), 2 * c.height);
        EXPECT_EQ(calc()->ScaleHeight(), float(c.height));
        EXPECT_EQ(calc()->ScaleWidth(), 417.0f);
        // The ink box of each text on the panel, not only its starting point, has to end inside
        // the panel's width and height.
        for (const vb::PictureOp& op : calc()->ops(vb::PictureOp::Kind::Text)) {
            const QRectF ink = textInk(*calc(), op);
            EXPECT_LE(ink.right(), calc()->width()) << qPrintable(op.text);
            EXPECT_LE(ink.bottom(), calc()->height()) << qPrintable(op.text);
        }
        // Scale Down returns to the first size, so each case starts from the same zoom.
        ToolbarButtonAction(toolbar::ScaleDown);
    }
}

// The sector's working at the first size: the fraction's numerator and
// denominator stand well apart from its bar, as on the shorter panels.
TEST_F(CircleAnglesTest, TheSectorFractionReadsClearAtTheFirstSize)
{
    // These are the same draws as the panel test: the largest radius and a long arc, which give
    // the widest working.
    ScriptedRandom random({ 0.99, 0, 0.99 });
    openSubTopic(w(), 8);
    std::optional<QRectF> numerator, denominator;
    for (const vb::PictureOp& op : calc()->ops(vb::PictureOp::Kind::Text)) {
        // The denominator is the text "360". The numerator is the first text above y 100 that has
        // a decimal point and no space, which is the bare number over the bar.
        if (op.text == QStringLiteral("360"))
            denominator = textInk(*calc(), op);
        else if (!numerator && op.p1.y() < 100 && op.text.contains(QLatin1Char('.'))
            && !op.text.contains(QLatin1Char(' ')))
            numerator = textInk(*calc(), op);
    }
    ASSERT_TRUE(numerator && denominator);
    // The numerator's bottom and the denominator's top must be at least 10 units apart, and the
    // numerator must not start above 80.
    EXPECT_GE(denominator->top() - numerator->bottom(), 10)
        << qPrintable(inkPlace(*numerator)) << " " << qPrintable(inkPlace(*denominator));
    EXPECT_GE(numerator->top(), 80);
    EXPECT_EQ(textsOutsideOrOver(*calc()), QStringList {});
}

TEST_F(CircleAnglesTest, ATooNarrowArcIsDrawnAgain)
{
    // The first scripted draws give an arc too narrow to use. The drawing draws again until it
    // reaches the 75° arc and a radius of 125.
    ScriptedRandom random({ 0, 0.9, 0, 0.5 });
    openSubTopic(w(), 6);
    EXPECT_TRUE(onPicture("Minor segment angle  75°"));
    EXPECT_EQ(w().CircleRadius, 125);
}

TEST_F(CircleAnglesTest, ExtraButtonAndToolbarBySubTopic)
{
    // Sub-topics 3, 4 and 6 are random examples. They offer Next Example, hide the select button
    // and leave the toolbar mask at 7.
    for (int sub : { 3, 4, 6 }) {
        openSubTopic(w(), sub);
        EXPECT_EQ(Shared.ToolbarMask(64), 7) << sub;
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Next Example"));
        EXPECT_TRUE((*w().SelectButton())(0).isHidden());
    }
    // Sub-topics 9, 10 and 11 have no extra button.
    for (int sub : { 9, 10, 11 }) {
        openSubTopic(w(), sub);
        EXPECT_TRUE((*w().Trigger())(0).isHidden()) << sub;
    }
    // Sub-topics 0, 1, 2 and 12 offer the Equation Editor and leave the mask at 15.
    for (int sub : { 0, 1, 2, 12 }) {
        openSubTopic(w(), sub);
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor")) << sub;
        EXPECT_EQ(Shared.ToolbarMask(64), 15) << sub;
    }
}

TEST_F(CircleAnglesTest, NextExampleDrawsAgain)
{
    ScriptedRandom random({ 0.5 });
    openSubTopic(w(), 3);
    // The events of the opening drawing are cleared, so only the draws made after the click are
    // recorded.
    random.clearEvents();
    w().Trigger_Click(0);
    EXPECT_EQ(random.events(), "Rd");
}

TEST_F(CircleAnglesTest, ALabelWrittenWhileInputIsSuppressedStoresNothing)
{
    openSubTopic(w(), 1);
    const size_t drawn = pic()->log().size();
    // With SuppressInput set, writing the value field and the label's caption must leave the
    // radius at 55 and add nothing to the picture's log.
    Shared.SuppressInput = true;
    InputForm::instance().InputValue().setText(QStringLiteral("7"));
    (*w().InputLabel())(0).setCaption(QStringLiteral("7"));
    EXPECT_EQ(w().CircleRadius, 55);
    EXPECT_EQ(pic()->log().size(), drawn);
}

TEST_F(CircleAnglesTest, EquationEditorDoesNotRedraw)
{
    ScriptedRandom random({ 0.5 });
    openSubTopic(w(), 0);
    random.clearEvents();
    w().Trigger_Click(0);
    // The Equation Editor's click makes no random draws, so nothing is drawn again.
    EXPECT_EQ(random.events(), "");
}

TEST_F(CircleAnglesTest, TheMarkerOfTheTangentAngleAtZeroIsAQuarterArc)
{
    drawWith(w(), 9, [] { w().AngleA = 0; });
    bool quarter = false;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Arc))
        if (op.colour == paletteColour(3))
            quarter = std::fabs(std::fabs(op.end) - std::fabs(op.start) - M_PI / 2) < 0.01 && op.start > 0;
    EXPECT_TRUE(quarter);
}

// An end at 360° lies on the axis at 0°: its label goes below the end, clear of
// "0°", at either size.
TEST_F(CircleAnglesTest, RadiusLabelsStandClearOfTheAxisDegrees)
{
    // Each place names a sub-topic, the prompts with the keys entered into them, and a flag; every
    // set of values is listed with the flag both false and true.
    const ClearPlace places[] = {
        { 10, { { 0, "999999999999999" } }, false },
        { 10, { { 0, "999999999999999" } }, true },
        { 10, { { 0, "9999999.9999999" } }, false },
        { 10, { { 0, "9999999.9999999" } }, true },
        { 10, { { 1, "999999999999999" } }, false },
        { 10, { { 1, "999999999999999" } }, true },
        { 10, { { 1, "9999999.9999999" } }, false },
        { 10, { { 1, "9999999.9999999" } }, true },
        { 10, { { 0, "999999999999999" }, { 1, "999999999999999" } }, false },
        { 10, { { 0, "999999999999999" }, { 1, "999999999999999" } }, true },
        { 11, { { 0, "999999999999999" } }, false },
        { 11, { { 0, "999999999999999" } }, true },
        { 11, { { 0, "9999999.9999999" } }, false },
        { 11, { { 0, "9999999.9999999" } }, true },
        { 11, { { 1, "999999999999999" } }, false },
        { 11, { { 1, "999999999999999" } }, true },
        { 11, { { 1, "9999999.9999999" } }, false },
        { 11, { { 1, "9999999.9999999" } }, true },
        { 11, { { 0, "999999999999999" }, { 1, "999999999999999" } }, false },
        { 11, { { 0, "999999999999999" }, { 1, "999999999999999" } }, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        // textsOutsideOrOverAt lists the texts that leave the picture or lie over others, and
        // every list must be empty.
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
