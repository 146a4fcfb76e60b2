// The Algebra 2 window: its set-up, the terms multiplied and divided, and the
// chains of fractions, on the picture and in the calculations panel.
#include "tests/support/RoadTextsClear.h"
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "topics/algebra/Algebra2.h"
#include "windows/Theory.h"

#include "tests/support/StyledTexts.h"
#include <QRegularExpression>
#include <vector>

namespace TEST_FILE {

namespace {

// Gathers the text of each text op in the order the picture's op list holds them, which the chain
// tests read as printing order.
QStringList printedTexts(const vb::PictureBox* picture)
{
    QStringList out;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        out << qPrintable(op.text);
    return out;
}

// The texts that are answers: "= " and one number, wherever they stand.
QStringList answers(const vb::PictureBox* picture)
{
    // Compiled once; accepts "= " then one number made of digits, dots, E and +, with an optional
    // minus and optional brackets, so "= (-3072)" and "= 0.056" match while "= 2ab" or "= 2 × 2 ×
    // 4" do not.
    static const QRegularExpression answer(QStringLiteral(R"(^= \(?-?[0-9.E+]+\)?$)"));
    QStringList out;
    for (const QString& text : printedTexts(picture))
        if (answer.match(text).hasMatch())
            out << text;
    return out;
}

// Fixture over the Algebra 2 singleton: pic() is the window's picture and calc() the calculations
// panel whose answers the tests compare with it.
class Algebra2Test : public AlgebraTest {
protected:
    static Algebra2& w() { return Algebra2::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // Opens the sub-topic first, because its set-up puts a, b and c back to 2, 4 and 6; only then
    // are the test values written and results() called to redraw with them.
    static void draw(int subTopic, float a, float b, float c)
    {
        openSubTopic(w(), subTopic);
        w().Algebra2A = a;
        w().Algebra2B = b;
        w().Algebra2C = c;
        w().results();
    }
};

TEST_F(Algebra2Test, SetUpOfEverySubTopic)
{
    const char* const headings[] = { "Algebra Multiplication.", "Algebra Division.",
        "Algebra Multiplication and Division.", "Further Algebra Division." };
    // Every sub-topic from 0 to 3 is opened in turn, each heading taken from the table by its
    // index.
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA 2:   ") + QString::fromUtf8(headings[subTopic]));
        EXPECT_EQ(Shared.ToolbarMask(68), 15);
        // Sub-topic 3 prompts only for a and b, so the three-entry lists are cut to their first
        // two; the others keep all three.
        const int prompts = subTopic == 3 ? 2 : 3;
        SCOPED_TRACE(subTopic);
        expectPromptRow(w(), textList({ "Variable a", "Variable b", "Variable c" }).first(prompts),
            textList({ "2", "4", "6" }).first(prompts),
            textList({ "Decimal No.", "Decimal No.", "Decimal No." }).first(prompts));
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_TRUE((*w().Trigger())(1).isHidden());
        EXPECT_EQ(calc()->ScaleHeight(), subTopic == 3 ? 167 : 148);
    }
}

// In sub-topic 3, a = 8 and b = 2 give 8 / (9 × 8 × 2) = 8/144 ≈ 0.0556, printed as 0.056;
// reopening a sub-topic returns a, b, c and the third label to their defaults, and none of this
// raises a message.
TEST_F(Algebra2Test, LabelsFeedTheirVariableAndEverySetUpRestoresTheDefaults)
{
    openSubTopic(w(), 3);
    enterValue(w(), 0, QStringLiteral("8"));
    enterValue(w(), 1, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(w().Algebra2A, 8);
    EXPECT_FLOAT_EQ(w().Algebra2B, 2);
    EXPECT_EQ(answers(pic()), QStringList { QStringLiteral("= 0.056") });
    openSubTopic(w(), 3);
    EXPECT_FLOAT_EQ(w().Algebra2A, 2);
    EXPECT_FLOAT_EQ(w().Algebra2B, 4);
    EXPECT_FLOAT_EQ(w().Algebra2C, 6);
    openSubTopic(w(), 1);
    enterValue(w(), 2, QStringLiteral("-7.5"));
    EXPECT_FLOAT_EQ(w().Algebra2C, -7.5f);
    openSubTopic(w(), 1);
    EXPECT_EQ(label(w(), 2), QStringLiteral("6"));
    EXPECT_TRUE(messages.messages().empty());
}

// One case of the answers test: picture and panel hold the answer texts expected on each surface,
// empty where no answer may be drawn.
struct AnswerCase {
    const char* name;
    int subTopic;
    float a, b, c;
    QStringList picture; // the answers on the picture (none, or one)
    QStringList panel;
};

TEST_F(Algebra2Test, AnswersOnBothSurfaces)
{
    // Worked: sub-topic 0 is -64abc, so 2, 4, 6 gives -3072, bracketed because negative; sub-topic
    // 1 is 2ab, 16; sub-topic 2 is 9a²/10, so a = 3 gives 8.10 whatever its sign; sub-topic 3 is
    // 8/(9ab), so 2, 4 gives 8/72 ≈ 0.11 and c plays no part. For the rounded a the picture has 2
    // × 2.345 × 4 = 18.76 and the panel 2 × 2.35 × 4 = 18.80.
    const AnswerCase cases[] = {
        { "multiplication", 0, 2, 4, 6, { "= (-3072)" }, { "= (-3072)" } },
        { "multiplication with a negative a", 0, -2, 4, 6, { "= 3072" }, { "= 3072" } },
        { "division", 1, 2, 4, 6, { "= 16" }, { "= 16" } },
        // The panel multiplies the values as shown.
        { "division of a rounded a", 1, 2.345f, 4, 6, { "= 18.76" }, { "= 18.80" } },
        { "division of a negative a", 1, -2, 4, 6, { "= (-16)" }, { "= (-16)" } },
        { "multiplication and division", 2, 2, 4, 6, { "= 3.60" }, { "= 3.60" } },
        { "multiplication and division of the example", 2, 3, 4, 5, { "= 8.10" }, { "= 8.10" } },
        { "multiplication and division of a negative a", 2, -3, 4, 6, { "= 8.10" }, { "= 8.10" } },
        { "further division", 3, 2, 4, 6, { "= 0.11" }, { "= 0.11" } },
        { "further division of the example", 3, 8, 2, 6, { "= 0.056" }, { "= 0.056" } },
        { "further division whatever c", 3, 8, 2, -100, { "= 0.056" }, { "= 0.056" } },
        // A zero divisor, or a product beyond a Single: no answer, never "inf".
        { "further division by a zero a", 3, 0, 4, 6, {}, {} },
        { "further division by a zero b", 3, 2, 0, 6, {}, {} },
        { "multiplication beyond a single", 0, 1e20f, 1e20f, 6, {}, {} },
        { "division beyond a single", 1, 1e20f, 1e20f, 6, {}, {} },
        { "multiplication and division beyond a single", 2, 1e20f, 4, 6, {}, {} },
    };
    // Each case reopens its sub-topic through draw before comparing the answer texts of both
    // surfaces.
    for (const AnswerCase& c : cases) {
        draw(c.subTopic, c.a, c.b, c.c);
        EXPECT_EQ(answers(pic()), c.picture) << c.name;
        EXPECT_EQ(answers(calc()), c.panel) << c.name;
        // A failed division or an overflow must leave no printed infinity or not-a-number on
        // either surface; the search is by substring, so any text holding them fails.
        for (const auto* surface : { pic(), calc() }) {
            EXPECT_TRUE(drawn::textsContaining(surface, QStringLiteral("inf")).isEmpty()) << c.name;
            EXPECT_TRUE(drawn::textsContaining(surface, QStringLiteral("nan")).isEmpty()) << c.name;
        }
    }
}

// Sub-topic 0 with a = -2: the rows give each picture text with its position and style, and the
// panel repeats the working with the numbers substituted, a negative value in brackets: -64 × (-2)
// × 4 × 6 = 3072.
TEST_F(Algebra2Test, TermsInLettersAndInNumbers)
{
    draw(0, -2, 4, 6);
    const drawn::StyledText rows[] = {
        { 400, 220, "Variable a = (-2)", 6, 10, true, false },
        { 400, 260, "Variable c = 6", 6, 10, true, false },
        { 30, 60, "Example.", 8, 8, true, true },
        { 120, 60, "8a × 4b × (-2c)", 5, 10, true, false },
        { 100, 90, "= (8 × a) × (4 × b) × (-2 × c)", 12, 10, true, false },
        { 100, 120, "= -(8 × 4 × 2) × a × b × c", 4, 10, true, false },
        { 100, 150, "= -64 × a × b × c", 2, 10, true, false },
        { 100, 180, "= 3072", 9, 10, true, false },
        { 350, 120, "Group constants and align variables.", 8, 8, false, false },
        { 20, 220, "Example.", 8, 8, false, true },
        { 20, 240, "a = 3 : b = 5 : c = 8", 8, 8, false, false },
        { 150, 220, "Equation Editor.", 8, 8, false, true },
        { 150, 270, "-64 × a × b × c", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    EXPECT_EQ(printedTexts(calc()),
        (QStringList {
            "= (8 × (-2)) × (4 × 4) × (-2 × 6)", "= -(8 × 4 × 2) × (-2) × 4 × 6", "= -64 × (-2) × 4 × 6", "= 3072" }));
    // The first panel line sits at (10, 25) within a pixel and is drawn in palette colour 9, size
    // 9, not bold.
    const auto first = drawn::textAt(calc(), 10, 25, 1.0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->colour, paletteColour(9));
    EXPECT_EQ(first->font.size, 9);
    EXPECT_FALSE(first->font.bold);

    // Division: fractions bold on the picture, plain in the panel.
    draw(1, 2, 4, 6);
    // Division at 2, 4, 6: the numerator 2 × (2 × 2) × (4 × 4) × 6 over 2 × 4 × 6 cancels to 2 × 2
    // × 4 = 16; the lone "=" is printed before the fraction's pieces.
    EXPECT_EQ(
        printedTexts(calc()), (QStringList { "=", "2 × (2 × 2) × (4 × 4) × 6", "2 × 4 × 6", "= 2 × 2 × 4", "= 16" }));
    for (const auto& op : calc()->ops(vb::PictureOp::Kind::Text))
        EXPECT_FALSE(op.font.bold) << qPrintable(op.text);
    const QStringList letters = printedTexts(pic());
    EXPECT_TRUE(letters.contains(QStringLiteral("2a²b²c")));
    EXPECT_TRUE(letters.contains(QStringLiteral("2(a × a) × (b × b) × c")));
    // The picture's numerator in letters is bold and in palette colour 6, unlike the panel's plain
    // texts.
    const auto numerator = find(pic(), QStringLiteral("2a²b²c"));
    ASSERT_TRUE(numerator.has_value());
    EXPECT_TRUE(numerator->font.bold);
    EXPECT_EQ(numerator->colour, paletteColour(6));
}

// The pieces of each chain line in order, read in printing order.
TEST_F(Algebra2Test, ChainsOfFractionsOnBothSurfaces)
{
    // Sub-topic 2 at 2, 4, 6: each fraction is printed numerator first, then denominator, with "×"
    // between the two fractions; the chain reduces to 18 × 2 × 2 / 20 = 72/20 and then 9 × 2² / 10
    // = 3.60.
    draw(2, 2, 4, 6);
    EXPECT_EQ(printedTexts(calc()),
        (QStringList { "=", "3 × 2 × 4", "4 × 6", "×", "6 × 2 × 2 × 6", "5 × 2 × 4", "=", "3 × 2", "4", "×", "6 × 2",
            "5", "=", "18 × 2 × 2", "20", "=", "9 × 2²", "10", "= 3.60" }));
    const QStringList letters = printedTexts(pic());
    // The first ten picture texts are the line in letters and the next line written as products.
    const QStringList firstLines = letters.mid(0, 10);
    EXPECT_EQ(
        firstLines, (QStringList { "3ab", "4c", "×", "6a²c", "5ab", "=", "3 × a × b", "4 × c", "×", "6 × a × a × c" }));
    // The last line: the answer follows the coloured fraction, in its own colour.
    const auto answer = find(pic(), QStringLiteral("= 3.60"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->colour, paletteColour(1));
    EXPECT_TRUE(answer->font.bold);
    const auto squared = find(pic(), QStringLiteral("9 × a²"));
    ASSERT_TRUE(squared.has_value());
    EXPECT_EQ(squared->colour, paletteColour(5));
    // The coloured 9 × a² stands to the left of the answer that follows it.
    EXPECT_LT(squared->p1.x(), answer->p1.x());

    draw(2, -3, 4, 6);
    EXPECT_TRUE(printedTexts(calc()).contains(QStringLiteral("9 × (-3)²")));

    // Sub-topic 3 at 2, 4, 6: the chain ends with 4/2 ÷ (9 × 2 × 4)/4, that is 2 ÷ 18 ≈ 0.111,
    // printed 0.11.
    draw(3, 2, 4, 6);
    EXPECT_EQ(printedTexts(calc()),
        (QStringList { "=", "4 × (2 × 2) × 4", "2 × 2 × 4", "÷", "9 × ((2 × 4) × (2 × 4))", "4 × 4", "=", "4 × 2", "2",
            "÷", "9 × (2 × 4) × 2", "4", "=", "4 × 2", "2", "÷", "9 × 2² × 4", "4", "=", "4", "2", "÷", "9 × 2 × 4",
            "4", "= 0.11" }));
    // Each piece of a line stands after the one before it.
    double lastX = -1;
    // Only the pieces at y 130, within a pixel, are checked; lastX starts at -1 so the first piece
    // passes at any x from 0 on.
    for (const auto& op : calc()->ops(vb::PictureOp::Kind::Text)) {
        if (!drawn::atY(op, 130, 1.0))
            continue;
        EXPECT_GT(op.p1.x(), lastX) << qPrintable(op.text);
        lastX = op.p1.x();
    }

    // A zero a: every fraction drawn on both surfaces, no answer.
    draw(3, 0, 4, 6);
    const QStringList panel = printedTexts(calc());
    // With a zero divisor the 24 pieces are the 25 of the chain at 2, 4, 6 less the answer, so the
    // last one is the final denominator.
    EXPECT_EQ(panel.size(), 24);
    EXPECT_EQ(panel.last(), QStringLiteral("4"));
    // Each surface still draws its fraction bars: the panel's four ÷ lines have two fractions
    // apiece, eight in all, and ten of the picture's lines are its five chain lines of two
    // fractions each.
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Line).size(), 2u + 10u);
    EXPECT_EQ(calc()->ops(vb::PictureOp::Kind::Line).size(), 8u);
}

// Each row is drawn at the defaults 2, 4, 6 and looked up at its point; its size column is one
// below the font size drawn, so a 10 checks for 11.
TEST_F(Algebra2Test, FixedTextsOfTheDivisionsInPlace)
{
    const struct {
        int subTopic;
        int x, y;
        const char* text;
        int colour, size;
        bool bold, underline;
    } rows[] = {
        { 1, 400, 250, "Variable a = 2", 5, 10, true, false },
        { 1, 30, 50, "Example.", 8, 8, true, true },
        { 1, 200, 130, "a,b and c cancelled above and below division line.", 8, 8, false, false },
        { 1, 120, 150, "= 2 × a × b", 4, 10, true, false },
        { 1, 120, 180, "= 2ab", 2, 10, true, false },
        { 1, 120, 210, "= 16", 9, 10, true, false },
        { 1, 400, 180, "More compact expression.", 8, 8, false, false },
        { 1, 150, 285, "(2 × (a × a) × (b × b) × c)  / (a × b × c)", 8, 8, false, false },
        { 2, 400, 260, "Variable c = 6", 12, 10, true, false },
        { 2, 20, 50, "Example.", 8, 8, true, true },
        { 2, 390, 130, "b and c cancel completely.", 8, 8, false, false },
        { 2, 20, 270, "Equation Editor.", 8, 8, false, true },
        { 2, 20, 290, "((3 × a × b) / (4 × c)) × ((6 × a^2 × c) /(5 × a × b))", 8, 8, false, false },
        { 3, 440, 270, "Variable b = 4", 4, 10, true, false },
        { 3, 350, 48, "Equation could be written above and", 8, 8, false, false },
        { 3, 420, 210, "Cancel a across ÷ sign.", 8, 8, false, false },
        { 3, 20, 270, "a = 8 : b = 2", 8, 8, false, false },
        { 3, 120, 280, "Equation Editor.", 8, 8, false, true },
        { 3, 120, 300, "((4 × a^2 × b) / (2 × a × b)) / ((9 × (a × b)^2) / (4 × b))", 8, 8, false, false },
    };
    for (const auto& r : rows) {
        draw(r.subTopic, 2, 4, 6);
        const auto op = drawn::textAt(pic(), r.x, r.y);
        ASSERT_TRUE(op.has_value()) << r.text;
        EXPECT_EQ(op->text, QString::fromUtf8(r.text));
        EXPECT_EQ(op->colour, paletteColour(r.colour)) << r.text;
        EXPECT_EQ(op->font.size, r.size + 1) << r.text;
        EXPECT_EQ(op->font.bold, r.bold) << r.text;
        EXPECT_EQ(op->font.underline, r.underline) << r.text;
    }
    // Sub-topic 3 makes c but never prints it.
    draw(3, 2, 4, 6);
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Variable c")).isEmpty());
    // Its chains on the picture, piece by piece.
    EXPECT_EQ(printedTexts(pic()).mid(0, 31),
        (QStringList { "4a²b", "2ab", "÷", "9(ab)²", "4b", "=", "4 × (a × a) × b", "2 × a × b", "÷",
            "9 × ((a × b) × (a × b))", "4 × b", "=", "4 × a", "2", "÷", "9 × (a × b) × a", "4", "=", "4 × a", "2", "÷",
            "9 × a² × b", "4", "=", "4", "2", "÷", "9 × a × b", "4", "= 0.11", "Variable a = 2" }));
}

// The theory texts keep their leading and inner runs of blanks, and sub-topic 1 leaves the fourth
// text empty.
TEST_F(Algebra2Test, TheoryKeepsItsStrayBlanks)
{
    openSubTopic(w(), 0);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("ALGEBRA 2:   Algebra Multiplication."));
    EXPECT_TRUE(Shared.TheoryText2.startsWith(QStringLiteral(" First brackets")));
    EXPECT_TRUE(Shared.TheoryText4.endsWith(QStringLiteral("positive × negative = negative.")));
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    openSubTopic(w(), 3);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText2.endsWith(QStringLiteral("division sign.          (a ² ÷ a = a)")));
}

// Long values keep the worked lines clear of the notes beside them and inside
// both panels at both sizes: one at a time, and every prompt at once (a line
// of the panel too wide even where it goes on gives up its indent; a product
// breaks before a " × "; a numerator too wide for a line of its own goes on
// over rows above its bar).
TEST_F(Algebra2Test, LongValuesStandClearOfTheNotes)
{
    // Each case types fifteen nines into the listed prompts of one sub-topic; touch is the pixel
    // overlap allowed, zero unless given.
    const struct {
        int subTopic;
        std::vector<TypedEntry> entries;
        double touch = 0; // inks sharing no more pixels count as clear
    } cases[] = {
        { 2, { { 0, "999999999999999" } } },
        { 2, { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" } } },
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" } } },
        // After a Scale Up the third variable's line comes within a pixel of
        // the editor's line before it, as the passes count clear.
        { 1, { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" } }, 1 },
        { 3, { { 0, "999999999999999" }, { 1, "999999999999999" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", " << c.entries.size() << " entries");
        // The helper's list of texts found outside their panel or over a note, at either size,
        // must be empty.
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, c.entries, c.touch), QStringList());
    }
}

} // namespace

} // namespace TEST_FILE
