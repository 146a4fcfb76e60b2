// The template's room for the algebra and graph windows: print and copy flags
// per sub-topic, an extra button captioned but not shown, and the hook that
// runs after the drawing's offset and scale are set and before it draws.
#include "frame/TopicRows.h"

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

// What the hook and the drawing saw, in order.
struct Seen {
    QString step;
    int16_t offsetX = 0;
    float scale = 0;
    bool suppressInput = true;
    QString toolTip;
};

// The 103 here is also the number the first test passes to Shared.ToolbarMask.
class HookedTopic : public TopicWindowOf<HookedTopic, "HookedTopic", 103> {
public:
    HookedTopic()
        : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("HOOKED"), .calcFlag = true })
    {
        // Sub-topic 0 turns printing and copying off, draws at offset 60 and captions its second
        // extra button but keeps it hidden; sub-topic 1 keeps the default flags, shows both extras
        // and draws at scale 1.0.
        setSubTopics({
            {
                .heading = QStringLiteral("Chart."),
                .extras = { equationEditorButton(),
                    ExtraButtonSpec { .caption = QStringLiteral("New Values"), .shown = false } },
                .printFlag = false,
                .copyFlag = false,
                .offsetX = 60,
                .draw = [this] { record(QStringLiteral("draw")); },
            },
            {
                .heading = QStringLiteral("Grid."),
                .extras = { equationEditorButton(), ExtraButtonSpec { .caption = QStringLiteral("New Values") } },
                .scale = 1.0f,
                .draw = [this] { record(QStringLiteral("draw")); },
            },
        });
    }

    // Filled by record in call order; the tests clear it before a redraw so that only that
    // redraw's steps are left.
    std::vector<Seen> seen;

protected:
    void beforeDrawing() override
    {
        // Recorded before the tool tip is set, so the "before" entry shows the tool tip as the
        // set-up left it, while the "draw" entry shows the one set here.
        record(QStringLiteral("before"));
        Picture1()->setToolTip(QStringLiteral("Click for the result."));
    }

private:
    void record(const QString& step)
    {
        // Takes the shared offset, scale and input flag and the picture's tool tip as they stand
        // at the moment of the call.
        seen.push_back({ step, Shared.DrawOffsetX, Shared.DrawScale, Shared.SuppressInput, Picture1()->toolTip() });
    }
};

class TopicTemplateHooksTest : public ProgramTest {
protected:
    static HookedTopic& w() { return HookedTopic::instance(); }
    static void open(int subTopic)
    {
        // Both shared values are written before Proc_1 so that it sets up this window with the
        // chosen sub-topic.
        Shared.SubTopic(w().TopicSlot()) = subTopic;
        Shared.CurrentForm = &w();
        w().Proc_1();
    }
};

TEST_F(TopicTemplateHooksTest, PrintAndCopyFlagsPerSubTopic)
{
    const struct {
        int subTopic;
        int32_t mask; // print 1, copy 2, notes 4, calculations 8
    } cases[] = { { 0, 12 }, { 1, 15 }, { 0, 12 } };
    for (const auto& c : cases) {
        open(c.subTopic);
        EXPECT_EQ(Shared.ToolbarMask(103), c.mask) << "sub-topic " << c.subTopic;
    }
}

TEST_F(TopicTemplateHooksTest, AnExtraButtonCanBeCaptionedWhileHidden)
{
    const struct {
        int subTopic;
        bool secondShown;
    } cases[] = { { 0, false }, { 1, true }, { 0, false } };
    for (const auto& c : cases) {
        open(c.subTopic);
        EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("New Values"));
        EXPECT_EQ(!(*w().Trigger())(1).isHidden(), c.secondShown) << "sub-topic " << c.subTopic;
        // Enabled follows shown, so the hidden button is disabled as well.
        EXPECT_EQ((*w().Trigger())(1).isEnabled(), c.secondShown) << "sub-topic " << c.subTopic;
        EXPECT_FALSE((*w().Trigger())(0).isHidden());
        // Index 0 is the equation editor button in both sub-topics; neither gives a third extra,
        // so index 2 stays hidden.
        EXPECT_TRUE((*w().Trigger())(2).isHidden());
    }
}

TEST_F(TopicTemplateHooksTest, TheHookRunsAfterOffsetAndScaleAndBeforeTheDrawing)
{
    const struct {
        int subTopic;
        int16_t offsetX;
        float scale;
    } cases[] = { { 0, 60, 1.28f }, { 1, 0, 1.0f } };
    for (const auto& c : cases) {
        open(c.subTopic);
        w().seen.clear();
        w().results();
        ASSERT_EQ(w().seen.size(), 2u);
        EXPECT_EQ(w().seen[0].step, QStringLiteral("before"));
        EXPECT_EQ(w().seen[1].step, QStringLiteral("draw"));
        for (const Seen& s : w().seen) {
            EXPECT_EQ(s.offsetX, c.offsetX) << s.step.toStdString();
            EXPECT_FLOAT_EQ(s.scale, c.scale) << s.step.toStdString();
            EXPECT_FALSE(s.suppressInput) << s.step.toStdString();
        }
        EXPECT_EQ(w().seen[1].toolTip, QStringLiteral("Click for the result."));
        // After the drawing the window's own scale and offset are back.
        EXPECT_EQ(Shared.DrawOffsetX, 0);
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    }
}

TEST_F(TopicTemplateHooksTest, TheSetUpClearsTheToolTipAndTheRedrawSetsItAgain)
{
    open(0);
    EXPECT_EQ(w().Picture1()->toolTip(), QStringLiteral("Click for the result."));
    // Saving the toolbar mask clears the picture's tool tip before the redraw.
    w().seen.clear();
    w().Proc_1();
    ASSERT_FALSE(w().seen.empty());
    // The hook's entry is taken before it sets the tool tip, so it shows the value the set-up
    // cleared.
    EXPECT_EQ(w().seen[0].toolTip, QString());
    EXPECT_EQ(w().Picture1()->toolTip(), QStringLiteral("Click for the result."));
    // A redraw alone keeps it.
    w().seen.clear();
    w().results();
    // Without a set-up in between, the tool tip from the previous run is still there when the hook
    // records.
    EXPECT_EQ(w().seen[0].toolTip, QStringLiteral("Click for the result."));
}

} // namespace

} // namespace TEST_FILE
