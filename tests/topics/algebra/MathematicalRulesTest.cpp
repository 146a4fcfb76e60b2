// The Mathematical Rules window: its set-up, the six drawings hidden and
// revealed, the inequalities' range check and number line, and the values
// shared between sub-topics.
#include "tests/support/RoadTextsClear.h"
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "topics/algebra/MathematicalRules.h"
#include "windows/Theory.h"

#include "tests/support/StyledTexts.h"
#include <vector>

namespace TEST_FILE {

namespace {

const QString ToolTip = QStringLiteral("Click Calculations tool bar button for result.");

// The window's four values, at their loaded defaults unless given.
struct Values {
    float first = 25, second = -30, x = 86.2f, n = -256.35f;
};

// Fixture for the Mathematical Rules window; the window is a single shared instance, so every test
// reaches it through w() and draws into its Picture1 box.
class MathematicalRulesTest : public AlgebraTest {
protected:
    static MathematicalRules& w() { return MathematicalRules::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // The four values are written after openSubTopic, so they override whatever opening loads;
    // then reveal draws with the answers, while results() draws with them hidden.
    static void draw(int subTopic, bool revealed, Values v = {})
    {
        openSubTopic(w(), subTopic);
        w().FirstNumber = v.first;
        w().SecondNumber = v.second;
        w().IdentityX = v.x;
        w().ValueN = v.n;
        if (revealed)
            reveal(w());
        else
            w().results();
    }
};

TEST_F(MathematicalRulesTest, SetUpOfEverySubTopicFromTheLoadedValues)
{
    // One row per sub-topic in index order: the caption's heading, the prompt and label pairs in
    // the order they are shown, and the number kind. Negative labels are bracketed, as in "(-30)",
    // and decimal kinds carry two places, as in "86.20".
    const struct {
        const char* heading;
        std::vector<std::pair<const char*, const char*>> pairs; // prompt, label
        const char* kind;
    } cases[] = {
        { "Sign Rules.", { { "Number a", "25" }, { "Number b", "(-30)" } }, "Integer No." },
        { "Identity Law for Addition.", { { "Real Number", "86.20" } }, "Decimal No." },
        { "Identity Multiplication Law.", { { "Real Number", "(-256.35)" } }, "Decimal No." },
        { "Inverse Addition.", { { "Identity x", "86.20" } }, "Decimal No." },
        { "Inverse Multiplication.", { { "Value n", "(-256.35)" } }, "Decimal No." },
        { "Inequalities.", { { "Number v1", "25" }, { "Number v2", "(-30)" } }, "Decimal No." },
    };
    // Every sub-topic must leave only the first trigger, the Equation Editor, visible, and must
    // keep the same picture tooltip.
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        const auto& c = cases[subTopic];
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("MATHEMATICAL RULES:   ") + QString::fromUtf8(c.heading));
        EXPECT_EQ(Shared.ToolbarMask(69), 15);
        EXPECT_EQ(pic()->toolTip(), ToolTip) << c.heading;
        SCOPED_TRACE(c.heading);
        expectPromptRow(w(), c.pairs, QString::fromUtf8(c.kind));
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_TRUE((*w().Trigger())(1).isHidden());
        EXPECT_TRUE((*w().Trigger())(2).isHidden());
    }
    // The loop ends on sub-topic 5, so the Theory window must take the Inequalities heading and
    // its fourth text.
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("MATHEMATICAL RULES:   Inequalities."));
    EXPECT_TRUE(Shared.TheoryText4.endsWith(QStringLiteral("the result will only be TRUE or FALSE")));
    EXPECT_TRUE(Shared.TheoryText4.contains(QStringLiteral("between 0 and \u00B11.")));
}

// The member defaults match Values, but every case below gives all four values. Each entry in
// lines is an unscaled y and the texts expected along that row.
struct RuleCase {
    const char* name;
    int subTopic;
    bool revealed;
    float first = 25, second = -30, x = 86.2f, n = -256.35f;
    std::vector<std::pair<int, QStringList>> lines;
};

