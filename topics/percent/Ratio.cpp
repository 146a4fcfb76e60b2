/*
 * Builds the Ratio window from a template spec titled RATIO, with two sub-topics whose prompts
 * write straight into the window's float fields. Each sub-topic's draw lambda hands the window to
 * its drawing function. resetValues gives the fields the start values that every set-up restores.
 */
#include "topics/percent/Ratio.h"

#include "frame/TopicRows.h"
#include "topics/percent/RatioDrawings.h"
#include "topics/percent/RatioTheory.h"

namespace {

// Every value is a whole number of parts as typed, kept unrounded and made positive.
PromptSpec part(const char* caption, float& field)
{
    return {
        .caption = caption, .kind = InputKinds::PositiveInteger, .field = field, .conversion = InputConversion::Absolute
    };
}

} // namespace

Ratio::Ratio()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("RATIO"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // rows() captures this and the addresses of this object's fields, so it can only run once the
    // object exists, here in the constructor body.
    setSubTopics(rows());
}

void Ratio::resetValues()
{
    // The start values make 25 + 12 + 5 = 42 parts. The quantity 500 then gives one part of 500 ÷
    // 42 ≈ 11.905, so the shares are about 297.62, 142.86 and 59.52.
    ValueA = 25;
    ValueB = 12;
    ValueC = 5;
    Quantity = 500;
}

std::vector<SubTopicSpec> Ratio::rows()
{
    // The second sub-topic asks for the quantity before the three parts. Each row's theory texts
    // are fetched once, when the rows are built.
    return {
        {
            .heading = QStringLiteral("Ratio."),
            .prompts = { part("Value a", ValueA), part("Value b", ValueB), part("Value c", ValueC) },
            .draw = [this] { DrawRatioParts(*this); },
            .theory = ratioTheory(0),
        },
        {
            .heading = QStringLiteral("Proportional Parts Quantity Division."),
            .prompts
            = { part("Quantity", Quantity), part("Value a", ValueA), part("Value b", ValueB), part("Value c", ValueC) },
            .draw = [this] { DrawQuantityDivision(*this); },
            .theory = ratioTheory(1),
        },
    };
}
