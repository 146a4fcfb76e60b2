// The geometry window: set-up, the step button and its wrap, the angle entry
// with its limits, points of the constructions read back from the picture,
// and the notes.
#include "tests/support/ClearPlaces.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/unlisted/Geometry.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace TEST_FILE {

namespace {

class GeometryTest : public TopicsTest {
protected:
    static Geometry& w() { return Geometry::instance(); }
    // Picture1 is where every construction is drawn and where the ops checked below are recorded.
    static vb::PictureBox* pic() { return w().Picture1(); }
    // The caption of trigger 0 names the step that the next click will show, e.g. "Step 2." while
    // step 1 is on screen.
    static QString button() { return (*w().Trigger())(0).Caption(); }
    static void click() { w().Trigger_Click(0); }
    // A dot (radius 3) centred on (x, y) in drawing units.
    static bool dotAt(int x, int y, int colour)
    {
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Circle))
            if (std::fabs(op.p1.x() - x) < 0.6 && std::fabs(op.p1.y() - y * 1.28) < 0.6 && op.radius == 3
                && op.colour == paletteColour(colour))
                return true;
        return false;
    }
    // Counts the arcs now recorded. The whole construction drawn at set-up has 4, and step 1 has
    // none.
    static int arcCount() { return int(pic()->ops(vb::PictureOp::Kind::Arc).size()); }
};

TEST_F(GeometryTest, OpensOnTheWholeFirstConstructionAndTheFirstClickShowsStepOne)
{
    // A set-up draws the whole construction, up to its step 3 text, while the button offers Step
    // 1.
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("GEOMETRY:   Bisecting a Line at Right Angles."));
    EXPECT_EQ(button(), QStringLiteral("Step 1."));
    EXPECT_TRUE((*w().SelectButton())(0).isHidden());
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_TRUE((*w().Trigger())(1).isHidden());
    // The toolbar state read through mask 128 is expected to be 7 on this window.
    EXPECT_EQ(Shared.ToolbarMask(128), 7);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("3. Draw line J-K.")));
    EXPECT_EQ(arcCount(), 4);

    // The first click clears the arcs and shows only step 1, with dots at A and B and the button
    // moved on to Step 2.
    click();
    EXPECT_EQ(button(), QStringLiteral("Step 2."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Compasses point,")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Line lengths are unimportant.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Steps to bisect line A-B")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("1. Draw the line to be bisected.")));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("2. Scribe arcs from A and B.")));
    EXPECT_TRUE(dotAt(230, 150, 2));
    EXPECT_TRUE(dotAt(430, 150, 2));
    EXPECT_EQ(arcCount(), 0);
}

TEST_F(GeometryTest, TheStepButtonWrapsAndAResizeOrAnotherSubTopicKeepsTheRule)
{
    openSubTopic(w(), 3);
    // Sub-topic 3 has 4 steps, so after Step 4 the button wraps to Step 1 and then to Step 2. Step
    // 1 is now on screen, and step 2's text is absent.
    const char* captions[] = { "Step 2.", "Step 3.", "Step 4.", "Step 1.", "Step 2." };
    for (const char* caption : captions) {
        click();
        EXPECT_EQ(button(), QString::fromLatin1(caption));
    }
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("2. Scribe two lines at A and B.")));
    click();
    // results() redraws the current step without advancing, so the button stays at Step 3 and step
    // 2's text remains.
    w().results();
    EXPECT_EQ(button(), QStringLiteral("Step 3."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("2. Scribe two lines at A and B.")));
    // Another sub-topic starts again from the whole construction with Step 1. Sub-topic 1 has 5
    // steps, so from Step 3 four clicks wrap round to step 1 (button Step 2), which does not draw
    // P.
    openSubTopic(w(), 1);
    EXPECT_EQ(button(), QStringLiteral("Step 1."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("5. From C to P, construct perpendicular.")));
    click();
    click();
    EXPECT_EQ(button(), QStringLiteral("Step 3."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("2. Choose compass point P.")));
    EXPECT_TRUE(dotAt(330, 74, 9));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("3. Draw two arcs A and B.")));
    for (int i = 0; i < 4; ++i)
        click();
    EXPECT_EQ(button(), QStringLiteral("Step 2."));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("P")));
}