TEST_F(MathematicalRulesTest, WorkedRulesHiddenAndRevealed)
{
    // "?" stands for every answer the drawing withholds, whether hidden or not computable.
    const QString q = QStringLiteral("?");
    // Worked values: 25 × (-30) = -750, and 25 ÷ (-30) = -0.833…, printed as "(-0.83)". With b = 0
    // the product prints "0" but the division prints "?". With n = 4 the reciprocal is 0.25. With
    // n = 0 both rows stay empty, because the fraction drawing takes their place.
    const RuleCase cases[] = {
        { "sign rules hidden", 0, false, 25, -30, 86.2f, -256.35f,
            { { 80, { "25 × (-30) =", q } }, { 130, { "25 ÷ (-30) =", q } } } },
        { "sign rules revealed", 0, true, 25, -30, 86.2f, -256.35f,
            { { 80, { "25 × (-30) =", "(-750)" } }, { 130, { "25 ÷ (-30) =", "(-0.83)" } } } },
        { "sign rules b zero", 0, true, 25, 0, 86.2f, -256.35f,
            { { 80, { "25 × 0 =", "0" } }, { 130, { "25 ÷ 0 =", q } } } },
        { "identity addition hidden", 1, false, 25, -30, 86.2f, -256.35f,
            { { 80, { "86.20 + 0", "= x" } }, { 120, { "0 + 86.20", "= x" } } } },
        { "identity addition revealed", 1, true, 25, -30, 86.2f, -256.35f,
            { { 80, { "86.20 + 0", "= 86.20" } }, { 120, { "0 + 86.20", "= 86.20" } } } },
        { "identity multiplication hidden", 2, false, 25, -30, 86.2f, -256.35f,
            { { 80, { "(-256.35) × 1", "= n" } }, { 120, { "1 × (-256.35)", "= n" } } } },
        { "identity multiplication revealed", 2, true, 25, -30, 86.2f, -256.35f,
            { { 80, { "(-256.35) × 1", "= (-256.35)" } } } },
        { "inverse addition hidden", 3, false, 25, -30, 86.2f, -256.35f,
            { { 80, { "86.20 + (-86.20)", "= ?" } }, { 120, { "(-86.20) + 86.20", "= ?" } } } },
        { "inverse addition revealed", 3, true, 25, -30, -4, -256.35f,
            { { 80, { "(-4) + 4", "= 0" } }, { 120, { "4 + (-4)", "= 0" } } } },
        { "inverse multiplication revealed", 4, true, 25, -30, 86.2f, 4,
            { { 150, { "Reciprocal of n = 0.25" } }, { 170, { "4 × 0.25 = 1" } } } },
        { "inverse multiplication hidden", 4, false, 25, -30, 86.2f, 4, { { 150, {} }, { 170, {} } } },
        { "inverse multiplication n zero", 4, true, 25, -30, 86.2f, 0, { { 150, {} }, { 170, {} } } },
    };
    // After every drawing, revealed or not, RevealAnswers must be back to false. No "inf" may ever
    // be printed, whatever the values.
    for (const RuleCase& c : cases) {
        draw(c.subTopic, c.revealed, { c.first, c.second, c.x, c.n });
        for (const auto& [y, texts] : c.lines)
            EXPECT_EQ(drawn::rowTexts(pic(), y, drawn::TopicScale), texts) << c.name << " at y " << y;
        EXPECT_FALSE(Shared.RevealAnswers) << c.name;
        EXPECT_EQ(pic()->toolTip(), ToolTip) << c.name;
        EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("inf")).isEmpty()) << c.name;
    }
}

TEST_F(MathematicalRulesTest, InverseMultiplicationOfZeroShowsTheFractionAndItsOne)
{
    // n = 0 leaves the other three values at their defaults.
    draw(4, true, { .n = 0 });
    // Label, numerator, denominator and answer of the fraction line.
    const auto label = find(pic(), QStringLiteral("0 ×"));
    ASSERT_TRUE(label.has_value());
    // The label's x stays at 150, while its y is 90 scaled by 1.28, which rounds from 115.2 to
    // 115.
    EXPECT_EQ(label->p1, QPointF(150, std::round(90 * 1.28)));
    EXPECT_TRUE(find(pic(), QStringLiteral("1")).has_value());
    EXPECT_TRUE(find(pic(), QStringLiteral("0")).has_value());
    EXPECT_TRUE(find(pic(), QStringLiteral("= 1")).has_value());
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Reciprocal")).isEmpty());
}

