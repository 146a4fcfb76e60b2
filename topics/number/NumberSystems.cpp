/*
 * Builds the fourteen sub-topics of the number systems window. Each row pairs prompts and their
 * range checks with optional buttons, a draw function from the included headers, and the notes
 * from numberSystemsTheory at the same index. All rows write the same window fields, so ValueA and
 * ValueB carry different meanings and limits from row to row, and a value typed in one sub-topic
 * is still there in another. Some fields are changed by button actions or a setUp lambda before
 * the drawing reads them.
 */
#include "topics/number/NumberSystems.h"

#include "common/UnitTexts.h"
#include "frame/TopicRows.h"
#include "topics/number/ArithmeticSequence.h"
#include "topics/number/ColumnArithmetic.h"
#include "topics/number/DirectedNumbers.h"
#include "topics/number/LongMultiplicationDivision.h"
#include "topics/number/MatrixAddition.h"
#include "topics/number/MatrixMultiplication.h"
#include "topics/number/NumberSystemsTheory.h"
#include "topics/number/PlaceValue.h"
#include "topics/number/SignedAdditionSubtraction.h"
#include "topics/number/SignedMultiplicationDivision.h"
#include "topics/number/TemperatureFlowchart.h"

// Unlike NumberConversion, this sets clearsCalcbox, calcFlag and triggerRedraws. Eight rows, from
// place value to the temperature flowchart, override calcFlag to false. The first four rows and
// the two matrix rows keep it.
NumberSystems::NumberSystems()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("NUMBER SYSTEMS"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .resetsOffsetInProc1 = true,
        .triggerRedraws = true })
{
    // rows() is built once here. Its lambdas capture this and read the fields afresh on every
    // call.
    setSubTopics(rows());
}

// Only these five fields are set on every set-up. ScreenIndex gets its start in the place-value
// setUp. CelsiusInput and AddMode are changed only by their buttons.
void NumberSystems::resetValues()
{
    ValueX = 23.6f;
    ValueY = 13.5f;
    ValueA = 63.2f;
    ValueB = 51.723f;
    // 53 lies inside both temperature ranges, 0 to 100 for Celsius and 32 to 212 for Fahrenheit,
    // so the start value passes the checks for either unit.
    Temperature = 53;
}

