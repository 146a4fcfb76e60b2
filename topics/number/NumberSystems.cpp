#include "topics/number/NumberSystems.h"

#include "frame/RangeCheck.h"
#include "common/SharedState.h"
#include "common/UnitTexts.h"
#include "topics/number/ColumnArithmetic.h"
#include "topics/number/LongMultiplicationDivision.h"
#include "topics/number/NumberSystemsTheory.h"

namespace {

const QString PositiveInteger = QStringLiteral("Positive Integer No.");
const QString Decimal = QStringLiteral("Decimal No.");
const QString PositiveDecimal = QStringLiteral("Positive Decimal No.");
const QString Degree = QString(QChar(0x00B0));

RangeCheckSpec atMost(double limit)
{
    return { limit, RangeMaxMagnitude, {} };
}

PromptSpec prompt(const char* caption, const QString& kind, FieldRef field, std::optional<double> defaultValue,
    std::vector<RangeCheckSpec> checks = {}, LabelFormat format = LabelFormat::Rounded)
{
    PromptSpec p;
    p.caption = caption;
    p.kind = kind;
    p.field = field;
    p.defaultValue = defaultValue;
    p.checks = std::move(checks);
    p.format = format;
    return p;
}

ExtraButtonSpec equationEditorButton()
{
    return { QStringLiteral("Equation Editor"), [] { TopicTemplate::showEquationEditor(); } };
}

} // namespace

