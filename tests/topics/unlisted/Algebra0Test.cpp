// The ALGEBRA 0 window: opened by name on its first sub-topic, the prompts,
// kinds and buttons of every sub-topic, the drawings with the defaults and
// with values that divide by zero, the stepped rules and their revealed
// answers, and the random examples.
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "editors/AlgebraEditor.h"
#include "frame/ToolbarActions.h"
#include "platform/Runtime.h"
#include "shell/MDIForm1.h"
#include "topics/unlisted/Algebra0.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include <vector>

namespace TEST_FILE {

namespace {

// Adds a TearDown that clears the random source and clock before the shared tear-down, so a
// generator set by one test cannot feed the next.
class Algebra0Test : public TopicsTest {
protected:
    void TearDown() override
    {
        vb::setRandomSource({});
        vb::setClock({});
        TopicsTest::TearDown();
    }

    static Algebra0& w() { return Algebra0::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    // The i-th button of the window's trigger array; buttons a sub-topic does not use stay hidden.
    static vb::CommandButton& trigger(int i) { return (*w().Trigger())(i); }

    // The generator gives these whole numbers, each as the drawing's
    // Int(n × Rnd) + 1 reads it, n being 8 (4 for the last of an order example).
    static void randomWholeNumbers(std::vector<int> values, std::vector<int> ranges)
    {
        // The counter sits behind a shared pointer because the lambda is stored by copy; each call
        // then advances the same count.
        auto next = std::make_shared<size_t>(0);
        vb::setRandomSource([values, ranges, next] {
            // The modulo makes the list start over once every value has been given.
            const size_t i = (*next)++ % values.size();
            // For 5 with range 8, (5 − 0.5) / 8 = 0.5625; 8 × 0.5625 = 4.5, Int gives 4 and +1
            // gives 5. Aiming at the middle keeps Int clear of the boundary.
            return (values[i] - 0.5) / ranges[i];
        });
    }

    // Joins the texts drawn on row y, keeping only those of one colour when a colour is given.
    static QString line(int y, std::optional<int> colour = std::nullopt) { return drawn::line(pic(), y, colour); }
};

TEST_F(Algebra0Test, OpensOnTheRectangleWhenNothingWroteItsEntry)
{
    // Show without openSubTopic: the window is expected to open on sub-topic 0 with its defaults.
    w().Show();
    EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA 0:   Simplest of Algebra."));
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Width [a]"));
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("Height [b]"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("1m"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("75cm"));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Algebra Editor"));
    EXPECT_FALSE(trigger(0).isHidden());
    EXPECT_TRUE(trigger(1).isHidden());
    EXPECT_TRUE(trigger(2).isHidden());
    // The first sub-topic turns on print, copy and notes, but leaves calc and graph off.
    EXPECT_TRUE(Shared.ToolbarFlagPrint);
    EXPECT_TRUE(Shared.ToolbarFlagCopy);
    EXPECT_TRUE(Shared.ToolbarFlagNotes);
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
    EXPECT_FALSE(Shared.ToolbarFlagGraph);
}

TEST_F(Algebra0Test, EachSubTopicShowsItsPromptsKindsAndButtons)
{
    const struct {
        int subTopic;
        const char* heading;
        QStringList prompts, labels;
        const char* kind;
        QStringList buttons;
        // calc is the expected toolbar calc flag; only the stepped rules of sub-topic 2 turn it
        // on.
        bool calc;
    } cases[] = {
        { 0, "Simplest of Algebra.", { "Width [a]", "Height [b]" }, { "1m", "75cm" }, "Length.", { "Algebra Editor" },
            false },
        { 1, "Balancing an Equation.", { "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8" },
            { "5", "10", "4", "6", "5", "10", "4", "6" }, "Decimal No.", { "Algebra Editor" }, false },
        { 2, "Algebra Rules.", { "Variable a", "Variable b" }, { "1.30", "2.80" }, "Decimal No.",
            { "Next Example", "Algebra Editor" }, true },
        { 3, "Order of Operations.", {}, {}, "", { "New Values", "Algebra Editor" }, false },
        { 4, "Solving Addition and Subtraction Equations.", { "N1", "N2" }, { "5", "10" }, "Decimal No.",
            { "Algebra Editor" }, false },
        { 5, "Solving Multiplication and Division Equations.", { "N1", "N2" }, { "2", "30" }, "Decimal No.",
            { "Algebra Editor" }, false },
        { 6, "Simplify an Expression by Combining Like Terms.", {}, {}, "", { "New Values", "Algebra Editor" }, false },
        { 7, "Solving more Complex Equations.", { "N1", "N2", "N3", "N4", "N5", "N6" },
            { "16", "4", "3", "3", "23", "3" }, "Integer No.", { "Algebra Editor" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA 0:   ") + QString::fromUtf8(c.heading));
        EXPECT_EQ(Shared.ToolbarFlagCalc, c.calc);
        // Triggers past the listed captions must be hidden; the listed ones show their captions in
        // order, so sub-topics 2, 3 and 6 put the editor second.
        for (int i = 0; i < TopicForm::TriggerCount; ++i) {
            EXPECT_EQ(trigger(i).isHidden(), i >= c.buttons.size()) << i;
            if (i < c.buttons.size()) {
                EXPECT_EQ(trigger(i).Caption(), c.buttons[i]);
            }
        }
        // Every prompt of a sub-topic shares one kind, so the expected kinds repeat it once per
        // prompt; 3 and 6 have none.
        expectPromptRow(w(), c.prompts, c.labels, QStringList(c.prompts.size(), QString::fromUtf8(c.kind)));
        // Every sub-topic is expected to fill both the first and the fourth note text.
        w().TheoryButton();
        EXPECT_FALSE(Shared.TheoryText1.isEmpty());
        EXPECT_FALSE(Shared.TheoryText4.isEmpty());
    }
}

// Every drawing but the stepped rules ends on the calculations panel, sized
// for the zoom: its scale is its height, and a step up doubles the height
// while the scale stays.
TEST_F(Algebra0Test, EachDrawingEndsWithThePanelSizedForTheZoom)
{
    const struct {
        int subTopic;
        int height;
    } cases[] = { { 0, 148 }, { 1, 167 }, { 3, 148 }, { 4, 148 }, { 5, 148 }, { 6, 148 }, { 7, 148 } };
    // The main frame is loaded before the toolbar actions are used.
    MDIForm1::instance().Load();
    vb::PictureBox* panel = w().Calcbox();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        w().results();
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(panel->ScaleHeight(), float(c.height));
        // For 148, a step up gives a height of 296 while ScaleHeight stays 148 and ScaleWidth 417,
        // so the drawing's own units are unchanged.
        ToolbarButtonAction(toolbar::ScaleUp);
        EXPECT_EQ(panel->height(), 2 * c.height);
        EXPECT_EQ(panel->ScaleHeight(), float(c.height));
        EXPECT_EQ(panel->ScaleWidth(), 417.0f);
        // Stepping down again brings back the first size, so the next case starts from it.
        ToolbarButtonAction(toolbar::ScaleDown);
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(panel->ScaleHeight(), float(c.height));
    }
}

TEST_F(Algebra0Test, QuotedNotesStandAsWritten)
{
    openSubTopic(w(), 7);
    w().TheoryButton();
    // Compared word for word, including the leading space of this note.
    EXPECT_EQ(Shared.TheoryText3,
        QStringLiteral(" Finally isolate the variable [a] by making a division to each side of the equation."));
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_EQ(Shared.TheoryText2,
        QStringLiteral("An objective must be to simplify each expression into its most basic terms, sufficient to "
                       "satisfy the equation i.e. make it balance."));
}

TEST_F(Algebra0Test, TheRectangleWithItsPerimeterAndArea)
{
    openSubTopic(w(), 0);
    // Both formulas share row 205, so the joined line is the perimeter's text followed by the
    // area's.
    EXPECT_EQ(line(205), QStringLiteral("c = a + b + a + b") + QStringLiteral("d = a × b"));
    // At the defaults a = 100cm and b = 75cm: 100 + 75 + 100 + 75 = 350cm, shown below as 3.50m,
    // and 100 × 75 = 7500cm².
    EXPECT_EQ(line(207), QStringLiteral("100 + 75 + 100 + 75") + QStringLiteral("100 × 75"));
    EXPECT_EQ(line(227), QStringLiteral("2 × 100 + 2 × 75"));
    EXPECT_EQ(line(247), QStringLiteral("2 × (100 + 75)"));
    EXPECT_EQ(drawn::textOf(pic(), 20, 265), QStringLiteral("c = 3.50m"));
    EXPECT_EQ(drawn::textOf(pic(), 380, 245), QStringLiteral("d = 7500cm²"));

    // Looks first for FilledBox ops, then for a Box op marked filled; the height is divided by
    // TopicScale, and an empty size comes back if neither is drawn.
    const auto filledSize = [] {
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::FilledBox))
            return QSizeF(op.p2.x() - op.p1.x(), (op.p2.y() - op.p1.y()) / drawn::TopicScale);
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Box))
            if (op.filled)
                return QSizeF(op.p2.x() - op.p1.x(), (op.p2.y() - op.p1.y()) / drawn::TopicScale);
        return QSizeF();
    };
    EXPECT_NEAR(filledSize().width(), 142.9, 1.0);
    EXPECT_NEAR(filledSize().height(), 80.4, 1.0);
    // drawWith sets the values in the lambda and draws sub-topic 0 with them; a taller b changes
    // the box's width and height.
    drawWith(w(), 0, [] { w().SideB = 100; });
    EXPECT_NEAR(filledSize().width(), 125, 1.0);
    EXPECT_NEAR(filledSize().height(), 93.75, 1.0);
}

TEST_F(Algebra0Test, AWidthAndHeightSummingToZeroDrawNoRectangle)
{
    // With a = 50 and b = −50, a + b is 0: no filled rectangle is drawn, the perimeter reads 0cm
    // and each negative value is bracketed in the working.
    drawWith(w(), 0, [] {
        w().SideA = 50;
        w().SideB = -50;
    });
    EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::FilledBox).empty());
    EXPECT_EQ(drawn::textOf(pic(), 20, 265), QStringLiteral("c = 0cm"));
    EXPECT_EQ(line(207), QStringLiteral("50 + (-50) + 50 + (-50)") + QStringLiteral("50 × (-50)"));
}

