// The Laws window: its set-up, the five drawings hidden and revealed on the
// student's values, and the answers that cannot be computed.
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "editors/EquationEditor.h"
#include "frame/ToolbarActions.h"
#include "frame/TopicFrame.h"
#include "shell/MDIForm1.h"
#include "topics/algebra/Laws.h"
#include "windows/Theory.h"

#include "tests/support/StyledTexts.h"
#include "tests/support/TextInk.h"
#include <QMainWindow>
#include <array>
#include <vector>

namespace TEST_FILE {

namespace {

// Indexed by sub-topic 0 to 4. The caption test prefixes each heading with "LAWS:   ".
const char* const Headings[] = { "Associative Laws.", "Non Associative Laws.", "Commutative Laws.",
    "Non Commutative Laws.", "Distributive Laws." };

// Every helper goes through Laws::instance(), so all calls in a test act on one window. Its values
// and sub-topic carry from one call to the next.
class LawsTest : public AlgebraTest {
protected:
    static Laws& w() { return Laws::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // The sub-topic is opened first and the three fields are written straight after, skipping the
    // entry prompts. The drawing that follows therefore uses these values.
    static void draw(int subTopic, bool revealed, float a, float b, float c)
    {
        openSubTopic(w(), subTopic);
        w().LawsA = a;
        w().LawsB = b;
        w().LawsC = c;
        // reveal draws with the answers shown. results draws them hidden behind "?".
        if (revealed)
            reveal(w());
        else
            w().results();
    }
};

TEST_F(LawsTest, SetUpOfEverySubTopic)
{
    // The prompt row, the trigger state and the entry type are checked for all five sub-topics.
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("LAWS:   ") + QString::fromUtf8(Headings[subTopic]));
        EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
        EXPECT_EQ(Shared.ToolbarMask(65), 15);
        SCOPED_TRACE(subTopic);
        // Each sub-topic shows the three prompts with the defaults 12, 3 and 4.
        expectPromptRow(w(), textList({ "Variable a", "Variable b", "Variable c" }), textList({ "12", "3", "4" }));
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_TRUE((*w().Trigger())(0).isEnabled());
        // Only trigger 0, the Equation Editor, is offered. Triggers 1 and 2 are both hidden and
        // disabled.
        for (int i = 1; i < 3; ++i) {
            EXPECT_TRUE((*w().Trigger())(i).isHidden());
            EXPECT_FALSE((*w().Trigger())(i).isEnabled());
        }
        // Each select button opens an entry that asks for an Integer No. cancelEntry closes it, so
        // the next click starts a fresh entry and the values stay unchanged.
        for (int i = 0; i < 3; ++i) {
            w().SelectButton_Click(i);
            EXPECT_EQ(Shared.InputType, QStringLiteral("Integer No."));
            cancelEntry();
        }
    }
}

// The caption is checked on three windows: the Laws window, its panel and the Theory window opened
// from it.
TEST_F(LawsTest, DistributiveLawsCaptionsAndNotes)
{
    openSubTopic(w(), 4);
    w().TheoryButton();
    const QString caption = QStringLiteral("LAWS:   Distributive Laws.");
    EXPECT_EQ(w().Caption(), caption);
    EXPECT_EQ(w().SSPanel1()->Caption(), caption);
    EXPECT_EQ(Theory::instance().Caption(), caption);
    EXPECT_EQ(Shared.TheoryText1, QStringLiteral("Applying the distributive law is to expand the equation."));
    // Opening sub-topic 1 and asking for its theory must leave TheoryText4 empty.
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

// Each pair in lines gives a row's y in topic units and that row's texts, as drawn::rowTexts
// returns them at TopicScale.
struct WorkedCase {
    const char* name;
    int subTopic;
    bool revealed;
    float a, b, c;
    // The texts of each worked line, left to right.
    std::vector<std::pair<int, QStringList>> lines;
};

TEST_F(LawsTest, WorkedLinesHiddenAndRevealed)
{
    // The "?" stands where an answer is hidden, or where it cannot be computed.
    const QString q = QStringLiteral("?");
    // The cases show the text rules. A negative value is bracketed, as in "(-3)" and "(-11)". A
    // fraction gets two decimals, as in 4 ÷ 3 ÷ 12 = 0.111 shown as "0.11" and 2.5 shown as
    // "2.50". A division through zero keeps its "?" even when revealed, while the subtraction
    // lines beside it still show 9.
    const WorkedCase cases[] = {
        { "associative hidden", 0, false, 12, 3, 4,
            { { 110, { "12 + (3 + 4) =", q } }, { 150, { "(12 + 3) + 4 =", q } }, { 210, { "12 × (3 × 4) =", q } },
                { 250, { "(12 × 3) × 4 =", q } } } },
        { "associative revealed", 0, true, 12, 3, 4,
            { { 110, { "12 + (3 + 4) =", "19" } }, { 150, { "(12 + 3) + 4 =", "19" } },
                { 210, { "12 × (3 × 4) =", "144" } }, { 250, { "(12 × 3) × 4 =", "144" } } } },
        { "associative b negative", 0, false, 12, -3, 4,
            { { 110, { "12 + ((-3) + 4) =", q } }, { 250, { "(12 × (-3)) × 4 =", q } } } },
        { "non associative revealed", 1, true, 12, 3, 4,
            { { 110, { "12 - (3 - 4) =", "13" } }, { 150, { "(12 - 3) - 4 =", "5" } },
                { 210, { "12 ÷ (3 ÷ 4) =", "16" } }, { 250, { "(12 ÷ 3) ÷ 4 =", "1" } } } },
        { "non associative c zero", 1, true, 12, 3, 0,
            { { 110, { "12 - (3 - 0) =", "9" } }, { 150, { "(12 - 3) - 0 =", "9" } }, { 210, { "12 ÷ (3 ÷ 0) =", q } },
                { 250, { "(12 ÷ 3) ÷ 0 =", q } } } },
        { "non associative hidden", 1, false, 12, 3, 4,
            { { 110, { "12 - (3 - 4) =", q } }, { 250, { "(12 ÷ 3) ÷ 4 =", q } } } },
        { "commutative revealed", 2, true, 12, 3, 4,
            { { 120, { "12 + 3 + 4 =", "19" } }, { 140, { "4 + 3 + 12 =", "19" } }, { 160, { "12 + 4 + 3 =", "19" } },
                // The example column shares the last three lines.
                { 220, { "12 × 3 × 4 =", "144", "a = 15 : b = 17 : c = 3" } },
                { 240, { "4 × 3 × 12 =", "144", "Equation Editor." } },
                { 260, { "12 × 4 × 3 =", "144", "c + a + b" } } } },
        { "non commutative revealed", 3, true, 12, 3, 4,
            { { 110, { "12 - 3 - 4 =", "5" } }, { 130, { "4 - 3 - 12 =", "(-11)" } }, { 210, { "12 ÷ 3 ÷ 4 =", "1" } },
                { 230, { "4 ÷ 3 ÷ 12 =", "0.11" } } } },
        { "non commutative b zero", 3, true, 12, 0, 4,
            { { 110, { "12 - 0 - 4 =", "8" } }, { 130, { "4 - 0 - 12 =", "(-8)" } }, { 210, { "12 ÷ 0 ÷ 4 =", q } },
                { 230, { "4 ÷ 0 ÷ 12 =", q } } } },
        { "distributive revealed", 4, true, 12, 3, 4,
            { { 150, { "12 × (3 + 4 ) =", "12 × 3 + 12 × 4 =", "84" } },
                { 180, { "(3 + 4) × 12 =", "3 × 12 + 4 × 12 =", "84" } } } },
        { "distributive hidden", 4, false, 12, 3, 4,
            { { 150, { "12 × (3 + 4 ) =", q } }, { 180, { "(3 + 4) × 12 =", q } } } },
        { "distributive decimals", 4, true, 2.5f, -1, 0.5f,
            { { 150, { "2.50 × ((-1) + 0.50 ) =", "2.50 × (-1) + 2.50 × 0.50 =", "(-1.25)" } } } },
    };
    // Each case redraws the picture, so only that case's texts are on it.
    for (const WorkedCase& c : cases) {
        draw(c.subTopic, c.revealed, c.a, c.b, c.c);
        for (const auto& [y, texts] : c.lines)
            EXPECT_EQ(drawn::rowTexts(pic(), y, drawn::TopicScale), texts) << c.name << " at y " << y;
        // The reveal lasts one drawing.
        EXPECT_FALSE(Shared.RevealAnswers) << c.name;
    }
}

// Three 15-digit values typed: the products pass a Single's range, and once
// shown each stands in the result form of the Double it is worked out in,
// never as the "?" of an answer not yet shown. The sums stay Singles.
TEST_F(LawsTest, AProductBeyondASingleIsShownInFull)
{
    // The fifteen nines are typed into all three prompts. As Singles they are near 1e15, so their
    // product of about 1e45 is past a Single's range.
    const QString fifteenNines = QStringLiteral("999999999999999");
    const QString product = QStringLiteral("9.99999960973312E+44");
    // The counts of sum and product lines per sub-topic match the worked lines above. Associative
    // has two of each and commutative has three of each.
    const struct {
        int subTopic;
        int sums, products;
    } cases[] = { { 0, 2, 2 }, { 2, 3, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        for (int prompt = 0; prompt < 3; ++prompt)
            enterValue(w(), prompt, fifteenNines);
        // Before the reveal, the product text must appear nowhere, since the answers are hidden.
        EXPECT_EQ(drawn::textsContaining(pic(), product).size(), 0);
        reveal(w());
        EXPECT_EQ(drawn::textsContaining(pic(), product), QStringList(c.products, product));
        EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("?")));
        EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("3.00000002808218E+15")).size(), c.sums);
        // No text reads "inf", so no overflowed Single reaches the picture.
        EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("inf")).isEmpty());
    }
}

