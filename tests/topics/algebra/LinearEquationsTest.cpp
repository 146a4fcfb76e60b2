// The Linear Equations window: its set-up and buttons, the four simple
// equations at the defaults and at their failures, and the student's entries.
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "editors/EquationEditor.h"
#include "topics/algebra/LinearEquations.h"
#include "windows/Theory.h"

#include "tests/support/StyledTexts.h"
#include <vector>

namespace TEST_FILE {

namespace {

class LinearEquationsTest : public AlgebraTest {
protected:
    static LinearEquations& w() { return LinearEquations::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // A simple equation drawn on n1 and Result.
    static void draw(int subTopic, int16_t n1 = 5, int16_t result = 2)
    {
        openSubTopic(w(), subTopic);
        w().NumberN1 = n1;
        w().EquationResult = result;
        w().results();
    }
    static bool triggerShown(int i) { return !(*w().Trigger())(i).isHidden(); }
    static bool triggerEnabled(int i) { return (*w().Trigger())(i).isEnabled(); }
};

TEST_F(LinearEquationsTest, SetUpOfEverySubTopic)
{
    const char* headings[] = {
        "Simple Linear Equation. n1x",
        "Simple Linear Equation. x + n1",
        "Simple Linear Equation. x - n1",
        "Simple Linear Equation. x ÷ n1",
        "Solving Linear Equation.  n1x + n2 = n3x - n4",
        "Solving Linear Equation.  n1x - x ÷ n2 = n3",
        "Solving Linear Equation.  x ÷ n1 = n2 ÷ n3",
    };
    // Sub-topics 0 to 3 are the simple equations, with n1 and Result prompts. Sub-topics 4 to 6
    // have no prompts and offer New Values.
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        const bool simple = subTopic < 4;
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("LINEAR EQUATIONS:   ") + QString::fromUtf8(headings[subTopic]));
        EXPECT_EQ(Shared.ToolbarMask(72), 7) << subTopic;
        EXPECT_FALSE(Shared.ToolbarFlagCalc);
        SCOPED_TRACE(subTopic);
        if (simple)
            expectPromptRow(w(), textList({ "Number n1", "Result" }), textList({ "5", "2" }),
                textList({ "Integer No.", "Integer No." }));
        else
            expectPromptRow(w(), {});
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("New Values"));
        EXPECT_TRUE(triggerShown(0));
        EXPECT_TRUE(triggerEnabled(0));
        EXPECT_EQ(triggerShown(1), !simple) << subTopic;
        EXPECT_EQ(triggerEnabled(1), !simple) << subTopic;
        EXPECT_FALSE(triggerShown(2));
        w().TheoryButton();
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
        // Only the simple sub-topics' theory starts with the linear-equation definition. Only the
        // others fill TheoryText3.
        EXPECT_EQ(Shared.TheoryText1.startsWith(QStringLiteral("A linear equation is one")), simple);
        EXPECT_EQ(Shared.TheoryText3.isEmpty(), !simple);
        EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    }
}

TEST_F(LinearEquationsTest, TheHeaderGivesN1AndResultInOrder)
{
    draw(0);
    // The header row at y 15 has five texts. The first, at x 50, is palette colour 8, bold, size
    // 11.
    EXPECT_EQ(drawn::rowTexts(pic(), 15, drawn::TopicScale),
        (QStringList { "If", "n1 = 5", "and the", "Result = 2", "determine value of x" }));
    const auto first = drawn::textAt(pic(), 50, 15);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->colour, paletteColour(8));
    EXPECT_FLOAT_EQ(first->font.size, 11);
    EXPECT_TRUE(first->font.bold);
    EXPECT_EQ(find(pic(), QStringLiteral("n1 = 5"))->colour, paletteColour(1));
}