TEST_F(Algebra0Test, TheBalanceLevelAtTheDefaultsAndTiltedWhenOneSideCancels)
{
    openSubTopic(w(), 1);
    EXPECT_EQ(drawn::textOf(pic(), 50, 250), QStringLiteral("Result = 11.66667"));
    EXPECT_EQ(drawn::textOf(pic(), 400, 240), QStringLiteral("Result = 11.66667"));
    // The rounded 11.67 appears twice, once for each side of the balance.
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("11.67")).size(), 2);
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("Brackets no longer necessary.")));
    const auto beam = pic()->ops(vb::PictureOp::Kind::Line);
    ASSERT_FALSE(beam.empty());
    // The first line op is taken as the beam; it counts as level when its two ends differ by less
    // than 0.6 in y.
    EXPECT_NEAR(beam.front().p1.y(), beam.front().p2.y(), 0.6);

    // With N1 and N4 both 3 they cancel, leaving 10 + 4 = 14 on the left side.
    drawWith(w(), 1, [] {
        w().N1 = 3;
        w().N4 = 3;
    });
    EXPECT_EQ(drawn::textOf(pic(), 135, 250), QStringLiteral("10 + 4 = 14"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("N1 nad N4 cancel above and below the line.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Brackets no longer necessary.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("14")));
    // The right half rises, so the left weight hangs lower.
    const auto tilted = pic()->ops(vb::PictureOp::Kind::Line).front();
    EXPECT_LT(tilted.p2.y(), tilted.p1.y());
}

TEST_F(Algebra0Test, AZeroDivisorShowsNoResultAndLeavesTheBeamLevel)
{
    // A zero N4 must leave the left result blank while the right keeps 11.66667, and the beam
    // level.
    drawWith(w(), 1, [] { w().N4 = 0; });
    EXPECT_EQ(drawn::textOf(pic(), 50, 250), drawn::noText());
    EXPECT_EQ(drawn::textOf(pic(), 400, 240), QStringLiteral("Result = 11.66667"));
    const auto beam = pic()->ops(vb::PictureOp::Kind::Line).front();
    EXPECT_NEAR(beam.p1.y(), beam.p2.y(), 0.6);
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("11.67")).size(), 1);
    // Every text holding an "n" is checked, which covers both "inf" and "nan".
    for (const auto& text : drawn::textsContaining(pic(), QStringLiteral("n")))
        EXPECT_FALSE(text.contains(QStringLiteral("inf")) || text.contains(QStringLiteral("nan")))
            << text.toStdString();
}

