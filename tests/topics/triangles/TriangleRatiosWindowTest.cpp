// The Triangle Ratios window: its prompts, labels and kinds per sub-topic, the
// range checks on the typed-value road, the values every set-up brings back,
// the notes, the equation-editor button and a click on the picture.
#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "common/NumberTexts.h"
#include "editors/EquationEditor.h"
#include "platform/PictureBox.h"
#include "topics/triangles/TriangleRatios.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

class TriangleRatiosWindowTest : public TopicsTest {
protected:
    static TriangleRatios& w() { return TriangleRatios::instance(); }
};

struct SetUpCase {
    int subTopic;
    QString caption;
    QStringList prompts, labels, kinds;
};

TEST_F(TriangleRatiosWindowTest, EachSubTopicShowsItsTwoPromptsAndTheEditorButton)
{
    // Sub-topics 0 to 3 show two lengths of the 3-4-5 triangle, while 4 to 7 pair a length with an
    // angle whose label has a leading space before the degrees.
    const SetUpCase cases[] = {
        { 0, "TRIANGLE RATIOS:   Pythagorean Theorem.", { "opposite", "adjacent" }, { "3cm", "4cm" },
            { "Length.", "Length." } },
        { 1, "TRIANGLE RATIOS:   Sine", { "opposite", "hypotenuse" }, { "3cm", "5cm" }, { "Length.", "Length." } },
        { 2, "TRIANGLE RATIOS:   Cosine", { "adjacent", "hypotenuse" }, { "4cm", "5cm" }, { "Length.", "Length." } },
        { 3, "TRIANGLE RATIOS:   Tangent", { "opposite", "adjacent" }, { "3cm", "4cm" }, { "Length.", "Length." } },
        // The figure works the angle again from its legs; the label keeps the angle entered.
        { 4, "TRIANGLE RATIOS:   Find Length of Opposite Side using Sin.", { "hypotenuse", "angle ø" },
            { "5cm", " 60°" }, { "Length.", "Positive Angle." } },
        { 5, "TRIANGLE RATIOS:   Find Length of Adjacent Side using Cos.", { "hypotenuse", "angle ø" },
            { "5cm", " 60°" }, { "Length.", "Positive Angle." } },
        { 6, "TRIANGLE RATIOS:   Find Length of Opposite side using Tan.", { "adjacent", "angle ø" }, { "4cm", " 60°" },
            { "Length.", "Positive Angle." } },
        { 7, "TRIANGLE RATIOS:   Tangent Properties.", { "Radius", "angle ø" }, { "80cm", " 60°" },
            { "Length.", "Positive Angle." } },
    };
    // Each case reopens its sub-topic on the same shared window, so the checks see what the set-up
    // writes and not what the case before left.
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), c.caption);
        EXPECT_EQ(w().SSPanel1()->Caption(), c.caption);
        // Every sub-topic is expected to leave the same toolbar mask at 55.
        EXPECT_EQ(Shared.ToolbarMask(55), 15);
        expectPromptRow(w(), c.prompts, c.labels, c.kinds);
        // Only the first trigger is shown, as the equation-editor button; the second and third
        // stay hidden in every sub-topic.
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_TRUE((*w().Trigger())(1).isHidden());
        EXPECT_TRUE((*w().Trigger())(2).isHidden());
    }
}

// One typed entry: the prompt index it goes to, a member pointer naming which value it should set,
// the value expected there, and the range box expected, if any.
struct EntryCase {
    int subTopic, index;
    QString typed;
    // Read back as w().*field, so one table can check a different stored member per row.
    float TriangleRatios::*field;
    float stored;
    QString message; // empty: no box
    QString label; // the typed text, unless the value held or drawn differs
};

