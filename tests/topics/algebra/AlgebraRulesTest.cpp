// The Algebra Rules window: the rule counter stepped by "Next Example", the
// twelve rules hidden and revealed, values stored as magnitudes, and the
// calculations flag a new value or example clears.
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "editors/EquationEditor.h"
#include "topics/algebra/AlgebraRules.h"
#include "windows/Theory.h"

#include <vector>

namespace TEST_FILE {

namespace {

// Fixture over the Algebra Rules singleton, whose picture shows the rules up to the current
// counter.
class AlgebraRulesTest : public AlgebraTest {
protected:
    static AlgebraRules& w() { return AlgebraRules::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // Clicks the first trigger, "Next Example", the given number of times, each click stepping the
    // rule counter.
    static void nextExample(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            w().Trigger_Click(0);
    }

    // The rule lines' texts, left to right, without the empty label of the stacked fraction.
    static QStringList ruleLine(int y)
    {
        // rowTexts returns one picture row at TopicScale, left to right; removing the empty texts
        // keeps blank entries out of every expected list.
        QStringList texts = drawn::rowTexts(pic(), y, drawn::TopicScale);
        texts.removeAll(QString());
        return texts;
    }

    // Counts the texts ending in ".)", that is the rule labels "1.)" to "12.)" drawn so far.
    static int ruleLabelsShown()
    {
        int count = 0;
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
            if (op.text.endsWith(QStringLiteral(".)")))
                ++count;
        return count;
    }
};

TEST_F(AlgebraRulesTest, OpeningRulesShowsRuleOneTheNotesAndTheValues)
{
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA:   Algebra Rules."));
    EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
    EXPECT_EQ(Shared.ToolbarMask(66), 15);
    // Only rule 1 is drawn at opening, with its label, expression and the first value line on the
    // same row.
    EXPECT_EQ(ruleLabelsShown(), 1);
    EXPECT_EQ(ruleLine(20),
        (QStringList { QStringLiteral("1.)"), QStringLiteral("a = 1 × a = 1a"), QStringLiteral("Variable a = 1.30") }));
    const struct {
        int x, y;
        const char* text;
        int colour;
        bool bold;
    } rows[] = {
        { 20, 20, "1.)", 9, true },
        { 20, 278, "Numbers are constants or fixed amounts.", 6, false },
        { 20, 290, "Letters or alpha characters represent variables.", 6, false },
        { 20, 302, "Substitution is replacing variables with values.", 6, false },
        { 550, 20, "Variable a = 1.30", 2, true },
        { 550, 40, "Variable b = 2.80", 1, true },
    };
    for (const auto& r : rows) {
        const auto op = drawn::textAt(pic(), r.x, r.y);
        ASSERT_TRUE(op.has_value()) << r.text;
        EXPECT_EQ(op->text, QString::fromUtf8(r.text));
        EXPECT_EQ(op->colour, paletteColour(r.colour)) << r.text;
        EXPECT_EQ(op->font.bold, r.bold) << r.text;
    }
    // The rule label is drawn at size 11 and the notes at 9.
    EXPECT_EQ(drawn::textAt(pic(), 20, 20)->font.size, 11);
    EXPECT_EQ(drawn::textAt(pic(), 20, 278)->font.size, 9);
    const auto expression = find(pic(), QStringLiteral("a = 1 × a = 1a"));
    ASSERT_TRUE(expression.has_value());
    EXPECT_EQ(expression->colour, paletteColour(5));
    EXPECT_GT(expression->p1.x(), 20);
}

TEST_F(AlgebraRulesTest, SetUpPromptsButtonsAndTheory)
{
    openSubTopic(w(), 0);
    // Two prompts only, with defaults 1.30 and 2.80; the third trigger stays hidden.
    expectPromptRow(w(), textList({ "Variable a", "Variable b" }), textList({ "1.30", "2.80" }),
        textList({ "Decimal No.", "Decimal No." }));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Next Example"));
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_FALSE((*w().Trigger())(1).isHidden());
    EXPECT_TRUE((*w().Trigger())(2).isHidden());
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("ALGEBRA:   Algebra Rules."));
    EXPECT_TRUE(Shared.TheoryText1.startsWith(QStringLiteral("To express equations using algebra")));
    EXPECT_TRUE(Shared.TheoryText4.endsWith(QStringLiteral("i.e. 5x². The numeral 5 is the coefficient.")));
    // The other buttons act on this window, whatever was current.
    Shared.CurrentForm = nullptr;
    // Equation Editor loads the editor and makes this window current again, without drawing more
    // rules.
    w().Trigger_Click(1);
    EXPECT_EQ(Shared.CurrentForm, &w());
    EXPECT_TRUE(EquationEditor::instance().isLoaded());
    EXPECT_EQ(ruleLabelsShown(), 1);
}

// Clicks add up: 3 gives counter 3 and labels 1 to 4, since counter n shows n + 1 rules; 8 more
// reach 11 and all twelve; one more wraps to 0 and rule 1 alone. One-digit labels stand at x 20,
// two-digit ones at x 10.
TEST_F(AlgebraRulesTest, NextExampleCountsTheRulesAndWraps)
{
    openSubTopic(w(), 0);
    const struct {
        int clicks; // after the one before
        int counter;
        std::vector<const char*> labels; // with their x
    } steps[] = {
        { 3, 3, { "1.)", "2.)", "3.)", "4.)" } },
        { 8, 11, { "1.)", "2.)", "3.)", "4.)", "5.)", "6.)", "7.)", "8.)", "9.)", "10.)", "11.)", "12.)" } },
        { 1, 0, { "1.)" } },
    };
    for (const auto& step : steps) {
        nextExample(step.clicks);
        EXPECT_EQ(Shared.SubTopic(66), step.counter);
        EXPECT_EQ(ruleLabelsShown(), int(step.labels.size())) << step.counter;
        for (const char* text : step.labels) {
            const auto op = find(pic(), QString::fromUtf8(text));
            ASSERT_TRUE(op.has_value()) << text;
            EXPECT_EQ(op->p1.x(), QString::fromUtf8(text).size() == 3 ? 20 : 10) << text;
        }
        EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA:   Algebra Rules."));
    }
    // Opening the node starts again from rule 1.
    nextExample(5);
    // Reopening after five clicks puts the counter back to rule 1.
    openSubTopic(w(), 0);
    EXPECT_EQ(ruleLabelsShown(), 1);
}

TEST_F(AlgebraRulesTest, TheRulesHiddenAtTheDefaults)
{
    openSubTopic(w(), 0);
    nextExample(11);
    // At counter 11 with nothing revealed each line shows its label and expression only; rules 1,
    // 5 and 9 are left out of the table, and y 275, where rule 12's answer goes, is empty.
    const std::pair<int, QStringList> lines[] = {
        { 40, { "2.)", "-a = -1 × a = -1a", "Variable b = 2.80" } },
        { 65, { "3.)", "= a ÷ 2 = .5 × a" } },
        { 90, { "4.)", "ab = a × b" } },
        { 130, { "6.)", "a² = a × a" } },
        { 150, { "7.)", "(2a)² = 2a × 2a = 2 × 2 × a × a" } },
        { 170, { "8.)", "3ab² = 3 × ab² = ab² + ab² + ab² = 3 × a × b × b" } },
        { 220, { "10.)", "2a = 2 × a = a + a" } },
        { 240, { "11.)", "3a² = 3 × a² = 3 × a × a = a² + a² + a²" } },
        { 260, { "12.)", "5ab = 5 × a × b = ab + ab + ab + ab + ab" } },
        { 275, {} },
    };
    for (const auto& [y, texts] : lines)
        EXPECT_EQ(ruleLine(y), texts) << "at y " << y;
    // No number of the student's but the two value lines.
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("1.30")).size() == 1);
    // Each default appears exactly once, in its value line.
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("2.80")).size() == 1);
}