TEST_F(LinearEquationsTest, XAtTheDefaultsAndAtItsFailures)
{
    // x and y are where the x line is drawn, and colour is its palette index.
    const struct {
        const char* name;
        int subTopic;
        int16_t n1, result;
        int x, y;
        const char* line; // "" for none
        int colour;
    } cases[] = {
        { "n1x", 0, 5, 2, 140, 155, "x = 0.40", 4 },
        { "x + n1", 1, 5, 2, 140, 130, "x = (-3)", 2 },
        { "x - n1", 2, 5, 2, 140, 130, "x = 7", 6 },
        { "x ÷ n1", 3, 5, 2, 150, 140, "x = 10", 5 },
        { "x + n1, n1 negative", 1, -4, 2, 140, 130, "x = 6", 2 },
        { "n1x, n1 zero", 0, 0, 2, 140, 155, "", 4 },
        { "x ÷ n1 beyond 16 bits", 3, 300, 200, 150, 140, "x =", 5 },
        { "x + n1 beyond 16 bits", 1, 1, -32768, 140, 130, "x =", 2 },
    };
    for (const auto& c : cases) {
        draw(c.subTopic, c.n1, c.result);
        const auto op = drawn::textAt(pic(), c.x, c.y);
        if (!*c.line) {
            EXPECT_FALSE(op.has_value()) << c.name;
            EXPECT_TRUE(drawn::rowTexts(pic(), c.y, drawn::TopicScale).isEmpty()) << c.name;
            continue;
        }
        ASSERT_TRUE(op.has_value()) << c.name;
        EXPECT_EQ(op->text, QString::fromUtf8(c.line)) << c.name;
        EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.name;
        EXPECT_TRUE(op->font.bold) << c.name;
        // The rest of the working is drawn whatever x is.
        EXPECT_EQ(drawn::textOf(pic(), 490, 235), QStringLiteral("Example.")) << c.name;
    }
}

// n1 = -4 shows every use of n1 bracketed. The x − n1 case has nothing at row 285.
TEST_F(LinearEquationsTest, TheWorkingOfEachEquation)
{
    const struct {
        const char* name;
        int subTopic;
        int16_t n1;
        std::vector<std::pair<int, QStringList>> lines;
    } cases[] = {
        { "n1x", 0, 5,
            { { 55, { "5x  = 2", "divide each side by 5" } }, { 93, { "Cancel 5s" } },
                { 260, { "Equation 1. n1x = Result" } }, { 285, { "x is only unknown variable." } } } },
        { "x + n1", 1, -4,
            { { 55, { "x + (-4)  = 2", "subtract (-4) from each side of equals sign." } },
                { 90, { "x + (-4) - (-4) = 2 - (-4)" } }, { 260, { "Equation 2. x + n1 = Result" } },
                { 285, { "There is only one unknown variable" } } } },
        { "x - n1", 2, 5,
            { { 55, { "x - 5  = 2", "add 5 to each side." } }, { 90, { "x - 5 + 5 = 2 + 5" } },
                { 260, { "Equation 3. x  - n1 = Result" } }, { 285, {} } } },
        { "x ÷ n1", 3, 5,
            { { 55, { "= 2", "multiply each side by 5" } }, { 90, { "× 5 = 2 × 5", "cancel 5s" } },
                { 260, { "Equation 4.", "= Result" } }, { 285, { "Same as n × Result." } } } },
    };
    for (const auto& c : cases) {
        draw(c.subTopic, c.n1);
        for (const auto& [y, texts] : c.lines)
            EXPECT_EQ(drawn::rowTexts(pic(), y, drawn::TopicScale), texts) << c.name << " at y " << y;
    }
}

TEST_F(LinearEquationsTest, PlacesAndColoursOfTheFirstEquation)
{
    draw(0);
    // Each row gives a text's position, the text itself and its expected style. The example column
    // stands at x 490.
    const drawn::StyledText rows[] = {
        { 140, 55, "5x  = 2", 12, 10, true, false },
        { 20, 260, "Equation 1. n1x = Result", 12, 8, true, false },
        { 20, 285, "x is only unknown variable.", 4, 8, true, false },
        { 490, 235, "Example.", 8, 8, false, true },
        { 490, 255, "n1 (a) = 55 : x = ?", 8, 8, false, false },
        { 490, 275, "Equation Editor.", 8, 8, false, true },
        { 490, 295, "a × x = result", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    const auto note = find(pic(), QStringLiteral("divide each side by 5"));
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(note->colour, paletteColour(0));
    EXPECT_FALSE(note->font.bold);
    EXPECT_FLOAT_EQ(note->font.size, 9);
}

TEST_F(LinearEquationsTest, AZeroN1ShowsTheFractionsOverZero)
{
    draw(0, 0, 2);
    // The fractions at y 90 and 125: numerators and the denominators all "0".
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("0x")));
    int zeros = 0;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
        zeros += op.text == QStringLiteral("0");
    // Three "0" texts are expected, so each fraction's zero denominator is drawn.
    EXPECT_EQ(zeros, 3);
    EXPECT_EQ(drawn::rowTexts(pic(), 93, drawn::TopicScale), QStringList { "Cancel 0s" });
}