TEST_F(TriangleRatiosWindowTest, EntriesAreTakenAsMagnitudesAndKeptInRange)
{
    // "restricted" boxes report a value clamped to a bound; "greater" boxes report a value raised
    // to a lower bound; each case appends the bound's own text.
    const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
    const QString greater = QStringLiteral("Your input value is out of range and must be greater than ");
    // In sub-topic 1 the hypotenuse is 5 and the opposite 3, so typing 7 for the opposite is
    // clamped to 5cm, and typing 2 for the hypotenuse is raised to 3cm. A value taken unchanged
    // keeps the typed text as its label ("3"); a changed or unsigned one shows the unit.
    const EntryCase cases[] = {
        { 1, 0, "7", &TriangleRatios::Opposite, 5, restricted + "5cm", "5cm" },
        { 1, 1, "2", &TriangleRatios::Hypotenuse, 3, greater + "3cm", "3cm" },
        { 1, 1, "3", &TriangleRatios::Hypotenuse, 3, {}, "3" },
        { 1, 0, "5", &TriangleRatios::Opposite, 5, {}, "5" },
        { 2, 0, "9", &TriangleRatios::Adjacent, 5, restricted + "5cm", "5cm" },
        { 2, 1, "1", &TriangleRatios::Hypotenuse, 4, greater + "4cm", "4cm" },
        { 4, 1, "120", &TriangleRatios::Angle, 90, restricted + " 90°", " 90°" },
        { 5, 1, "90", &TriangleRatios::Angle, 90, {}, " 90°" },
        { 6, 1, "91", &TriangleRatios::Angle, 90, restricted + " 90°", " 90°" },
        { 7, 1, "80", &TriangleRatios::Angle, 75, restricted + " 75°", " 75°" },
        { 7, 1, "75", &TriangleRatios::Angle, 75, {}, "75" },
        // Any sign typed is dropped, without a box.
        { 0, 1, "-4", &TriangleRatios::Adjacent, 4, {}, "4cm" },
        { 1, 1, "-4", &TriangleRatios::Hypotenuse, 4, {}, "4cm" },
        { 4, 1, "-30", &TriangleRatios::Angle, 30, {}, " 30°" },
        { 4, 1, "30", &TriangleRatios::Angle, 30, {}, "30" },
        { 7, 0, "-4", &TriangleRatios::Radius, 4, {}, "4cm" },
        { 3, 0, "250", &TriangleRatios::Opposite, 250, {}, "250" },
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " in sub-topic " + std::to_string(c.subTopic));
        // Reopening puts the set-up values back before each typed value, so every case starts from
        // the defaults, such as the hypotenuse of 5 in sub-topic 1.
        openSubTopic(w(), c.subTopic);
        // Cleared after the set-up, so only boxes raised by the typed value are counted.
        messages.clear();
        typeValue(w(), c.index, c.typed);
        // (The triangle drawn after it works the angle again from its legs.)
        EXPECT_FLOAT_EQ(w().*c.field, c.stored);
        EXPECT_EQ(label(w(), c.index), c.label);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().empty());
        } else {
            // ASSERT stops the case before messages()[0] could be read from an empty list.
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].text, c.message);
            // Every range box carries the same title, whichever bound was applied.
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        }
    }
}

// Changing sub-topic restores Opposite, Adjacent, Hypotenuse, Radius and Angle to their set-up
// values, whatever was entered before.
TEST_F(TriangleRatiosWindowTest, EveryChangeOfSubTopicBringsBackTheFiveValues)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("7"));
    EXPECT_EQ(w().Opposite, 7);
    // 7² + 4² = 65, so the Pythagorean set-up works the hypotenuse anew as √65 ≈ 8.06 from the new
    // opposite and the default adjacent of 4.
    EXPECT_FLOAT_EQ(w().Hypotenuse, std::sqrt(65.0f));
    openSubTopic(w(), 7);
    // This radius of 20 is expected back at its set-up value of 80 once sub-topic 0 is reopened
    // below.
    enterValue(w(), 0, QStringLiteral("20"));
    // Passing through a third sub-topic shows the restore does not hang on which sub-topic came
    // before.
    openSubTopic(w(), 3);
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Opposite, 3);
    EXPECT_EQ(w().Adjacent, 4);
    EXPECT_EQ(w().Hypotenuse, 5);
    EXPECT_EQ(w().Radius, 80);
    EXPECT_EQ(label(w(), 0), QStringLiteral("3cm"));
    // The angle label of sub-topic 6 reads its own set-up 60°, not a value carried from the
    // sub-topics before.
    openSubTopic(w(), 6);
    EXPECT_EQ(w().Adjacent, 4);
    EXPECT_EQ(label(w(), 1), QStringLiteral(" 60°"));
}

