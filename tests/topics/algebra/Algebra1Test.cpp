// The Algebra 1 window: its set-up and value handling, the formula
// transformation and the four like-term drawings on the picture and in the
// calculations panel.
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "topics/algebra/Algebra1.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include "tests/support/StyledTexts.h"
#include <vector>

namespace TEST_FILE {

namespace {

// The texts of a picture in the order they were printed.
QStringList printedTexts(const vb::PictureBox* picture)
{
    // Unlike the lookups by position, this keeps every Text op in print order, repeats included,
    // so the order and the count of prints are both checked.
    QStringList out;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        out << op.text;
    return out;
}

// Every helper reaches the same window that instance() returns, so values written by one call
// remain for the next within a test.
class Algebra1Test : public AlgebraTest {
protected:
    static Algebra1& w() { return Algebra1::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // Writes the fields directly, bypassing the value entry and its limits, so values such as
    // 3e38f can be drawn.
    static void draw(int subTopic, float a, float b)
    {
        // Opening comes first because opening a sub-topic restores the defaults of 9 and 6;
        // writing a and b before it would let the set-up overwrite them.
        openSubTopic(w(), subTopic);
        w().Algebra1A = a;
        w().Algebra1B = b;
        // results() draws again with the values just written.
        w().results();
    }
    // The panel's texts on line y, left to right (the panel draws at scale 1).
    static QStringList panelLine(int y)
    {
        // Texts are kept in the order drawn::texts returns them; only those whose position matches
        // y at scale 1 are kept.
        QStringList out;
        for (const auto& op : drawn::texts(calc()))
            if (drawn::atY(op, y, 1.0))
                out << op.text;
        return out;
    }
};

// rows[i] belongs to sub-topic i, so the loop bound of 5 must match the table. Each caption is
// "ALGEBRA 1:   " with three spaces, then the heading.
TEST_F(Algebra1Test, SetUpOfEverySubTopic)
{
    const struct {
        const char* heading;
        std::vector<const char*> prompts;
        std::vector<const char*> labels;
        const char* kind;
    } rows[] = {
        { "Formula Transformation.", { "Side a", "Side b" }, { "9cm", "6cm" }, "Length." },
        { "Algebra Addition.", { "Variable a", "Variable b" }, { "9", "6" }, "Decimal No." },
        { "Algebra Subtraction.", { "Variable b" }, { "6" }, "Decimal No." },
        { "Algebra Addition and Subtraction.", { "Variable a" }, { "9" }, "Decimal No." },
        { "Algebra Subtraction and Addition.", { "Variable a", "Variable b" }, { "9", "6" }, "Decimal No." },
    };
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        const auto& row = rows[subTopic];
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA 1:   ") + QString::fromUtf8(row.heading));
        // The mask in slot 67 must read 15 under every sub-topic.
        EXPECT_EQ(Shared.ToolbarMask(67), 15);
        SCOPED_TRACE(subTopic);
        // One kind is repeated for every prompt in the row; expectPromptRow clicks each prompt,
        // compares the input type and cancels the entry it opens.
        expectPromptRow(w(), textList(row.prompts), textList(row.labels),
            QStringList(qsizetype(row.prompts.size()), QString::fromUtf8(row.kind)));
        // Only the first trigger is shown, captioned "Equation Editor"; the other two stay hidden.
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_TRUE((*w().Trigger())(1).isHidden());
        EXPECT_TRUE((*w().Trigger())(2).isHidden());
    }
}

// Only the formula (sub-topic 0) holds sides to ±9, with one message. For example, 12 becomes 9
// shown as "9cm", and −12 becomes −9 shown as "(-9)cm" with the negative in brackets. The
// like-term sub-topics take 12 and −3 unchanged and say nothing.
TEST_F(Algebra1Test, SidesAreHeldToNineOnlyInTheFormula)
{
    const struct {
        int subTopic, index;
        const char* typed;
        // A pointer to member picks the field each case checks, so one table covers both a and b.
        float Algebra1::*field;
        float expected;
        const char* message; // none: no message, the label as typed
    } cases[] = {
        { 0, 0, "12", &Algebra1::Algebra1A, 9, "9cm" },
        { 0, 1, "-12", &Algebra1::Algebra1B, -9, "(-9)cm" },
        { 0, 1, "3.5", &Algebra1::Algebra1B, 3.5f, nullptr },
        { 1, 0, "12", &Algebra1::Algebra1A, 12, nullptr },
        { 2, 0, "-3", &Algebra1::Algebra1B, -3, nullptr },
    };
    for (const auto& c : cases) {
        // The recorder keeps every message, so it is cleared first; otherwise an earlier case's
        // message would be counted.
        messages.clear();
        // Reopening resets a and b, so each case starts from 9 and 6 whatever the last case typed.
        openSubTopic(w(), c.subTopic);
        // typeValue writes the label caption directly rather than through the keys, so texts such
        // as "-12" reach the change handler as typed.
        typeValue(w(), c.index, QString::fromUtf8(c.typed));
        EXPECT_FLOAT_EQ(w().*c.field, c.expected) << c.typed;
        if (c.message) {
            ASSERT_EQ(messages.messages().size(), 1u) << c.typed;
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(messages.messages()[0].text,
                QStringLiteral("Your input value is out of range and has been restricted to ")
                    + QString::fromUtf8(c.message));
            // When a value is limited, the label is replaced by the limited caption, the same text
            // the message ends with.
            EXPECT_EQ(label(w(), c.index), QString::fromUtf8(c.message)) << c.typed;
        } else {
            EXPECT_TRUE(messages.messages().empty()) << c.typed;
        }
    }
    // Side b = 3.5 gives the area in two decimals.
    openSubTopic(w(), 0);
    // 9 × 3.5 = 31.5 is not whole, so it is printed with two decimals as "31.50cm²", while 54
    // prints as "54cm²".
    typeValue(w(), 1, QStringLiteral("3.5"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Area c = 31.50cm²")));
}

TEST_F(Algebra1Test, EverySetUpRestoresTheDefaults)
{
    openSubTopic(w(), 1);
    enterValue(w(), 0, QStringLiteral("2"));
    enterValue(w(), 1, QStringLiteral("3"));
    EXPECT_EQ(panelLine(100), QStringList { QStringLiteral("= 31") });
    openSubTopic(w(), 1);
    EXPECT_FLOAT_EQ(w().Algebra1A, 9);
    EXPECT_FLOAT_EQ(w().Algebra1B, 6);
    EXPECT_EQ(label(w(), 0), QStringLiteral("9"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("6"));
    // A value of b entered under sub-topic 2 is not carried to sub-topic 3.
    openSubTopic(w(), 2);
    // Under sub-topic 2 the only prompt, index 0, is "Variable b", so this sets b to 5.
    enterValue(w(), 0, QStringLiteral("5"));
    openSubTopic(w(), 3);
    EXPECT_FLOAT_EQ(w().Algebra1B, 6);
}

// The asserts rely on a fresh program for each test, so neither window is loaded at the start.
TEST_F(Algebra1Test, TheFormulaNamesTheCalculationsAndNotesWindowsLoadingThemHidden)
{
    ASSERT_FALSE(CalcForm::instance().isLoaded());
    ASSERT_FALSE(Theory::instance().isLoaded());
    // The count is taken before opening, so exactly the two hidden windows loaded by the formula
    // account for the rise.
    const int before = Shared.WindowCount;
    openSubTopic(w(), 0);
    const QString caption = QStringLiteral("ALGEBRA 1:   Formula Transformation.");
    EXPECT_EQ(CalcForm::instance().Caption(), caption);
    EXPECT_EQ(Theory::instance().Caption(), caption);
    EXPECT_TRUE(CalcForm::instance().isLoaded());
    EXPECT_TRUE(Theory::instance().isLoaded());
    EXPECT_FALSE(CalcForm::instance().Visible());
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_EQ(Shared.WindowCount, before + 2);
    // The like-term drawings leave them as they were.
    openSubTopic(w(), 1);
    // The caption stays at the formula's, which shows the like-term sub-topics do not rename the
    // two windows.
    EXPECT_EQ(CalcForm::instance().Caption(), caption);
}

// TheoryButton fills the four shared text slots. The formula uses only the first two and leaves 3
// and 4 empty; all four like-term sub-topics share one text that fills slot 4.
TEST_F(Algebra1Test, NotesOfTheFormulaAndOfTheLikeTerms)
{
    openSubTopic(w(), 0);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.startsWith(QStringLiteral("The subject of the equation is the variable")));
    EXPECT_TRUE(Shared.TheoryText2.endsWith(QStringLiteral("above and below the line can be cancelled.")));
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    for (int subTopic = 1; subTopic < 5; ++subTopic) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        EXPECT_TRUE(Shared.TheoryText1.startsWith(QStringLiteral("This is one of a series of topics"))) << subTopic;
        EXPECT_TRUE(Shared.TheoryText4.endsWith(QStringLiteral("they actually represent different 'things'.")))
            << subTopic;
    }
}

// Each row gives position, text, palette index, size and bold. Drawn fonts are one point larger
// than the size listed, hence r.size + 1 below.
TEST_F(Algebra1Test, FormulaTransformationAtTheDefaults)
{
    openSubTopic(w(), 0);
    // The panel's scale height is 300 here, against 148 for the like-term sub-topics.
    EXPECT_EQ(calc()->ScaleHeight(), 300);
    const struct {
        int x, y;
        const char* text;
        int colour, size;
        bool bold;
    } rows[] = {
        { 270, 25, "Area of rectangle c = length side a × length side b", 0, 8, true },
        { 50, 32, "1).", 8, 8, false },
        { 50, 152, "5).", 8, 8, false },
        { 20, 5, "Example 1. Transpose the formula to make c the subject.", 1, 8, true },
        { 100, 60, "a × b =", 9, 10, true },
        { 275, 60, "Multiply L.H.S and R.H.S by b.", 0, 8, false },
        { 100, 90, "a × b =", 2, 10, true },
        { 275, 90, "Cancel variables b on R.H.S.", 0, 8, false },
        { 100, 120, "a × b = c", 5, 10, true },
        { 275, 120, "Rewrite with the subject on the L.H.S.", 0, 8, false },
        { 100, 150, "c = a × b", 1, 10, true },
        { 275, 150, "Area c = 54cm²", 1, 8, false },
        { 50, 212, "1).", 8, 8, false },
        { 50, 272, "3).", 8, 8, false },
        { 20, 175, "Example 2. Now to make b the subject.", 4, 8, true },
        { 100, 210, "a × b = c", 5, 10, true },
        { 275, 210, "From line 4. above.", 0, 8, false },
        { 275, 240, "Divide L.H.S and R.H.S by a and cancel.", 0, 8, false },
        { 275, 270, "Side b = 6cm", 4, 8, false },
    };
    for (const auto& r : rows) {
        const auto op = drawn::textAt(pic(), r.x, r.y);
        // Asserted so that a missing text stops this row before op is read.
        ASSERT_TRUE(op.has_value()) << r.text;
        EXPECT_EQ(op->text, QString::fromUtf8(r.text));
        EXPECT_EQ(op->colour, paletteColour(r.colour)) << r.text;
        EXPECT_EQ(op->font.size, r.size + 1) << r.text;
        EXPECT_EQ(op->font.bold, r.bold) << r.text;
    }
    // The value lines follow their first text in order.
    EXPECT_EQ(drawn::rowTexts(pic(), 150, drawn::TopicScale),
        (QStringList { "c = a × b", "Area c = 54cm²", "Side a = 9cm", "Side b = 6cm" }));
    // Only the last three texts at y 270 are compared: the b, area and a values, with a = 9 and b
    // = 6 giving 54.
    EXPECT_EQ(
        drawn::rowTexts(pic(), 270, drawn::TopicScale).mid(drawn::rowTexts(pic(), 270, drawn::TopicScale).size() - 3),
        (QStringList { "Side b = 6cm", "Area c = 54cm²", "Side a = 9cm" }));
    // Lines 2 and 3 print the same equation.
    EXPECT_EQ(drawn::rowTexts(pic(), 60, drawn::TopicScale).mid(0, 2),
        drawn::rowTexts(pic(), 90, drawn::TopicScale).mid(0, 2));

    // The panel: the same steps in numbers, in colour 9 and size 8.
    const auto first = drawn::textAt(calc(), 10, 30, 1.0);
    // The panel is read at scale 1. Its first step, at (10, 30), is printed in palette colour 9.
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, QStringLiteral("1).  9 ="));
    EXPECT_EQ(first->colour, paletteColour(9));
    // Steps 4 and 5 each occupy one text on their line, with 9 × 6 = 54 filled in.
    EXPECT_EQ(panelLine(120), QStringList { QStringLiteral("4).  9 × 6 = 54") });
    EXPECT_EQ(panelLine(150), QStringList { QStringLiteral("5).  54 = 9 × 6") });
    EXPECT_EQ(panelLine(190), QStringList { QStringLiteral("1).  9 × 6 = 54") });
    // Numbers such as "54", "6" and "9" appear as separate prints between the step texts, so this
    // list fixes both the order and the count of every panel print.
    EXPECT_EQ(printedTexts(calc()),
        (QStringList { "1).  9 =", "54", "6", "2).  9 × 6 =", "54", "6", "× 6", "3).  9 × 6 =", "54", "6", "× 6",
            "4).  9 × 6 = 54", "5).  54 = 9 × 6", "1).  9 × 6 = 54", "2).", "9 × 6", "9", "=", "54", "9",
            "3).   6 =", "54", "9" }));
    // The panel draws exactly seven lines in the formula.
    EXPECT_EQ(calc()->ops(vb::PictureOp::Kind::Line).size(), 7u);
}

// A case with fewer than four steps has no answer line. An empty panel list means only the last
// panel line is checked, and it must be empty.
struct LikeTermsCase {
    const char* name;
    int subTopic;
    float a, b;
    QStringList steps; // at y 90, 120, 150, 180, without their notes
    QStringList values; // the value lines, in order (none: not checked)
    QStringList panel; // at y 25, 50, 75, 100
};

// Worked answers: 8a + 5b at 9 and 6 is 72 + 30 = 102. −2b at 6 is −12, shown bracketed as
// "(-12)", and at −3 it is 6. 7a at 2.5 is 17.50. 11a − 2b at 9 and 6 is 99 − 12 = 87. 8 × 3e38 is
// past a Single, so no answer appears.
TEST_F(Algebra1Test, LikeTermsOnThePictureAndInThePanel)
{
    const LikeTermsCase cases[] = {
        { "addition", 1, 9, 6, { "= (8 × a) + (1 × b) + (4 × b)", "= (8 × a) + (1 + 4)b", "= 8a + 5b", "= 102" },
            { "Variable a = 9", "Variable b = 6" },
            { "= (8 × 9 ) + (1 × 6) + (4 × 6)", "= (8 × 9 ) + (1 + 4) × 6", "= 8 × 9 + 5 × 6", "= 102" } },
        { "subtraction", 2, 9, 6, { "= (7 × b) - (9 × b)", "= (7 - 9)b", "= -2b", "= (-12)" }, { "Variable b = 6" },
            { "= (7 × 6) - (9 × 6)", "= (7 - 9) × 6", "= -2 × 6", "= (-12)" } },
        { "subtraction of a negative b", 2, 9, -3, { "= (7 × b) - (9 × b)", "= (7 - 9)b", "= -2b", "= 6" },
            { "Variable b = (-3)" }, { "= (7 × (-3)) - (9 × (-3))", "= (7 - 9) × (-3)", "= -2 × (-3)", "= 6" } },
        { "addition and subtraction", 3, 9, 6, { "= (8 × a) + (3 × a) - (4 × a)", "= (8 + 3 - 4)a", "= 7a", "= 63" },
            { "Variable a = 9" }, { "= (8 × 9 ) + (3 × 9 ) - (4 × 9)", "= (8 + 3 - 4) × 9", "= 7 × 9", "= 63" } },
        { "addition and subtraction of a decimal", 3, 2.5f, 6,
            { "= (8 × a) + (3 × a) - (4 × a)", "= (8 + 3 - 4)a", "= 7a", "= 17.50" }, { "Variable a = 2.50" },
            { "= (8 × 2.50 ) + (3 × 2.50 ) - (4 × 2.50)", "= (8 + 3 - 4) × 2.50", "= 7 × 2.50", "= 17.50" } },
        { "subtraction and addition", 4, 9, 6,
            { "= (7 × a) - (2 × b) + (4 × a)", "= (7 + 4)a - 2b", "= 11a - 2b", "= 87" },
            { "Variable a = 9", "Variable b = 6" },
            { "= (7 × 9 ) - (2 × 6) + (4 × 9)", "= (7 + 4) × 9 - 2 × 6", "= 11 × 9 - 2 × 6", "= 87" } },
        // Beyond a Single: no answer on either surface, never "inf".
        { "addition beyond a single", 1, 3e38f, 6,
            { "= (8 × a) + (1 × b) + (4 × b)", "= (8 × a) + (1 + 4)b", "= 8a + 5b" }, {}, {} },
    };
    const int stepY[] = { 90, 120, 150, 180 };
    const int panelY[] = { 25, 50, 75, 100 };
    for (const LikeTermsCase& c : cases) {
        draw(c.subTopic, c.a, c.b);
        // Every like-term sub-topic gives the panel a scale height of 148.
        EXPECT_EQ(calc()->ScaleHeight(), 148) << c.name;
        for (int i = 0; i < c.steps.size(); ++i) {
            const auto step = drawn::textAt(pic(), 120, stepY[i]);
            ASSERT_TRUE(step.has_value()) << c.name << " step " << i;
            EXPECT_EQ(step->text, c.steps[i]) << c.name;
            EXPECT_EQ(step->font.size, 11) << c.name;
            EXPECT_TRUE(step->font.bold) << c.name;
        }
        // With the answer missing, nothing may be printed where the fourth step would stand.
        if (c.steps.size() < 4) {
            EXPECT_FALSE(drawn::textAt(pic(), 120, 180).has_value()) << c.name;
        }
        // Value lines are picked out by their "Variable " prefix, in print order; an empty
        // expectation skips the check.
        QStringList values;
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
            if (op.text.startsWith(QStringLiteral("Variable ")))
                values << op.text;
        if (!c.values.isEmpty()) {
            EXPECT_EQ(values, c.values) << c.name;
        }
        for (int i = 0; i < 4; ++i) {
            const QStringList expected = i < c.panel.size() ? QStringList { c.panel[i] } : QStringList {};
            if (c.panel.isEmpty() && i < 3)
                continue;
            EXPECT_EQ(panelLine(panelY[i]), expected) << c.name << " panel line " << i;
        }
        // Neither surface may show "inf", so an out-of-range result must leave the answer out
        // entirely.
        EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("inf")).isEmpty()) << c.name;
        EXPECT_TRUE(drawn::textsContaining(calc(), QStringLiteral("inf")).isEmpty()) << c.name;
    }
}

