/*
 * Builds the complex numbers topic window. It sets up eight sub-topics, each with a heading,
 * prompts bound to the window's float fields, a drawing from ComplexDrawings and its theory page,
 * plus the values the fields start from. Some sub-topics share fields: the prompt builders bind
 * the same members, and sub-topics 1 and 7 share RealPart and ImaginaryPart. takeInput lets the
 * base class take an entry first. Then, only in the circuit values sub-topic, it corrects a
 * negative or zero resistance and a zero reactance, and shows the corrected value.
 */
#include "topics/unlisted/ComplexNumbers.h"

#include "common/NumberTexts.h"
#include "common/UnitTexts.h"
#include "frame/TopicRows.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ComplexDrawings.h"
#include "topics/unlisted/ComplexNumbersTheory.h"

#include <cmath>

namespace {

// A prompt whose value label is written by a unit formatter; its value is
// reset by the set-up (resetValues) unless a start value is given.
PromptSpec unitPrompt(const char* caption, const char* kind, float& field, void (*format)(float, QString&),
    std::optional<double> start = std::nullopt)
{
    // The prompt's value label is written by format rather than as a plain number.
    return labelledBy(prompt(caption, kind, field, start), field, format);
}

PromptSpec decimalPrompt(const char* caption, float& field, std::optional<double> start = std::nullopt)
{
    return prompt(caption, InputKinds::Decimal, field, start);
}

void formatFrequencyLabel(float value, QString& out)
{
    // Wraps FormatFrequency as a plain function of (float, QString&), the form that unitPrompt's
    // format parameter takes.
    FormatFrequency(value, out);
}

// The title of both correction messages in takeInput.
const QString InputChangedTitle = QStringLiteral("Input changed.");

} // namespace

ComplexNumbers::ComplexNumbers()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("COMPLEX NUMBERS"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // Sub-topics 2 and 3, 4 and 5 ask for the same values.
    const auto rectangularPair = [this] {
        return std::vector<PromptSpec> { decimalPrompt("1st Real", FirstReal),
            decimalPrompt("1st Imaginary", FirstImaginary), decimalPrompt("2nd Real", SecondReal),
            decimalPrompt("2nd Imaginary", SecondImaginary) };
    };
    const auto polarPair = [this] {
        // These four fields take their start values here, which is why resetValues doesn't set
        // them.
        return std::vector<PromptSpec> {
            unitPrompt("Polar Amp A", InputKinds::Voltage, PolarAmpA, FormatVoltage, 2),
            unitPrompt("Phase Angle A", InputKinds::Angle, PhaseAngleA, FormatAngle, 45),
            unitPrompt("Polar Amp B", InputKinds::Voltage, PolarAmpB, FormatVoltage, 3),
            unitPrompt("Phase Angle B", InputKinds::Angle, PhaseAngleB, FormatAngle, 250),
        };
    };
    // A capacitance has no sign (the entry's keys give none): a pasted minus
    // is dropped, where its label would be written in picofarads beyond a Single.
    const auto capacitorPrompt = [this] {
        PromptSpec spec = unitPrompt("Capacitor C", InputKinds::Capacitance, CapacitorC, FormatCapacitance);
        // Absolute conversion turns a pasted negative capacitance positive.
        spec.conversion = InputConversion::Absolute;
        return spec;
    };
    // Each sub-topic's theory index is its position, 0 to 7. V and F are shared by sub-topics 6
    // and 7.
    setSubTopics({
        {
            .heading = QStringLiteral("Polar to Rectangular Number Conversion."),
            .prompts = { unitPrompt("Polar Amplitude", InputKinds::Voltage, PolarAmplitude, FormatVoltage),
                unitPrompt("Phase Angle", InputKinds::Angle, PhaseAngle, FormatAngle) },
            .offsetX = 60,
            .draw = [this] { DrawPolarToRectangular(*this); },
            .theory = complexNumbersTheory(0),
        },
        {
            .heading = QStringLiteral("Rectangular to Polar Form."),
            .prompts = { decimalPrompt("Real", RealPart), decimalPrompt("Imaginary", ImaginaryPart) },
            .offsetX = 60,
            .draw = [this] { DrawRectangularToPolar(*this); },
            .theory = complexNumbersTheory(1),
        },
        {
            .heading = QStringLiteral("Rectangular Addition."),
            .prompts = rectangularPair(),
            .offsetX = 60,
            .draw = [this] { DrawRectangularAddition(*this); },
            .theory = complexNumbersTheory(2),
        },
        {
            .heading = QStringLiteral("Rectangular Subtraction."),
            .prompts = rectangularPair(),
            .offsetX = 60,
            .draw = [this] { DrawRectangularSubtraction(*this); },
            .theory = complexNumbersTheory(3),
        },
        {
            .heading = QStringLiteral("Complex Number Multiplication."),
            .prompts = polarPair(),
            .offsetX = 60,
            .draw = [this] { DrawComplexMultiplication(*this); },
            .theory = complexNumbersTheory(4),
        },
        {
            .heading = QStringLiteral("Complex Number Division."),
            .prompts = polarPair(),
            .offsetX = 60,
            .draw = [this] { DrawComplexDivision(*this); },
            .theory = complexNumbersTheory(5),
        },
        {
            .heading = QStringLiteral("RC Series in Complex Form."),
            .prompts = { unitPrompt("V", InputKinds::Voltage, VoltageV, FormatVoltage),
                unitPrompt("Resistor R", InputKinds::Resistance, ResistorR, FormatResistance), capacitorPrompt(),
                unitPrompt("Frequency F", InputKinds::Frequency, FrequencyF, formatFrequencyLabel) },
            .offsetX = 60,
            .draw = [this] { DrawRCSeries(*this); },
            .theory = complexNumbersTheory(6),
        },
        {
            .heading = QStringLiteral("Circuit Values from Complex Numbers."),
            .prompts = { unitPrompt("V", InputKinds::Voltage, VoltageV, FormatVoltage),
                unitPrompt("Frequency F", InputKinds::Frequency, FrequencyF, formatFrequencyLabel),
                decimalPrompt("Z r", RealPart, 2.6), decimalPrompt("Z j", ImaginaryPart) },
            .offsetX = 60,
            .draw = [this] { DrawCircuitValues(*this); },
            .theory = complexNumbersTheory(7),
        },
    });
}

