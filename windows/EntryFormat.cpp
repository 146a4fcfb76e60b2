/*
 * Turns an entered value into the text the value label shows for its input kind. formatEntry
 * answers the text and radix kinds itself, and writes plain number text for values beyond single
 * range. Otherwise it hands a float to formatSingle, which picks the unit formatter.
 * heldValueEntryText runs the same path for a value a topic window already holds, converting
 * farads to microfarads first.
 */
#include "windows/EntryFormat.h"

#include "common/BaseTexts.h"
#include "common/NumberTexts.h"
#include "common/UnitTexts.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Each unit case writes into out through one formatter. None and the text and radix kinds leave
// out untouched, since formatEntry returns for all of them before calling here.
void formatSingle(EntryFormat format, float v, QString& out)
{
    using F = EntryFormat;
    const int16_t set = vb::True;
    const int16_t clear = vb::False;
    switch (format) {
    case F::None:
        break;
    case F::Resistance:
        FormatResistance(v, out);
        break;
    case F::Mass:
        FormatMass(v, out);
        break;
    case F::Miles:
        FormatMiles(v, out);
        break;
    case F::SpeedMph:
        FormatSpeedMph(v, out);
        break;
    case F::Density:
        FormatDensity(v, out);
        break;
    case F::Velocity:
        FormatVelocity(v, out);
        break;
    case F::Length:
        FormatLength(v, out);
        break;
    case F::Volume:
        FormatVolume(v, out);
        break;
    case F::ApparentPower:
        FormatApparentPower(v, out);
        break;
    case F::Voltage:
        FormatVoltage(v, out);
        break;
    case F::Current:
        FormatCurrent(v, out);
        break;
    case F::Conductance:
        FormatConductance(v, out);
        break;
    case F::Charge:
        FormatCharge(v, out);
        break;
    case F::Capacitance:
        FormatCapacitance(v, out);
        break;
    case F::Inductance:
        FormatInductance(v, out);
        break;
    case F::Frequency:
        FormatFrequency(v, out, clear);
        break;
    case F::Angle:
    case F::PositiveAngle:
        FormatAngle(v, out);
        break;
    case F::Power:
        FormatPower(v, out);
        break;
    case F::Time:
        FormatTime(v, out);
        break;
    case F::Flux:
        FormatFlux(v, out);
        break;
    // The third argument chooses the variant: Number and Integer share FormatNumber, told apart
    // only by it, just as Celsius and Fahrenheit share FormatTemperature.
    case F::Number:
        FormatNumber(v, out, clear);
        break;
    case F::Area:
        FormatArea(v, out);
        break;
    case F::Force:
        FormatForce(v, out);
        break;
    case F::Currency:
        FormatCurrency(v, out);
        break;
    case F::TemperatureC:
        FormatTemperature(v, out, set);
        break;
    case F::TemperatureF:
        FormatTemperature(v, out, clear);
        break;
    case F::Integer:
        FormatNumber(v, out, set);
        break;
    case F::Bytes:
        FormatBytes(v, out);
        break;
    case F::Energy:
        FormatEnergy(v, out);
        break;
    case F::Scientific:
        FormatScientific(v, out);
        break;
    case F::Binary:
    case F::MixedBinary:
    case F::Octal:
    case F::Hex:
    case F::HexPadded:
    case F::Text:
        break;
    }
}

} // namespace

bool formatEntry(EntryFormat format, double value, const QString& text, QString& out)
{
    using F = EntryFormat;
    switch (format) {
    case F::None:
        return false;
    case F::Text:
        out = text;
        return true;
    case F::Hex:
        FormatHex(text, out);
        return true;
    case F::HexPadded:
        FormatHexPadded(text, out);
        return true;
    case F::MixedBinary:
        RightDigits14(PlainDigitsText(value), out);
        return true;
    case F::Octal:
        FormatOctal(value, out);
        return true;
    case F::Binary: {
        // Every pattern above ten ones pads to eight ones, so the clamp only
        // keeps the whole-number conversion in range.
        const double capped = std::clamp(value, -2147483648.0, 2147483647.0);
        PadBinary8(vb::CLng(capped), out);
        return true;
    }
    default:
        break;
    }
    // A number beyond single precision has no unit text; show it as the number
    // it is rather than a stale text.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max())) {
        out = vb::CStr(value);
        return true;
    }
    // The capacitance entry is in microfarads; the formatter takes farads.
    if (format == F::Capacitance)
        value *= 1e-6;
    // The float cast cannot overflow here, because values beyond float's maximum returned above.
    formatSingle(format, float(value), out);
    return true;
}

QString heldValueEntryText(const QString& kindName, double held)
{
    const InputKind* kind = findInputKind(kindName);
    // A kind name with no entry gets the plain number text, unformatted.
    if (!kind)
        return vb::CStr(held);
    // The entry takes capacitance in microfarads.
    const double entered = kind->format == EntryFormat::Capacitance ? held * 1e6 : held;
    // out starts as the plain number, which is what stays when formatEntry returns false. For
    // example, a held 2.2e-6 farads becomes entered 2.2, and formatEntry multiplies it back by
    // 1e-6 before the capacitance formatter sees it.
    QString out = vb::CStr(entered);
    vb::skip([&] { formatEntry(kind->format, entered, vb::CStr(entered), out); });
    return out;
}
