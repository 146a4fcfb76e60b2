// The compound measures window: opened by name on its first sub-topic, the
// prompts, labels and kinds of every sub-topic, values that belong to one
// sub-topic and come back at every set-up, the equation editor button, the
// click on the picture and the notes of the two families.
#include "tests/support/TopicTestSupport.h"

#include "editors/EquationEditor.h"
#include "topics/unlisted/CompoundMeasures.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

class CompoundMeasuresTest : public TopicsTest {
protected:
    // Every test works on the one window that CompoundMeasures::instance() returns, so each test
    // opens a sub-topic or shows the window before it checks anything.
    static CompoundMeasures& w() { return CompoundMeasures::instance(); }
    // Reads MeasureValues by its element number, which is not the prompt index. In sub-topic 0,
    // for example, prompt 0 (Mass) writes element 1, as the entry test below shows.
    static float value(int element) { return w().MeasureValues[size_t(element)]; }
};

// Show() is called without choosing a sub-topic, and the window is expected to come up on Density,
// the sub-topic 0 that the table below also lists.
TEST_F(CompoundMeasuresTest, OpensOnDensityWhenNothingWroteItsEntry)
{
    w().Show();
    EXPECT_EQ(w().Caption(), QStringLiteral("COMPOUND MEASURES:   Density."));
    expectPromptRow(w(), textList({ "Mass", "Volume" }), textList({ "70g", "35cm³" }));
    // The toolbar state read through mask 8 must be 15 here and at each set-up in the loop below.
    EXPECT_EQ(Shared.ToolbarMask(8), 15);
    EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
}

// One row per sub-topic. The heading is appended to the caption prefix, and prompts, labels and
// kinds are indexed by prompt position 0 and 1.
struct SetUpCase {
    int subTopic;
    const char* heading;
    const char* prompts[2];
    const char* labels[2];
    const char* kinds[2];
};

TEST_F(CompoundMeasuresTest, EachSubTopicShowsItsPromptsLabelsKindsAndButton)
{
    const SetUpCase cases[] = {
        { 0, "Density.", { "Mass", "Volume" }, { "70g", "35cm³" }, { "Weight.", "Volume." } },
        { 1, "Mass.", { "Density", "Volume" }, { "15.36g/cm³", "12.50cm³" }, { "Density.", "Volume." } },
        { 2, "Volume.", { "Mass", "Density" }, { "19.55g", "23.36g/cm³" }, { "Weight.", "Density." } },
        { 3, "Speed.", { "Distance", "Time" }, { "125miles", "3.49hours" }, { "Distance.", "Time." } },
        { 4, "Distance.", { "Speed", "Time" }, { "65mph", "41.67mins" }, { "Speed.", "Time." } },
        { 5, "Time.", { "Distance", "Speed" }, { "560miles", "55mph" }, { "Distance.", "Speed." } },
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("COMPOUND MEASURES:   ") + QString::fromUtf8(c.heading));
        EXPECT_EQ(Shared.ToolbarMask(8), 15);
        // Only trigger 0 is in use, labelled Equation Editor. Every other trigger up to
        // TriggerCount must be hidden and disabled.
        EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        for (int i = 1; i < TopicForm::TriggerCount; ++i) {
            EXPECT_TRUE((*w().Trigger())(i).isHidden()) << i;
            EXPECT_FALSE((*w().Trigger())(i).isEnabled()) << i;
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(prompt(w(), i), QString::fromUtf8(c.prompts[i]));
            EXPECT_EQ(label(w(), i), QString::fromUtf8(c.labels[i]));
            // Clicking a select button opens the input form with Shared.InputType naming the kind.
            // Cancel closes it unchanged, so the next click starts from a closed form and nothing
            // is stored.
            w().SelectButton_Click(i);
            EXPECT_EQ(Shared.InputType, QString::fromUtf8(c.kinds[i])) << i;
            InputForm::instance().Cancel().click();
        }
    }
}