// Start values of the fields whose prompts give none; the polar pair's fields are left out.
void ComplexNumbers::resetValues()
{
    PolarAmplitude = 6.2f;
    PhaseAngle = 45;
    RealPart = -2.6f;
    ImaginaryPart = 5.4f;
    FirstReal = 3.3f;
    FirstImaginary = -2.5f;
    SecondReal = -6.9f;
    SecondImaginary = 7.3f;
    VoltageV = 100;
    CapacitorC = 0.00035f;
    FrequencyF = 12;
    ResistorR = 60;
}

void ComplexNumbers::showHeldValue(int index, float value)
{
    QString text;
    // The number is formatted the way the prompt's label shows it, then written back into prompt
    // index.
    FormatNumber(value, text, vb::True);
    showDrawnValue(index, text);
}

bool ComplexNumbers::takeInput(int index)
{
    // The base class takes and stores the entry first; its redraw answer is returned unchanged on
    // every path.
    const bool redraw = TopicTemplate::takeInput(index);
    if (currentSubTopicNumber() != CircuitValuesSubTopic)
        return redraw;
    const QString zeroMessage = QStringLiteral("Zero input could result in calculation errors your input") + vb::Chr(10)
        + QStringLiteral("has been increased to 1. Numbers less than one are valid.");
    // Only the resistance and reactance prompts are checked; any other prompt returns at once.
    float* part = index == ResistancePrompt ? &RealPart : index == ReactancePrompt ? &ImaginaryPart : nullptr;
    if (!part)
        return redraw;
    const float entered = *part;
    // A negative resistance becomes positive with a message. A negative reactance is allowed.
    if (index == ResistancePrompt && RealPart < 0) {
        vb::MsgBox(QStringLiteral("Only positive resistor values are valid."), vb::vbOKOnly, InputChangedTitle);
        RealPart = std::fabs(RealPart);
    }
    // A zero becomes 1 with its own message; this check runs after the sign change. An entry of
    // 0.5 stays as it is.
    if (*part == 0) {
        vb::MsgBox(zeroMessage, vb::vbOKOnly, InputChangedTitle);
        *part = 1;
    }
    // The prompt shows the held value only when it changed: -3 shows 3, 0 shows 1.
    if (*part != entered)
        showHeldValue(index, *part);
    return redraw;
}