// Long values break the worked lines into rows (the answer on its own row
// where it would pass its room) and move the example column right: every text
// stays inside the picture and clear of every other.
TEST_F(LawsTest, LongValuesKeepEveryTextInsideThePictureAndClearOfTheOthers)
{
    // Each value is near the Single limit. The negatives gain brackets, which makes their texts
    // wider still.
    const struct {
        float a, b, c;
    } values[] = {
        { 999999995904.f, 999999995904.f, 999999995904.f },
        { 1e8f, 999999.f, 999999986991104.f },
        { 999999986991104.f, 999999986991104.f, 999999986991104.f },
        { -999999995904.f, -999999995904.f, -999999995904.f },
        { -99999999.f, 999999986991104.f, -999999.f },
    };
    // Only sub-topics 0 to 3 are covered here. The distributive law has its own test below, at
    // both sizes.
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        for (const auto& v : values) {
            for (bool revealed : { false, true }) {
                SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << " a " << v.a << " c " << v.c
                                                << (revealed ? " revealed" : " hidden"));
                draw(subTopic, revealed, v.a, v.b, v.c);
                // An empty list means no text lies off the picture or over another text.
                EXPECT_EQ(textsOutsideOrOver(*pic()), QStringList {});
            }
        }
    }
}

// The distributive law's worked lines, expansions and answers go on below
// where long values would carry them past the edge or into the example
// column, at the first size and one Scale Up larger.
TEST_F(LawsTest, LongDistributedLinesBreakInsideThePictureAtBothSizes)
{
    MDIForm1::instance().Load();
    // A fourteen-digit value. It fills the distributed lines, which repeat a twice.
    const float nines = 99999999999999.f;
    for (bool larger : { false, true }) {
        // Scale Up is applied once, at the start of the second pass. It stays in force for both
        // the hidden and the revealed drawings of that pass.
        if (larger)
            ToolbarButtonAction(toolbar::ScaleUp);
        for (bool revealed : { false, true }) {
            // The four sets are all long, a long with b and c short, a short with b and c long,
            // and all long and negative.
            for (const auto& [a, b, c] : { std::array { nines, nines, nines }, std::array { nines, 18.f, 92.f },
                     std::array { 75.f, nines, nines }, std::array { -nines, -nines, -nines } }) {
                SCOPED_TRACE(testing::Message() << (larger ? "larger" : "first size") << " a " << a << " b " << b
                                                << (revealed ? " revealed" : " hidden"));
                draw(4, revealed, a, b, c);
                EXPECT_EQ(textsOutsideOrOver(*pic()), QStringList {});
            }
        }
    }
    // Undoes the single Scale Up, so the larger size is not left in place after this test.
    ToolbarButtonAction(toolbar::ScaleDown);
}