TEST_F(MathematicalRulesTest, AProductBeyondASingleShowsTheQuestionMark)
{
    // 1e20 × 1e20 = 1e40 lies beyond the Single maximum of about 3.4e38, so the product row ends
    // in "?". The quotient 1e20 ÷ 1e20 is still computable and prints "1".
    draw(0, true, { .first = 1e20f, .second = 1e20f });
    EXPECT_EQ(drawn::rowTexts(pic(), 80, drawn::TopicScale).last(), QStringLiteral("?"));
    EXPECT_EQ(drawn::rowTexts(pic(), 130, drawn::TopicScale).last(), QStringLiteral("1"));
}

TEST_F(MathematicalRulesTest, FixedTextsOfTheSignRules)
{
    // Drawn hidden, so the two answer rows show the texts before "=" and a "?".
    draw(0, false);
    const drawn::StyledText rows[] = {
        { 350, 10, "Number a = 25", 1, 10, true, false },
        { 350, 30, "Number b = (-30)", 1, 10, true, false },
        { 200, 80, "25 × (-30) =", 9, 10, true, false },
        { 200, 130, "25 ÷ (-30) =", 2, 10, true, false },
        { 20, 235, "Multiplying          Dividing", 12, 8, true, false },
        { 20, 295, "(-a) × (+b)   and  (-a) ÷ (+b)   result negative", 12, 8, true, false },
        { 520, 260, "Example.", 8, 8, false, true },
        { 520, 280, "a = -(55) : b = -(63)", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    const auto answer = find(pic(), QStringLiteral("?"));
    ASSERT_TRUE(answer.has_value());
    // The withheld answer has its own colour, palette entry 13, apart from the row texts.
    EXPECT_EQ(answer->colour, paletteColour(13));
}

TEST_F(MathematicalRulesTest, InequalityStatementsWithEqualValues)
{
    // With equal values the strict comparisons are FALSE and the non-strict ones TRUE. Each of the
    // four rows at x 150 has its own colour and is bold even while hidden.
    draw(5, false, { .first = 7, .second = 7 });
    const struct {
        int y;
        const char* text;
        int colour;
    } rows[] = {
        { 30, "7 > 7 is FALSE", 9 },
        { 50, "7 < 7 is FALSE", 4 },
        { 70, "7 >= 7 is TRUE", 2 },
        { 90, "7 <= 7 is TRUE", 5 },
    };
    for (const auto& r : rows) {
        const auto op = drawn::textAt(pic(), 150, r.y);
        ASSERT_TRUE(op.has_value()) << r.text;
        EXPECT_EQ(op->text, QString::fromUtf8(r.text));
        EXPECT_EQ(op->colour, paletteColour(r.colour));
        EXPECT_TRUE(op->font.bold);
    }
    // Hidden: no number line, the notes all the same.
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("Number Line.")));
    // While hidden, no line at all is drawn, so the number line and its markers are absent
    // together.
    EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::Line).empty());
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Where one value is greater or less then another value.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Select calculations to show the 'number line'.")));
}

TEST_F(MathematicalRulesTest, TheNumberLineWhenRevealed)
{
    // The ends of the range, -100 and 100, put the value labels at the two ends of the line.
    draw(5, true, { .first = -100, .second = 100 });
    const auto v1 = drawn::textAt(pic(), 5, 120);
    ASSERT_TRUE(v1.has_value());
    EXPECT_EQ(v1->text, QStringLiteral("v1 = (-100)"));
    EXPECT_EQ(v1->colour, paletteColour(1));
    const auto v2 = drawn::textAt(pic(), 605, 140);
    ASSERT_TRUE(v2.has_value());
    EXPECT_EQ(v2->text, QStringLiteral("v2 = 100"));
    const struct {
        int x;
        const char* text;
    } scale[] = { { 25, "(-100)" }, { 85, "(-80)" }, { 325, "0" }, { 565, "80" }, { 625, "100" } };
    for (const auto& s : scale) {
        const auto op = drawn::textAt(pic(), s.x, 175);
        ASSERT_TRUE(op.has_value()) << s.text;
        EXPECT_EQ(op->text, QString::fromUtf8(s.text));
    }
    // The line and the two markers' lines: x, top and bottom in picture units.
    const auto lines = pic()->ops(vb::PictureOp::Kind::Line);
    // Finds a vertical line whose two ends both lie within 0.6 of the given x. The marker for -100
    // stands at 28 and the one for 100 at 628, 3 units to the right of their labels.
    const auto lineAt = [&](double x) -> std::optional<vb::PictureOp> {
        for (const auto& op : lines)
            if (std::fabs(op.p1.x() - x) < 0.6 && std::fabs(op.p2.x() - x) < 0.6)
                return op;
        return std::nullopt;
    };
    const auto marker1 = lineAt(28);
    ASSERT_TRUE(marker1.has_value());
    // Marker tops differ: v1's starts at 135 and v2's at 155, both scaled by 1.28, so the two
    // markers do not overlap.
    EXPECT_NEAR(std::min(marker1->p1.y(), marker1->p2.y()), 135 * 1.28, 1);
    EXPECT_NEAR(std::max(marker1->p1.y(), marker1->p2.y()), 175 * 1.28, 1);
    EXPECT_EQ(marker1->colour, paletteColour(1));
    const auto marker2 = lineAt(628);
    ASSERT_TRUE(marker2.has_value());
    EXPECT_NEAR(std::min(marker2->p1.y(), marker2->p2.y()), 155 * 1.28, 1);
    EXPECT_EQ(marker2->colour, paletteColour(4));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Number Line.")));
    // The next redraw hides it again.
    w().results();
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("Number Line.")));
}

