#include "common/UnitTexts.h"
#include "common/Signs.h"

#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <cmath>
#include <vector>

namespace {

const QChar micro(0xB5);

// What happens to a negative value before it is scaled.
enum class Sign {
    MinusPrefix, // written as a plain "-" in front of the number
    Dropped, // the absolute value is shown
    Kept, // passed on, so FormatResult brackets it in the smallest unit
};

enum class Test { Below, AtLeast, AtMost };

// One prefix step: when the value passes the test against the threshold, the
// number becomes value * multiply / divide in `unit`.
struct Step {
    Test test;
    float threshold;
    double multiply;
    double divide;
    QString unit;
};

struct UnitRule {
    Sign sign;
    double baseMultiply;
    QString baseUnit;
    std::vector<Step> steps;
};

bool passes(const Step& step, float value)
{
    switch (step.test) {
    case Test::Below:
        return value < step.threshold;
    case Test::AtLeast:
        return value >= step.threshold;
    case Test::AtMost:
        return value <= step.threshold;
    }
    return false;
}

// Every step is tested against the unscaled value and a later step that
// applies replaces an earlier one.
QString unitText(float value, const UnitRule& rule, int16_t full = 0)
{
    QString sign;
    if (value < 0 && rule.sign != Sign::Kept) {
        value = -value;
        if (rule.sign == Sign::MinusPrefix)
            sign = QStringLiteral("-");
    }
    float number = float(double(value) * rule.baseMultiply);
    QString unit = rule.baseUnit;
    for (const Step& step : rule.steps) {
        if (passes(step, value)) {
            number = float(double(value) * step.multiply / step.divide);
            unit = step.unit;
        }
    }
    // The scaled number is handed on as a Single: beyond its range that is the
    // old runtime's overflow error, not an infinite text.
    if (std::isfinite(value) && !std::isfinite(number))
        throw vb::VbError(vb::Overflow);
    return sign + FormatResult(number, full) + unit;
}

QString u(const char* text)
{
    return QString::fromLatin1(text);
}
QString mu(const char* unit)
{
    return micro + QString::fromLatin1(unit);
}

// Steps that lower the unit for values below 1: milli, then micro.
Step milli(const char* unit)
{
    return { Test::Below, 1.0f, 1e3, 1, u(unit) };
}
Step microStep(const char* unit)
{
    return { Test::Below, 1e-3f, 1e6, 1, mu(unit) };
}
Step upBy(double power, const char* unit)
{
    return { Test::AtLeast, float(power), 1, power, u(unit) };
}

} // namespace

void FormatCapacitance(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Kept, 1e6, mu("F"),
        { { Test::Below, 1e-6f, 1e9, 1, u("nF") }, { Test::Below, 1e-9f, 1e12, 1, u("pF") } } };
    Out = unitText(Value, rule);
}

void FormatFrequency(float Value, QString& Out, vb::Integer Full)
{
    static const UnitRule rule { Sign::Dropped, 1, u("Hz"), { upBy(1e3, "kHz"), upBy(1e6, "MHz"), upBy(1e9, "GHz") } };
    Out = unitText(Value, rule, Full);
}

void FormatCurrent(float Value, QString& Out)
{
    static const UnitRule rule { Sign::MinusPrefix, 1, u("A"), { milli("mA"), microStep("A") } };
    Out = unitText(Value, rule);
}

void FormatEnergy(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("J"), { milli("mJ"), microStep("J") } };
    Out = unitText(Value, rule);
}

void FormatInductance(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Kept, 1, u("H"), { milli("mH"), microStep("H") } };
    Out = unitText(Value, rule);
}

void FormatResistance(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("R"),
        { upBy(1e3, "k"), upBy(1e6, "M"), upBy(1e9, "G"), upBy(1e12, "T") } };
    Out = unitText(Value, rule);
}

void FormatTime(float Value, QString& Out)
{
    // Exactly one second is written as 1000ms.
    static const UnitRule rule { Sign::Dropped, 1, u("s"),
        { { Test::AtMost, 1.0f, 1e3, 1, u("ms") }, microStep("s"), upBy(60, "mins"), upBy(3600, "hours") } };
    Out = unitText(Value, rule);
}

void FormatVoltage(float Value, QString& Out)
{
    static const UnitRule rule { Sign::MinusPrefix, 1, u("V"), { milli("mV"), microStep("V"), upBy(1e3, "kV") } };
    Out = unitText(Value, rule);
}

void FormatApparentPower(float Value, QString& Out)
{
    // Exactly 0.001 VA is written as 1000µVA.
    static const UnitRule rule { Sign::MinusPrefix, 1, u("VA"),
        { upBy(1e3, "kVA"), upBy(1e6, "MVA"), milli("mVA"), { Test::AtMost, 1e-3f, 1e6, 1, mu("VA") } } };
    Out = unitText(Value, rule);
}

void FormatPower(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("W"), { milli("mW"), microStep("W"), upBy(1e3, "kW") } };
    Out = unitText(Value, rule);
}

void FormatFlux(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("Wb"), { milli("mWb"), microStep("Wb") } };
    Out = unitText(Value, rule);
}

void FormatBytes(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("bytes"),
        { upBy(1e3, "Kbytes"), upBy(1e6, "Mbytes"), upBy(1e9, "Gbytes") } };
    Out = unitText(Value, rule);
}

void FormatVelocity(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Kept, 1, u("cm/s"), { upBy(100, "m/s"), upBy(100000, "km/s") } };
    Out = unitText(Value, rule);
}

void FormatMass(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("g"), { upBy(1e3, "kg") } };
    Out = unitText(Value, rule);
}

void FormatForce(float Value, QString& Out)
{
    static const UnitRule rule { Sign::Dropped, 1, u("N"), { upBy(1e3, "kN") } };
    Out = unitText(Value, rule);
}

void FormatConductance(float Value, QString& Out)
{
    static const UnitRule rule { Sign::MinusPrefix, 1, u("A/V"), { milli("mA/V"), microStep("A/V") } };
    Out = unitText(Value, rule);
}

void FormatCharge(float Value, QString& Out)
{
    static const UnitRule rule { Sign::MinusPrefix, 1, u("Ah"), { milli("mAh"), microStep("Ah") } };
    Out = unitText(Value, rule);
}

void FormatTemperature(float Value, QString& Out, vb::Integer Celsius)
{
    const float magnitude = std::fabs(Value);
    QString t = magnitude == std::trunc(magnitude) ? vb::Trim(FormatResult(magnitude))
                                                   : vb::Format(magnitude, QStringLiteral("0.00"));
    if (Value < 0)
        t = QStringLiteral("(-") + t + QLatin1Char(')');
    Out = t + Symbol::Degree + (Celsius != 0 ? QLatin1Char('C') : QLatin1Char('F'));
}