NumberSystems::NumberSystems()
    : TopicTemplate(QStringLiteral("NumberSystems"),
        TopicTemplateSpec { .title = QStringLiteral("NUMBER SYSTEMS"),
            .slot = Slot,
            .scale = 1.28f,
            .clearsCalcbox = true,
            .calcFlag = true,
            .resetsOffsetInProc1 = true,
            .triggerRedraws = true })
{
    std::vector<SubTopicSpec> table(14);
    auto theory = [&](int n) { table[size_t(n)].theory = numberSystemsTheory(n); };

    // 0 Addition
    table[0].heading = QStringLiteral("Addition.");
    table[0].prompts = { prompt("Value a", PositiveInteger, ValueA, 1234567, { atMost(9999999) }),
        prompt("Value b", PositiveInteger, ValueB, 654321, { atMost(9999999) }),
        prompt("Value c", PositiveInteger, ValueC, 100, { atMost(9999999) }) };
    table[0].draw = [this] { DrawColumnAddition(*this); };

    // 1 Subtraction: the number taken from may not be smaller than the number taken away.
    table[1].heading = QStringLiteral("Subtraction.");
    table[1].prompts = { prompt("Value a", PositiveInteger, ValueA, 2700,
                             { atMost(9999999), { FieldRef(ValueB), RangeMinMagnitude, {} } }),
        prompt("Value b", PositiveInteger, ValueB, 132, { { FieldRef(ValueA), RangeMaxMagnitude, {} } }) };
    table[1].draw = [this] { DrawColumnSubtraction(*this); };

    // 2 Multiplication
    table[2].heading = QStringLiteral("Multiplication.");
    table[2].prompts = { prompt("Value a", PositiveInteger, ValueA, 2527, { atMost(9999) }),
        prompt("Value b", PositiveInteger, ValueB, 1234, { atMost(9999) }) };
    table[2].draw = [this] { DrawLongMultiplication(*this); };

    // 3 Division: a is the divisor, b the dividend.
    table[3].heading = QStringLiteral("Division.");
    table[3].prompts = { prompt("Value a", PositiveInteger, ValueA, 17, { atMost(99) }),
        prompt("Value b", PositiveInteger, ValueB, 45656, { atMost(999999999) }) };
    table[3].draw = [this] { DrawLongDivision(*this); };

    // 4 Types of Numbers: four screens, stepped by the Count button.
    table[4].heading = QStringLiteral("Units, Tens, Hundreds etc.");
    table[4].setUp = [this] { ScreenIndex = 0; };
    table[4].extras[0] = ExtraButtonSpec { QStringLiteral("Count"), [this] {
                                              ScreenIndex = int16_t(ScreenIndex + 1);
                                              if (ScreenIndex > 3)
                                                  ScreenIndex = 0;
                                          } };
    table[4].offsetX = 70;

    // 5, 6 Further Addition and Subtraction
    for (int n : { 5, 6 }) {
        table[size_t(n)].prompts
            = { prompt("Value x", Decimal, ValueX, std::nullopt), prompt("Value y", Decimal, ValueY, std::nullopt) };
    }
    table[5].heading = QStringLiteral("Further Addition.");
    table[6].heading = QStringLiteral("Further Subtraction.");
    table[6].offsetX = 85;

    // 7, 8 Further Multiplication and Division: labels show up to eight decimals.
    for (int n : { 7, 8 }) {
        table[size_t(n)].prompts
            = { prompt("Value a", PositiveDecimal, ValueA, std::nullopt, { atMost(100) }, LabelFormat::Unrounded),
                  prompt("Value b", PositiveDecimal, ValueB, std::nullopt, { atMost(100) }, LabelFormat::Unrounded) };
    }
    table[7].heading = QStringLiteral("Further Multiplication.");
    table[8].heading = QStringLiteral("Further Division.");

    // 9 Directed Numbers: the second button switches between x + y and x - y.
    table[9].heading = QStringLiteral("Directed Numbers.");
    table[9].prompts = { prompt("Value x", Decimal, ValueA, std::nullopt, { atMost(100) }),
        prompt("Value y", Decimal, ValueB, std::nullopt, { atMost(100) }) };
    table[9].extras[1] = ExtraButtonSpec { QString(), [this] { AddMode = AddMode ? vb::False : vb::True; } };
    table[9].offsetX = 100;

    // 10 Sequences: the drawing's caption is its heading alone.
    table[10].prompts = { prompt("First Term", Decimal, FirstTerm, -7, { atMost(100) }),
        prompt("Difference", Decimal, CommonDifference, 3, { atMost(99) }),
        prompt("No. Terms", PositiveInteger, TermCount, 5, { atMost(8), { 2.0, RangeMinMagnitudeOrEqual, {} } }) };
    table[10].prompts[2].conversion = InputConversion::RoundHalfEven;
    table[10].draw = [this] { setCaption(QStringLiteral("Finding Next Number in a Sequence.")); };

    // 11 Temperature flowchart: the unit button re-runs the set-up, which resets the temperature.
    table[11].heading = QStringLiteral("Temperature Conversion Application.");
    {
        PromptSpec temp;
        temp.caption = TopicText(std::function<QString()>([this] {
            return QStringLiteral("Temp. ") + Degree + (CelsiusInput ? QStringLiteral("C") : QStringLiteral("F"));
        }));
        temp.kind = TopicText(std::function<QString()>(
            [this] { return CelsiusInput ? QStringLiteral("Temperature C.") : QStringLiteral("Temperature F."); }));
        temp.field = Temperature;
        temp.format = LabelFormat::Custom;
        temp.formatter = [this] {
            QString out;
            FormatTemperature(Temperature, out, CelsiusInput);
            return out;
        };
        auto celsius = [this] { return CelsiusInput != vb::False; };
        auto fahrenheit = [this] { return CelsiusInput == vb::False; };
        temp.checks = { { 100.0, RangeMaxMagnitude, celsius }, { 0.0, RangeAboveQuiet, celsius },
            { 212.0, RangeMaxMagnitude, fahrenheit }, { 32.0, RangeMinMagnitude, fahrenheit } };
        table[11].prompts = { temp };
    }
    table[11].extras[1] = ExtraButtonSpec { QString(), [this] {
                                               CelsiusInput = CelsiusInput ? vb::False : vb::True;
                                               Proc_1();
                                           } };

    // 12, 13 Matrices: the drawing captions "Next Set?"; a click just redraws new random data.
    table[12].heading = QStringLiteral("Matrices Addition.");
    table[13].heading = QStringLiteral("Matrices Multiplication.");
    for (int n : { 12, 13 })
        table[size_t(n)].extras[0] = ExtraButtonSpec { QString(), {} };

    // The Equation Editor button and the toolbar's calculations flag.
    for (int n : { 0, 1, 2, 3, 5, 6, 7, 8, 9, 11 })
        table[size_t(n)].extras[0] = equationEditorButton();
    for (int n = 4; n <= 11; ++n)
        table[size_t(n)].calcFlag = false;
    for (int n = 0; n < 14; ++n)
        theory(n);

    setSubTopics(std::move(table));
}

void NumberSystems::resetValues()
{
    ValueX = 23.6f;
    ValueY = 13.5f;
    ValueA = 63.2f;
    ValueB = 51.723f;
    Temperature = 53;
}