TEST_F(Algebra0Test, NextExampleStepsTheRulesAndHidesTheirAnswers)
{
    // The rule counter is set to zero so the drawing starts from the first rule label.
    w().RuleStep = 0;
    openSubTopic(w(), 2);
    const auto labelsShown = [] { return drawn::textsContaining(pic(), QStringLiteral(".)")).size(); };
    EXPECT_EQ(labelsShown(), 1);
    EXPECT_EQ(drawn::textOf(pic(), 550, 20), QStringLiteral("Variable a = 1.30"));
    EXPECT_EQ(drawn::textOf(pic(), 550, 40), QStringLiteral("Variable b = 2.80"));
    // Each Next Example click adds one rule label: 1 at first, 12 after eleven clicks.
    for (int i = 0; i < 11; ++i)
        w().Trigger_Click(0);
    EXPECT_EQ(labelsShown(), 12);

    // The toolbar action goes to the current form, so this window is made current first.
    Shared.CurrentForm = &w();
    ToolbarButtonAction(toolbar::ShowCalculations);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 1.30 × 2.80 = 3.64")));
    const auto rule12 = drawn::textAt(pic(), 270, 275);
    ASSERT_TRUE(rule12);
    EXPECT_TRUE(rule12->text.endsWith(QStringLiteral(" = 18.20"))) << rule12->text.toStdString();

    // Entering a = 2 redraws the revealed working with the new value: 2 × 2.80 = 5.60.
    enterValue(w(), 0, QStringLiteral("2"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 2 × 2.80 = 5.60")));

    // The click after the twelfth label starts again at one label and hides the answers.
    w().Trigger_Click(0);
    EXPECT_FALSE(Shared.RevealAnswers);
    EXPECT_EQ(labelsShown(), 1);
    EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::Text).size() > 0);
    // No colour-12 text is left on row 20 once the answers are hidden.
    EXPECT_EQ(line(20, 12), QString());
}

