/*
 * Builds the table of the 41 input kinds once, on first use, and answers both name lookups and the
 * typed-key filter from that one table. Each row's three multiplier captions come from the small
 * helpers below, with empty strings where the row hides a button. The typed-key sets are built
 * from the digit string plus the extra characters each kind allows. A kind's keys, multipliers and
 * formatter therefore all come from the same row.
 */
#include "windows/InputKinds.h"

namespace {

// The base of every typed-key set in the table.
const QString Digits = QStringLiteral("0123456789");
// The micro sign (U+00B5), put in front of unit captions such as "µAh" and "µF".
const QString Micro = QString(QChar(0xB5));

// "Decimal No. × 10" and the like: a prefix, the multiplication sign and a factor text.
std::array<QString, 3> times(const QString& prefix, const char* f1, const char* f2, const char* f3)
{
    // The factor texts carry their own leading space, so "Decimal No. " with " 10" gives "Decimal
    // No. × 10".
    const QString x = prefix + QChar(0xD7);
    return { x + QLatin1String(f1), x + QLatin1String(f2), x + QLatin1String(f3) };
}
// The third caption defaults to empty for the two-button rows (Velocity, Weight), whose third
// button is hidden.
std::array<QString, 3> units(const QString& a, const QString& b, const QString& c = {})
{
    return { a, b, c };
}
// Three empty captions, for rows whose multiplier buttons are hidden or cleared.
std::array<QString, 3> none()
{
    return {};
}
// Shared by Area, Cubed, Length, Newton, Positive Decimal and Volume, which all offer × 1, × 10
// and × 100.
std::array<QString, 3> positiveDecimal()
{
    return times(QStringLiteral("Positive Decimal No. "), " 1", " 10", " 100");
}

// Digits, point and minus. typedKeyCode also uses this set as the filter when no kind is given.
// Unsigned is the same set without the minus.
const QString Signed = Digits + QStringLiteral(".-");
const QString Unsigned = Digits + QStringLiteral(".");

using R = MultiplierRow;
using K = KeypadRule;
using F = EntryFormat;

// Powers of ten as the multipliers compute them.
constexpr double Milli = 1e-3, Micro6 = 1e-6, Kilo = 1e3, Mega = 1e6;

// The table is a function-local static, so it is built once, on the first call, after this file's
// strings above are ready. Fields in each row: name, row, captions, factor2, factor3,
// scalesValueInEffect, keypad, typedKeys, upperCaseTyped, format, hint. For example, Frequency's
// button 2 is "kHz" with factor 1e3. Joules' factors are 0.1 and 0.01, and they act on the value
// in effect rather than on the typed value. Rows without multipliers carry 0 for both factors, and
// two-button rows carry 0 for factor3.
const std::array<InputKind, 41>& table()
{
    static const std::array<InputKind, 41> kinds = { {
        { InputKinds::AlphaNumeric, R::ClearAndHide, none(), 0, 0, false, K::AlphaNumeric, Signed, false, F::Text, {} },
        { InputKinds::AmpHours, R::Three, units(QStringLiteral("Ah"), QStringLiteral("mAh"), Micro + "Ah"), Milli,
            Micro6, false, K::None, Signed, false, F::Charge, {} },
        { InputKinds::AmpsPerVolt, R::Three,
            units(QStringLiteral("Amps/Volt"), QStringLiteral("mA/Volt"), Micro + "A/Volt"), Milli, Micro6, false,
            K::None, Signed, false, F::Conductance, {} },
        { InputKinds::Angle, R::ClearAndHide, none(), 0, 0, false, K::None, Signed, false, F::Angle, {} },
        { InputKinds::Area, R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Area, {} },
        { InputKinds::Binary, R::ClearAndHide, none(), 0, 0, false, K::Binary, QStringLiteral("01"), false, F::Binary,
            {} },
        { InputKinds::Bytes, R::Three, times(QStringLiteral("Bytes. "), " 1", " 10", " 100"), 10, 100, false,
            K::NoPointNoMinus, Digits, false, F::Bytes, {} },
        { InputKinds::Capacitance, R::Three, units(Micro + "F", QStringLiteral("nF"), QStringLiteral("pF")), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Capacitance, {} },
        { InputKinds::Cubed, R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Volume, {} },
        { InputKinds::Current, R::Three, units(QStringLiteral("Amps"), QStringLiteral("mA"), Micro + "A"), Milli,
            Micro6, false, K::None, Unsigned, false, F::Current, {} },
        { InputKinds::Decimal, R::Three, times(QStringLiteral("Decimal No. "), " 1", " 10", " 100"), 10, 100, false,
            K::None, Signed, false, F::Number, {} },
        { InputKinds::Density, R::Hide, none(), 0, 0, false, K::NoMinus, Signed, false, F::Density, {} },
        { InputKinds::Distance, R::Hide, none(), 0, 0, false, K::NoMinus, Unsigned, false, F::Miles, {} },
        { InputKinds::Exponent, R::ClearAndHide, none(), 0, 0, false, K::EnableE, Digits + QStringLiteral(".+-Ee"),
            true, F::Scientific, {} },
        { InputKinds::Flux, R::Three, units(QStringLiteral("Wb"), QStringLiteral("mWb"), Micro + "Wb"), Milli, Micro6,
            false, K::NoMinus, Unsigned, false, F::Flux, {} },
        { InputKinds::Frequency, R::Three, units(QStringLiteral("Hz"), QStringLiteral("kHz"), QStringLiteral("MHz")),
            Kilo, Mega, false, K::NoMinus, Unsigned, false, F::Frequency, {} },
        { InputKinds::Hex, R::ClearAndHide, none(), 0, 0, false, K::Hex, Digits + QStringLiteral("abcdefABCDEF"), true,
            F::HexPadded, {} },
        { InputKinds::Hexadecimal, R::ClearAndHide, none(), 0, 0, false, K::HexWithPoint,
            Digits + QStringLiteral("abcdefABCDEF."), true, F::Hex, {} },
        { InputKinds::Inductance, R::Three, units(QStringLiteral("H"), QStringLiteral("mH"), Micro + "H"), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Inductance, {} },
        { InputKinds::Integer, R::Three, times(QStringLiteral("Integer No. "), " 1", " 10", " 100"), 10, 100, false,
            K::NoPoint, Digits + QStringLiteral("-"), false, F::Integer, {} },
        { InputKinds::Joules, R::Three, times(QStringLiteral("Decimal No. "), " 1", " .1", " .01"), 0.1, 0.01, true,
            K::NoMinus, Unsigned, false, F::Energy, {} },
        { InputKinds::Length, R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Length, {} },
        { InputKinds::MixedBinary, R::ClearAndHide, none(), 0, 0, false, K::MixedBinary, QStringLiteral("01."), false,
            F::MixedBinary, {} },
        { InputKinds::Money, R::Three, times(QStringLiteral("Currency "), " 1", " 10", " 100"), 10, 100, false,
            K::NoMinus, Unsigned, false, F::Currency, {} },
        { InputKinds::Newton, R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Force, {} },
        { InputKinds::Octal, R::ClearAndHide, none(), 0, 0, false, K::Octal, QStringLiteral("01234567."), false,
            F::Octal, {} },
        { InputKinds::PositiveAngle, R::ClearAndHide, none(), 0, 0, false, K::NoMinus, Unsigned, false,
            F::PositiveAngle, {} },
        { InputKinds::PositiveDecimal, R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false,
            F::Number, {} },
        { InputKinds::PositiveInteger, R::Three, times(QStringLiteral("Positive Integer No. "), " 1", " 10", " 100"),
            10, 100, false, K::NoPointNoMinus, Digits, false, F::Integer, {} },
        { InputKinds::PositiveVoltage, R::Three,
            units(QStringLiteral("Volts"), QStringLiteral("mVolts"), Micro + "Volts"), Milli, Micro6, false, K::NoMinus,
            Unsigned, false, F::Voltage, {} },
        { InputKinds::Power, R::Three, units(QStringLiteral("Watt"), QStringLiteral("mWatt"), Micro + "Watt"), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Power, {} },
        { InputKinds::Resistance, R::Three,
            units(QStringLiteral("Ohms"), QStringLiteral("kOhms"), QStringLiteral("Mohms")), Kilo, Mega, false,
            K::NoMinus, Unsigned, false, F::Resistance, {} },
        { InputKinds::Speed, R::Hide, none(), 0, 0, false, K::NoMinus, Unsigned, false, F::SpeedMph, {} },
        { InputKinds::TemperatureC, R::ClearAndHide, none(), 0, 0, false, K::None, Signed, false, F::TemperatureC, {} },
        { InputKinds::TemperatureF, R::ClearAndHide, none(), 0, 0, false, K::None, Signed, false, F::TemperatureF, {} },
        { InputKinds::Time, R::Three, units(QStringLiteral("sec"), QStringLiteral("msec"), Micro + "sec"), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Time,
            QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds.") },
        { InputKinds::Velocity, R::Two, units(QStringLiteral("cm/s"), QStringLiteral("m/s")), 100, 0, false, K::NoMinus,
            Unsigned, false, F::Velocity, {} },
        { InputKinds::Voltage, R::Three, units(QStringLiteral("Volts"), QStringLiteral("mVolts"), Micro + "Volts"),
            Milli, Micro6, false, K::None, Signed, false, F::Voltage, {} },
        { InputKinds::Voltampere, R::Three, units(QStringLiteral("VA"), QStringLiteral("kVA"), QStringLiteral("MVA")),
            Kilo, Mega, false, K::NoMinus, Unsigned, false, F::ApparentPower, {} },
        { InputKinds::Volume, R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Volume, {} },
        { InputKinds::Weight, R::Two, units(QStringLiteral("grams"), QStringLiteral("kgrams")), Kilo, 0, false,
            K::NoMinus, Unsigned, false, F::Mass, {} },
    } };
    // Callers hold pointers into this static array, and those pointers stay valid for the life of
    // the program.
    return kinds;
}

} // namespace

const std::array<InputKind, 41>& inputKinds()
{
    return table();
}

// A linear search with an exact QString comparison: "hex." or "HEX" returns nullptr, because the
// row's name is "HEX.".
const InputKind* findInputKind(const QString& name)
{
    for (const InputKind& kind : table())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

// The range check rejects 0, negative codes and anything above one UTF-16 unit, so the cast to
// char16_t below cannot cut a code down into an allowed character.
int typedKeyCode(const InputKind* kind, int code)
{
    if (code <= 0 || code > 0xFFFF)
        return 0;
    const QChar c { char16_t(code) };
    // With no kind, the Signed set applies. For example, for Binary No. the code for '2' returns
    // 0, and for nullptr the code for '-' passes.
    if (!(kind ? kind->typedKeys : Signed).contains(c))
        return 0;
    // Only the kinds marked upperCaseTyped (HEX., Hexadecimal., Exponent No.) change the
    // character: 'a' (97) comes back as 'A' (65). All other kinds return the code unchanged.
    return kind && kind->upperCaseTyped ? c.toUpper().unicode() : code;
}