TEST_F(LawsTest, TheSharedStepsPlaceTheirTextsExactly)
{
    // This draws Non Associative, hidden, with b negative, so b's texts read "(-3)".
    draw(1, false, 12, -3, 4);
    // Each row gives a text's position, the text itself and its expected style, for
    // drawn::expectStyledTexts to match.
    const drawn::StyledText rows[] = {
        { 20, 15, "The placing of brackets affect the result.", 8, 8, false, false },
        { 20, 25, "Variables inside the brackets are calculated first.", 8, 8, false, false },
        { 350, 20, "Variable a = 12", 4, 10, true, false },
        { 350, 40, "Variable b = (-3)", 4, 10, true, false },
        { 350, 60, "Variable c = 4", 4, 10, true, false },
        { 20, 62, "Subtraction.", 6, 14, true, false },
        { 20, 95, "a - (b - c) <> (a - b) - c", 5, 10, true, false },
        { 200, 110, "12 - ((-3) - 4) =", 2, 10, true, false },
        { 20, 162, "Division.", 9, 14, true, false },
        { 20, 195, "a ÷ (b ÷ c) <> (a ÷ b) ÷ c", 6, 10, true, false },
        { 20, 297, "<>", 8, 10, false, false },
        { 450, 200, "Example.", 8, 8, false, true },
        { 450, 220, "a = 5 : b = 8 : c = 9", 8, 8, false, false },
        { 450, 240, "Equation Editor.", 8, 8, false, true },
        { 450, 260, "a - (b - c)", 8, 8, false, false },
        { 450, 280, "(a / b) / c", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    // The legend's second part follows "<>" on its own line, smaller.
    EXPECT_EQ(drawn::rowTexts(pic(), 300, drawn::TopicScale), QStringList { QStringLiteral("means NOT equal to.") });
    // Two rules, in the colours of their headings.
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Line).size(), 2u);
}

