/*
 * Builds the six sub-topics of the Number Types window and gives its values their start figures.
 * Each row binds prompts to the window's own fields. Each row draws through a lambda that passes
 * the window to a drawing function. Each row takes its notes from numberTypesTheory by its index,
 * 0 to 5. Two local helpers make the prompts: whole numbers rounded into int16_t fields, and the
 * two common-number values into float fields with only an upper limit.
 */
#include "topics/number/NumberTypes.h"

#include "frame/TopicRows.h"
#include "topics/number/CommonFactorDrawings.h"
#include "topics/number/FactorDrawings.h"
#include "topics/number/NumberTypesTheory.h"

namespace {

// Every prompt takes a positive whole number.
PromptSpec wholeNumber(const char* caption, int16_t& field, std::vector<RangeCheckSpec> checks = {})
{
    return { .caption = caption,
        .kind = InputKinds::PositiveInteger,
        .field = field,
        .conversion = InputConversion::RoundHalfEven,
        .checks = std::move(checks) };
}

// The two numbers of the common multiple and factor are kept as typed.
PromptSpec numberAsTyped(const char* caption, float& field, double limit)
{
    // The limit is the prompt's only range check: 1000 for the lowest common multiple and 100 for
    // the highest common factor.
    return { .caption = caption, .kind = InputKinds::PositiveInteger, .field = field, .checks = { atMost(limit) } };
}

} // namespace

NumberTypes::NumberTypes()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("NUMBER TYPES"), .scale = 1.28f })
{
    // The draw and set-up lambdas capture this, so the rows hold only while this window exists.
    setSubTopics(rows());
}

void NumberTypes::resetValues()
{
    Numerator = 5;
    Denominator = 7;
    // ValueN is one field shared by the factors, prime and prime-factor rows, so a value typed in
    // one of them shows in the others.
    ValueN = 64;
    ValueN1 = 30;
    ValueN2 = 36;
}

std::vector<SubTopicSpec> NumberTypes::rows()
{
    return {
        {
            .heading = QStringLiteral("Rational and Irrational Numbers."),
            .prompts = { wholeNumber("Numerator", Numerator), wholeNumber("Denominator", Denominator) },
            .draw = [this] { DrawRationalIrrational(*this); },
            .theory = numberTypesTheory(0),
        },
        {
            .heading = QStringLiteral("Factors of N."),
            .prompts = { wholeNumber("Value N", ValueN, { atMost(1000) }) },
            .offsetX = 50,
            .draw = [this] { DrawFactorsOfN(*this); },
            .theory = numberTypesTheory(1),
        },
        {
            .heading = QStringLiteral("Prime Numbers."),
            .prompts = { wholeNumber("Value N", ValueN, { atMost(1000) }) },
            .draw = [this] { DrawPrimeNumbers(*this); },
            .theory = numberTypesTheory(2),
        },
        {
            .heading = QStringLiteral("Prime Factors."),
            .prompts = { wholeNumber("Value N", ValueN, { atMost(1000) }) },
            .draw = [this] { DrawPrimeFactors(*this); },
            .theory = numberTypesTheory(3),
        },
        {
            .heading = QStringLiteral("Lowest Common Multiple."),
            .prompts = { numberAsTyped("Value N1", ValueN1, 1000), numberAsTyped("Value N2", ValueN2, 1000) },
            .draw = [this] { DrawLowestCommonMultiple(*this); },
            .theory = numberTypesTheory(4),
        },
        {
            .heading = QStringLiteral("Highest Common Factor."),
            .setUp =
                [this] {
                    // Worked: the factors of 16 are 1, 2, 4, 8, 16 and those of 24 are 1, 2, 3, 4,
                    // 6, 8, 12, 24, so the last common one, the HCF, is 8.
                    ValueN1 = 16;
                    ValueN2 = 24;
                },
            .prompts = { numberAsTyped("Value N1", ValueN1, 100), numberAsTyped("Value N2", ValueN2, 100) },
            .scale = 1.0f,
            .draw = [this] { DrawHighestCommonFactor(*this); },
            .theory = numberTypesTheory(5),
        },
    };
}
