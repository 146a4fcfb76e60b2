/*
 * Sets up the ratio window with two sub-topics: a ratio a : b : c, and a quantity d divided in
 * that ratio. Both share the fields ValueA to ValueC, and the second adds ValueD as its first
 * prompt. Each prompt is bound by reference to its field and stores the magnitude of what is
 * entered. resetValues puts all four fields back to their start values.
 */
#include "topics/unlisted/RatioMaths.h"

#include "frame/TopicRows.h"
#include "topics/unlisted/RatioMathsDrawings.h"
#include "topics/unlisted/RatioMathsTheory.h"

namespace {

// A ratio value or quantity: its magnitude is stored.
PromptSpec ratioValue(const char* caption, float& field)
{
    // The prompt writes straight into the referenced field. The Absolute conversion means a
    // negative entry is kept as its magnitude.
    PromptSpec spec = prompt(caption, InputKinds::PositiveInteger, field, std::nullopt);
    spec.conversion = InputConversion::Absolute;
    return spec;
}

} // namespace

RatioMaths::RatioMaths()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("RATIO"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // The two sub-topics bind the same ValueA to ValueC, so values entered in one carry over to
    // the other.
    setSubTopics({
        {
            .heading = QStringLiteral("Ratio."),
            .prompts = { ratioValue("Value a", ValueA), ratioValue("Value b", ValueB), ratioValue("Value c", ValueC) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawRatioParts(*this); },
            .theory = ratioMathsTheory(0),
        },
        {
            .heading = QStringLiteral("Proportional Parts Quantity Division."),
            .prompts = { ratioValue("Quantity", ValueD), ratioValue("Value a", ValueA), ratioValue("Value b", ValueB),
                ratioValue("Value c", ValueC) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawQuantityDivision(*this); },
            .theory = ratioMathsTheory(1),
        },
    });
}

void RatioMaths::resetValues()
{
    ValueA = StartA;
    ValueB = StartB;
    ValueC = StartC;
    ValueD = StartD;
}
