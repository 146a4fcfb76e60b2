// The Simplifying window: its set-up, the six drawings hidden and revealed on
// the student's values, the values shared between sub-topics, and a value
// that cannot be computed.
#include "tests/support/RoadTextsClear.h"
#include "tests/support/StyledTexts.h"
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "topics/algebra/Simplifying.h"
#include "windows/Theory.h"

#include <string>
#include <vector>

namespace TEST_FILE {

namespace {

// Fixture for the Simplifying window, built the same way: a shared instance, its picture, and a
// draw helper with the defaults a = 5, b = 7, c = 3.
class SimplifyingTest : public AlgebraTest {
protected:
    static Simplifying& w() { return Simplifying::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // The three values are assigned after openSubTopic, so any values the opening loads are
    // replaced before the drawing.
    static void draw(int subTopic, bool revealed, float a = 5, float b = 7, float c = 3)
    {
        openSubTopic(w(), subTopic);
        w().SimplifyingA = a;
        w().SimplifyingB = b;
        w().SimplifyingC = c;
        if (revealed)
            reveal(w());
        else
            w().results();
    }
};

// The caption headings, indexed by sub-topic: three bracket removals, then three factorisings.
const char* const Headings[] = {
    "Removing Brackets 8a(a + c) + 5c(a - c)",
    "Removing Brackets 7b(a - b) - 4a(b - a)",
    "Removing Brackets (3c + 3) × (4c - 2)",
    "Factorising 5a - 5b",
    "Factorising 3a + 9b",
    "Factorising 2a + 4b - 8c",
};

TEST_F(SimplifyingTest, SetUpOfEverySubTopicFromTheLoadedValues)
{
    // Each sub-topic prompts only for the variables its expression uses, in the order a, b, c.
    // Sub-topic 2 has only c, so its prompt 0 is c.
    const std::vector<std::pair<const char*, const char*>> pairs[] = {
        { { "Variable a", "5" }, { "Variable c", "3" } },
        { { "Variable a", "5" }, { "Variable b", "7" } },
        { { "Variable c", "3" } },
        { { "Variable a", "5" }, { "Variable b", "7" } },
        { { "Variable a", "5" }, { "Variable b", "7" } },
        { { "Variable a", "5" }, { "Variable b", "7" }, { "Variable c", "3" } },
    };
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("SIMPLIFYING:   ") + QString::fromUtf8(Headings[subTopic]));
        // The panel repeats the window caption exactly, in every sub-topic.
        EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
        EXPECT_EQ(Shared.ToolbarMask(71), 15);
        SCOPED_TRACE(subTopic);
        expectPromptRow(w(), pairs[subTopic], QStringLiteral("Decimal No."));
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_TRUE((*w().Trigger())(1).isHidden());
        EXPECT_TRUE((*w().Trigger())(2).isHidden());
        // Opening any sub-topic at the defaults raises no message.
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(SimplifyingTest, TheoryOfBothKinds)
{
    // A bracket-removal sub-topic fills TheoryText1 and TheoryText4. A factorising one (sub-topic
    // 5) fills TheoryText2 and leaves texts 3 and 4 empty.
    openSubTopic(w(), 2);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("SIMPLIFYING:   Removing Brackets (3c + 3) × (4c - 2)"));
    EXPECT_EQ(Shared.TheoryText1, QStringLiteral("Brackets can be removed by multiplying out the values within."));
    EXPECT_TRUE(Shared.TheoryText4.startsWith(QStringLiteral("The distributive law of multiplication")));
    openSubTopic(w(), 5);
    w().TheoryButton();
    EXPECT_EQ(Shared.TheoryText2,
        QStringLiteral("Input some integer numbers for each example and follow the procedure through."));
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

// A text of a drawing at the defaults (a 5, b 7, c 3); `revealed`: printed
// only while the answers are revealed.
struct Row {
    int x, y;
    const char* text;
    bool revealed = false;
};

// ruleColour is the pen colour of the upper rule. lowerRuleY is the unscaled y of the lower rule,
// which is 255 for sub-topic 2 and 230 for the rest. absent lists positions that must stay empty
// in both states.
struct SheetCase {
    int subTopic;
    int ruleColour;
    int lowerRuleY;
    std::vector<Row> rows;
    std::vector<std::pair<int, int>> absent; // never a text here
};

TEST_F(SimplifyingTest, EverySheetHiddenAndRevealedAtTheDefaults)
{
    // Values at the defaults: 8·5·8 + 5·3·2 = 350; 7·7·(-2) - 4·5·2 = -138; (9 + 3)(12 - 2) = 120;
    // 25 - 35 = -10; 15 + 63 = 78; 10 + 28 - 24 = 14. Negative results are bracketed, as in
    // "(-138)".
    const SheetCase cases[] = {
        { 0, 12, 230,
            {
                { 150, 15, "a = 5" },
                { 250, 15, "c = 3" },
                { 20, 70, "8a(a + c) + 5c(a - c)" },
                { 20, 100, "= 8a² + 8ac + 5ca - 5c²" },
                { 20, 130, "= 8a² + 13ca - 5c²" },
                { 20, 160, "= 350" },
                { 180, 70, "= 8 × 5 × (5 + 3) + 5 × 3 × (5 - 3)", true },
                { 180, 100, "= 8 × 5 × 5 + 8 × 5 × 3 + 5 × 3 × 5 - 5 × 3 × 3", true },
                { 180, 130, "= 8 × 5 × 5 + 13 × 3 × 5 - 5 × 3 × 3", true },
                { 20, 245, "Following the rules for indices and distributive law." },
                { 20, 260, "Multiply out the brackets." },
                { 280, 160, "Rules for removing brackets." },
                { 280, 205, "the brackets when they are removed." },
                { 540, 175, "a + (b - c) = a + b - c" },
                { 540, 205, "a - (b - c) = a - b + c" },
                { 490, 235, "Example." },
                { 490, 255, "a = 2 : c = 8" },
                { 490, 275, "Equation Editor." },
                { 490, 295, "8 × a × (a + c) + 5 × c × (a - c)" },
            },
            {} },
        { 1, 1, 230,
            {
                { 150, 15, "a = 5" },
                { 250, 15, "b = 7" },
                { 20, 70, "7b(a - b) - 4a(b - a)" },
                { 180, 70, "= 7 × 7 × (5 - 7) - 4 × 5 × (7 - 5)", true },
                { 20, 100, "= 7ba - 7b² - 4ab + 4a²" },
                { 180, 100, "= 7 × 7 × 5 - 7 × 7 × 7 - 4 × 5 × 7 + 4 × 5 × 5", true },
                { 20, 130, "= 3ab - 7b² + 4a²" },
                { 180, 130, "= 3 × 5 × 7 - 7 × 7 × 7 + 4 × 5 × 5", true },
                { 20, 160, "= (-138)" },
                { 280, 175, "A minus sign in front of an open" },
                { 540, 160, "a + (b + c) = a + b + c" },
                { 490, 255, "a = 8 : b = 2" },
                { 490, 295, "7 × b × (a - b) - 4 × a × (b - a)" },
            },
            {} },
        { 2, 5, 255,
            {
                { 150, 15, "c = 3" },
                { 20, 70, "(3c + 3) × (4c - 2)" },
                { 230, 70, "= (3 × 3 + 3) × (4 × 3 - 2)", true },
                { 20, 100, "= (3c × 4c) - (3c × 2) + (4c × 3) - (3 × 2)" },
                { 180, 120, "= (3 × 3 × 4 × 3) - (3 × 3 × 2) + (4 × 3 × 3) - (3 × 2)", true },
                { 20, 145, "= 12c² - (3c × 2) + (4c × 3) - 6" },
                { 245, 145, "= 12 × 3 × 3 - (3 × 3 × 2) + (4 × 3 × 3) - 6", true },
                { 20, 175, "= 12c² - 6c + 12c - 6" },
                { 245, 175, "= 12 × 3 × 3 - 6 × 3 + 12 × 3 - 6", true },
                { 20, 200, "= 12c² + 6c - 6" },
                { 245, 200, "= 12 × 3 × 3 + 6 × 3 - 6", true },
                { 20, 230, "= 120" },
                { 20, 265, "Following the rules for indices and distributive law." },
                { 20, 280, "Multiply out the brackets." },
                { 250, 240, "See previous topic 'rules for removing brackets'" },
                { 430, 275, "Example." },
                { 430, 295, "c = 6" },
                { 530, 275, "Equation Editor." },
                { 530, 295, "(3 × c + 3) × (4 × c - 2)" },
            },
            // It refers to the bracket rules without printing them.
            { { 280, 160 }, { 540, 160 }, { 180, 100 } } },
        { 3, 11, 230,
            {
                { 150, 10, "a = 5" },
                { 250, 10, "b = 7" },
                { 150, 70, "5a - 5b" },
                { 270, 70, "= (5 × 5) - (5 × 7)", true },
                { 150, 100, "= 5 × (a - b)" },
                { 270, 100, "= 5 × (5 - 7)", true },
                { 150, 130, "= (-10)" },
                { 20, 245, "Factorising is the opposite of removing brackets." },
                { 490, 255, "a = 3 : b = 2" },
                { 490, 295, "5 × a - 5 × b" },
            },
            { { 280, 160 } } },
        { 4, 9, 230,
            {
                { 150, 15, "a = 5" },
                { 250, 15, "b = 7" },
                { 150, 70, "3a + 9b" },
                { 250, 70, "= 3 × 5 + 9 × 7", true },
                { 150, 100, "= 3(a + 3b)" },
                { 250, 100, "= 3 × (5 + 3 × 7)", true },
                { 250, 115, "3 is a factor of both 3 and 9.", true },
                { 150, 130, "= 78" },
                { 490, 255, "a = 7 : b = 3" },
                { 490, 295, "3 × a + 9 × b" },
            },
            {} },
        { 5, 7, 230,
            {
                { 150, 15, "a = 5" },
                { 250, 15, "b = 7" },
                { 350, 15, "c = 3" },
                { 150, 70, "2a + 4b - 8c" },
                { 300, 70, "= 2 × 5 + 4 × 7 - 8 × 3", true },
                { 150, 100, "= 2(a + 2b - 4c)" },
                { 300, 100, "= 2 × (5 + 2 × 7 - 4 × 3)", true },
                { 300, 115, "2 is a factor of 2, 4 and 8.", true },
                { 150, 130, "= 14" },
                { 490, 255, "a = 23 : b = 31 : c = -19" },
                { 490, 295, "2 × a + 4 × b - 8 × c" },
            },
            {} },
    };
    // Each sheet is drawn hidden and then revealed, and every row is checked in both states.
    for (const SheetCase& c : cases) {
        for (const bool revealed : { false, true }) {
            draw(c.subTopic, revealed);
            const std::string name = "sub-topic " + std::to_string(c.subTopic) + (revealed ? " revealed" : " hidden");
            for (const Row& row : c.rows) {
                const auto op = drawn::textAt(pic(), row.x, row.y);
                // A row printed only on reveal must not be at its place while hidden. Every other
                // row must be present with exactly its text.
                if (row.revealed && !revealed) {
                    EXPECT_FALSE(op.has_value()) << name << ": " << row.text;
                    continue;
                }
                ASSERT_TRUE(op.has_value()) << name << ": " << row.text;
                EXPECT_EQ(op->text, QString::fromUtf8(row.text)) << name;
            }
            for (const auto& [x, y] : c.absent)
                EXPECT_FALSE(drawn::textAt(pic(), x, y).has_value()) << name << " at " << x << ", " << y;
            const auto rules = pic()->ops(vb::PictureOp::Kind::Line);
            // Each sheet has exactly two rules: the upper one at y 50, and the lower one at the
            // case's y, both scaled by TopicScale. Only the first rule's colour is compared.
            ASSERT_EQ(rules.size(), 2u) << name;
            EXPECT_NEAR(rules[0].p1.y(), 50 * drawn::TopicScale, 0.01) << name;
            EXPECT_NEAR(rules[1].p1.y(), c.lowerRuleY * drawn::TopicScale, 0.01) << name;
            EXPECT_EQ(rules[0].colour, penColour(c.ruleColour)) << name;
            EXPECT_FALSE(Shared.RevealAnswers) << name;
        }
    }
}

TEST_F(SimplifyingTest, StylesOfTheSteps)
{
    draw(0, true);
    // Expected styles at sub-topic 0 revealed. The font size drawn is one more than the size
    // listed, so a listed 10 must come out as 11.
    const struct {
        int x, y, colour, size;
        bool bold, underline;
    } rows[] = {
        { 150, 15, 5, 10, true, false }, // a value line
        { 20, 100, 1, 8, true, false }, // a left step
        { 20, 160, 6, 8, true, false }, // the value
        { 180, 100, 0, 8, false, false }, // a right step
        { 280, 160, 0, 8, true, true }, // the bracket rules' heading
        { 540, 160, 0, 8, false, false },
        { 490, 235, 8, 8, false, true },
        { 490, 295, 8, 8, false, false },
    };
    for (const auto& r : rows) {
        const auto op = drawn::textAt(pic(), r.x, r.y);
        ASSERT_TRUE(op.has_value()) << r.x << ", " << r.y;
        EXPECT_EQ(op->colour, paletteColour(r.colour)) << op->text.toStdString();
        EXPECT_EQ(op->font.size, r.size + 1) << op->text.toStdString();
        EXPECT_EQ(op->font.bold, r.bold) << op->text.toStdString();
        EXPECT_EQ(op->font.underline, r.underline) << op->text.toStdString();
    }
    // Other sub-topics style some rows differently: sub-topic 3's expression is 11 points, its
    // first right-hand step uses colour 4, and the factor notes of sub-topics 4 and 5 use colours
    // 12 and 5.
    draw(3, true);
    EXPECT_EQ(drawn::textAt(pic(), 150, 70)->font.size, 11);
    EXPECT_EQ(drawn::textAt(pic(), 270, 70)->colour, paletteColour(4));
    draw(4, true);
    EXPECT_EQ(drawn::textAt(pic(), 250, 115)->colour, paletteColour(12));
    draw(5, true);
    EXPECT_EQ(drawn::textAt(pic(), 300, 115)->colour, paletteColour(5));
}

TEST_F(SimplifyingTest, ANegativeValueIsBracketedAndReadBackAsTheNegativeNumber)
{
    // A negative value is bracketed both in the value line and in every step that substitutes it.
    draw(0, true, -2, 7, 3);
    EXPECT_EQ(drawn::textAt(pic(), 150, 15)->text, QStringLiteral("a = (-2)"));
    EXPECT_EQ(drawn::textAt(pic(), 180, 100)->text,
        QStringLiteral("= 8 × (-2) × (-2) + 8 × (-2) × 3 + 5 × 3 × (-2) - 5 × 3 × 3"));
    // 8 × 4 - 78 - 45
    EXPECT_EQ(drawn::textAt(pic(), 20, 160)->text, QStringLiteral("= (-91)"));
    // A decimal value gets two places, "2.50", while the integer 3 stays bare.
    draw(0, true, 2.5f, 7, 3);
    EXPECT_EQ(drawn::textAt(pic(), 180, 100)->text,
        QStringLiteral("= 8 × 2.50 × 2.50 + 8 × 2.50 × 3 + 5 × 3 × 2.50 - 5 × 3 × 3"));
}

TEST_F(SimplifyingTest, ANewValueRedrawsWithoutTheRightColumn)
{
    draw(0, true);
    ASSERT_TRUE(drawn::textAt(pic(), 180, 70).has_value());
    // Entering a value redraws hidden even after a reveal, so the right column disappears while
    // the value and the value line are recomputed for a = 4.
    enterValue(w(), 0, QStringLiteral("4"));
    EXPECT_FLOAT_EQ(w().SimplifyingA, 4);
    EXPECT_FALSE(drawn::textAt(pic(), 180, 70).has_value());
    EXPECT_FALSE(drawn::textAt(pic(), 180, 100).has_value());
    // 8 × 16 + 13 × 12 - 45
    EXPECT_EQ(drawn::textAt(pic(), 20, 160)->text, QStringLiteral("= 239"));
    EXPECT_EQ(drawn::textAt(pic(), 150, 15)->text, QStringLiteral("a = 4"));
}

TEST_F(SimplifyingTest, ValuesAreSharedBySubTopicsAndResetByLoading)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("4"));
    // Sub-topic 2 is skipped because it does not use a.
    for (const int subTopic : { 1, 3, 4, 5 }) {
        openSubTopic(w(), subTopic);
        EXPECT_EQ(label(w(), 0), QStringLiteral("4")) << subTopic;
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("a = 4"))) << subTopic;
    }
    openSubTopic(w(), 2);
    // In sub-topic 2, prompt 0 is c, so the entry sets SimplifyingC. In sub-topic 0 that value
    // shows at label 1, and in sub-topic 5 at label 2.
    enterValue(w(), 0, QStringLiteral("6"));
    EXPECT_FLOAT_EQ(w().SimplifyingC, 6);
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 1), QStringLiteral("6"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("c = 6")));
    openSubTopic(w(), 5);
    EXPECT_EQ(label(w(), 2), QStringLiteral("6"));
    // A label the sub-topic does not use still redraws.
    pic()->Cls();
    Shared.SuppressInput = false;
    (*w().InputLabel())(3).setCaption(QStringLiteral("9"));
    // The redraw uses the stored values, not the "9" in label 3: with a = 4, b = 7 and c = 6, 2·4
    // + 4·7 - 8·6 = 8 + 28 - 48 = -12.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= (-12)")));
    // Unloading resets all three values to 5, 7 and 3, and no message comes from reopening.
    w().Unload();
    openSubTopic(w(), 5);
    EXPECT_FLOAT_EQ(w().SimplifyingA, 5);
    EXPECT_FLOAT_EQ(w().SimplifyingB, 7);
    EXPECT_FLOAT_EQ(w().SimplifyingC, 3);
    EXPECT_EQ(label(w(), 2), QStringLiteral("3"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SimplifyingTest, AValueBeyondASingleLeavesItsLineOut)
{
    // 8a² overflows a Single; the value line goes, the rest stays.
    draw(0, true, 1e20f, 7, 3);
    // The steps up to the last one stay, because only the value line depends on the computed
    // result.
    EXPECT_FALSE(drawn::textAt(pic(), 20, 160).has_value());
    EXPECT_TRUE(drawn::textAt(pic(), 20, 130).has_value());
    EXPECT_TRUE(drawn::textAt(pic(), 180, 100).has_value());
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("inf")).isEmpty());
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("nan")).isEmpty());
    // 3 × 3e38 is already beyond a Single, so sub-topic 4 loses its value line even while hidden,
    // but keeps the factorised step above it.
    draw(4, false, 3e38f, 3e38f, 3);
    EXPECT_FALSE(drawn::textAt(pic(), 150, 130).has_value());
    EXPECT_TRUE(drawn::textAt(pic(), 150, 100).has_value());
}

// A long entered value moves the values after it on along the top, clear of
// it, at both sizes; at the defaults they stand at their own places.
TEST_F(SimplifyingTest, ALongValueKeepsTheValuesAlongTheTopApart)
{
    // Each case is a sub-topic and a prompt given a 15-digit value; sub-topic 5 is tried with each
    // of its three prompts in turn.
    const struct {
        int subTopic;
        int prompt;
    } cases[] = { { 0, 0 }, { 1, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 }, { 5, 1 }, { 5, 2 } };
    // At the defaults, the three value lines stand at 150, 250 and 350 on y 15, before any long
    // value moves them.
    draw(5, false);
    drawn::expectStyledText(pic(), { 150, 15, "a = 5", 1, 10, true, false });
    drawn::expectStyledText(pic(), { 250, 15, "b = 7", 1, 10, true, false });
    drawn::expectStyledText(pic(), { 350, 15, "c = 3", 1, 10, true, false });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", prompt " << c.prompt);
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, { { c.prompt, "999999999999999" } }), QStringList());
    }
}

} // namespace

} // namespace TEST_FILE
