/*
 * Sets up the binary arithmetic window: its start values and seven sub-topics, each pairing one or
 * two value prompts with a drawing function and a theory page numbered 0 to 6. The constructor
 * builds the rows once through setSubTopics, and each prompt is given a window field, so a drawing
 * reads whatever its prompts last stored. Range checks on the integer prompts cap each number at
 * the size its drawing lays out.
 */
#include "topics/programming/BinaryArithmetic.h"

#include "common/ResultText.h"
#include "frame/RangeCheck.h"
#include "frame/TopicRows.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"
#include "topics/programming/BinaryArithmeticDrawings.h"
#include "topics/programming/BinaryArithmeticTheory.h"
#include "topics/programming/FloatingPointDrawing.h"

namespace {

// Horizontal offset handed to every sub-topic row through offsetX.
constexpr int16_t ArithmeticOffset = 60;
// Position of the mantissa prompt, first in the floating-point row, used to reach its input label
// and to rewrite its shown value.
constexpr int MantissaPrompt = 0;

// Builds the range check that every integer prompt here uses, pairing the limit with the
// RangeMaxMagnitudeNegative mode.
RangeCheckSpec restrictedTo(double limit)
{
    return { limit, RangeMaxMagnitudeNegative };
}

// A whole number taken as its magnitude, between 1 and `limit`.
PromptSpec positiveNumberPrompt(const char* caption, float& field, double limit)
{
    // The check list holds both the upper limit and atLeast(1), so zero is refused along with
    // anything over the limit.
    PromptSpec spec
        = prompt(caption, InputKinds::PositiveInteger, field, std::nullopt, { restrictedTo(limit), atLeast(1) });
    spec.conversion = InputConversion::Absolute;
    return spec;
}

// The number a value label reads as, a bracketed negative "(-0.5)" included.
double mantissaLabelValue(QString text)
{
    // Trimming first lets the bracket test see a leading "(-". For "(-0.5)", mid(1) leaves
    // "-0.5)", and removing the ')' leaves "-0.5", which Val reads as -0.5.
    text = text.trimmed();
    if (text.startsWith(QLatin1String("(-")))
        text = text.mid(1).remove(QLatin1Char(')'));
    return vb::Val(text);
}

} // namespace

BinaryArithmetic::BinaryArithmetic()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("BINARY ARITHMETIC"), .scale = 1.28f, .resetsOffsetInProc1 = true })
{
    // Each row's draw lambda captures this and passes the window to its drawing function.
    setSubTopics(rows());
}

void BinaryArithmetic::resetValues()
{
    // A negative decimal with a fraction for the first two rows, a negative integer whose
    // magnitude fits in eight bits, five BCD digits, and A larger than B.
    SignedDecimal = -56.125f;
    SignedInteger = -87;
    BcdNumber = 45679;
    NumberA = 251;
    NumberB = 37;
    Mantissa = 233.678;
    Exponent = 9;
}

// The mantissa is a Double: its label shows every digit held, as a rounded
// decimal label does. Where the value entry's single-precision text of a
// typed mantissa lost digits (123456792 for 123456789), the label is written
// again from the value held.
PromptSpec BinaryArithmetic::mantissaPrompt()
{
    PromptSpec spec = prompt("Mantissa", InputKinds::Decimal, Mantissa, std::nullopt);
    spec.format = LabelFormat::Custom;
    spec.formatter = [this] { return resultTextOfDouble(Mantissa); };
    // After each store the label is read back through mantissaLabelValue. Only when that number
    // differs from Mantissa is the label rewritten, so a label that already matches keeps the text
    // as typed.
    spec.afterStore = [this] {
        if (mantissaLabelValue((*InputLabel())(MantissaPrompt).Caption()) != Mantissa)
            showDrawnValue(MantissaPrompt, resultTextOfDouble(Mantissa));
    };
    return spec;
}

std::vector<SubTopicSpec> BinaryArithmetic::rows()
{
    // One prompt spec serves both the sign-and-magnitude row and the ones complement row, so both
    // edit and show SignedDecimal.
    const PromptSpec signedDecimal = prompt("Decimal No.", InputKinds::Decimal, SignedDecimal, std::nullopt);
    // The BCD input stops at 99999, five digits, matching the five place headings in the BCD
    // drawing.
    PromptSpec bcd
        = prompt("Integer No.", InputKinds::PositiveInteger, BcdNumber, std::nullopt, { restrictedTo(99999) });
    bcd.conversion = InputConversion::Absolute;
    // Addition rows grow with the numbers; subtraction works in eight bits, so
    // its numbers stop at 255 rather than lose their high bits.
    const std::vector<PromptSpec> addition = { positiveNumberPrompt("Integer No. A", NumberA, 1000),
        positiveNumberPrompt("Integer No. B", NumberB, 1000) };
    const std::vector<PromptSpec> subtraction
        = { positiveNumberPrompt("Integer No. A", NumberA, 255), positiveNumberPrompt("Integer No. B", NumberB, 255) };

    // Row order follows the theory indices 0 to 6. The twos complement input is capped at 255 so
    // its drawing's eight magnitude bits hold it, and the exponent is capped at 12.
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
            .prompts = { mantissaPrompt(),
                prompt("Exponent", InputKinds::Integer, Exponent, std::nullopt, { restrictedTo(12) }) },
            .offsetX = ArithmeticOffset,
            .draw = [this] { DrawFloatingPointBinary(*this); },
            .theory = binaryArithmeticTheory(6),
        },
    };
}
