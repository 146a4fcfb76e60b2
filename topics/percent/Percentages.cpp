/*
 * Defines the Percentages topic window as nine sub-topic rows. Each row binds its prompts to
 * fields of the window and names the function that draws it and its theory page. Prompts write
 * their value into the bound field and the draw lambdas read the same fields, and since both hold
 * this, the window must outlive its rows. Some fields serve several rows: ConversionValue the two
 * conversions, and Principal, RatePercent and Years the three money rows, so those rows read and
 * write the same values.
 */
#include "topics/percent/Percentages.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/percent/MoneyDrawings.h"
#include "topics/percent/PercentChange.h"
#include "topics/percent/PercentConversions.h"
#include "topics/percent/PercentProduct.h"
#include "topics/percent/PercentagesTheory.h"

#include <utility>

namespace {

// A prompt whose value is stored as its magnitude.
PromptSpec magnitude(TopicText caption, const char* kind, float& field, std::vector<RangeCheckSpec> checks = {},
    LabelFormat format = LabelFormat::Rounded)
{
    // Every prompt made here stores the absolute value of its input and, unless told otherwise,
    // shows its label rounded.
    return { .caption = std::move(caption),
        .kind = kind,
        .field = field,
        .format = format,
        .conversion = InputConversion::Absolute,
        .checks = std::move(checks) };
}

// A length in centimetres, shown in cm, m or km.
PromptSpec length(TopicText caption, float& field)
{
    PromptSpec spec = magnitude(std::move(caption), InputKinds::Length, field, {}, LabelFormat::Custom);
    // The formatter captures the field by reference, so the label is formatted from the value held
    // when it is shown, not when the spec is built.
    spec.formatter = [&field] {
        QString out;
        FormatLength(field, out);
        return out;
    };
    return spec;
}

} // namespace

// calcFlag is off for the window; the three money rows and the product row turn it on for
// themselves.
Percentages::Percentages()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("PERCENTAGES"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = false })
{
    // The rows are built once here, and their lambdas hold this.
    setSubTopics(rows());
}

void Percentages::resetValues()
{
    // ConversionValue is shared by both conversion rows, so 14.0625 gives 1406.25 per cent on the
    // first and, read as a percentage, 0.140625 on the second.
    ConversionValue = 14.0625f;
    Measurement1 = 12.56f;
    Measurement2 = 13;
    Amount = 24.69f;
    ChangePercent = 16.5f;
    ActualMeasurement = 13.59f;
    CorrectMeasurement = 13.5f;
    // Shared by the three money rows.
    Principal = 1000;
    RatePercent = 5.5f;
    Years = 5;
    // Factors lie between 0 and 1, as the product row's checks require; their product is 0.5073.
    MonitorFactor = 0.8f;
    BaseUnitFactor = 0.95f;
    KeyboardFactor = 0.75f;
    PrinterFactor = 0.89f;
}

std::vector<SubTopicSpec> Percentages::rows()
{
    using namespace InputKinds;
    // The change keeps its sign; its label carries the per cent sign.
    const PromptSpec change { .caption = "Change %",
        .kind = PositiveDecimal,
        .field = ChangePercent,
        .format = LabelFormat::Custom,
        .formatter =
            [this] {
                QString out;
                // Unlike the other prompts, this label is formatted with the vb::True flag and
                // given a per cent sign; its check caps the change at 100.
                FormatNumber(ChangePercent, out, vb::True);
                return out + QLatin1Char('%');
            },
        .checks = { atMost(100) } };
    // A lambda, so each money row gets a spec of its own; the period is capped at 8 years.
    const auto years = [this] { return magnitude("Period years", PositiveInteger, Years, { atMost(8) }); };

    // The rows are in sub-topic order 0 to 8, matching the theory index each row passes and the
    // sub-topic numbers given in the drawing headers.
    return {
        {
            .heading = QStringLiteral("Decimal to Percentage."),
            .prompts
            = { magnitude("Decimal Value", PositiveDecimal, ConversionValue, { atMost(250) }, LabelFormat::Unrounded) },
            .extras = { equationEditorButton() },
            .offsetX = 60,
            .draw = [this] { DrawDecimalToPercentage(*this); },
            .theory = percentagesTheory(0),
        },
        {
            .heading = QStringLiteral("Percentage To Decimal."),
            .prompts = { magnitude("Percentage", PositiveDecimal, ConversionValue, { atMost(100) }) },
            .extras = { equationEditorButton() },
            .offsetX = 60,
            .draw = [this] { DrawPercentageToDecimal(*this); },
            .theory = percentagesTheory(1),
        },
        {
            // The one heading without a full stop.
            .heading = QStringLiteral("Measurement 1 as a Percentage of Measurement 2"),
            .prompts = { length("Measure 1.", Measurement1), length("Measure 2.", Measurement2) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawMeasurementPercentage(*this); },
            .theory = percentagesTheory(2),
        },
        {
            .heading = QStringLiteral("Percentage Change."),
            .prompts = { magnitude("Amount", PositiveDecimal, Amount), change },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawPercentageChange(*this); },
            .theory = percentagesTheory(3),
        },
        {
            .heading = QStringLiteral("Percentage Error."),
            .prompts = { length("Actual Value", ActualMeasurement), length("Correct Value", CorrectMeasurement) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawPercentageError(*this); },
            .theory = percentagesTheory(4),
        },
        {
            .heading = QStringLiteral("Compound Interest."),
            .prompts = { magnitude("Principal \u00A3", PositiveDecimal, Principal),
                magnitude("Interest %", PositiveDecimal, RatePercent), years() },
            .extras = { equationEditorButton() },
            .calcFlag = true,
            .offsetX = 20,
            .draw = [this] { DrawCompoundInterest(*this); },
            .theory = percentagesTheory(5),
        },
        {
            .heading = QStringLiteral("Appreciation."),
            .prompts = { magnitude("Initial Cost \u00A3", PositiveDecimal, Principal),
                magnitude("Appreciation %", PositiveDecimal, RatePercent), years() },
            .extras = { equationEditorButton() },
            .calcFlag = true,
            .offsetX = 20,
            .draw = [this] { DrawAppreciation(*this); },
            .theory = percentagesTheory(6),
        },
        {
            .heading = QStringLiteral("Depreciation."),
            .prompts = { magnitude("Initial Cost \u00A3", PositiveDecimal, Principal),
                magnitude("Depreciation %", PositiveDecimal, RatePercent), years() },
            .extras = { equationEditorButton() },
            .calcFlag = true,
            .offsetX = 20,
            .draw = [this] { DrawDepreciation(*this); },
            .theory = percentagesTheory(7),
        },
        {
            .heading = QStringLiteral("Product of Percentages."),
            .prompts = { magnitude("Monitor", PositiveDecimal, MonitorFactor, { atMost(1) }),
                magnitude("Base Unit", PositiveDecimal, BaseUnitFactor, { atMost(1) }),
                magnitude("Keyboard", PositiveDecimal, KeyboardFactor, { atMost(1) }),
                magnitude("Printer", PositiveDecimal, PrinterFactor, { atMost(1) }) },
            .extras = { equationEditorButton() },
            .calcFlag = true,
            .draw = [this] { DrawProductOfPercentages(*this); },
            .theory = percentagesTheory(8),
        },
    };
}
