#include "frame/RangeCheck.h"

#include "common/BaseTexts.h"
#include "common/NumberTexts.h"
#include "common/UnitTexts.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using Formatter = void (*)(float value, QString& out);

struct KindFormat {
    const char* kind;
    Formatter format;
};

const int16_t Set = vb::True;
const int16_t Clear = vb::False;

// The texts a corrected value is written in, by the kind it was entered under.
const std::array<KindFormat, 24> kindFormats = { {
    { "Resistance.", [](float v, QString& out) { FormatResistance(v, out); } },
    { "Bytes.", [](float v, QString& out) { FormatBytes(v, out); } },
    { "Voltage.", [](float v, QString& out) { FormatVoltage(v, out); } },
    { "Positive Voltage.", [](float v, QString& out) { FormatVoltage(v, out); } },
    { "Current.", [](float v, QString& out) { FormatCurrent(v, out); } },
    { "Capacitance.", [](float v, QString& out) { FormatCapacitance(v, out); } },
    { "Inductance.", [](float v, QString& out) { FormatInductance(v, out); } },
    { "Frequency.", [](float v, QString& out) { FormatFrequency(v, out, Clear); } },
    { "Angle.", [](float v, QString& out) { FormatAngle(v, out); } },
    { "Positive Angle.", [](float v, QString& out) { FormatAngle(v, out); } },
    { "Power.", [](float v, QString& out) { FormatPower(v, out); } },
    { "Time.", [](float v, QString& out) { FormatTime(v, out); } },
    { "Decimal No.", [](float v, QString& out) { FormatNumber(v, out, Clear); } },
    { "Positive Decimal No.", [](float v, QString& out) { FormatNumber(v, out, Clear); } },
    { "Positive Integer No.", [](float v, QString& out) { FormatNumber(v, out, Clear); } },
    { "Integer No.", [](float v, QString& out) { FormatNumber(v, out, Set); } },
    { "Money.", [](float v, QString& out) { FormatCurrency(v, out); } },
    { "Length.", [](float v, QString& out) { FormatLength(v, out); } },
    { "Velocity.", [](float v, QString& out) { FormatVelocity(v, out); } },
    { "Area.", [](float v, QString& out) { FormatArea(v, out); } },
    { "Temperature C.", [](float v, QString& out) { FormatTemperature(v, out, Set); } },
    { "Temperature F.", [](float v, QString& out) { FormatTemperature(v, out, Clear); } },
    { "Joules.", [](float v, QString& out) { FormatEnergy(v, out); } },
    { "Binary No.",
        [](float v, QString& out) { PadBinary8(vb::CLng(std::clamp(double(v), -2147483648.0, 2147483647.0)), out); } },
} };

} // namespace

QString formatForInputKind(const QString& kind, double value)
{
    // A number beyond single precision has no text of its kind: the plain
    // number, as the value-entry window shows it.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return vb::CStr(value);
    QString out;
    // A mixed binary pattern keeps every digit typed: its text comes from the
    // double, never through single precision or exponent form.
    if (kind == QLatin1String("Mixed Binary No.")) {
        RightDigits14(PlainDigitsText(value), out);
        return out;
    }
    // So does an octal number.
    if (kind == QLatin1String("Octal.")) {
        FormatOctal(value, out);
        return out;
    }
    const float v = float(value);
    if (kind == QLatin1String("Hexadecimal.")) {
        FormatHex(vb::CStr(v), out);
        return out;
    }
    if (kind == QLatin1String("Exponent No.")) {
        FormatScientific(v, out);
        return out;
    }
    for (const KindFormat& row : kindFormats)
        if (kind == QLatin1String(row.kind)) {
            row.format(v, out);
            return out;
        }
    // Any other kind: the plain number, so the label never goes blank.
    return vb::CStr(v);
}