TEST_F(MathematicalRulesTest, InequalityEntriesAreHeldToTheNumberLine)
{
    // Each case names the prompt index (0 is v1, 1 is v2), the text typed, the value stored, the
    // label shown, and the range message, where one is expected.
    const struct {
        int index;
        const char* typed;
        float stored;
        const char* label;
        const char* message; // "" for none
    } cases[] = {
        { 0, "150", 100, "100", "Your input value is out of range and has been restricted to 100" },
        { 0, "-150", -100, "(-100)", "Your input value is out of range and has been restricted to (-100)" },
        { 1, "-100", -100, "-100", "" },
        { 1, "99.5", 99.5f, "99.5", "" },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), 5);
        // Clears the collected message boxes before each case, so the count below covers only this
        // entry.
        messages.clear();
        typeValue(w(), c.index, QString::fromUtf8(c.typed));
        // v1 and v2 are the same FirstNumber and SecondNumber fields that the sign rules use.
        const float stored = c.index == 0 ? w().FirstNumber : w().SecondNumber;
        EXPECT_FLOAT_EQ(stored, c.stored) << c.typed;
        EXPECT_EQ(label(w(), c.index), QString::fromUtf8(c.label)) << c.typed;
        ASSERT_EQ(messages.messages().size(), *c.message ? 1u : 0u) << c.typed;
        if (*c.message) {
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(messages.messages()[0].text, QString::fromUtf8(c.message));
        }
    }
}

TEST_F(MathematicalRulesTest, ASignRulesValueIsV1WithoutARangeCheck)
{
    openSubTopic(w(), 0);
    // The sign rules apply no range check, so 20000 is stored with no message and is then shown as
    // v1 in the inequalities.
    enterValue(w(), 0, QStringLiteral("20000"));
    EXPECT_TRUE(messages.messages().empty());
    openSubTopic(w(), 5);
    EXPECT_EQ(label(w(), 0), QStringLiteral("20000"));
    reveal(w());
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Value v1 = 20000")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("20000 > (-30) is TRUE")));
    // The v1 marker's x is beyond 16 bits: its text is left out, the rest drawn.
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("v1 = 20000")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("v2 = (-30)")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(-100)")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("100")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("v1 <= v2  v1 less than or equal to v2.")));
    // The values outlive the window's closing only until it is loaded again.
    w().Unload();
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("25"));
}

// The inequalities' note stands at its own place at the first size, and comes
// in from the edge only as far as the larger zoom needs.
TEST_F(MathematicalRulesTest, TheInequalitiesNoteStandsAtItsPlaceWhereItFits)
{
    openSubTopic(w(), 5);
    EXPECT_EQ(drawn::textOf(pic(), 420, 300), QStringLiteral("Select calculations to show the 'number line'."));
    // No typed values are given, so the note is checked at the defaults at both sizes. An empty
    // list means no text is outside the picture or over another.
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 5, {}), QStringList());
}

} // namespace

} // namespace TEST_FILE
