#include "topics/programming/BinaryArithmetic.h"

#include "frame/RangeCheck.h"
#include "frame/TopicRows.h"
#include "topics/programming/BinaryArithmeticDrawings.h"
#include "topics/programming/BinaryArithmeticTheory.h"
#include "topics/programming/FloatingPointDrawing.h"

namespace {

constexpr int16_t ArithmeticOffset = 60;

RangeCheckSpec restrictedTo(double limit)
{
    return { limit, RangeMaxMagnitudeNegative };
}

// A whole number taken as its magnitude, between 1 and `limit`.
PromptSpec positiveNumberPrompt(const char* caption, float& field, double limit)
{
    PromptSpec spec
        = prompt(caption, InputKinds::PositiveInteger, field, std::nullopt, { restrictedTo(limit), atLeast(1) });
    spec.conversion = InputConversion::Absolute;
    return spec;
}

} // namespace

BinaryArithmetic::BinaryArithmetic()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("BINARY ARITHMETIC"), .scale = 1.28f, .resetsOffsetInProc1 = true })
{
    setSubTopics(rows());
}

void BinaryArithmetic::resetValues()
{
    SignedDecimal = -56.125f;
    SignedInteger = -87;
    BcdNumber = 45679;
    NumberA = 251;
    NumberB = 37;
    Mantissa = 233.678;
    Exponent = 9;
}

std::vector<SubTopicSpec> BinaryArithmetic::rows()
{
    const PromptSpec signedDecimal = prompt("Decimal No.", InputKinds::Decimal, SignedDecimal, std::nullopt);
    PromptSpec bcd
        = prompt("Integer No.", InputKinds::PositiveInteger, BcdNumber, std::nullopt, { restrictedTo(99999) });
    bcd.conversion = InputConversion::Absolute;
    // Addition rows grow with the numbers; subtraction works in eight bits, so
    // its numbers stop at 255 rather than lose their high bits.
    const std::vector<PromptSpec> addition = { positiveNumberPrompt("Integer No. A", NumberA, 1000),
        positiveNumberPrompt("Integer No. B", NumberB, 1000) };
    const std::vector<PromptSpec> subtraction
        = { positiveNumberPrompt("Integer No. A", NumberA, 255), positiveNumberPrompt("Integer No. B", NumberB, 255) };

    return {
        {
            .heading = QStringLiteral("Sign and Magnitude."),
            .prompts = { signedDecimal },
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawSignAndMagnitude(*this); },
            .theory = binaryArithmeticTheory(0),
        },
        {
            .heading = QStringLiteral("Ones Complement Numbers."),
            .prompts = { signedDecimal },
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawOnesComplement(*this); },
            .theory = binaryArithmeticTheory(1),
        },
        {
            .heading = QStringLiteral("Twos Complement Numbers."),
            .prompts
            = { prompt("Integer No.", InputKinds::Integer, SignedInteger, std::nullopt, { restrictedTo(255) }) },
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawTwosComplement(*this); },
            .theory = binaryArithmeticTheory(2),
        },
        {
            .heading = QStringLiteral("Decimal to BCD."),
            .prompts = { bcd },
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawDecimalToBcd(*this); },
            .theory = binaryArithmeticTheory(3),
        },
        {
            .heading = QStringLiteral("Binary Addition."),
            .prompts = addition,
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawBinaryAddition(*this); },
            .theory = binaryArithmeticTheory(4),
        },
        {
            .heading = QStringLiteral("Binary Subtraction."),
            .prompts = subtraction,
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawBinarySubtraction(*this); },
            .theory = binaryArithmeticTheory(5),
        },
        {
            .heading = QStringLiteral("Floating Point Binary Numbers."),
            .prompts = { prompt("Mantissa", InputKinds::Decimal, Mantissa, std::nullopt),
                prompt("Exponent", InputKinds::Integer, Exponent, std::nullopt, { restrictedTo(12) }) },
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawFloatingPointBinary(*this); },
            .theory = binaryArithmeticTheory(6),
        },
    };
}
