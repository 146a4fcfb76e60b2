// The extended algebra 1 window: opened by name on its first sub-topic, the
// set-up of every sub-topic, the terms drawings on the picture and in the
// panel, the formula's range check and cancel strokes, the four sums on this
// window's panel, and the notes.
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "editors/EquationEditor.h"
#include "tests/support/StyledTexts.h"
#include "tests/support/TextInk.h"
#include "topics/unlisted/Algebra1Maths.h"

#include <vector>

namespace TEST_FILE {

namespace {

// Fixture shared by every test below. It reaches the window through its single instance, so state
// set by one test, such as a sub-topic or an entered value, lasts until something resets it.
class Algebra1MathsTest : public TopicsTest {
protected:
    // The window is a singleton. Each test therefore works on the same object and sets up the
    // sub-topic it needs before checking anything.
    static Algebra1Maths& w() { return Algebra1Maths::instance(); }
    // Picture1 is the large drawing that holds the worked terms. Calcbox is the side panel that
    // holds the numeric sums.
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // The texts on line y, left to right; the panel draws at scale 1.
    static QStringList lineOf(const vb::PictureBox* picture, int y, double scale = drawn::TopicScale)
    {
        // Collects the text of each drawn op that drawn::atY places on row y at the given scale,
        // in the order the ops were drawn. Two texts on one row give a two-entry list.
        QStringList out;
        for (const auto& op : drawn::texts(picture))
            if (drawn::atY(op, y, scale))
                out << op.text;
        return out;
    }
    // For example, panelLine(20) holds only the panel's first sum, and an empty list means nothing
    // was drawn on that row.
    static QStringList panelLine(int y) { return lineOf(calc(), y, 1.0); }