// Sub-topic 1 at a = 9 and b = 6 checks the full shared layout: values, example, steps, notes and
// the side panel.
TEST_F(Algebra1Test, TheLikeTermLayout)
{
    // Sub-topic 1: every element of the common layout in its place and style.
    draw(1, 9, 6);
    const drawn::StyledText rows[] = {
        { 350, 220, "Variable a = 9", 1, 10, true, false },
        { 350, 250, "Variable b = 6", 1, 10, true, false },
        { 50, 60, "Example.", 8, 8, true, false },
        { 135, 60, "8a + b + 4b", 5, 10, true, false },
        { 120, 90, "= (8 × a) + (1 × b) + (4 × b)", 2, 10, true, false },
        { 120, 180, "= 102", 9, 10, true, false },
        { 220, 149, "Carry out calculation as mixed variables", 8, 7, false, false },
        { 220, 160, "cannot be simplified further.", 8, 7, false, false },
        { 50, 220, "Example.", 8, 8, false, true },
        { 150, 220, "Equation Editor.", 8, 8, false, true },
        { 50, 240, "a = 7 : b = 3", 8, 8, false, false },
        { 150, 240, "(8 × a) + (1 × b) + (4 × b)", 8, 8, false, false },
        { 150, 255, "(8 × a) + (1 + 4) × b", 8, 8, false, false },
        { 150, 270, "8 × a + 5 × b", 8, 8, false, false },
    };
    // expectStyledTexts checks every row of the table against the picture.
    drawn::expectStyledTexts(pic(), rows);
    // Notes follow their steps.
    EXPECT_EQ(drawn::rowTexts(pic(), 90, drawn::TopicScale),
        (QStringList { "= (8 × a) + (1 × b) + (4 × b)", "Insert brackets and multiplication signs." }));
    EXPECT_EQ(drawn::rowTexts(pic(), 120, drawn::TopicScale),
        (QStringList { "= (8 × a) + (1 + 4)b", "group constants leaving variable b outside the brackets." }));
    // The picture draws exactly two lines in this layout.
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Line).size(), 2u);
    // Every panel text in the like-term layout is colour 9, size 9 and not bold, unlike the
    // formula's panel.
    for (const auto& op : calc()->ops(vb::PictureOp::Kind::Text)) {
        EXPECT_EQ(op.colour, paletteColour(9));
        EXPECT_EQ(op.font.size, 9);
        EXPECT_FALSE(op.font.bold);
    }

    // Sub-topic 4 prints its first "Example." plain; sub-topic 2 has its notes on every step.
    draw(4, 9, 6);
    // Sub-topic 4 prints its first "Example." at (50, 60) too, but not bold.
    const auto plain = drawn::textAt(pic(), 50, 60);
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->font.bold);
    draw(2, 9, 6);
    // Sub-topic 2 adds a note even on its answer line: "= (-12)" is followed on the same row by
    // the sign-rule note.
    EXPECT_EQ(drawn::rowTexts(pic(), 180, drawn::TopicScale),
        (QStringList { "= (-12)", "apply sign rules to multiplication." }));
}

} // namespace

} // namespace TEST_FILE