TEST_F(GeometryTest, StepCountsOfEveryConstruction)
{
    // Steps per sub-topic 0 to 8. After k clicks the button reads k + 1, except after the last
    // step, where it reads 1. One click more sets ConstructionStep to 0 and the button to Step 2.
    // For sub-topic 4 (2 steps) the captions run Step 2, Step 1, then Step 2 again.
    const int steps[] = { 3, 5, 4, 4, 2, 3, 7, 7, 8 };
    for (int sub = 0; sub < 9; ++sub) {
        SCOPED_TRACE(sub);
        openSubTopic(w(), sub);
        EXPECT_EQ(button(), QStringLiteral("Step 1."));
        for (int k = 1; k <= steps[sub]; ++k) {
            click();
            EXPECT_EQ(button(), QStringLiteral("Step %1.").arg(k == steps[sub] ? 1 : k + 1));
        }
        click();
        EXPECT_EQ(w().ConstructionStep, 0);
        EXPECT_EQ(button(), QStringLiteral("Step 2."));
    }
}

// held is the angle expected in ConstructionAngle. message and label are compared only when
// non-empty.
struct AngleEntryCase {
    const char* typed;
    int held;
    const char* message; // empty: none
    const char* label; // empty: the typed text stays
};

TEST_F(GeometryTest, TheAngleIsRoundedHalfToEvenAndHeldWithinItsLimits)
{
    // Values past ±90 are clamped to ±90. Magnitudes under 10 go to 10 with their sign, and 0 goes
    // to +10. Halves round to even, so 45.5 gives 46 and 44.5 gives 44. Each limit raises exactly
    // one message, titled "Input range limited.", and positive labels carry vb::Str's leading
    // space.
    const AngleEntryCase cases[] = {
        { "100", 90, "Your input value is out of range and has been restricted to  90\u00B0", " 90\u00B0" },
        { "5", 10, "Your input value is out of range and must be greater than  10\u00B0", " 10\u00B0" },
        { "0", 10, "Your input value is out of range and must be greater than  10\u00B0", " 10\u00B0" },
        { "-5", -10, "Your input value is out of range and must be greater than -10\u00B0", "-10\u00B0" },
        { "-100", -90, "Your input value is out of range and has been restricted to -90\u00B0", "-90\u00B0" },
        { "10", 10, "", "" },
        { "90", 90, "", "" },
        { "45.5", 46, "", " 46\u00B0" },
        { "44.5", 44, "", " 44\u00B0" },
        // Beyond 16 bits: limited as any value past its limit.
        { "40000", 90, "Your input value is out of range and has been restricted to  90\u00B0", " 90\u00B0" },
    };
    for (const AngleEntryCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case opens sub-topic 3 afresh, so no earlier angle is carried over.
        openSubTopic(w(), 3);
        messages.clear();
        typeValue(w(), 0, QString::fromLatin1(c.typed));
        EXPECT_EQ(w().ConstructionAngle, c.held);
        if (*c.message) {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        } else {
            EXPECT_TRUE(messages.messages().empty());
        }
        if (*c.label) {
            EXPECT_EQ(label(w(), 0), QString::fromUtf8(c.label));
        }
        // The picture always shows the held angle as "X " followed by its vb::Str text and a
        // degree sign.
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("X ") + vb::Str(c.held) + QChar(0x00B0)));
    }
}

TEST_F(GeometryTest, TheAnglePromptShowsOnItsThreeSubTopicsWithFifty)
{
    for (int sub = 0; sub < 9; ++sub) {
        SCOPED_TRACE(sub);
        openSubTopic(w(), sub);
        // Only sub-topics 3, 4 and 6 show the angle prompt. Each opens at 50 degrees, and its
        // input kind is "Angle.".
        const bool angle = sub == 3 || sub == 4 || sub == 6;
        EXPECT_EQ((*w().SelectButton())(0).isHidden(), !angle);
        if (!angle)
            continue;
        EXPECT_EQ(prompt(w(), 0), QStringLiteral("Angle \u00F8"));
        EXPECT_EQ(label(w(), 0), QStringLiteral(" 50\u00B0"));
        w().SelectButton_Click(0);
        EXPECT_EQ(Shared.InputType, QStringLiteral("Angle."));
        InputForm::instance().Cancel().click();
    }
}

struct PointsCase {
    int subTopic;
    // An angle of 0 leaves the angle that the set-up chose.
    int angle; // 0: the set-up's
    std::vector<std::tuple<int, int, int>> dots; // x, y, colour
    std::vector<QString> texts;
};