    // Closes a pending value entry by clicking the input form's Cancel button. It does nothing
    // when the form is not loaded.
    static void cancelEntry()
    {
        if (InputForm::instance().isLoaded())
            InputForm::instance().Cancel().click();
    }
};

// The window is opened with Show rather than openSubTopic, so the first sub-topic and its default
// a = 9 must come up by themselves.
TEST_F(Algebra1MathsTest, OpensOnCombiningLikeTermsWhenNothingWroteItsEntry)
{
    w().Show();
    EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA 1:   Combining of Like Terms."));
    expectPromptRow(w(), textList({ "Variable a" }), textList({ "9" }));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    // Only the Equation Editor trigger at index 0 may show. Every other trigger up to TriggerCount
    // stays hidden.
    for (int i = 1; i < TopicForm::TriggerCount; ++i)
        EXPECT_TRUE((*w().Trigger())(i).isHidden()) << i;
    EXPECT_EQ(Shared.ToolbarMask(133), 15);
    EXPECT_EQ(calc()->ScaleHeight(), 167);

    // Each row gives the position, text and style expected for one string on the picture, in the
    // order drawn::expectStyledTexts compares them.
    const drawn::StyledText rows[] = {
        { 20, 10, "Find the sum of the following.", 12, 8, true, false },
        { 20, 70, "Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a", 9, 10, true, false },
        { 376, 70, "and -8a -5a, -4a, -1a, -2a", 6, 10, true, false },
        { 20, 100, "Sum each group 30a, -20a", 2, 10, true, false },
        { 20, 130, "Complete addition sum  30a + (-20a) = 10a", 5, 10, true, false },
        { 20, 160, "Result when a is '9' = 90", 3, 10, true, false },
        { 350, 200, "Variable a = 9", 1, 10, true, false },
        { 50, 200, "Examples.", 8, 8, false, true },
        { 50, 220, "a = 2 : a = 7.3 : a = -3.5", 8, 8, false, false },
        { 50, 240, "Equation Editor.", 8, 8, false, true },
        { 50, 260, "6 × a + 3 × a + 4 × a + 7 × a + 3 × a + 2 × a + 5 × a", 8, 8, false, false },
        // The stray bracket of this hint is kept as the window has always shown it.
        { 50, 280, "(-8) × a + (-5) × a + (-4) × a) + (-1) × a + (-2) × a", 8, 8, false, false },
        { 200, 305, "Futher simplification is possible i.e. -1a is normally written as -a.", 0, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    // The two groups stand apart in the fonts drawn.
    const auto positives = textInk(*pic(), QStringLiteral("Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a"));
    const auto negatives = textInk(*pic(), QStringLiteral("and -8a -5a, -4a, -1a, -2a"));
    ASSERT_TRUE(positives && negatives);
    // The negative group must start to the right of where the positive group's ink ends, so the
    // two texts on row 70 do not overlap.
    EXPECT_GT(negatives->left(), positives->right());
    // Row 10 holds the heading and the shuffled list of twelve terms side by side.
    EXPECT_EQ(lineOf(pic(), 10),
        (QStringList { "Find the sum of the following.", "6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a" }));
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Line).size(), 2u);
    // Worked at a = 9: the positive coefficients give 6+3+4+7+3+2+5 = 30 and the negative ones
    // -8-5-4-1-2 = -20. Then 30 × 9 = 270, (-20) × 9 = -180, and 270 + (-180) = 90, which is 10a.
    EXPECT_EQ(panelLine(20), QStringList { "6 + 3 + 4 + 7 + 3 + 2 + 5 = 30" });
    EXPECT_EQ(panelLine(45), QStringList { "(-8) + (-5) + (-4) + (-1) + (-2) = -20" });
    EXPECT_EQ(panelLine(70), QStringList { "30 × 9 = 270" });
    EXPECT_EQ(panelLine(95), QStringList { "(-20) × 9 = (-180)" });
    EXPECT_EQ(panelLine(120), QStringList { "270 + (-180) = 90" });
}

// Opens each of the eight sub-topics in turn and checks the caption, the toolbar mask and the
// prompt row that its set-up produces.
TEST_F(Algebra1MathsTest, SetUpOfEverySubTopic)
{
    const QStringList four { "Variable a", "Variable b", "Variable c", "Variable d" };
    const QStringList fourLabels { "9", "6", "2", "3" };
    const struct {
        const char* heading;
        QStringList prompts, labels;
        const char* kind;
    } rows[] = {
        { "Combining of Like Terms.", { "Variable a" }, { "9" }, "Decimal No." },
        { "Combining of Unlike Terms.", four, fourLabels, "Decimal No." },
        { "Changing the Signs.", four, fourLabels, "Decimal No." },
        { "Formula Transformation.", { "Side a", "Side b" }, { "9cm", "6cm" }, "Length." },
        { "Algebra Addition.", { "Variable a", "Variable b" }, { "9", "6" }, "Decimal No." },
        { "Algebra Subtraction.", { "Variable b" }, { "6" }, "Decimal No." },
        { "Algebra Addition and Subtraction.", { "Variable a" }, { "9" }, "Decimal No." },
        { "Algebra Subtraction and Addition.", { "Variable a", "Variable b" }, { "9", "6" }, "Decimal No." },
    };
    // The loop index is also the sub-topic number, so the rows above must stay in sub-topic order.
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        SCOPED_TRACE(subTopic);
        const auto& row = rows[subTopic];
        openSubTopic(w(), subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("ALGEBRA 1:   ") + QString::fromUtf8(row.heading));
        EXPECT_EQ(Shared.ToolbarMask(133), 15);
        // Every prompt of a sub-topic shows the same kind, so the kind is repeated once per
        // prompt.
        expectPromptRow(w(), row.prompts, row.labels, QStringList(row.prompts.size(), QString::fromUtf8(row.kind)));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_TRUE((*w().Trigger())(1).isHidden());
    }
}

// Prompt index and value field do not line up the same way in every sub-topic. A member pointer
// names the field each prompt is expected to write.
TEST_F(Algebra1MathsTest, EachPromptStoresItsOwnValue)
{
    const struct {
        int subTopic, index;
        float Algebra1Maths::*field;
    } cases[] = {
        { 0, 0, &Algebra1Maths::ValueA },
        { 1, 2, &Algebra1Maths::ValueC },
        { 2, 3, &Algebra1Maths::ValueD },
        // The single prompt of the subtraction edits b, that of the addition and subtraction a.
        { 5, 0, &Algebra1Maths::ValueB },
        { 6, 0, &Algebra1Maths::ValueA },
        { 7, 1, &Algebra1Maths::ValueB },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        enterValue(w(), c.index, QStringLiteral("-4.5"));
        // Reads the field named by the member pointer, so -4.5 must land in exactly that field.
        EXPECT_FLOAT_EQ(w().*c.field, -4.5f) << c.subTopic;
    }
}

// Values entered in one sub-topic are kept only until the sub-topic changes.
TEST_F(Algebra1MathsTest, ChangingTheSubTopicRestoresTheStartValuesAndAValueKeepsTheOthers)
{
    openSubTopic(w(), 1);
    enterValue(w(), 0, QStringLiteral("1"));
    enterValue(w(), 3, QStringLiteral("7"));
    EXPECT_FLOAT_EQ(w().ValueA, 1);
    EXPECT_FLOAT_EQ(w().ValueB, 6);
    EXPECT_FLOAT_EQ(w().ValueC, 2);
    EXPECT_FLOAT_EQ(w().ValueD, 7);
    // With d = 7, the d line becomes 4d + 8d = 12d = 12 × 7 = 84. The untouched b and c stay at 6
    // and 2.
    EXPECT_EQ(lineOf(pic(), 130), QStringList { "4d + 8d = 12d = 84" });
    openSubTopic(w(), 2);
    // Opening sub-topic 2 puts back a = 9 and d = 3, and the label of prompt 3 shows "3" again.
    EXPECT_FLOAT_EQ(w().ValueA, 9);
    EXPECT_FLOAT_EQ(w().ValueD, 3);
    EXPECT_EQ(label(w(), 3), QStringLiteral("3"));
}

// Worked at the defaults a = 9, b = 6, c = 2, d = 3: 2a = 18, -12b = -72, 15c = 30 and 12d = 36.
// These are the four products on the panel.
TEST_F(Algebra1MathsTest, UnlikeTermsAtTheDefaults)
{
    openSubTopic(w(), 1);
    EXPECT_EQ(calc()->ScaleHeight(), 134);
    const drawn::StyledText rows[] = {
        { 50, 10, "Find the sum of the following.", 12, 8, true, false },
        { 50, 70, "(-3a) + 7a + (-2a) = 2a = 18", 1, 10, true, false },
        { 50, 90, "(-5b) + (-7b) = (-12b) = (-72)", 2, 10, true, false },
        { 50, 110, "9c + 4c + (-5c) + 2c + 5c = 15c = 30", 3, 10, true, false },
        { 50, 130, "4d + 8d = 12d = 36", 4, 10, true, false },
        { 50, 150, "2a + (-12b) + 15c + 12d", 9, 10, true, false },
        { 450, 220, "Variable a = 9", 1, 10, true, false },
        { 450, 280, "Variable d = 3", 1, 10, true, false },
        { 20, 200, "Examples.", 8, 8, false, true },
        { 20, 260, "c = -4.5", 8, 8, false, false },
        { 150, 200, "Equation Editor.", 8, 8, false, true },
        { 150, 220, "(-3) × a + 7 × a + (-2) × a", 8, 8, false, false },
        { 150, 240, "(-5) × b + (-7) × b", 8, 8, false, false },
        { 150, 260, "9 × c + 4 × c + (-5) × c + 2 × c + 5 × c", 8, 8, false, false },
        { 150, 280, "4 × d + 8 × d", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    EXPECT_EQ(lineOf(pic(), 10),
        (QStringList { "Find the sum of the following.", "9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c" }));
    // Every line drawn on the picture in this sub-topic must use palette colour 11.
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Line))
        EXPECT_EQ(op.colour, paletteColour(11));
    EXPECT_EQ(panelLine(20), QStringList { "2 × 9 = 18" });
    EXPECT_EQ(panelLine(45), QStringList { "(-12) × 6 = (-72)" });
    EXPECT_EQ(panelLine(70), QStringList { "15 × 2 = 30" });
    EXPECT_EQ(panelLine(95), QStringList { "12 × 3 = 36" });
}

// With b = -2: 9 + ((-2) - 2 + 3) = 9 + (-1) = 8, and 9 - ((-2) + 2 - 3) = 9 - (-3) = 12. Removing
// the bracket gives the same results as keeping it.
TEST_F(Algebra1MathsTest, ChangingTheSignsWithANegativeB)
{
    openSubTopic(w(), 2);
    enterValue(w(), 1, QStringLiteral("-2"));
    EXPECT_EQ(panelLine(20), QStringList { "9 + ((-2) - 2 + 3) = 8" });
    EXPECT_EQ(panelLine(45), QStringList { "9 + (-2) - 2 + 3 = 8" });
    EXPECT_EQ(panelLine(70), QStringList { "9 - ((-2) + 2 - 3) = 12" });
    EXPECT_EQ(panelLine(95), QStringList { "9 - (-2) - 2 + 3 = 12" });
    const drawn::StyledText rows[] = {
        { 50, 50, "a + (b - c + d) = 8", 1, 10, true, false },
        { 50, 75, "a + b - c + d = 8", 4, 10, true, false },
        { 250, 52, "+ sign in front of bracket.", 0, 8, false, false },
        { 50, 130, "a - (b + c - d) = 12", 5, 10, true, false },
        { 50, 155, "a - b - c + d = 12", 9, 10, true, false },
        { 250, 145, "Removing brackets, change the signs between.", 0, 8, false, false },
        { 50, 240, "Variable b = (-2)", 2, 10, true, false },
        { 20, 3, "Examples.", 8, 8, false, true },
        { 350, 17, "a - (b + c - d)   a - b + c - d", 8, 8, false, false },
        // The bracket rules box, placed for this window.
        { 320, 250, "Rules for removing brackets.", 0, 8, true, true },
        { 320, 295, "the brackets when they are removed.", 0, 8, false, false },
        { 550, 250, "a + (b + c) = a + b + c", 0, 8, false, false },
        { 550, 295, "a - (b - c) = a - b + c", 0, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    // Exactly three lines are drawn on the picture for this sub-topic.
    EXPECT_EQ(pic()->ops(vb::PictureOp::Kind::Line).size(), 3u);
}

// The two sides of the formula are limited to the range -9 to 9. Going past either end sets the
// value to that end and raises one "Input range limited." message. The boundary values themselves
// pass without a message.
TEST_F(Algebra1MathsTest, TheFormulaSidesAreHeldToNine)
{
    const struct {
        const char* typed;
        float expected;
        const char* restricted; // none: no message
    } cases[] = {
        { "12", 9, "9cm" },
        { "-12", -9, "(-9)cm" },
        { "9", 9, nullptr },
        { "-9", -9, nullptr },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), 3);
        // The message log is cleared before each entry, so the count checks only the message
        // raised by this one.
        messages.clear();
        typeValue(w(), 0, QString::fromUtf8(c.typed));
        EXPECT_FLOAT_EQ(w().ValueA, c.expected) << c.typed;
        if (c.restricted) {
            ASSERT_EQ(messages.messages().size(), 1u) << c.typed;
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
            // The label shows the limited value, not the typed one. A negative value is shown in
            // brackets before the unit, as in "(-9)cm".
            EXPECT_EQ(label(w(), 0), QString::fromUtf8(c.restricted));
        } else {
            EXPECT_TRUE(messages.messages().empty()) << c.typed;
        }
    }
}

// At the defaults a = 9 cm and b = 6 cm, the area is 9 × 6 = 54 cm². The panel shows each side
// worked back from the area.
TEST_F(Algebra1MathsTest, FormulaTransformationWithItsCancelStrokes)
{
    openSubTopic(w(), 3);
    EXPECT_EQ(calc()->ScaleHeight(), 300);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Area c = 54cm²")));
    const auto first = drawn::textAt(calc(), 10, 30, 1.0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, QStringLiteral("1).  9 ="));
    const auto last = drawn::textAt(calc(), 10, 250, 1.0);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->text, QStringLiteral("3).   6 ="));
    // Collects every panel text in drawing order, so the first and last entries can be checked by
    // position.
    QStringList printed;
    for (const auto& op : calc()->ops(vb::PictureOp::Kind::Text))
        printed << op.text;
    // b and a printed first in colour 14 at the panel's foot, only for their
    // widths; step 1 is 9 = 54 over 6, the last step 6 = 54 over 9.
    EXPECT_EQ(printed.mid(0, 5), (QStringList { "6", "9", "1).  9 =", "54", "6" }));
    EXPECT_EQ(printed.mid(printed.size() - 3), (QStringList { "3).   6 =", "54", "9" }));
    const auto measured = drawn::textAt(calc(), 10, 300, 1.0);
    ASSERT_TRUE(measured.has_value());
    EXPECT_EQ(measured->colour, paletteColour(14));

