// Two guards of the template that every window gets: a typed value the field
// cannot hold shows the kept value again in its label (and one it holds
// changed shows the value held), and no drawing runs
// inside another (a redraw asked for meanwhile runs once after it).
#include "frame/TopicRows.h"
#include "tests/support/QStringPrinting.h"

#include "common/SharedState.h"
#include "common/UnitTexts.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <ostream>

namespace TEST_FILE {

namespace {

// What the drawings of both windows recorded, in order.
struct Drawings {
    static inline QStringList drawn;
    static inline int depth = 0;
    static inline int deepest = 0;
};

// One sub-topic with an Integer and a Single prompt; its drawing can show a
// message box and records how deep drawings were nested.
template <class Self, WindowName N, int16_t S> class GuardedTopic : public TopicWindowOf<Self, N, S> {
public:
    GuardedTopic()
        : TopicWindowOf<Self, N, S>(TopicTemplateSpec { .title = QStringLiteral("GUARDED") })
    {
        this->setSubTopics({ {
            .heading = QStringLiteral("Only."),
            .prompts = { PromptSpec { .caption = "n",
                             .kind = InputKinds::PositiveInteger,
                             .field = Count,
                             .conversion = InputConversion::RoundHalfEven },
                prompt("x", InputKinds::Decimal, Value, std::nullopt, {}, LabelFormat::Unrounded), capacitor() },
            .draw =
                [this] {
                    Drawings::drawn << QString::fromLatin1(N.chars);
                    ++Drawings::depth;
                    Drawings::deepest = std::max(Drawings::deepest, Drawings::depth);
                    if (asks)
                        vb::MsgBox(QStringLiteral("Refused."), vb::vbOKOnly, QStringLiteral("Input error."));
                    // After the box the drawing still draws on its own picture.
                    onOwnPicture = Shared.CurrentPicture == this->Picture1() && Shared.DrawOffsetX == 0;
                    --Drawings::depth;
                },
        } });
    }
    void resetValues() override
    {
        Count = 2;
        Value = 1.5f;
        Farads = 1e-6f;
    }
    // A capacitance taken as its magnitude, labelled by its unit formatter.
    PromptSpec capacitor()
    {
        PromptSpec spec
            = labelledBy(prompt("C", InputKinds::Capacitance, Farads, std::nullopt, {}, LabelFormat::Rounded), Farads,
                FormatCapacitance);
        spec.conversion = InputConversion::Absolute;
        return spec;
    }

    int16_t Count = 0;
    float Value = 0;
    float Farads = 0;
    bool asks = false;
    bool onOwnPicture = false;
};

class First : public GuardedTopic<First, "First", 101> { };
class Second : public GuardedTopic<Second, "Second", 102> { };

class TopicTemplateGuardsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        open(first());
        open(second());
        Drawings::drawn.clear();
        Drawings::depth = 0;
        Drawings::deepest = 0;
    }
    static First& first() { return First::instance(); }
    static Second& second() { return Second::instance(); }
    static void open(TopicTemplate& w)
    {
        Shared.SubTopic(w.TopicSlot()) = 0;
        Shared.CurrentForm = &w;
        w.Proc_1();
    }
    // The value entry's part of a typed value: its text box, then the label.
    static void type(TopicTemplate& w, int index, const QString& text)
    {
        w.SelectButton_Click(index);
        InputForm::instance().InputValue().setText(text);
        (*w.InputLabel())(index).setCaption(text);
    }
    static QString label(TopicTemplate& w, int index) { return (*w.InputLabel())(index).Caption(); }
};