TEST_F(GeometryTest, ConstructionPointsComeFromTheLinesEnds)
{
    // The texts track the angle, e.g. bisecting 50 degrees labels C with 25 and bisecting 45
    // labels it with 22.5. On sub-topic 4, an angle of 10 moves the dots that an angle of 50 puts
    // at y 115 down to y 219.
    const PointsCase cases[] = {
        { 3, 50, { { 343, 95, 12 }, { 246, 185, 5 }, { 300, 275, 5 }, { 558, 126, 1 } },
            { "Steps to bisect an angle of  50\u00B0", "C  25\u00B0" } },
        { 3, 45, {}, { "C  22.5\u00B0" } },
        { 4, 50, { { 295, 115, 9 }, { 375, 250, 9 }, { 520, 115, 9 } }, {} },
        { 4, 10, { { 372, 219, 9 }, { 597, 219, 9 } }, {} },
        { 6, 50, { { 118, 125, 12 }, { 118, 175, 12 } }, { "Steps to copy an angle of 50\u00B0" } },
        // C ends at 362.5 by the line's own arithmetic, which rounds to even.
        { 7, 0, { { 400, 174, 12 }, { 362, 224, 2 }, { 506, 192, 2 } }, {} },
        { 8, 0, { { 245, 174, 12 }, { 95, 174, 12 } }, {} },
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subTopic << " at " << c.angle);
        // The lambda sets the angle before drawWith draws the sub-topic. A zero angle skips the
        // assignment.
        drawWith(w(), c.subTopic, [&] {
            if (c.angle)
                w().ConstructionAngle = int16_t(c.angle);
        });
        for (const auto& [x, y, colour] : c.dots)
            EXPECT_TRUE(dotAt(x, y, colour)) << x << "," << y;
        for (const QString& text : c.texts)
            EXPECT_TRUE(drawn::hasText(pic(), text)) << text.toStdString();
    }
}

// At 90 degrees the arm OX and the side AB stand upright through the steps'
// rows, and the letters at their tops would lie over the heading and step 2:
// the figure stands right of its place, whole and in its own shape, just so
// its letters stand clear, at either size. Steep angles short of 90 do the
// same where they meet; the default angle keeps the figure's own place.
TEST_F(GeometryTest, AFigureWhoseLettersMeetTheStepsStandsRightOfThem)
{
    const struct {
        int subTopic;
        std::vector<std::tuple<int, int, int>> home; // dots at their own places (drawing units), colour
    } figures[] = {
        // The ends of OX and OY, A, and the bisector's end.
        { 3, { { 150, 41, 12 }, { 450, 275, 12 }, { 150, 158, 5 }, { 468, 26, 1 } } },
        // B, C, A, D.
        { 4, { { 150, 74, 9 }, { 375, 74, 9 }, { 150, 250, 9 }, { 375, 250, 9 } } },
    };
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.subTopic);
        drawWith(w(), figure.subTopic, [] { w().ConstructionAngle = 90; });
        // Searches rightwards up to 300 units for the first home dot. Every other home dot must
        // then sit at that same shift, which shows that the figure moved whole and unchanged in
        // shape.
        const auto [firstX, firstY, firstColour] = figure.home.front();
        int shift = 0;
        while (shift < 300 && !dotAt(firstX + shift, firstY, firstColour))
            ++shift;
        EXPECT_GT(shift, 0);
        EXPECT_LT(shift, 300);
        for (const auto& [x, y, colour] : figure.home)
            EXPECT_TRUE(dotAt(x + shift, y, colour)) << x << "," << y << " moved " << shift;
    }
    // Each case types an angle at prompt 0 of sub-topic 3 or 4 and is tried with the flag both
    // false and true. textsOutsideOrOverAt must then find no text outside the picture or lying
    // over another.
    const ClearPlace places[] = {
        { 3, { { 0, "90" } }, false },
        { 3, { { 0, "90" } }, true },
        { 3, { { 0, "75" } }, false },
        { 3, { { 0, "75" } }, true },
        { 3, { { 0, "70" } }, false },
        { 3, { { 0, "70" } }, true },
        { 4, { { 0, "90" } }, false },
        { 4, { { 0, "90" } }, true },
        { 4, { { 0, "85" } }, false },
        { 4, { { 0, "85" } }, true },
    };
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
    // Where nothing meets, the figure keeps its place.
    drawWith(w(), 3, [] { w().ConstructionAngle = 50; });
    EXPECT_TRUE(dotAt(343, 95, 12));
    drawWith(w(), 4, [] { w().ConstructionAngle = 50; });
    EXPECT_TRUE(dotAt(295, 115, 9));
}