TEST_F(AlgebraRulesTest, TheRulesRevealedWithTheStudentsValues)
{
    openSubTopic(w(), 0);
    nextExample(11);
    // Values written straight into the fields, then revealed, so the answers below use a = 6 and b
    // = 7.
    w().AlgebraRulesA = 6;
    w().AlgebraRulesB = 7;
    reveal(w());
    // The set-up clears the reveal flag after drawing, so the answers last for this drawing only.
    EXPECT_FALSE(Shared.RevealAnswers);
    // Worked with a = 6, b = 7: 6 × 7 = 42; 6⁴ = 1296; 2 × 2 × 6 × 6 = 144; 3 × 6 × 7 × 7 = 882; 3
    // × 6² = 108; rule 9's fourth root of 6 ≈ 1.565 gives 1.57; rule 12's 5 × 42 = 210.
    const std::pair<int, QStringList> lines[] = {
        { 20, { "1.)", "a = 1 × a = 1a", "= 1 × 6", "= 6", "Variable a = 6" } },
        { 40, { "2.)", "-a = -1 × a = -1a", "= -1 × 6", "= -6", "Variable b = 7" } },
        { 65, { "3.)", "= a ÷ 2 = .5 × a", "= .5 × 6 = 3" } },
        { 90, { "4.)", "ab = a × b", "= 6 × 7 = 42" } },
        { 110, { "5.)", "a", "4", "= a × a × a × a", "= 6 × 6 × 6 × 6 = 1296" } },
        { 130, { "6.)", "a² = a × a", "= 6 × 6 = 36" } },
        { 150, { "7.)", "(2a)² = 2a × 2a = 2 × 2 × a × a", "= 2 × 2 × 6 × 6 = 144" } },
        { 170, { "8.)", "3ab² = 3 × ab² = ab² + ab² + ab² = 3 × a × b × b", "= 3 × 6 × 7 × 7 = 882" } },
        { 220, { "10.)", "2a = 2 × a = a + a", "= 2 × 6 = 6 + 6 = 12" } },
        { 240, { "11.)", "3a² = 3 × a² = 3 × a × a = a² + a² + a²", "= 6² + 6² + 6² = 108" } },
        { 260, { "12.)", "5ab = 5 × a × b = ab + ab + ab + ab + ab" } },
    };
    for (const auto& [y, texts] : lines)
        EXPECT_EQ(ruleLine(y), texts) << "at y " << y;
    // Rule 9's answer follows its root; rule 12's stands at a fixed point.
    EXPECT_EQ(ruleLine(195).last(), QStringLiteral("= 1.57"));
    // Rule 12's answer is looked up at its own point (270, 275), a row below the rule.
    const auto twelve = drawn::textAt(pic(), 270, 275);
    ASSERT_TRUE(twelve.has_value());
    EXPECT_EQ(twelve->text, QStringLiteral("= 6 × 7 + 6 × 7 + 6 × 7 + 6 × 7 + 6 × 7 = 210"));
    // Every answer text, a "= " text at size 9, is in palette colour 12 and plain.
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
        if (op.text.startsWith(QStringLiteral("= ")) && op.font.size == 9) {
            EXPECT_EQ(op.colour, paletteColour(12)) << op.text.toStdString();
            EXPECT_FALSE(op.font.bold) << op.text.toStdString();
        }
    // The next example draws rule 1 alone, without its answer.
    nextExample();
    // Rule 1 is drawn again, without its answer, and a keeps the 6 written above.
    EXPECT_EQ(ruleLine(20), (QStringList { "1.)", "a = 1 × a = 1a", "Variable a = 6" }));
    EXPECT_EQ(ruleLabelsShown(), 1);
}