TEST_F(Algebra0Test, TheRuleCounterOutlastsSubTopicsWhileEntriesDoNot)
{
    // RuleStep must keep its 4 through a change of sub-topic and an unload, while ValueA goes back
    // to its default of 1.3.
    w().RuleStep = 4;
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("7"));
    EXPECT_FLOAT_EQ(w().ValueA, 7);
    openSubTopic(w(), 0);
    w().Unload();
    openSubTopic(w(), 2);
    EXPECT_FLOAT_EQ(w().ValueA, 1.3f);
    EXPECT_EQ(w().RuleStep, 4);
}

TEST_F(Algebra0Test, ALabelWrittenWhileInputIsHeldBackStoresNothing)
{
    openSubTopic(w(), 1);
    const qsizetype before = pic()->ops(vb::PictureOp::Kind::Text).size();
    // With input held back, the text placed in the input box and the label's new caption must
    // store nothing: N8 keeps its default of 6 and no text is drawn.
    Shared.SuppressInput = true;
    InputForm::instance().InputValue().setText(QStringLiteral("9"));
    (*w().InputLabel())(7).setCaption(QStringLiteral("9"));
    EXPECT_FLOAT_EQ(w().N8, 6);
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Text).size(), before);
}

TEST_F(Algebra0Test, OrderOfOperationsWithTheGeneratorsNumbers)
{
    // The last number uses a range of 4, as the last of an order example.
    randomWholeNumbers({ 2, 3, 4, 2, 5, 3 }, { 8, 8, 8, 8, 8, 4 });
    openSubTopic(w(), 3);
    EXPECT_EQ(line(35, 0).left(1), QStringLiteral("5"));
    EXPECT_EQ(line(35, 12), QStringLiteral("(2 + 3)"));
    EXPECT_EQ(line(35), QStringLiteral("5(2 + 3)/ 4 × 2 + (2^3 + 6) - 7"));
    // The working traced: 5 × 5 = 25, 25 / 4 = 6.25, 6.25 × 2 = 12.50, 12.50 + 14 = 26.50 and
    // 26.50 − 7 = 19.50.
    EXPECT_EQ(line(110, 12), QStringLiteral("5 × 5"));
    EXPECT_EQ(line(135, 12), QStringLiteral("25 / 4"));
    EXPECT_EQ(line(160, 12), QStringLiteral("6.25 × 2"));
    EXPECT_EQ(line(185, 12), QStringLiteral("12.50 + 14"));
    EXPECT_EQ(line(210, 12), QStringLiteral("26.50 - 7"));
    EXPECT_EQ(line(235, 0), QStringLiteral("19.50"));
    EXPECT_EQ(w().ValueE, 5);

    // Only the third number changes to 3, so the division becomes 25 / 3 = 8.33 and then 8.33 × 2
    // = 16.67.
    randomWholeNumbers({ 2, 3, 3, 2, 5, 3 }, { 8, 8, 8, 8, 8, 4 });
    w().Trigger_Click(0);
    EXPECT_EQ(line(160, 12), QStringLiteral("8.33 × 2"));
    EXPECT_TRUE(line(185, 12).startsWith(QStringLiteral("16.67 +")));
}