TEST_F(GeometryTest, TheRepeatedAngleEndsWhereTheCopyPassesAndTheFixedNinetyKeepsItsWorkingAngle)
{
    // Sub-topic 6 is drawn at its set-up angle. R and K are found by their text among the text
    // ops.
    drawWith(w(), 6, [] {});
    // R (398, 225) at 115 degrees: its label ends 5 left of it, 10 above; K
    // (446, 180) at 50 degrees: 5 right of it.
    std::optional<vb::PictureOp> r, k;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text)) {
        if (op.text == QStringLiteral("R"))
            r = op;
        if (op.text == QStringLiteral("K"))
            k = op;
    }
    ASSERT_TRUE(r && k);
    // The y values are scaled by 1.28 as in dotAt, while x is compared unscaled.
    EXPECT_NEAR(r->p1.y(), 215 * 1.28, 0.6);
    EXPECT_LT(r->p1.x(), 393);
    EXPECT_NEAR(k->p1.x(), 451, 0.6);
    EXPECT_NEAR(k->p1.y(), 170 * 1.28, 0.6);
    // Sub-topic 8 sets a working angle of 45 at set-up.
    openSubTopic(w(), 8);
    EXPECT_EQ(w().ConstructionAngle, 45);
    auto c = drawn::textAt(pic(), 370, 100);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text, QStringLiteral("C"));
    auto g = drawn::textAt(pic(), 180, 53);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->text, QStringLiteral("G"));
}

TEST_F(GeometryTest, TheRopesAndRodsOfTheLongDistancesComePanelByPanel)
{
    openSubTopic(w(), 2);
    // The second click shows step 2 with the rope lines, but no overlap text, and no B at (505,
    // 160) yet.
    click();
    click();
    EXPECT_EQ(button(), QStringLiteral("Step 3."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Rope lines.")));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("Overlap")));
    // Fails only if B is drawn and some text sits at (505, 160).
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("B")) && drawn::textAt(pic(), 505, 160));
    click();
    click();
    // After the fourth step the button wraps to Step 1. The next click clears the rope lines and
    // shows the subdividing text.
    EXPECT_EQ(button(), QStringLiteral("Step 1."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Further bisect C-D")));
    click();
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("Rope lines.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("3. Subdividing.")));
}

TEST_F(GeometryTest, TheRhombusComesWholeAtStepOneAndItsDiagonalsAtStepTwo)
{
    // Counts lines with style 1 in palette colour 12, which are the rhombus diagonals.
    const auto dashed = [] {
        int n = 0;
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Line))
            n += op.style == 1 && op.colour == paletteColour(12);
        return n;
    };
    openSubTopic(w(), 4);
    // Step 1 draws the four corners in colour 9 and no diagonal. Step 2 adds both diagonals, and
    // since it is the last of 2 steps the button wraps to Step 1.
    click();
    EXPECT_EQ(dashed(), 0);
    for (const auto& [x, y] : { std::pair { 150, 250 }, { 295, 115 }, { 375, 250 }, { 520, 115 } })
        EXPECT_TRUE(dotAt(x, y, 9)) << x << "," << y;
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("2. Connect the diagonals.")));
    click();
    EXPECT_EQ(dashed(), 2);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("2. Connect the diagonals.")));
    EXPECT_EQ(button(), QStringLiteral("Step 1."));
}

TEST_F(GeometryTest, TheCircleBoxAndTheTangentsFigure)
{
    openSubTopic(w(), 5);
    bool box = false;
    // Looks for a box with left edge 325, top 71.875 drawing units scaled by 1.28, and a height of
    // 200 taken in picture units without scaling.
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Box))
        box = box
            || (std::fabs(op.p1.x() - 325) < 0.6 && std::fabs(op.p1.y() - 71.875 * 1.28) < 0.6
                && std::fabs(op.p2.y() - op.p1.y() - 200) < 0.6);
    EXPECT_TRUE(box);
    // The first click shows only step 1 of the bisecting-angles method.
    click();
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Bisecting angles method.")));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("2. Construct a box around the circle.")));
}

TEST_F(GeometryTest, NotesOfEverySubTopic)
{
    // Non-empty note paragraphs per sub-topic. Each theory entry from that count up to 4 must be
    // empty.
    const int paragraphs[] = { 3, 3, 4, 3, 3, 4, 1, 3, 3 };
    for (int sub = 0; sub < 9; ++sub) {
        SCOPED_TRACE(sub);
        openSubTopic(w(), sub);
        const auto& theory = w().subTopics()[size_t(sub)].theory;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(theory[size_t(i)].isEmpty(), i >= paragraphs[sub]) << i;
    }
    EXPECT_EQ(
        w().subTopics()[4].theory[2], QStringLiteral("Angles 'A will always equal C' and 'B will always equal D'."));
}

} // namespace

} // namespace TEST_FILE