// The cases show halves going to the even neighbour (2.5 to 2, 3.5 to 4). Values past −32768 to
// 32767 are clamped, with one message. An exact -32768 passes with no message and its label stays
// unbracketed, while a clamped -32769 is labelled "(-32768)".
TEST_F(LinearEquationsTest, EntriesAreRoundedIntoSixteenBits)
{
    const struct {
        int index;
        const char* typed;
        int16_t n1, result;
        const char* label;
        const char* header;
        const char* message; // empty: none
    } cases[] = {
        { 0, "2.5", 2, 2, "2", "n1 = 2", "" },
        { 0, "3.5", 4, 2, "4", "n1 = 4", "" },
        { 0, "-7", -7, 2, "-7", "n1 = (-7)", "" },
        // Past an Integer: limited to its edge, as any value past its limit.
        { 0, "40000", 32767, 2, "32767", "n1 = 32767",
            "Your input value is out of range and has been restricted to 32767" },
        { 1, "-32768", 5, -32768, "-32768", "Result = (-32768)", "" },
        { 1, "-32769", 5, -32768, "(-32768)", "Result = (-32768)",
            "Your input value is out of range and has been restricted to (-32768)" },
    };
    for (const auto& c : cases) {
        // Sub-topic 2 is opened again for each case, so every entry starts from 5 and 2.
        openSubTopic(w(), 2);
        typeValue(w(), c.index, QString::fromUtf8(c.typed));
        EXPECT_EQ(w().NumberN1, c.n1) << c.typed;
        EXPECT_EQ(w().EquationResult, c.result) << c.typed;
        EXPECT_EQ(label(w(), c.index), QString::fromUtf8(c.label)) << c.typed;
        EXPECT_TRUE(drawn::rowTexts(pic(), 15, drawn::TopicScale).contains(QString::fromUtf8(c.header))) << c.typed;
        if (*c.message) {
            ASSERT_EQ(messages.messages().size(), 1u) << c.typed;
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(messages.messages()[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(messages.messages().empty()) << c.typed;
        }
        // Clears the messages so the next case counts only its own.
        messages.clear();
    }
    // Opening a node again restores 5 and 2.
    typeValue(w(), 0, QStringLiteral("9"));
    typeValue(w(), 1, QStringLiteral("3"));
    EXPECT_EQ(drawn::rowTexts(pic(), 130, drawn::TopicScale), QStringList { "x = 12" });
    openSubTopic(w(), 1);
    EXPECT_EQ(w().NumberN1, 5);
    EXPECT_EQ(w().EquationResult, 2);
    EXPECT_EQ(label(w(), 0), QStringLiteral("5"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("2"));
}

TEST_F(LinearEquationsTest, TheEquationEditorOpensFromEverySubTopic)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        openSubTopic(w(), subTopic);
        // The editor is unloaded first, so each sub-topic's click must load it anew rather than
        // find it already open.
        if (EquationEditor::instance().isLoaded())
            EquationEditor::instance().Unload();
        // CurrentForm is cleared before the click, so opening the editor from each sub-topic
        // starts from the same state.
        Shared.CurrentForm = nullptr;
        w().Trigger_Click(0);
        EXPECT_TRUE(EquationEditor::instance().isLoaded()) << subTopic;
        EXPECT_TRUE(EquationEditor::instance().Visible()) << subTopic;
    }
}

} // namespace

} // namespace TEST_FILE