TEST_F(AlgebraRulesTest, AnswersFollowTheirExpressionInOrder)
{
    openSubTopic(w(), 0);
    // Eight clicks show rules 1 to 9, so rule 9 is on the picture; a = 3 gives 1 × 3 and 3, and
    // rule 9 the fourth root of 3 ≈ 1.316, printed 1.32.
    nextExample(8);
    w().AlgebraRulesA = 3;
    reveal(w());
    const auto expression = find(pic(), QStringLiteral("a = 1 × a = 1a"));
    const auto first = find(pic(), QStringLiteral("= 1 × 3"));
    const auto second = find(pic(), QStringLiteral("= 3"));
    ASSERT_TRUE(expression && first && second);
    EXPECT_LT(expression->p1.x(), first->p1.x());
    EXPECT_LT(first->p1.x(), second->p1.x());
    // Rule 9: a, the small quarter raised, " = ", the small 4 higher still
    // (in the crook of the root), then the answer after the root.
    std::optional<vb::PictureOp> quarter, four;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text)) {
        if (op.text == QStringLiteral("¼"))
            quarter = op;
        // Only the 4 at y 188 is the raised index of the root; other 4s on the picture are
        // skipped.
        if (op.text == QStringLiteral("4") && drawn::atY(op, 188, drawn::TopicScale))
            four = op;
    }
    ASSERT_TRUE(quarter && four);
    EXPECT_TRUE(drawn::atY(*quarter, 191, drawn::TopicScale));
    EXPECT_EQ(quarter->font.size, 9);
    EXPECT_LT(quarter->p1.x(), four->p1.x());
    const auto answer = find(pic(), QStringLiteral("= 1.32"));
    ASSERT_TRUE(answer.has_value());
    // The answer starts more than 15 pixels right of that 4 and sits lower, at y 195.
    EXPECT_GT(answer->p1.x(), four->p1.x() + 15);
    EXPECT_TRUE(drawn::atY(*answer, 195, drawn::TopicScale));
}