TEST_F(TopicTemplateGuardsTest, TheLabelShowsTheValueTheFieldHolds)
{
    const struct {
        int index;
        QString typed;
        QString label;
        int16_t count;
        float value;
        bool limited = false; // past the field: limited with the range message
    } cases[] = {
        { 0, "40000", "32767", 32767, 1.5f, true },
        { 0, "-32769", "(-32768)", -32768, 1.5f, true },
        { 0, "7.5", "8", 8, 1.5f }, // stored rounded: the label shows the whole number held
        { 0, "2.5", "2", 2, 1.5f },
        { 0, "007", "007", 7, 1.5f }, // held as entered: the entry's text stays
        { 1, "1e39", "3.40282346638529E+38", 2, std::numeric_limits<float>::max(), true },
        { 1, "1e999", "1.5", 2, 1.5f }, // beyond a Double: no infinity stored
        { 1, "-1e999", "1.5", 2, 1.5f },
        { 1, "1e309", "1.5", 2, 1.5f }, // beyond the Double
        { 1, "-1e309", "1.5", 2, 1.5f },
        { 1, "0.10", "0.10", 2, 0.1f }, // single precision is no change
        { 1, "-2.25", "-2.25", 2, -2.25f },
    };
    MessageRecorder messages;
    for (const auto& c : cases) {
        open(first());
        const int draws = int(Drawings::drawn.size());
        type(first(), c.index, c.typed);
        EXPECT_EQ(label(first(), c.index), c.label) << c.typed.toStdString();
        EXPECT_EQ(first().Count, c.count) << c.typed.toStdString();
        EXPECT_FLOAT_EQ(first().Value, c.value) << c.typed.toStdString();
        // Redrawn once, with the value kept; the rewrite was not read back.
        EXPECT_EQ(int(Drawings::drawn.size()), draws + 1) << c.typed.toStdString();
        EXPECT_TRUE(Shared.SuppressInput);
        if (c.limited) {
            ASSERT_EQ(messages.messages().size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(messages.messages()[0].text,
                QStringLiteral("Your input value is out of range and has been restricted to ") + c.label);
        } else {
            EXPECT_TRUE(messages.messages().empty()) << c.typed.toStdString();
        }
        messages.clear();
    }
}

TEST_F(TopicTemplateGuardsTest, AMagnitudeItsFormatterCannotWriteIsLabelledAsTheEntryWritesIt)
{
    // -1e39 microfarads: the box holds farads, the label the entry's text. The
    // field holds the magnitude, which in microfarads is beyond a Single.
    open(first());
    first().SelectButton_Click(2);
    InputForm::instance().InputValue().setText(QStringLiteral("-1E+33"));
    (*first().InputLabel())(2).setCaption(QStringLiteral("-1E+39"));
    EXPECT_FLOAT_EQ(first().Farads, 1e33f);
    EXPECT_EQ(label(first(), 2), QStringLiteral("9.99999994495727E+38"));
}

TEST_F(TopicTemplateGuardsTest, RedrawsAskedForDuringADrawingRunOnceAfterIt)
{
    int boxes = 0;
    vb::setMessageBoxResponder([&](const QString&, int, const QString&) {
        // A zoom and a resize of both windows while the first box is open.
        if (++boxes == 1) {
            first().results();
            second().results();
            first().results();
        }
        return int(vb::vbOK);
    });
    first().asks = true;
    Shared.CurrentForm = &first();
    first().results();
    EXPECT_EQ(Drawings::deepest, 1);
    EXPECT_EQ(Drawings::drawn, (QStringList { "First", "First", "Second" }));
    EXPECT_EQ(boxes, 2); // the redraw after shows its own box
    EXPECT_TRUE(first().onOwnPicture);
    EXPECT_TRUE(second().onOwnPicture);
    // What the first drawing left current stays current.
    EXPECT_EQ(Shared.CurrentForm, &first());
    EXPECT_EQ(Shared.CurrentPicture, first().Picture1());
    EXPECT_TRUE(Shared.SuppressInput);

    // Afterwards a redraw runs at once again.
    first().asks = false;
    second().results();
    EXPECT_EQ(Drawings::drawn.last(), QStringLiteral("Second"));
    EXPECT_EQ(Drawings::drawn.size(), 4);
}

TEST_F(TopicTemplateGuardsTest, ADrawingThatKeepsAskingForItselfStillEnds)
{
    vb::setMessageBoxResponder([&](const QString&, int, const QString&) {
        first().results();
        return int(vb::vbOK);
    });
    first().asks = true;
    first().results();
    EXPECT_EQ(Drawings::deepest, 1);
    EXPECT_LE(Drawings::drawn.size(), 10);
}

} // namespace

} // namespace TEST_FILE