std::vector<SubTopicSpec> NumberSystems::rows()
{
    // These predicates read CelsiusInput on every call. That way the temperature row's caption,
    // input kind and checks follow the unit button without rebuilding the rows. Any nonzero value
    // counts as Celsius.
    const auto celsius = [this] { return CelsiusInput != vb::False; };
    const auto fahrenheit = [this] { return CelsiusInput == vb::False; };

    // The row order fixes sub-topic numbers 0 to 13, matching the numberSystemsTheory index in
    // each row. ValueA's limits change by row: 9999999 for addition, 9999 for multiplication, 99
    // as the divisor, and 100 in the further and directed rows. A value typed in addition can
    // therefore exceed what division allows. Subtraction checks each prompt against the other
    // field, so with b = 132, an a of 100 falls below atLeast(ValueB).
    return {
        {
            .heading = QStringLiteral("Addition."),
            .prompts = { prompt("Value a", InputKinds::PositiveInteger, ValueA, 1234567, { atMost(9999999) }),
                prompt("Value b", InputKinds::PositiveInteger, ValueB, 654321, { atMost(9999999) }),
                prompt("Value c", InputKinds::PositiveInteger, ValueC, 100, { atMost(9999999) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawColumnAddition(*this); },
            .theory = numberSystemsTheory(0),
        },
        {
            // The number taken from may not be smaller than the number taken away.
            .heading = QStringLiteral("Subtraction."),
            .prompts
            = { prompt("Value a", InputKinds::PositiveInteger, ValueA, 2700, { atMost(9999999), atLeast(ValueB) }),
                prompt("Value b", InputKinds::PositiveInteger, ValueB, 132, { atMost(ValueA) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawColumnSubtraction(*this); },
            .theory = numberSystemsTheory(1),
        },
        {
            .heading = QStringLiteral("Multiplication."),
            .prompts = { prompt("Value a", InputKinds::PositiveInteger, ValueA, 2527, { atMost(9999) }),
                prompt("Value b", InputKinds::PositiveInteger, ValueB, 1234, { atMost(9999) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawLongMultiplication(*this); },
            .theory = numberSystemsTheory(2),
        },
        {
            // Value a is the divisor, value b the dividend.
            .heading = QStringLiteral("Division."),
            .prompts = { prompt("Value a", InputKinds::PositiveInteger, ValueA, 17, { atMost(99) }),
                prompt("Value b", InputKinds::PositiveInteger, ValueB, 45656, { atMost(999999999) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawLongDivision(*this); },
            .theory = numberSystemsTheory(3),
        },
        {
            // Four screens, stepped by the Count button; each screen sets the
            // caption and recaptions the button after the screen it leads to.
            .setUp = [this] { ScreenIndex = 0; },
            .extras = { ExtraButtonSpec { QStringLiteral("Count"),
                [this] {
                    // The cast back to int16_t is needed because the addition is done in int.
                    ScreenIndex = int16_t(ScreenIndex + 1);
                    // The value wraps 0, 1, 2, 3, 0 for the four screens. setUp restarts it at 0
                    // whenever the sub-topic is set up.
                    if (ScreenIndex > 3)
                        ScreenIndex = 0;
                } } },
            .calcFlag = false,
            .offsetX = 70,
            .draw = [this] { DrawPlaceValue(*this); },
            .theory = numberSystemsTheory(4),
        },
        {
            .heading = QStringLiteral("Further Addition."),
            .prompts = { prompt("Value x", InputKinds::Decimal, ValueX, std::nullopt),
                prompt("Value y", InputKinds::Decimal, ValueY, std::nullopt) },
            .extras = { equationEditorButton() },
            .calcFlag = false,
            .draw = [this] { DrawFurtherAddition(*this); },
            .theory = numberSystemsTheory(5),
        },
        {
            .heading = QStringLiteral("Further Subtraction."),
            .prompts = { prompt("Value x", InputKinds::Decimal, ValueX, std::nullopt),
                prompt("Value y", InputKinds::Decimal, ValueY, std::nullopt) },
            .extras = { equationEditorButton() },
            .calcFlag = false,
            .offsetX = 85,
            .draw = [this] { DrawFurtherSubtraction(*this); },
            .theory = numberSystemsTheory(6),
        },
        {
            // The labels show up to eight decimals.
            .heading = QStringLiteral("Further Multiplication."),
            .prompts = { prompt("Value a", InputKinds::PositiveDecimal, ValueA, std::nullopt, { atMost(100) },
                             LabelFormat::Unrounded),
                prompt("Value b", InputKinds::PositiveDecimal, ValueB, std::nullopt, { atMost(100) },
                    LabelFormat::Unrounded) },
            .extras = { equationEditorButton() },
            .calcFlag = false,
            .draw = [this] { DrawFurtherMultiplication(*this); },
            .theory = numberSystemsTheory(7),
        },
        {
            .heading = QStringLiteral("Further Division."),
            .prompts = { prompt("Value a", InputKinds::PositiveDecimal, ValueA, std::nullopt, { atMost(100) },
                             LabelFormat::Unrounded),
                prompt("Value b", InputKinds::PositiveDecimal, ValueB, std::nullopt, { atMost(100) },
                    LabelFormat::Unrounded) },
            .extras = { equationEditorButton() },
            .calcFlag = false,
            .draw = [this] { DrawFurtherDivision(*this); },
            .theory = numberSystemsTheory(8),
        },
        {
            // The second button, captioned by the drawing, switches between x + y and x - y.
            .heading = QStringLiteral("Directed Numbers."),
            .prompts = { prompt("Value x", InputKinds::Decimal, ValueA, std::nullopt, { atMost(100) }),
                prompt("Value y", InputKinds::Decimal, ValueB, std::nullopt, { atMost(100) }) },
            .extras = { equationEditorButton(),
                ExtraButtonSpec { .action = [this] { AddMode = AddMode ? vb::False : vb::True; } } },
            .calcFlag = false,
            .offsetX = 100,
            .draw = [this] { DrawDirectedNumbers(*this); },
            .theory = numberSystemsTheory(9),
        },
        {
            // The drawing's caption is its heading alone.
            .prompts = { prompt("First Term", InputKinds::Decimal, FirstTerm, -7, { atMost(100) }),
                prompt("Difference", InputKinds::Decimal, CommonDifference, 3, { atMost(99) }),
                PromptSpec { .caption = "No. Terms",
                    .kind = InputKinds::PositiveInteger,
                    .field = TermCount,
                    .defaultValue = 5,
                    .conversion = InputConversion::RoundHalfEven,
                    .checks = { atMost(8), atLeastOrEqual(2) } } },
            .calcFlag = false,
            .draw = [this] { DrawArithmeticSequence(*this); },
            .theory = numberSystemsTheory(10),
        },
        {
            // The unit button, captioned by the drawing, switches the unit and
            // sets the window up again, which resets the temperature.
            .heading = QStringLiteral("Temperature Conversion Application."),
            .prompts = { PromptSpec {
                .caption = TopicText::choice(celsius, QStringLiteral("Temp. ") + Symbol::Degree + QLatin1Char('C'),
                    QStringLiteral("Temp. ") + Symbol::Degree + QLatin1Char('F')),
                .kind = TopicText::choice(celsius, InputKinds::TemperatureC, InputKinds::TemperatureF),
                .field = Temperature,
                .format = LabelFormat::Custom,
                .formatter =
                    [this] {
                        // The label is built by FormatTemperature, which takes the unit flag, so
                        // one Temperature field serves both units.
                        QString out;
                        FormatTemperature(Temperature, out, CelsiusInput);
                        return out;
                    },
                // Both ranges keep the mercury on the thermometer. A negative
                // Fahrenheit value first becomes 0 quietly, so that the
                // magnitude check then raises it to 32 rather than to -32.
                .checks = { atMost(100, celsius), aboveQuiet(0, celsius), aboveQuiet(0, fahrenheit),
                    atMost(212, fahrenheit), atLeast(32, fahrenheit) } } },
            .extras = { equationEditorButton(),
                ExtraButtonSpec { .action =
                                      [this] {
                                          // The flag is flipped before Proc_1 so the set-up sees
                                          // the new unit. Because the temperature is reset, a
                                          // value such as 80 typed as Celsius is not left standing
                                          // as 80 degrees Fahrenheit.
                                          CelsiusInput = CelsiusInput ? vb::False : vb::True;
                                          // After the set-up, the predicates above pick the other
                                          // caption, input kind and checks.
                                          Proc_1();
                                      } } },
            .calcFlag = false,
            .draw = [this] { DrawTemperatureFlowchart(*this); },
            .theory = numberSystemsTheory(11),
        },
        {
            // The drawing captions the button "Next Set?"; a click just redraws new random data.
            .heading = QStringLiteral("Matrices Addition."),
            .extras = { ExtraButtonSpec {} },
            .draw = [this] { DrawMatrixAddition(*this); },
            .theory = numberSystemsTheory(12),
        },
        {
            .heading = QStringLiteral("Matrices Multiplication."),
            .extras = { ExtraButtonSpec {} },
            .draw = [this] { DrawMatrixMultiplication(*this); },
            .theory = numberSystemsTheory(13),
        },
    };
}
