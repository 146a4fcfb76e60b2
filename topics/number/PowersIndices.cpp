/*
 * Sets up the Powers and Indices window: five sub-topic rows, their start values, and a second
 * prompt set for the different-bases row. The row list is built once in the constructor. A copy of
 * its fifth row, with base prompts in place of index prompts, is kept in basesRow_.
 * currentSubTopic hands out that copy while ShowBases is set on that row, and the row's second
 * button toggles ShowBases through flipShowBases.
 */
#include "topics/number/PowersIndices.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/number/IndexLawDrawings.h"
#include "topics/number/PowersDrawings.h"
#include "topics/number/PowersIndicesTheory.h"
#include "topics/number/StandardFormDrawing.h"

#include <cstdlib>

namespace {

// The different-bases row's position in the list, which is also its sub-topic number and its
// theory index.
constexpr int DifferentBases = 4;

// A base of one of the first four sub-topics: its magnitude, unlimited.
PromptSpec basePrompt(const char* caption, float& field)
{
    return {
        .caption = caption, .kind = InputKinds::PositiveDecimal, .field = field, .conversion = InputConversion::Absolute
    };
}

// An index: a whole number, halves to even, at most 9 either way.
PromptSpec indexPrompt(const char* caption, int16_t& field, const char* kind = InputKinds::Integer)
{
    return { .caption = caption,
        .kind = kind,
        .field = field,
        .conversion = InputConversion::RoundHalfEven,
        .checks = { atMost(9) } };
}

} // namespace

PowersIndices::PowersIndices()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("POWERS AND INDICES"), .scale = 1.28f })
{
    setSubTopics(rows());
    // basesRow copies subTopics()[DifferentBases], so it must run after setSubTopics has stored
    // the rows.
    basesRow_ = basesRow();
}

void PowersIndices::storeStartValues()
{
    BaseNumber = 7;
    Index1 = 4;
    Index2 = 2;
    Index3 = 5;
    Index4 = -3;
    Base1 = 3;
    Base2 = 5;
    Base3 = 8;
    Base4 = 6;
}

const SubTopicSpec* PowersIndices::currentSubTopic() const
{
    // Both conditions are needed: on any other sub-topic a ShowBases left set is ignored and the
    // normal row is returned.
    if (ShowBases == vb::True && currentSubTopicNumber() == DifferentBases)
        return &basesRow_;
    return TopicTemplate::currentSubTopic();
}

void PowersIndices::flipShowBases()
{
    // Any value other than vb::True counts as off and turns into vb::True.
    ShowBases = ShowBases == vb::True ? vb::False : vb::True;
    Proc_1();
}

std::vector<SubTopicSpec> PowersIndices::rows()
{
    // The root's label shows the index without its sign.
    PromptSpec rootIndex = indexPrompt("Index 1/i", Index1, InputKinds::PositiveInteger);
    rootIndex.format = LabelFormat::Custom;
    // The lambda reads Index1 when the label is made, not when the row is built, so an Index1 of
    // −4 is labelled 4.
    rootIndex.formatter = [this] {
        QString out;
        FormatNumber(float(std::abs(Index1)), out, vb::True);
        return out;
    };

    // Rows are listed in sub-topic order, each theory index matches the row's position, and the
    // draw lambdas capture this.
    return {
        {
            .heading = QStringLiteral("Powers of a Number"),
            .prompts = { basePrompt("Base Number", BaseNumber), indexPrompt("Index", Index1) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawPowersOfNumber(*this); },
            .theory = powersIndicesTheory(0),
        },
        {
            .heading = QStringLiteral("Fractional Indices."),
            .prompts = { basePrompt("Base", BaseNumber), rootIndex },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionalIndices(*this); },
            .theory = powersIndicesTheory(1),
        },
        {
            .heading = QStringLiteral("Multiplying Numbers with Indices."),
            .prompts = { basePrompt("Base Number", BaseNumber), indexPrompt("Index i1", Index1),
                indexPrompt("Index i2", Index2), indexPrompt("Index i3", Index3) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawMultiplyIndices(*this); },
            .theory = powersIndicesTheory(2),
        },
        {
            .heading = QStringLiteral("Dividing Numbers with Indices."),
            .prompts = { basePrompt("Base Number", BaseNumber), indexPrompt("Index i1", Index1),
                indexPrompt("Index i2", Index2), indexPrompt("Index i3", Index3) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawDivideIndices(*this); },
            .theory = powersIndicesTheory(3),
        },
        {
            // Its second button shows the bases' prompts instead (basesRow) and
            // sets the window up again, which puts every value back.
            .heading = QStringLiteral("Multiplying and Dividing Standard Form or Index (SI) Numbers."),
            .prompts = { indexPrompt("Index i1", Index1), indexPrompt("Index i2", Index2),
                indexPrompt("Index i3", Index3), indexPrompt("Index i4", Index4) },
            .extras = { equationEditorButton(),
                ExtraButtonSpec { QStringLiteral("Base Values"), [this] { flipShowBases(); } } },
            .draw = [this] { DrawStandardFormProduct(*this); },
            .theory = powersIndicesTheory(DifferentBases),
        },
    };
}

SubTopicSpec PowersIndices::basesRow()
{
    // The bases keep their sign and have no limit.
    SubTopicSpec row = subTopics()[DifferentBases];
    // Only the prompts and the second button differ from the copied row; the heading, draw, theory
    // and first extra button stay as they were.
    row.prompts = { PromptSpec { .caption = "Base n1", .kind = InputKinds::PositiveDecimal, .field = Base1 },
        PromptSpec { .caption = "Base n2", .kind = InputKinds::PositiveDecimal, .field = Base2 },
        PromptSpec { .caption = "Base n3", .kind = InputKinds::PositiveDecimal, .field = Base3 },
        PromptSpec { .caption = "Base n4", .kind = InputKinds::PositiveDecimal, .field = Base4 } };
    // extras[1] is the Base Values button of the copied row; its replacement toggles back and
    // names the set it returns to.
    row.extras[1] = ExtraButtonSpec { QStringLiteral("Index Values"), [this] { flipShowBases(); } };
    return row;
}