    // Cancel strokes are told apart as colour-12 lines that are not horizontal. Horizontal lines
    // of that colour are not counted.
    std::vector<vb::PictureOp> strokes;
    for (const auto& op : calc()->ops(vb::PictureOp::Kind::Line))
        if (op.colour == paletteColour(12) && op.p1.y() != op.p2.y())
            strokes.push_back(op);
    ASSERT_EQ(strokes.size(), 4u);
    // Each falls 10 across one factor's width, the first two at line 3, the others at line 2 of the second example.
    const double starts[] = { 109, 102, 224, 239 };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(strokes[i].p1.y(), starts[i]) << i;
        EXPECT_DOUBLE_EQ(strokes[i].p2.y() - strokes[i].p1.y(), 10) << i;
    }
    // The third stroke starts at x 32 at zoom 0.
    EXPECT_DOUBLE_EQ(strokes[2].p1.x(), 32);

    // A zoom step moves every stroke one unit to the left.
    std::vector<double> before;
    for (const auto& op : strokes)
        before.push_back(op.p1.x());
    // Setting the zoom and calling results() redraws the panel without reopening the sub-topic.
    // The third stroke then starts at x 31, one unit further left.
    Shared.DisplayZoom = 1;
    w().results();
    std::vector<double> after;
    for (const auto& op : calc()->ops(vb::PictureOp::Kind::Line))
        if (op.colour == paletteColour(12) && op.p1.y() != op.p2.y())
            after.push_back(op.p1.x());
    ASSERT_EQ(after.size(), 4u);
    EXPECT_DOUBLE_EQ(after[2], 31);
    // Shared is global, so the zoom is put back to keep later tests at zoom 0.
    Shared.DisplayZoom = 0;
}

