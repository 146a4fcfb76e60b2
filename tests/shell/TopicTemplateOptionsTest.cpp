// The template's options for windows that differ from the usual shape: prompt
// pairs laid per window and per sub-topic, in a row or a column; a window
// with a value label and no prompt buttons; the whole part of a magnitude; a
// window without a calculations panel, without the title-panel step, without
// a toolbar offer, of one fixed size, with an editor-like or a bare
// activation; a sub-topic that hides the input panel.
#include "frame/ToolbarActions.h"
#include "frame/TopicFrame.h"
#include "frame/TopicRows.h"

#include "common/SharedState.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <QMainWindow>
#include <algorithm>

namespace TEST_FILE {

namespace {

// Builds count Decimal prompts named "Value 0", "Value 1" and so on, each given fields[i] as its
// field and no initial value. The index is unchecked, so count must not exceed fields.size();
// every caller here passes at most 8 against 8 entries.
std::vector<PromptSpec> decimalPrompts(std::vector<float>& fields, int count)
{
    std::vector<PromptSpec> prompts;
    for (int i = 0; i < count; ++i)
        prompts.push_back(prompt(QStringLiteral("Value %1").arg(i), InputKinds::Decimal, fields[size_t(i)], {}));
    return prompts;
}

// Eight pairs laid wide by the window, narrower by its second sub-topic.
class PlacedRowTopic : public TopicWindowOf<PlacedRowTopic, "PlacedRowTopic", 104> {
public:
    // Sub-topic 0 has no places of its own, so it uses the window's row: left 100, step 1920 and
    // width 1920 twips. Sub-topic 1 replaces these with step and width 1290. In pixels of 15 twips
    // this gives width 128 and lefts 6, 134, … for the first, and width 86 and lefts 6, 92, … for
    // the second.
    PlacedRowTopic()
        : TopicWindowOf(TopicTemplateSpec {
            .title = QStringLiteral("ROWS"), .scale = 1.0f, .promptPlaces = PromptPlaces::row(100, 1920, 1920) })
    {
        setSubTopics({
            { .heading = QStringLiteral("Four."), .prompts = decimalPrompts(values, 4) },
            { .heading = QStringLiteral("Eight."),
                .prompts = decimalPrompts(values, 8),
                .promptPlaces = PromptPlaces::row(100, 1290, 1290) },
        });
    }
    // The default member initializer runs before the constructor body, so values already holds 8
    // entries when setSubTopics reads them.
    std::vector<float> values = std::vector<float>(8, 1.0f);
};

// What a chart does: a column of prompts always shown, no calculations panel,
// no title-panel step, no toolbar offer, one size, and an editor-like
// activation that leaves the shared windows alone on a prompt click.
class ChartLikeTopic : public TopicWindowOf<ChartLikeTopic, "ChartLikeTopic", 105> {
public:
    // In columnOf(120, 960, 1875, 480) the first prompt's top is 120 and the step is 960. Buttons
    // are 1875 wide (125 px), and each label sits 480 below its button. For i = 1 that puts the
    // button at 1080/15 = 72 and the label at 1560/15 = 104.
    ChartLikeTopic()
        : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("CHART"),
            .scale = 1.0f,
            .clearsCalcbox = true,
            .promptPlaces = PromptPlaces::columnOf(120, 960, 1875, 480) })
    {
        // The drawing only counts its calls, so tests can tell whether results() or a resize
        // redrew.
        setSubTopics({ { .heading = QStringLiteral("Chart."), .prompts = decimalPrompts(values, 3), .draw = [this] {
                            ++draws;
                        } } });
    }
    std::vector<float> values = std::vector<float>(8, 2.0f);
    int draws = 0;
    // Tests set this before open or activate to choose which activation path activation() reports.
    Activation activationWanted = Activation::EditorLike;

    Activation activation() const override { return activationWanted; }
    // 14235 by 11025 twips; the fixed-size test expects Width() and Height() to stay at these
    // values after a hand resize.
    std::optional<QSize> fixedSizeTwips() const override { return QSize(14235, 11025); }
    bool hasTheoryButton() const override { return false; }

protected:
    // Each override switches off one step of the template; each test below checks one of them.
    bool hasCalcbox() const override { return false; }
    bool offersToolbar() const override { return false; }
    bool showsPromptsPerSubTopic() const override { return false; }
    bool promptClickTouchesSharedWindows() const override { return false; }
    bool drawingUpdatesTitlePanel() const override { return false; }
};