// On the commutative drawing, each sum answer 19 must be in palette colour 9 and each product 144
// in palette colour 12. The worked line itself is in colour 2.
TEST_F(LawsTest, AnswersTakeTheirOwnColours)
{
    draw(2, true, 12, 3, 4);
    const auto line = find(pic(), QStringLiteral("4 + 3 + 12 ="));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->colour, paletteColour(2));
    int answers = 0;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text)) {
        if (op.text == QStringLiteral("19")) {
            EXPECT_EQ(op.colour, paletteColour(9));
            ++answers;
        }
        if (op.text == QStringLiteral("144")) {
            EXPECT_EQ(op.colour, paletteColour(12));
            ++answers;
        }
    }
    // Six answers are expected: three sums of 19 and three products of 144.
    EXPECT_EQ(answers, 6);
    // Hidden, the "?" stands in the answer's colour.
    draw(0, false, 12, 3, 4);
    const QStringList hidden = drawn::rowTexts(pic(), 150, drawn::TopicScale);
    // Row 150 of the hidden associative drawing holds two texts, the worked line and its "?".
    ASSERT_EQ(hidden.size(), 2);
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text)) {
        // The check is limited to the "?" on row 150, so no other "?" in the picture is tested.
        if (op.text == QStringLiteral("?") && drawn::atY(op, 150, drawn::TopicScale)) {
            EXPECT_EQ(op.colour, paletteColour(12));
        }
    }
}