// Sub-topics 4 to 7 each end their sum on panel row 100, and the picture repeats that same result
// at the start of row 180.
TEST_F(Algebra1MathsTest, TheFourSumsOnThisWindowsPanel)
{
    const struct {
        int subTopic;
        const char* last;
    } endings[] = { { 4, "= 102" }, { 5, "= (-12)" }, { 6, "= 63" }, { 7, "= 87" } };
    for (const auto& e : endings) {
        openSubTopic(w(), e.subTopic);
        EXPECT_EQ(calc()->ScaleHeight(), 134) << e.subTopic;
        EXPECT_EQ(panelLine(100), QStringList { QString::fromUtf8(e.last) }) << e.subTopic;
        EXPECT_EQ(lineOf(pic(), 180).value(0), QString::fromUtf8(e.last)) << e.subTopic;
    }

    // With a = -2 and b = 5, sub-topic 4 works out as 8 × (-2) + 5 × 5 = -16 + 25 = 9. At the
    // defaults it gives 8 × 9 + 5 × 6 = 102.
    openSubTopic(w(), 4);
    enterValue(w(), 0, QStringLiteral("-2"));
    enterValue(w(), 1, QStringLiteral("5"));
    EXPECT_EQ(panelLine(25), QStringList { "= (8 × (-2) ) + (1 × 5) + (4 × 5)" });
    EXPECT_EQ(panelLine(50), QStringList { "= (8 × (-2) ) + (1 + 4) × 5" });
    EXPECT_EQ(panelLine(75), QStringList { "= 8 × (-2) + 5 × 5" });
    EXPECT_EQ(panelLine(100), QStringList { "= 9" });
}