// One value label in the title panel and no prompt buttons; the value typed
// is kept as the whole part of its magnitude.
class LabelOnlyTopic : public TopicWindowOf<LabelOnlyTopic, "LabelOnlyTopic", 106> {
public:
    LabelOnlyTopic()
        : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("LABEL") })
    {
        // The prompt has an empty name, is bound to principal and starts at 100, which is why its
        // label first reads "100".
        PromptSpec whole = prompt(QString(), InputKinds::Decimal, principal, 100);
        whole.conversion = InputConversion::WholePartOfMagnitude;
        setSubTopics({ { .heading = QStringLiteral("Label."), .prompts = { whole } } });
    }
    // Receives the converted value whenever the label's caption changes with InputTarget pointing
    // at it.
    float principal = 0;

protected:
    // Without prompt buttons, SelectButton() is null and the single value label is parented to the
    // title panel SSPanel1.
    bool hasPromptButtons() const override { return false; }
};

// Its second sub-topic hides the input panel.
class PanelHidingTopic : public TopicWindowOf<PanelHidingTopic, "PanelHidingTopic", 107> {
public:
    PanelHidingTopic()
        : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("PANEL") })
    {
        setSubTopics({
            { .heading = QStringLiteral("With panel."), .prompts = decimalPrompts(values, 2) },
            { .heading = QStringLiteral("Without panel."), .hidesInputPanel = true },
        });
    }
    std::vector<float> values = std::vector<float>(8, 3.0f);
};

// Each test opens singleton windows by instance(). SetUp shows the main form and unloads every
// other loaded window, so windows an earlier test opened do not carry over.
class TopicTemplateOptionsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        MDIForm1::instance().Show();
        MDIForm1::instance().mainWindow()->show();
        for (vb::Window* w : vb::Windows::loaded())
            if (w != &MDIForm1::instance())
                w->Unload();
    }
    // The sub-topic index for the window's slot and CurrentForm are set before Proc_1, so Proc_1
    // lays out the requested sub-topic.
    static void open(TopicTemplate& window, int subTopic)
    {
        Shared.SubTopic(window.TopicSlot()) = subTopic;
        Shared.CurrentForm = &window;
        window.Proc_1();
    }
    // Collects which of toolbar buttons 1 to 7 are visible, so a test can compare the toolbar
    // before and after a step.
    static std::vector<int> visibleToolbarButtons()
    {
        std::vector<int> out;
        for (int i = 1; i <= 7; ++i)
            if (toolbarButtonVisible(i))
                out.push_back(i);
        return out;
    }
    // isHidden reflects only the widget's own hidden flag, unlike isVisible, which also needs
    // every ancestor shown. The check therefore works even when a parent panel is hidden.
    static bool shown(QWidget& control) { return !control.isHidden(); }
};