TEST_F(Algebra0Test, LikeTermsWithTheGeneratorsNumbers)
{
    randomWholeNumbers({ 3, 5, 2, 4, 1, 6, 8 }, { 8, 8, 8, 8, 8, 8, 8 });
    openSubTopic(w(), 6);
    // 3 + 5 − 1 gives 7a; in the second example 2a − 6a = −4a, 4b + 1b = 5b and 1 − 8 = −7.
    EXPECT_EQ(drawn::textOf(pic(), 100, 50), QStringLiteral("3a + 5a - a"));
    EXPECT_EQ(drawn::textOf(pic(), 100, 85), QStringLiteral("(3 + 5 - 1)a"));
    EXPECT_EQ(drawn::textOf(pic(), 100, 120), QStringLiteral("7a"));
    EXPECT_EQ(drawn::textOf(pic(), 100, 195), QStringLiteral("2a + 4b + 1 - 6a + b - 8"));
    EXPECT_EQ(drawn::textOf(pic(), 100, 220), QStringLiteral("(2a  - 6a) + (4b + 1b) + (1 - 8)"));
    EXPECT_EQ(drawn::textOf(pic(), 100, 245), QStringLiteral("(-4)a + 5b + (-7)"));
}

TEST_F(Algebra0Test, TwoRedrawsWithAFrozenClockGiveTwoExamples)
{
    // With the clock held at one value, four New Values clicks must still give at least two
    // different example rows in each sub-topic.
    vb::setClock([] { return 1000.0; });
    const std::pair<int, int> rows[] = { { 6, 195 }, { 3, 60 } };
    for (const auto& [subTopic, y] : rows) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        QStringList examples;
        for (int i = 0; i < 4; ++i) {
            w().Trigger_Click(0);
            examples << line(y);
        }
        examples.removeDuplicates();
        EXPECT_GT(examples.size(), 1);
    }
}

TEST_F(Algebra0Test, EquationsSolvedWithTheDefaults)
{
    openSubTopic(w(), 4);
    EXPECT_EQ(line(125, 5), QStringLiteral("a =(-5)"));
    EXPECT_EQ(line(275, 2), QStringLiteral("a =15"));

    openSubTopic(w(), 5);
    // The defaults N1 = 2 and N2 = 30 give the answers 15 and 60 on these two rows.
    EXPECT_EQ(line(90, 2), QStringLiteral("a= 15"));
    EXPECT_EQ(line(250, 9), QStringLiteral("a= 60"));

    openSubTopic(w(), 7);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Cancel 12 from each side.")));
    EXPECT_EQ(drawn::textOf(pic(), 305, 165), QStringLiteral("11"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("25 × a =")));
    // With the rows shown, 11 ÷ 25 = .44; setting N6 to 5 changes the quotient to .4782609.
    EXPECT_EQ(drawn::textOf(pic(), 305, 235), QStringLiteral(".44"));
    drawWith(w(), 7, [] { w().N6 = 5; });
    EXPECT_EQ(drawn::textOf(pic(), 305, 235), QStringLiteral(".4782609"));
}