TEST_F(CompoundMeasuresTest, AnEntryChangesItsOwnElementOnlyUntilTheNextSetUp)
{
    openSubTopic(w(), 0);
    // All 12 values are copied so the check can show that entering 84 at prompt 0 changes element
    // 1 and no other element.
    std::array<float, 12> before = w().MeasureValues;
    enterValue(w(), 0, QStringLiteral("84"));
    before[1] = 84;
    EXPECT_EQ(w().MeasureValues, before);
    // Moving to another sub-topic and back runs the set-up again, which puts back the defaults
    // (element 1 = 70, element 0 = 35) and their labels.
    openSubTopic(w(), 1);
    openSubTopic(w(), 0);
    EXPECT_EQ(value(1), 70.0f);
    EXPECT_EQ(value(0), 35.0f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("70g"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("35cm³"));
}

// Text typed at prompt index of subTopic is expected to land in MeasureValues[element] as stored.
struct EntryCase {
    int subTopic, index;
    const char* typed;
    int element;
    float stored;
};

TEST_F(CompoundMeasuresTest, EntriesAreStoredAsReadWithoutChecks)
{
    // No range or format checks apply: negatives, zero, 1e30 and extra digits are kept as read,
    // and "abc" is stored as 0. Each row also fixes the prompt-to-element mapping, e.g. sub-topic
    // 5 prompt 0 goes to element 11.
    const EntryCase cases[] = {
        { 1, 0, "-2", 3, -2 },
        { 2, 1, "0", 5, 0 },
        { 3, 1, "0.125", 6, 0.125f },
        { 4, 0, "-70.55", 8, -70.55f },
        { 5, 0, "1e30", 11, 1e30f },
        { 5, 1, "abc", 10, 0 },
        { 0, 1, "12.3456789", 0, 12.3456789f },
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.typed);
        openSubTopic(w(), c.subTopic);
        // Clearing first means the empty check below sees only messages raised by this entry.
        messages.clear();
        typeValue(w(), c.index, QString::fromUtf8(c.typed));
        EXPECT_EQ(value(c.element), c.stored);
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(CompoundMeasuresTest, ALabelChangeWhileInputIsSuppressedStoresAndDrawsNothing)
{
    openSubTopic(w(), 0);
    // The probe text marks the picture. Finding it afterwards shows that the picture was neither
    // cleared nor redrawn.
    w().Picture1()->Print(QStringLiteral("probe"));
    // With SuppressInput set, a caption change on an input label must not store a value, so
    // element 1 keeps its default 70.
    Shared.SuppressInput = true;
    (*w().InputLabel())(0).setCaption(QStringLiteral("7"));
    EXPECT_EQ(value(1), 70.0f);
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("probe")));
}

TEST_F(CompoundMeasuresTest, TheEquationEditorComesToTheFrontWithoutARedraw)
{
    openSubTopic(w(), 4);
    w().Picture1()->Print(QStringLiteral("probe"));
    // Trigger 0 loads and shows the equation editor and leaves the picture as drawn.
    w().Trigger_Click(0);
    EXPECT_TRUE(EquationEditor::instance().isLoaded());
    EXPECT_TRUE(EquationEditor::instance().Visible());
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("probe")));
}

TEST_F(CompoundMeasuresTest, AClickOnThePictureHidesTheHelpersItFindsOpen)
{
    openSubTopic(w(), 0);
    // A set-up leaves the chart window hidden (see the test of set-up closing it).
    EXPECT_FALSE(Plotform::instance().Visible());
    Theory::instance().Show();
    CalcForm::instance().Show();
    Plotform::instance().Show();
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
    EXPECT_FALSE(Plotform::instance().Visible());

    // Closed ones stay closed.
    Theory::instance().Unload();
    CalcForm::instance().Unload();
    Plotform::instance().Unload();
    w().Picture1_Click();
    // A click must hide forms that are open, yet must not load forms that were unloaded.
    EXPECT_FALSE(Theory::instance().isLoaded());
    EXPECT_FALSE(CalcForm::instance().isLoaded());
    EXPECT_FALSE(Plotform::instance().isLoaded());
}

TEST_F(CompoundMeasuresTest, ASetUpClosesTheChartWindow)
{
    Plotform::instance().Show();
    openSubTopic(w(), 2);
    EXPECT_FALSE(Plotform::instance().Visible());
}

TEST_F(CompoundMeasuresTest, TheNotesOfEachFamily)
{
    // Sub-topics 0 to 2 share the density notes, whose caption follows the window caption.
    for (int subTopic : { 0, 1, 2 }) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
        EXPECT_TRUE(Shared.TheoryText1.contains(QStringLiteral("two or more variables")));
        EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("lead")));
        EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("g/cm³)")));
        EXPECT_TRUE(Shared.TheoryText3.startsWith(QStringLiteral("Mass")));
        EXPECT_TRUE(Shared.TheoryText4.startsWith(QStringLiteral("Volume")));
    }
    // Sub-topics 3 to 5 share the speed notes, with both mph and kph units in the second
    // paragraph.
    for (int subTopic : { 3, 4, 5 }) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        EXPECT_TRUE(Shared.TheoryText1.contains(QStringLiteral("two or more variables")));
        EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("(mph)")));
        EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("(kph)")));
        EXPECT_TRUE(Shared.TheoryText3.startsWith(QStringLiteral("Distance")));
        EXPECT_TRUE(Shared.TheoryText4.startsWith(QStringLiteral("Time")));
    }
    // A sub-topic number past the two families leaves the note texts empty.
    openSubTopic(w(), 6);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

} // namespace

} // namespace TEST_FILE