// TheoryButton fills Shared.TheoryText1 to TheoryText4. Sub-topic 3 fills only the first two; the
// others checked here fill all four.
TEST_F(Algebra1MathsTest, NotesOfEverySubTopic)
{
    const struct {
        int subTopic;
        const char* first; // the start of the first paragraph
        bool fourParagraphs;
    } cases[] = {
        { 0, "Many students fear any mention of algebra", true },
        { 1, "This simple algebraic list of terms uses four variables", true },
        { 2, "The positive and negative sings are frequently changed", true },
        { 3, "The subject of the equation is the variable", false },
        { 4, "This is one of a series of topics", true },
        { 7, "This is one of a series of topics", true },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        w().TheoryButton();
        EXPECT_TRUE(Shared.TheoryText1.startsWith(QString::fromUtf8(c.first))) << c.subTopic;
        EXPECT_FALSE(Shared.TheoryText2.isEmpty()) << c.subTopic;
        EXPECT_EQ(Shared.TheoryText3.isEmpty(), !c.fourParagraphs) << c.subTopic;
        EXPECT_EQ(Shared.TheoryText4.isEmpty(), !c.fourParagraphs) << c.subTopic;
    }
    // Sub-topic 0 is reopened so its second and third paragraphs can be checked by their wording.
    openSubTopic(w(), 0);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("without have to concern ourselves")));
    EXPECT_TRUE(Shared.TheoryText3.contains(QStringLiteral("shorthand form of 2 × a, and -3 × a.")));
}