TEST_F(Algebra0Test, AZeroDivisorLeavesTheAnswerOut)
{
    // A zero N1 leaves the answer out: row 90 joins only "a" and "Answer.", and row 250 reads a=
    // 0.
    drawWith(w(), 5, [] { w().N1 = 0; });
    EXPECT_EQ(line(90), QStringLiteral("aAnswer."));
    EXPECT_EQ(line(250, 9), QStringLiteral("a= 0"));

    drawWith(w(), 7, [] {
        w().N1 = 3; // K = 3 + 4 × 3 = 15
        w().N6 = 15;
    });
    EXPECT_EQ(drawn::textOf(pic(), 305, 235), drawn::noText());
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Best answer that will satisfy [a].")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("0 × a =")));
}

TEST_F(Algebra0Test, TheEditorButtonShowsTheAlgebraEditor)
{
    const struct {
        int subTopic, button;
    } cases[] = { { 0, 0 }, { 2, 1 }, { 3, 1 }, { 7, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        // Hidden first, so each case proves its own click showed the editor.
        AlgebraEditor::instance().Hide();
        openSubTopic(w(), c.subTopic);
        w().Trigger_Click(c.button);
        EXPECT_TRUE(AlgebraEditor::instance().Visible());
    }
}

TEST_F(Algebra0Test, APictureClickHidesTheNotesAndCalculations)
{
    openSubTopic(w(), 0);
    Theory::instance().Show();
    CalcForm::instance().Show();
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
}

TEST_F(Algebra0Test, AResizeRedrawsWithTheValuesHeld)
{
    openSubTopic(w(), 4);
    enterValue(w(), 0, QStringLiteral("8"));
    // The resize redraws with N1 still 8, so the answer reads (−2) instead of the default (−5).
    w().setWidth(w().Width() + 600);
    w().setHeight(w().Height() + 450);
    EXPECT_FLOAT_EQ(w().N1, 8);
    EXPECT_EQ(line(125, 5), QStringLiteral("a =(-2)"));
}

// A long width carries the perimeter's working on below, broken before a
// " + ", clear of the area beside it, at both sizes.
TEST_F(Algebra0Test, ALongWidthKeepsThePerimeterClearOfTheArea)
{
    // textsOutsideOrOverAtBothSizes lists texts that leave the picture or overlap one another; an
    // empty list means none did at either size.
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 0, { { 0, "999999999999999" } }), QStringList());
}

// Long values break the rectangle's workings over further rows, the formulas
// below moving down as far as those rows need; and the entered values of the
// equations move clear of the note along the bottom where the larger zoom
// widens it under them; where the longest values leave a line of working or
// the row of entered values no room at the size drawn, it is set smaller;
// where the balance's two expressions with every value at its longest cannot
// stand side by side, the second goes under the first with its sum and notes.
// Everything stands whole and clear at both sizes.
TEST_F(Algebra0Test, WorkingsAndValuesStandClearOfTheirNeighbours)
{
    // Each case types its entries and checks that nothing leaves the picture or overlaps; the
    // first of the sub-topic 5 cases types nothing and keeps the defaults.
    const struct {
        int subTopic;
        std::vector<TypedEntry> entries;
    } cases[] = {
        { 0, { { 1, "999999999999999" } } },
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" } } },
        { 1,
            { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" },
                { 4, "999999999999999" }, { 5, "999999999999999" }, { 6, "999999999999999" },
                { 7, "999999999999999" } } },
        { 5, {} },
        { 5, { { 1, "9999999.9999999" } } },
        { 5, { { 0, "999999999999999" }, { 1, "999999999999999" } } },
        { 7,
            { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" },
                { 4, "999999999999999" }, { 5, "999999999999999" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", " << c.entries.size() << " entries");
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, c.entries, 1), QStringList());
    }
}

// The order of the operations stands at its own place at the first size, and
// comes in from the edge only as far as the larger zoom needs.
TEST_F(Algebra0Test, TheOrderOfOperationsStandsAtItsPlaceWhereItFits)
{
    openSubTopic(w(), 3);
    // At the first size both notes stand at x = 430, their own place, before the check at both
    // sizes.
    EXPECT_EQ(drawn::textOf(pic(), 430, 230), QStringLiteral("Parenthesis ( ) or Brackets [ ]."));
    EXPECT_EQ(drawn::textOf(pic(), 430, 290), QStringLiteral("Addition and Subtraction from left to right."));
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 3, {}), QStringList());
}

} // namespace

} // namespace TEST_FILE