// The set-up's own label texts are never taken as entries, whatever became
// of the last entry: still open, or closed by OK with nothing typed.
TEST_F(TriangleRatiosWindowTest, AnEntryNotMadeLeavesTheNextSetUpItsValues)
{
    // With leftOpen true the input box stays open when the sub-topic changes; with false it is
    // closed by OK with nothing typed.
    for (const bool leftOpen : { true, false }) {
        openSubTopic(w(), 1);
        // Opens the entry box for the hypotenuse prompt without typing anything into it.
        w().SelectButton_Click(1);
        if (!leftOpen)
            InputForm::instance().OK_Click();
        // Cleared so that any box raised by the OK before does not count against the new set-up.
        messages.clear();
        openSubTopic(w(), 2);
        EXPECT_EQ(w().Adjacent, 4) << leftOpen;
        EXPECT_EQ(w().Hypotenuse, 5) << leftOpen;
        EXPECT_EQ(label(w(), 0), QStringLiteral("4cm")) << leftOpen;
        EXPECT_EQ(label(w(), 1), QStringLiteral("5cm")) << leftOpen;
        EXPECT_TRUE(messages.messages().empty()) << leftOpen;
        // Unloaded only if still loaded, so the next pass and the next test start with no input
        // box open.
        if (InputForm::instance().isLoaded())
            InputForm::instance().Unload();
    }
}

// The figure works the angle again from its legs, which gives back the angle
// entered up to rounding: the label keeps the angle entered. Only an angle the
// working really changes is shown anew.
TEST_F(TriangleRatiosWindowTest, TheAngleLabelKeepsTheAngleEnteredUnlessTheWorkingChangesIt)
{
    openSubTopic(w(), 5);
    // A zero hypotenuse makes the working give 90°, an angle really changed, so the label shows it
    // anew.
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(w().Angle, 90);
    EXPECT_EQ(label(w(), 1), QStringLiteral(" 90°"));
    // Each of these sub-topics reopens on its 60° label, so the 90° from sub-topic 5 is not
    // carried over.
    for (int subTopic : { 4, 5, 6 }) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        EXPECT_EQ(label(w(), 1), QStringLiteral(" 60°"));
        enterValue(w(), 1, QStringLiteral("45"));
        EXPECT_EQ(label(w(), 1), QStringLiteral(" 45°"));
        // A tolerance is used because the angle held is worked again from the legs and matches 45
        // only up to rounding.
        EXPECT_NEAR(w().Angle, 45, 1e-4);
        // results() redraws; the label must still read the 45° entered, not a rounded reworking of
        // it.
        w().results();
        EXPECT_EQ(label(w(), 1), QStringLiteral(" 45°"));
    }
}

