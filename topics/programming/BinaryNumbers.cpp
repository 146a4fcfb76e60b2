/*
 * Builds the eight sub-topic rows of the binary numbers window and takes their input. Each row
 * pairs a heading and theory notes with prompts that store into the window's fields, and with a
 * drawing call that reads those fields when it runs. resetValues sets the start values that every
 * row draws from. The binary-digit and hexadecimal rows hold their values as text, so takeInput
 * routes their first prompt to takeBinaryText or takeHexText instead of the template. Both then
 * show the label through the formatter of that same row.
 */
#include "topics/programming/BinaryNumbers.h"

#include "common/BaseTexts.h"
#include "frame/RangeCheck.h"
#include "frame/TopicRows.h"
#include "platform/vbrt.h"
#include "topics/programming/BaseToDecimalDrawings.h"
#include "topics/programming/BinaryNumbersTheory.h"
#include "topics/programming/DecimalToBaseDrawings.h"
#include "topics/programming/SimpleBinaryDrawings.h"

#include <algorithm>
#include <cmath>

namespace {

// These are positions in the list rows() returns, counted from 0. Reordering the rows means
// changing these numbers too, or takeInput will route text input to the wrong row.
constexpr int BinaryTextSubTopic = 1;
constexpr int HexTextSubTopic = 7;
constexpr float OctalLimit = 1000000;

// Every range check in this file uses this one mode; only the limit differs.
RangeCheckSpec limitedTo(double limit)
{
    return { limit, RangeMaxMagnitudeNegative };
}

// A decimal value taken as its magnitude, at most 1000.
PromptSpec decimalPrompt(float& field, LabelFormat format)
{
    // The three decimal rows all bind DecimalValue, so a number typed in one of them is the one
    // the other two draw. They differ only in label format: Rounded, except Unrounded for octal.
    PromptSpec spec
        = prompt("Decimal No.", InputKinds::PositiveDecimal, field, std::nullopt, { limitedTo(1000) }, format);
    spec.conversion = InputConversion::Absolute;
    return spec;
}

// A custom label takes its text from the caller's lambda. The stored field is therefore set
// afterwards (as mixed and octal do) or not at all (the binary and hex rows, whose text takeInput
// stores).
PromptSpec textPrompt(const char* caption, const char* kind, std::function<QString()> label)
{
    return { .caption = caption, .kind = kind, .format = LabelFormat::Custom, .formatter = std::move(label) };
}

} // namespace

BinaryNumbers::BinaryNumbers()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("BINARY NUMBERS"), .scale = 1.28f, .clearsCalcbox = true })
{
    // The rows are built once, here. Their lambdas capture this and read the fields at the time
    // they run, so labels and drawings follow the current values, not those at construction.
    setSubTopics(rows());
}

void BinaryNumbers::resetValues()
{
    // 125 lies within the 255 limit of its row; by repeated halving it is 1111101, shown as the
    // byte 01111101.
    SimpleDecimalValue = 125;
    // These eight digits stay under the 11111111 limit that takeBinaryText checks.
    BinaryValue = QStringLiteral("11011011");
    DecimalValue = 25.479f;
    MixedBinaryValue = 1101.101;
    OctalValue = 127.521;
    HexValue = QStringLiteral("AA23.16");
}