TEST_F(LawsTest, ANewValueOrRedrawHidesTheAnswersAgain)
{
    // The sequence is: revealed, then a new entry, then a reveal, then a plain redraw. The answer
    // must toggle with each step.
    draw(0, true, 12, 3, 4);
    EXPECT_EQ(drawn::rowTexts(pic(), 110, drawn::TopicScale).last(), QStringLiteral("19"));
    // Entering b = 5 stores it and redraws hidden, so the line becomes 12 + (5 + 4) with "?". The
    // reveal that follows shows 21.
    enterValue(w(), 1, QStringLiteral("5"));
    EXPECT_FLOAT_EQ(w().LawsB, 5);
    EXPECT_EQ(drawn::rowTexts(pic(), 110, drawn::TopicScale),
        (QStringList { QStringLiteral("12 + (5 + 4) ="), QStringLiteral("?") }));
    reveal(w());
    EXPECT_EQ(drawn::rowTexts(pic(), 110, drawn::TopicScale).last(), QStringLiteral("21"));
    w().results();
    EXPECT_EQ(drawn::rowTexts(pic(), 110, drawn::TopicScale).last(), QStringLiteral("?"));
}

TEST_F(LawsTest, ValuesSurviveSubTopicsAndAreResetByLoading)
{
    // a = -7 and c = 9 are entered on sub-topic 0 and must still show after switching to sub-topic
    // 3. Unload brings back 12, 3 and 4, and the reload raises no message.
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("-7"));
    enterValue(w(), 2, QStringLiteral("9"));
    openSubTopic(w(), 3);
    EXPECT_EQ(label(w(), 0), QStringLiteral("(-7)"));
    EXPECT_EQ(label(w(), 2), QStringLiteral("9"));
    EXPECT_EQ(find(pic(), QStringLiteral("Variable a = (-7)")).has_value(), true);
    w().Unload();
    openSubTopic(w(), 3);
    EXPECT_FLOAT_EQ(w().LawsA, 12);
    EXPECT_FLOAT_EQ(w().LawsB, 3);
    EXPECT_FLOAT_EQ(w().LawsC, 4);
    EXPECT_EQ(label(w(), 0), QStringLiteral("12"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(LawsTest, EquationEditorComesToTheFrontWithoutTheTopicButtons)
{
    // The main form and its Qt window are shown so that toolbarButtonVisible reports real
    // visibility.
    MDIForm1::instance().Show();
    MDIForm1::instance().mainWindow()->show();
    openSubTopic(w(), 4);
    w().activate();
    const auto visibleButtons = [] {
        std::vector<int> out;
        for (int i = 1; i <= 7; ++i)
            if (toolbarButtonVisible(i))
                out.push_back(i);
        return out;
    };
    // With Laws active, buttons 1 to 4, 6 and 7 are visible and button 5 is not.
    EXPECT_EQ(visibleButtons(), (std::vector<int> { 1, 2, 3, 4, 6, 7 }));
    w().Trigger_Click(0);
    EquationEditor& editor = EquationEditor::instance();
    ASSERT_TRUE(editor.isLoaded());
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Caption(), QStringLiteral("Equation Editor"));
    editor.activate();
    // While the editor is active, none of buttons 1 to 7 shows and the draw scale reads 1.0.
    // Activating Laws again restores its set.
    EXPECT_TRUE(visibleButtons().empty());
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
    w().activate();
    EXPECT_EQ(visibleButtons(), (std::vector<int> { 1, 2, 3, 4, 6, 7 }));
}

} // namespace

} // namespace TEST_FILE