// A value beyond a Single, set straight through the value label: the side or
// distance it would give cannot be worked out, so neither the value of the
// drawing before nor an angle worked from it is shown.
TEST_F(TriangleRatiosWindowTest, AValueThatCannotBeWorkedOutLeavesNoStaleResult)
{
    // A one followed by 31 zeros and a three followed by 38 zeros, both typed straight as values.
    const QString beyond31 = QStringLiteral("1") + QString(31, QLatin1Char('0'));
    const QString beyond38 = QStringLiteral("3") + QString(38, QLatin1Char('0'));
    // Per case: the entries typed in order, the picture and calculation rows that must be empty,
    // the angle label expected (empty skips the check), and texts of the drawing before that must
    // be gone.
    const struct {
        int subTopic;
        std::vector<std::pair<int, QString>> typed;
        std::vector<int> emptyPictureRows;
        std::vector<int> emptyCalcRows;
        QString angleLabel;
        QStringList staleTexts; // what the drawing before showed
    } cases[] = {
        { 7, { { 0, beyond38 } }, { 255 }, {}, " 60°", { "1.60m" } },
        { 6, { { 1, QStringLiteral("90") }, { 0, beyond31 } }, { 70 }, { 60 }, "90", { "3287.32km", "0.00°" } },
        { 0, { { 0, beyond38 }, { 1, beyond38 } }, { 65 }, { 15, 40, 65, 90, 115, 140 }, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        for (const auto& [index, text] : c.typed)
            typeValue(w(), index, text);
        // With no colour given, drawn::line joins every text on row y; an empty result means
        // nothing was drawn on that row.
        for (int y : c.emptyPictureRows)
            EXPECT_EQ(drawn::line(w().Picture1(), y, std::nullopt, 1.0), QString()) << y;
        for (int y : c.emptyCalcRows)
            EXPECT_EQ(drawn::line(w().Calcbox(), y, std::nullopt, 1.0), QString()) << y;
        // Each stale text must be gone from both the picture and the calculation box.
        for (const QString& stale : c.staleTexts) {
            EXPECT_TRUE(drawn::textsContaining(w().Picture1(), stale).isEmpty()) << stale.toStdString();
            EXPECT_TRUE(drawn::textsContaining(w().Calcbox(), stale).isEmpty()) << stale.toStdString();
        }
        // Sub-topic 0 has no angle prompt, so its empty angleLabel leaves the label unchecked.
        if (!c.angleLabel.isEmpty()) {
            EXPECT_EQ(label(w(), 1), c.angleLabel);
        }
    }
}

TEST_F(TriangleRatiosWindowTest, NotesFollowTheSubTopicAndItsCaption)
{
    openSubTopic(w(), 0);
    // TheoryButton fills the four shared note texts and gives the Theory window the caption of
    // this window.
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    EXPECT_TRUE(Shared.TheoryText1.startsWith(QStringLiteral("Application of the Pythagorean Theorem")));
    EXPECT_EQ(Shared.TheoryText2, QStringLiteral("Any side length can be found by transposing the formula."));
    // Sub-topic 0 writes only the first two note texts and leaves the third and fourth empty.
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    openSubTopic(w(), 2);
    w().TheoryButton();
    // The notes caption follows the sub-topic reopened, not the one the Theory window last showed.
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("TRIANGLE RATIOS:   Cosine"));
    EXPECT_TRUE(Shared.TheoryText1.endsWith(QStringLiteral("relationship to angle ø.")));
    openSubTopic(w(), 6);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText4.endsWith(QStringLiteral("angles from 0° to 90°.")));
    openSubTopic(w(), 7);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText3.startsWith(QStringLiteral("As one of the angles will always be at 90° and")));
    // Sub-topic 7 leaves the fourth note empty again, so the text sub-topic 6 put there is not
    // carried over.
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

TEST_F(TriangleRatiosWindowTest, EquationEditorButtonShowsTheEditorAndChangesNothing)
{
    for (const int subTopic : { 0, 5, 7 }) {
        openSubTopic(w(), subTopic);
        // A value is entered first, so the values compared after the click are not just the
        // defaults.
        enterValue(w(), 0, QStringLiteral("2"));
        const float values[] = { w().Opposite, w().Adjacent, w().Hypotenuse, w().Angle, w().Radius };
        // The picture's log is cleared so that any drawing the button caused would show up in it.
        w().Picture1()->clearLog();
        (*w().Trigger())(0).Value();
        EXPECT_TRUE(EquationEditor::instance().Visible()) << subTopic;
        EXPECT_TRUE(w().Picture1()->log().empty()) << subTopic;
        const float after[] = { w().Opposite, w().Adjacent, w().Hypotenuse, w().Angle, w().Radius };
        // All five values must be the same, element by element, as before the click.
        EXPECT_TRUE(std::equal(std::begin(values), std::end(values), std::begin(after))) << subTopic;
        // Hidden so that in the next pass only the click itself can make the editor visible.
        EquationEditor::instance().Hide();
    }
}

TEST_F(TriangleRatiosWindowTest, ClickOnThePictureHidesNotesAndCalculations)
{
    // Any sub-topic will do; sub-topic 1 gives the window a picture to click.
    openSubTopic(w(), 1);
    Theory::instance().Show();
    CalcForm::instance().Show();
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
}

} // namespace

} // namespace TEST_FILE