// "probe" is printed straight onto the picture before the editor opens. It still being there
// afterwards shows that opening the editor did not redraw the picture.
TEST_F(Algebra1MathsTest, TheEquationEditorComesToTheFrontWithoutARedraw)
{
    openSubTopic(w(), 2);
    w().Picture1()->Print(QStringLiteral("probe"));
    w().Trigger_Click(0);
    EXPECT_TRUE(EquationEditor::instance().Visible());
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("probe")));
}

// A long value carries the notes beside its worked line on, clear of it, at
// both sizes.
TEST_F(Algebra1MathsTest, TheSignsNotesStandClearOfLongValues)
{
    // Each of the four prompts of sub-topic 2 gets a fifteen-digit value in turn. An empty list
    // means no text fell outside the picture or over another text at either size.
    for (int prompt = 0; prompt < 4; ++prompt) {
        SCOPED_TRACE(prompt);
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 2, { { prompt, "999999999999999" } }), QStringList());
    }
}

// With every value long, each sum of the panel goes on a row lower, inside
// the panel and clear of the next, at both sizes.
TEST_F(Algebra1MathsTest, ThePanelsSumsBreakWithEveryValueLong)
{
    // All four prompts of sub-topic 2 get the long value at once. An empty list means every panel
    // sum fitted without overlap at both sizes.
    EXPECT_EQ(
        textsOutsideOrOverAtBothSizes(w(), 2,
            { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" }, { 3, "999999999999999" } },
            1),
        QStringList());
}

} // namespace

} // namespace TEST_FILE