TEST_F(AlgebraRulesTest, ANegativeEntryIsStoredAsItsMagnitudeAndClearsTheCalculationsFlag)
{
    openSubTopic(w(), 0);
    // The set-up offers the calculations; a typed value then withdraws them while the toolbar mask
    // stays at 15.
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
    enterValue(w(), 0, QStringLiteral("-5"));
    EXPECT_FLOAT_EQ(w().AlgebraRulesA, 5);
    // The label shows the value held, as every template window's label does.
    EXPECT_EQ(label(w(), 0), QStringLiteral("5"));
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
    EXPECT_EQ(Shared.ToolbarMask(66), 15);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Variable a = 5")));
    // -0.5 likewise becomes 0.5, and neither entry raises a message.
    enterValue(w(), 1, QStringLiteral("-0.5"));
    EXPECT_FLOAT_EQ(w().AlgebraRulesB, 0.5f);
    EXPECT_TRUE(messages.messages().empty());
    // Activating the window offers the calculations again; so does the next set-up.
    w().activate();
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
    // A next example withdraws the calculations again; calling the set-up directly offers them.
    nextExample();
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
    EXPECT_EQ(Shared.ToolbarMask(66), 15);
    w().Proc_1();
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
}

TEST_F(AlgebraRulesTest, ValuesSurviveTheNodeAndAreResetByLoading)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("6"));
    // Reopening the node keeps a typed 6; only unloading the window brings back 1.3, 2.8 and the
    // label 1.30.
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("6"));
    w().Unload();
    openSubTopic(w(), 0);
    EXPECT_FLOAT_EQ(w().AlgebraRulesA, 1.3f);
    EXPECT_FLOAT_EQ(w().AlgebraRulesB, 2.8f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("1.30"));
}

TEST_F(AlgebraRulesTest, AValueBeyondASingleLeavesItsAnswerOut)
{
    openSubTopic(w(), 0);
    nextExample(11);
    w().AlgebraRulesA = 1e20f;
    w().AlgebraRulesB = 2;
    reveal(w());
    // a to the fourth power and 3a² are beyond a Single; 2a is not.
    EXPECT_EQ(ruleLine(110).size(), 4);
    EXPECT_EQ(ruleLine(240).size(), 2);
    EXPECT_EQ(ruleLine(220).size(), 3);
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("inf")).isEmpty());
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("nan")).isEmpty());
}

} // namespace

} // namespace TEST_FILE
