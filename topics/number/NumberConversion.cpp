/*
 * Builds the five sub-topics of the number conversion window and handles their input. The
 * constructor hands rows() to setSubTopics, and each row's lambdas capture this, so labels and
 * drawings read the window's current fields whenever they run. resetValues sets those fields for
 * each set-up. All input goes to the template's takeInput except the exponent sub-topic, whose
 * text is checked and stored as typed by takeExponentText.
 */
#include "topics/number/NumberConversion.h"

#include "common/SharedState.h"
#include "frame/RangeCheck.h"
#include "frame/TopicRows.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/number/NumberConversionTheory.h"
#include "topics/number/RoundingDrawings.h"
#include "topics/number/StandardFormDrawings.h"

namespace {

// Must stay equal to the position of "Exponent To Ordinary Form." in rows(), because takeInput
// compares currentSubTopicNumber() against it.
constexpr int ExponentSubTopic = 2;

// Value label 0 shows the number as its text without blanks.
PromptSpec numberPrompt(const char* caption, TopicText kind, FieldRef field, std::function<QString()> text,
    std::vector<RangeCheckSpec> checks = {})
{
    // The label text comes from the given lambda (LabelFormat::Custom), so the prompt shows the
    // field as that lambda formats it. The prompt sets no default value or input conversion of its
    // own.
    return { .caption = caption,
        .kind = std::move(kind),
        .field = field,
        .format = LabelFormat::Custom,
        .formatter = std::move(text),
        .checks = std::move(checks) };
}

// For the int16_t counts, the typed value goes through the RoundHalfEven conversion, so a decimal
// entry becomes a whole number before the checks run.
PromptSpec countPrompt(const char* caption, TopicText kind, int16_t& field, std::vector<RangeCheckSpec> checks = {})
{
    return { .caption = caption,
        .kind = std::move(kind),
        .field = field,
        .conversion = InputConversion::RoundHalfEven,
        .checks = std::move(checks) };
}

// The program's title, for a box that has none of its own.
QString programTitle()
{
    // This is used only by the second exponent refusal. It falls back to a fixed title when
    // Shared.ProductTitle is empty.
    return Shared.ProductTitle.isEmpty() ? QStringLiteral("Brelmark V10") : Shared.ProductTitle;
}

} // namespace

// The row lambdas keep this, so the window must outlive the specs it hands to setSubTopics.
NumberConversion::NumberConversion()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("NUMBER CONVERSION"), .scale = 1.28f, .resetsOffsetInProc1 = true })
{
    setSubTopics(rows());
}

// SecondValue is shared by three rows: decimal places, significant figures and index. The start
// value 3 also passes the index row's atMost(9).
void NumberConversion::resetValues()
{
    DecimalNumber = 1.2345f;
    SecondValue = 3;
    ExponentText = QStringLiteral("123E-2");
    OrdinaryValue = 129.85f;
    BaseValue = 2.123456;
}

std::vector<SubTopicSpec> NumberConversion::rows()
{
    const auto decimalText = [this] { return vb::Trim(vb::Str(DecimalNumber)); };
    // The order here fixes sub-topic numbers 0 to 4. These must match ExponentSubTopic and the
    // index passed to numberConversionTheory.
    return {
        {
            .heading = QStringLiteral("Rounding Numbers."),
            .prompts = { numberPrompt("Number", InputKinds::PositiveDecimal, DecimalNumber, decimalText),
                countPrompt("Decimal Places", InputKinds::PositiveInteger, SecondValue) },
            .offsetX = 60,
            .draw = [this] { DrawRounding(*this); },
            .theory = numberConversionTheory(0),
        },
        {
            .heading = QStringLiteral("Significant Figures."),
            .prompts = { numberPrompt("Number", InputKinds::PositiveDecimal, DecimalNumber, decimalText),
                countPrompt("Significant Figs", InputKinds::PositiveInteger, SecondValue) },
            .offsetX = 60,
            .draw = [this] { DrawSignificantFigures(*this); },
            .theory = numberConversionTheory(1),
        },
        {
            // The typed text is kept as it is (takeInput).
            .heading = QStringLiteral("Exponent To Ordinary Form."),
            .prompts = { PromptSpec { .caption = "Exponent Form",
                .kind = InputKinds::Exponent,
                .format = LabelFormat::Custom,
                .formatter = [this] { return ExponentText; } } },
            .extras = { equationEditorButton() },
            .offsetX = 40,
            .draw = [this] { DrawExponentToOrdinary(*this); },
            .theory = numberConversionTheory(2),
        },
        {
            .heading = QStringLiteral("Standard Form or Index (SI) To Ordinary Form."),
            .prompts = { numberPrompt("Base Number", InputKinds::PositiveDecimal, BaseValue,
                             [this] { return vb::Trim(vb::Str(BaseValue)); }, { atMost(9.9) }),
                countPrompt("Index", InputKinds::Integer, SecondValue, { atMost(9) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawStandardToOrdinary(*this); },
            .theory = numberConversionTheory(3),
        },
        {
            .heading = QStringLiteral("Ordinary to Standard Form or Index (SI)."),
            .prompts = { numberPrompt("Ordinary Form", InputKinds::PositiveDecimal, OrdinaryValue,
                [this] { return vb::Trim(vb::Str(OrdinaryValue)); }) },
            .draw = [this] { DrawOrdinaryToStandard(*this); },
            .theory = numberConversionTheory(4),
        },
    };
}

// The exponent row has only prompt 0, so any other index is accepted with nothing done.
bool NumberConversion::takeInput(int index)
{
    if (currentSubTopicNumber() == ExponentSubTopic) {
        if (index != 0)
            return true;
        return takeExponentText();
    }
    return TopicTemplate::takeInput(index);
}

bool NumberConversion::takeExponentText()
{
    QString text = enteredText();
    // Both lambdas capture text by reference, so the E tests below see the text as these range
    // checks leave it.
    vb::skip([&] { CheckInputRange(text, 1E+11, RangeMaxMagnitudeNegative); });
    vb::skip([&] { CheckInputRange(text, 1E-11, RangeMinMagnitude); });
    QString refusal;
    QString title;
    // Exactly one capital E is accepted. "123E-2" passes, "129.85" gets the ordinary-form refusal,
    // and "1E2E3" the format refusal. The test is case-sensitive, so "1e5" counts as ordinary
    // form.
    if (!text.contains(QLatin1Char('E'))) {
        refusal = QStringLiteral("Number input in Ordinary Form.");
        title = QStringLiteral("Incorrect input");
    } else if (text.count(QLatin1Char('E')) > 1) {
        refusal = QStringLiteral("Error. Exponent number format incorrect.");
        title = programTitle();
    }
    // An empty refusal means the text passed both tests.
    if (!refusal.isEmpty()) {
        vb::MsgBox(refusal, vb::vbOKOnly, title);
        // A refused text is not kept: the label goes back to the accepted one.
        showDrawnValue(0, ExponentText);
        return false;
    }
    // The text is stored as typed, not parsed into a number.
    ExponentText = text;
    showDrawnValue(0, ExponentText);
    return true;
}