std::vector<SubTopicSpec> BinaryNumbers::rows()
{
    PromptSpec simple
        = prompt("Integer <= 255", InputKinds::PositiveInteger, SimpleDecimalValue, std::nullopt, { limitedTo(255) });
    simple.conversion = InputConversion::WholePartOfMagnitude;

    PromptSpec mixed = textPrompt("Binary No.", InputKinds::MixedBinary, [this] {
        QString out;
        RightDigits14(PlainDigitsText(MixedBinaryValue), out);
        return out;
    });
    // The typed digits are held as a decimal double, so the limit 1000000000 bounds the digit
    // pattern, about ten whole binary digits, not its binary value.
    mixed.field = MixedBinaryValue;
    mixed.conversion = InputConversion::Absolute;
    mixed.checks = { limitedTo(1000000000) };

    PromptSpec octal = textPrompt("Octal No.", InputKinds::Octal, [this] {
        QString out;
        FormatOctal(OctalValue, out);
        return out;
    });
    octal.field = OctalValue;
    octal.conversion = InputConversion::Absolute;
    // Above the limit the value is cut quietly; the label follows the value held.
    octal.afterStore = [this] {
        // This runs after the value is stored and converted to its magnitude, so a typed −2000000
        // ends as 1000000.
        if (OctalValue > OctalLimit)
            OctalValue = OctalLimit;
    };

    // The position of a row here is its sub-topic number. binaryNumbersTheory(i) and the two text
    // sub-topic constants depend on this order.
    return {
        {
            .heading = QStringLiteral("Simple Decimal To Binary."),
            .prompts = { simple },
            .offsetX = 60,
            .draw = [this] { DrawSimpleDecimalToBinary(*this); },
            .theory = binaryNumbersTheory(0),
        },
        {
            .heading = QStringLiteral("Simple Binary to Decimal."),
            .prompts = { textPrompt("Binary Value", InputKinds::Binary,
                [this] {
                    QString out;
                    // Val reads the binary digits as a decimal number; for example, "11011011"
                    // gives 11011011. Int and the clamp to 0..2147483647 keep the value inside the
                    // range that CLng converts.
                    PadBinary8(vb::CLng(std::clamp(vb::Int(vb::Val(BinaryValue)), 0.0, 2147483647.0)), out);
                    return out;
                }) },
            .offsetX = 60,
            .draw = [this] { DrawSimpleBinaryToDecimal(*this); },
            .theory = binaryNumbersTheory(1),
        },
        {
            .heading = QStringLiteral("Decimal To Binary."),
            .prompts = { decimalPrompt(DecimalValue, LabelFormat::Rounded) },
            .offsetX = 60,
            .draw = [this] { DrawDecimalToBinary(*this); },
            .theory = binaryNumbersTheory(2),
        },
        {
            .heading = QStringLiteral("Binary to Decimal."),
            .prompts = { mixed },
            .calcFlag = true,
            .offsetX = 60,
            .draw = [this] { DrawBinaryToDecimal(*this); },
            .theory = binaryNumbersTheory(3),
        },
        {
            .heading = QStringLiteral("Decimal to Octal."),
            .prompts = { decimalPrompt(DecimalValue, LabelFormat::Unrounded) },
            .offsetX = 60,
            .draw = [this] { DrawDecimalToOctal(*this); },
            .theory = binaryNumbersTheory(4),
        },
        {
            .heading = QStringLiteral("Octal to Decimal."),
            .prompts = { octal },
            .calcFlag = true,
            .offsetX = 60,
            .draw = [this] { DrawOctalToDecimal(*this); },
            .theory = binaryNumbersTheory(5),
        },
        {
            .heading = QStringLiteral("Decimal to Hexadecimal."),
            .prompts = { decimalPrompt(DecimalValue, LabelFormat::Rounded) },
            .offsetX = 60,
            .draw = [this] { DrawDecimalToHexadecimal(*this); },
            .theory = binaryNumbersTheory(6),
        },
        {
            .heading = QStringLiteral("Hexadecimal to Decimal."),
            .prompts = { textPrompt("Hex No.", InputKinds::Hexadecimal,
                [this] {
                    QString out;
                    FormatHex(HexValue, out);
                    return out;
                }) },
            .calcFlag = true,
            .offsetX = 60,
            .draw = [this] { DrawHexadecimalToDecimal(*this); },
            .theory = binaryNumbersTheory(7),
        },
    };
}

bool BinaryNumbers::takeInput(int index)
{
    const int subTopic = currentSubTopicNumber();
    // The two text rows return true without calling the template's takeInput, so its checks and
    // conversions do not run for them; each taker does its own.
    if (index == 0 && subTopic == BinaryTextSubTopic) {
        vb::skip([this] { takeBinaryText(); });
        return true;
    }
    if (index == 0 && subTopic == HexTextSubTopic) {
        vb::skip([this] { takeHexText(); });
        return true;
    }
    return TopicTemplate::takeInput(index);
}

void BinaryNumbers::takeBinaryText()
{
    // The digits are read as one number in double precision and limited by
    // that number; the text kept is its plain text.
    double value = std::fabs(vb::Val(enteredText()));
    BinaryValue = vb::CStr(value);
    CheckInputRange(value, 11111111, RangeMaxMagnitudeNegative);
    // The text is stored again after the range check, so it follows whatever value the check
    // leaves.
    BinaryValue = vb::CStr(value);
    showDrawnValue(0, subTopics()[BinaryTextSubTopic].prompts[0].formatter());
}

void BinaryNumbers::takeHexText()
{
    QString text = enteredText();
    // A point at the fifth character or later: the whole part keeps its first four digits.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // For example, "ABCDE.1" has its point at index 5 and becomes "ABCD.1". A text with no point
    // gives −1 and is kept whole, however long.
    if (point >= 4)
        text = text.left(4) + text.mid(point);
    HexValue = text;
    showDrawnValue(0, subTopics()[HexTextSubTopic].prompts[0].formatter());
}