// The cases run sub-topic 0, then 1, then 0 again, so the last case proves that leaving sub-topic
// 1 restores the window's own row. Buttons sit at top 8 and labels at 40, both 25 high. The title
// panel takes what is left of ScaleWidth after the prompt panel and 23 more, and never goes below
// 0. For sub-topic 0 the panel is (100 + 1920·3 + 1920 + 120)/15 = 7900/15 = 526 after truncation.
TEST_F(TopicTemplateOptionsTest, PairsStandWhereTheWindowAndTheSubTopicLayThem)
{
    PlacedRowTopic& w = PlacedRowTopic::instance();
    // Lefts and widths in pixels of 15 twips: 100 + step·i and the width.
    const struct {
        int subTopic;
        int pairs;
        std::vector<int> lefts;
        int width;
        int panelWidth; // left + step·(pairs - 1) + width + a margin of 120
    } cases[] = {
        { 0, 4, { 6, 134, 262, 390 }, 128, 526 },
        { 1, 8, { 6, 92, 178, 264, 350, 436, 522, 608 }, 86, 702 },
        { 0, 4, { 6, 134, 262, 390 }, 128, 526 },
    };
    for (const auto& c : cases) {
        open(w, c.subTopic);
        // All PromptCount slots are checked, so buttons and labels past the sub-topic's pairs must
        // be hidden as well as the used ones placed.
        for (int i = 0; i < TopicForm::PromptCount; ++i) {
            vb::CommandButton& button = (*w.SelectButton())(i);
            vb::Label& label = (*w.InputLabel())(i);
            EXPECT_EQ(shown(button), i < c.pairs) << c.subTopic << " " << i;
            EXPECT_EQ(shown(label), i < c.pairs) << c.subTopic << " " << i;
            if (i >= c.pairs)
                continue;
            EXPECT_EQ(button.geometry(), QRect(c.lefts[size_t(i)], 8, c.width, 25)) << c.subTopic << " " << i;
            EXPECT_EQ(label.geometry(), QRect(c.lefts[size_t(i)], 40, c.width, 25)) << c.subTopic << " " << i;
        }
        EXPECT_EQ(w.Panel3D1()->width(), c.panelWidth) << c.subTopic;
        EXPECT_EQ(w.SSPanel1()->width(), std::max(0, w.ScaleWidth() - 23 - c.panelWidth)) << c.subTopic;
    }
}

// Laying the window's own row for all eight pairs gives a panel of (100 + 1920·8 + 120)/15 =
// 15580/15 = 1038 px. That is wider than the window, so the title panel's width is clamped to 0
// instead of going negative.
TEST_F(TopicTemplateOptionsTest, EightWidePairsLeaveTheTitlePanelNoWidthWithoutFault)
{
    PlacedRowTopic& w = PlacedRowTopic::instance();
    open(w, 0);
    // Eight pairs at the window's own step are wider than the window.
    w.layPrompts(PromptPlaces::row(100, 1920, 1920));
    // LastInput is the zero-based index of the last prompt; 7 makes ShowSelectButtons treat all
    // eight pairs as present, although sub-topic 0 has four.
    Shared.LastInput = 7;
    ShowSelectButtons(8);
    EXPECT_EQ(w.Panel3D1()->width(), (100 + 1920 * 8 + 120) / 15);
    EXPECT_EQ(w.SSPanel1()->width(), 0);
}

TEST_F(TopicTemplateOptionsTest, AColumnOfPairsEachLabelUnderItsButton)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    open(w, 0);
    // The width is taken after open, so the check after ShowSelectButtons compares against the
    // window's own placement.
    const int panelWidth = w.Panel3D1()->width();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*w.SelectButton())(i).geometry(), QRect(8, (120 + 960 * i) / 15, 125, 25)) << i;
        EXPECT_EQ((*w.InputLabel())(i).geometry(), QRect(8, (600 + 960 * i) / 15, 125, 25)) << i;
    }
    // The window places its own panel: showing prompts leaves its width.
    ShowSelectButtons(8);
    EXPECT_EQ(w.Panel3D1()->width(), panelWidth);
}

// ChartLikeTopic reports false for showsPromptsPerSubTopic, yet open still shows its sub-topic's
// three pairs and hides the rest.
TEST_F(TopicTemplateOptionsTest, AWindowThatNeverHidesItsPromptsShowsThoseOfItsSubTopic)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    open(w, 0);
    for (int i = 0; i < TopicForm::PromptCount; ++i) {
        EXPECT_EQ(shown((*w.SelectButton())(i)), i < 3) << i;
        EXPECT_EQ(shown((*w.InputLabel())(i)), i < 3) << i;
    }
    // The last prompt's index stays, since no ShowSelectButtons reads it.
    EXPECT_EQ(Shared.LastInput, 2);
}

