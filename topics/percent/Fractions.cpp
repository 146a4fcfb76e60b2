/*
 * Builds the Fractions window: the constructor passes its template and the eight sub-topic rows,
 * and resetValues holds the starting values. Each row joins a heading, prompts bound straight to
 * the window's fields, an Equation Editor button, a draw callback and theory page 0 to 7. Rows
 * share fields, so a value typed in one row is there in every row that uses it. The two decimal
 * rows share DecimalValue, and both the two-fraction and one-fraction rows write Numerator1 and
 * Denominator1.
 */
#include "topics/percent/Fractions.h"

#include "frame/TopicRows.h"
#include "topics/percent/FractionsArithmetic.h"
#include "topics/percent/FractionsConversions.h"
#include "topics/percent/FractionsTheory.h"

Fractions::Fractions()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("FRACTIONS"), .scale = 1.28f })
{
    // rows() is built once here, and its draw callbacks keep `this`.
    setSubTopics(rows());
}

void Fractions::resetValues()
{
    // The defaults give 2/5 and 1/8 for the fraction rows and 1.25 for the decimal rows.
    DecimalValue = 1.25f;
    Numerator1 = 2;
    Denominator1 = 5;
    Numerator2 = 1;
    Denominator2 = 8;
}

std::vector<SubTopicSpec> Fractions::rows()
{
    // The decimal is taken as typed and shown with up to eight decimals; the
    // integers are rounded half to even (a value beyond 16 bits is not stored).
    const auto decimal = [this] {
        return std::vector { prompt(
            "Decimal No.", InputKinds::PositiveDecimal, DecimalValue, std::nullopt, {}, LabelFormat::Unrounded) };
    };
    // The prompt holds the member itself, so an edit writes straight into the field that the draw
    // function reads.
    const auto integer = [](const char* caption, int16_t& field) {
        return PromptSpec { .caption = caption,
            .kind = InputKinds::PositiveInteger,
            .field = field,
            .conversion = InputConversion::RoundHalfEven };
    };
    const auto twoFractions = [&] {
        return std::vector { integer("n1", Numerator1), integer("d1", Denominator1), integer("n2", Numerator2),
            integer("d2", Denominator2) };
    };
    // A single fraction reuses the first fraction's fields under the captions n and d.
    const auto oneFraction = [&] { return std::vector { integer("n", Numerator1), integer("d", Denominator1) }; };

    // The rows' order matches their theory page numbers, 0 to 7.
    return {
        {
            .heading = QStringLiteral("Proper and Improper Fractions."),
            .prompts = decimal(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawProperImproperFractions(*this); },
            .theory = fractionsTheory(0),
        },
        {
            .heading = QStringLiteral("Mixed Numbers."),
            .prompts = decimal(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawMixedNumbers(*this); },
            .theory = fractionsTheory(1),
        },
        {
            .heading = QStringLiteral("Addition of Fractions."),
            .prompts = twoFractions(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionAddition(*this); },
            .theory = fractionsTheory(2),
        },
        {
            .heading = QStringLiteral("Subtraction of Fractions."),
            .prompts = twoFractions(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionSubtraction(*this); },
            .theory = fractionsTheory(3),
        },
        {
            .heading = QStringLiteral("Multiplication of Fractions."),
            .prompts = twoFractions(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionMultiplication(*this); },
            .theory = fractionsTheory(4),
        },
        {
            .heading = QStringLiteral("Division of Fractions."),
            .prompts = twoFractions(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionDivision(*this); },
            .theory = fractionsTheory(5),
        },
        {
            .heading = QStringLiteral("Fractions to Decimals."),
            .prompts = oneFraction(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionToDecimal(*this); },
            .theory = fractionsTheory(6),
        },
        {
            .heading = QStringLiteral("Fractions to Percentages."),
            .prompts = oneFraction(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFractionToPercentage(*this); },
            .theory = fractionsTheory(7),
        },
    };
}