TEST_F(TopicTemplateOptionsTest, AWindowWithoutToolbarOfferLeavesMaskFlagsAndButtons)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    // With CurrentFormOnly the activation during open does not clear the toolbar, so any change
    // seen here could only come from the toolbar offer.
    w.activationWanted = FrameWindow::Activation::CurrentFormOnly;
    PlacedRowTopic& other = PlacedRowTopic::instance();
    // Opening a normal window first leaves some toolbar buttons visible, giving a state that the
    // chart window's open must keep.
    open(other, 0);
    const std::vector<int> before = visibleToolbarButtons();
    ASSERT_FALSE(before.empty());
    // 105 is the number given to ChartLikeTopic's template, and 99 and the mixed flags are values
    // no toolbar offer would leave unchanged.
    Shared.ToolbarMask(105) = 99;
    Shared.ToolbarFlagPrint = false;
    Shared.ToolbarFlagCopy = true;
    Shared.ToolbarFlagNotes = false;
    Shared.ToolbarFlagCalc = true;
    Shared.ToolbarFlagGraph = true;
    open(w, 0);
    EXPECT_EQ(Shared.ToolbarMask(105), 99);
    EXPECT_FALSE(Shared.ToolbarFlagPrint);
    EXPECT_TRUE(Shared.ToolbarFlagCopy);
    EXPECT_FALSE(Shared.ToolbarFlagNotes);
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
    EXPECT_TRUE(Shared.ToolbarFlagGraph);
    EXPECT_EQ(visibleToolbarButtons(), before);
}

// CurrentFormOnly only makes the window current, leaving the toolbar and the sentinel DrawScale of
// 1.28 as they were. EditorLike also hides every toolbar button and sets DrawScale to 1.0.
TEST_F(TopicTemplateOptionsTest, ActivationsByTheWindowsChoice)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    w.activationWanted = FrameWindow::Activation::CurrentFormOnly;
    open(w, 0);
    PlacedRowTopic& other = PlacedRowTopic::instance();
    open(other, 0);
    const std::vector<int> offered = visibleToolbarButtons();
    ASSERT_FALSE(offered.empty());

    Shared.CurrentForm = &other;
    Shared.DrawScale = 1.28f;
    w.activate();
    EXPECT_EQ(Shared.CurrentForm, &w);
    EXPECT_EQ(visibleToolbarButtons(), offered);
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);

    w.activationWanted = FrameWindow::Activation::EditorLike;
    Shared.CurrentForm = &other;
    w.activate();
    EXPECT_EQ(Shared.CurrentForm, &w);
    EXPECT_TRUE(visibleToolbarButtons().empty());
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
}

TEST_F(TopicTemplateOptionsTest, AFixedSizeWindowResizedByHandReturnsWithoutARedraw)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    open(w, 0);
    EXPECT_EQ(w.Width(), 14235);
    EXPECT_EQ(w.Height(), 11025);
    const int draws = w.draws;
    const QSize held = w.frame()->size();
    // The frame refuses the smaller size and stays at the held size.
    w.frame()->resize(held.width() - 200, held.height() - 150);
    EXPECT_EQ(w.frame()->size(), held);
    // The resize handler itself, run as a hand resize runs it, sets the size
    // once and returns.
    w.resized();
    EXPECT_EQ(w.Width(), 14235);
    EXPECT_EQ(w.Height(), 11025);
    EXPECT_EQ(w.draws, draws);
}

TEST_F(TopicTemplateOptionsTest, AWindowWithoutCalculationsPanelRedrawsAndTakesTheToolbarCommands)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    open(w, 0);
    // hasCalcbox is false, so no calculations panel exists; results() must still reach the
    // drawing.
    EXPECT_EQ(w.Calcbox(), nullptr);
    const int draws = w.draws;
    w.results();
    EXPECT_EQ(w.draws, draws + 1);
    // The window is made current again before each command, so every command acts on it; none of
    // them may unload it.
    for (int command : { 2, 3, 4, 6, 7 }) {
        Shared.CurrentForm = &w;
        ToolbarButtonAction(int16_t(command));
        EXPECT_TRUE(w.isLoaded()) << command;
    }
}

TEST_F(TopicTemplateOptionsTest, ARedrawWithoutTitlePanelStepLeavesTheTitlePanel)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    open(w, 0);
    w.SSPanel1()->setCaption(QStringLiteral("Chart of its own"));
    w.results();
    EXPECT_EQ(w.SSPanel1()->Caption(), QStringLiteral("Chart of its own"));
    // The window caption is still built as the title, ":   " and the sub-topic's heading.
    EXPECT_EQ(w.Caption(), QStringLiteral("CHART:   Chart."));
}

TEST_F(TopicTemplateOptionsTest, APromptClickCanLeaveTheSharedWindowsAlone)
{
    ChartLikeTopic& w = ChartLikeTopic::instance();
    open(w, 0);
    CalcForm::instance().Show();
    // With promptClickTouchesSharedWindows false, the click still points InputTarget at its label
    // but leaves the calculations window showing.
    w.SelectButton_Click(0);
    EXPECT_TRUE(CalcForm::instance().Visible());
    EXPECT_EQ(Shared.InputTarget, w.InputLabel()->get(0));
    InputForm::instance().Unload();

    PlacedRowTopic& other = PlacedRowTopic::instance();
    open(other, 0);
    CalcForm::instance().Show();
    // A window with the default behaviour hides the calculations window on the same click, which
    // is the contrast this test needs.
    other.SelectButton_Click(0);
    EXPECT_FALSE(CalcForm::instance().Visible());
}

TEST_F(TopicTemplateOptionsTest, AValueLabelWithoutPromptButtonsSitsInTheTitlePanel)
{
    LabelOnlyTopic& w = LabelOnlyTopic::instance();
    open(w, 0);
    EXPECT_EQ(w.SelectButton(), nullptr);
    ASSERT_NE(w.InputLabel()->get(0), nullptr);
    EXPECT_EQ(w.InputLabel()->get(0)->parentWidget(), w.SSPanel1());
    EXPECT_EQ(w.InputLabel()->Count(), 1);
    // The caption is the prompt's initial value 100; the window caption still uses the heading, as
    // it does for prompted windows.
    EXPECT_EQ((*w.InputLabel())(0).Caption(), QStringLiteral("100"));
    EXPECT_EQ(w.Caption(), QStringLiteral("LABEL:   Label."));
}

TEST_F(TopicTemplateOptionsTest, TheWholePartOfTheMagnitudeIsKept)
{
    LabelOnlyTopic& w = LabelOnlyTopic::instance();
    open(w, 0);
    const struct {
        const char* typed;
        float kept;
    } cases[] = { { "7.9", 7 }, { "-7.9", 7 }, { "0.4", 0 }, { "-0.4", 0 }, { "12", 12 }, { "abc", 0 } };
    for (const auto& c : cases) {
        InputForm::instance().Load();
        InputForm::instance().InputValue().setText(QString::fromLatin1(c.typed));
        // InputTarget and SuppressInput are set before the caption changes, because the caption
        // change is what stores the converted value in principal.
        Shared.InputTarget = w.InputLabel()->get(0);
        Shared.SuppressInput = false;
        (*w.InputLabel())(0).setCaption(QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(w.principal, c.kept) << c.typed;
        InputForm::instance().Unload();
    }
}

// Sub-topic 1 hides both panels: the picture's ScaleHeight grows from 405 to 420, and the client
// height left below it falls from 100 to 20. Returning to sub-topic 0 brings the panels back, and
// results() never shows a hidden title panel again.
TEST_F(TopicTemplateOptionsTest, ASubTopicThatHidesTheInputPanelGetsTheTallerPicture)
{
    PanelHidingTopic& w = PanelHidingTopic::instance();
    const struct {
        int subTopic;
        bool panel;
        int scaleHeight;
        int heightBelowClient; // client height less picture height
    } cases[] = { { 0, true, 405, 100 }, { 1, false, 420, 20 }, { 0, true, 405, 100 } };
    for (const auto& c : cases) {
        open(w, c.subTopic);
        EXPECT_EQ(shown(*w.Panel3D1()), c.panel) << c.subTopic;
        EXPECT_EQ(shown(*w.SSPanel1()), c.panel) << c.subTopic;
        EXPECT_EQ(w.Picture1()->ScaleHeight(), c.scaleHeight) << c.subTopic;
        EXPECT_EQ(w.ScaleHeight() - w.Picture1()->height(), c.heightBelowClient) << c.subTopic;
        w.results();
        EXPECT_EQ(shown(*w.SSPanel1()), c.panel) << c.subTopic;
    }
}

} // namespace

} // namespace TEST_FILE
