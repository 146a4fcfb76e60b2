#include "windows/InputKinds.h"

namespace {

const QString Digits = QStringLiteral("0123456789");
const QString Micro = QString(QChar(0xB5));

// "Decimal No. × 10" and the like: a prefix, the multiplication sign and a factor text.
std::array<QString, 3> times(const QString& prefix, const char* f1, const char* f2, const char* f3)
{
    const QString x = prefix + QChar(0xD7);
    return { x + QLatin1String(f1), x + QLatin1String(f2), x + QLatin1String(f3) };
}
std::array<QString, 3> units(const QString& a, const QString& b, const QString& c = {})
{
    return { a, b, c };
}
std::array<QString, 3> none()
{
    return {};
}
std::array<QString, 3> positiveDecimal()
{
    return times(QStringLiteral("Positive Decimal No. "), " 1", " 10", " 100");
}

const QString Signed = Digits + QStringLiteral(".-");
const QString Unsigned = Digits + QStringLiteral(".");

using R = MultiplierRow;
using K = KeypadRule;
using F = EntryFormat;

// Powers of ten as the multipliers compute them.
constexpr double Milli = 1e-3, Micro6 = 1e-6, Kilo = 1e3, Mega = 1e6;

const std::array<InputKind, 41>& table()
{
    static const std::array<InputKind, 41> kinds = { {
        { QStringLiteral("Alpha Numeric."), R::ClearAndHide, none(), 0, 0, false, K::AlphaNumeric, Signed, false,
            F::Text, {} },
        { QStringLiteral("Amp Hours."), R::Three, units(QStringLiteral("Ah"), QStringLiteral("mAh"), Micro + "Ah"),
            Milli, Micro6, false, K::None, Signed, false, F::Charge, {} },
        { QStringLiteral("Amps/Volt."), R::Three,
            units(QStringLiteral("Amps/Volt"), QStringLiteral("mA/Volt"), Micro + "A/Volt"), Milli, Micro6, false,
            K::None, Signed, false, F::Conductance, {} },
        { QStringLiteral("Angle."), R::ClearAndHide, none(), 0, 0, false, K::None, Signed, false, F::Angle, {} },
        { QStringLiteral("Area."), R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Area,
            {} },
        { QStringLiteral("Binary No."), R::ClearAndHide, none(), 0, 0, false, K::Binary, QStringLiteral("01"), false,
            F::Binary, {} },
        { QStringLiteral("Bytes."), R::Three, times(QStringLiteral("Bytes. "), " 1", " 10", " 100"), 10, 100, false,
            K::NoPointNoMinus, Digits, false, F::Bytes, {} },
        { QStringLiteral("Capacitance."), R::Three, units(Micro + "F", QStringLiteral("nF"), QStringLiteral("pF")),
            Milli, Micro6, false, K::NoMinus, Unsigned, false, F::Capacitance, {} },
        { QStringLiteral("Cubed."), R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Volume,
            {} },
        { QStringLiteral("Current."), R::Three, units(QStringLiteral("Amps"), QStringLiteral("mA"), Micro + "A"), Milli,
            Micro6, false, K::None, Unsigned, false, F::Current, {} },
        { QStringLiteral("Decimal No."), R::Three, times(QStringLiteral("Decimal No. "), " 1", " 10", " 100"), 10, 100,
            false, K::None, Signed, false, F::Number, {} },
        { QStringLiteral("Density."), R::Hide, none(), 0, 0, false, K::NoMinus, Signed, false, F::Density, {} },
        { QStringLiteral("Distance."), R::Hide, none(), 0, 0, false, K::NoMinus, Unsigned, false, F::Miles, {} },
        { QStringLiteral("Exponent No."), R::ClearAndHide, none(), 0, 0, false, K::EnableE,
            Digits + QStringLiteral(".+-Ee"), true, F::Scientific, {} },
        { QStringLiteral("Flux."), R::Three, units(QStringLiteral("Wb"), QStringLiteral("mWb"), Micro + "Wb"), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Flux, {} },
        { QStringLiteral("Frequency."), R::Three,
            units(QStringLiteral("Hz"), QStringLiteral("kHz"), QStringLiteral("MHz")), Kilo, Mega, false, K::NoMinus,
            Unsigned, false, F::Frequency, {} },
        { QStringLiteral("HEX."), R::ClearAndHide, none(), 0, 0, false, K::Hex, Digits + QStringLiteral("abcdefABCDEF"),
            true, F::HexPadded, {} },
        { QStringLiteral("Hexadecimal."), R::ClearAndHide, none(), 0, 0, false, K::HexWithPoint,
            Digits + QStringLiteral("abcdefABCDEF."), true, F::Hex, {} },
        { QStringLiteral("Inductance."), R::Three, units(QStringLiteral("H"), QStringLiteral("mH"), Micro + "H"), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Inductance, {} },
        { QStringLiteral("Integer No."), R::Three, times(QStringLiteral("Integer No. "), " 1", " 10", " 100"), 10, 100,
            false, K::NoPoint, Digits + QStringLiteral("-"), false, F::Integer, {} },
        { QStringLiteral("Joules."), R::Three, times(QStringLiteral("Decimal No. "), " 1", " .1", " .01"), 0.1, 0.01,
            true, K::NoMinus, Unsigned, false, F::Energy, {} },
        { QStringLiteral("Length."), R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false,
            F::Length, {} },
        { QStringLiteral("Mixed Binary No."), R::ClearAndHide, none(), 0, 0, false, K::MixedBinary,
            QStringLiteral("01."), false, F::MixedBinary, {} },
        { QStringLiteral("Money."), R::Three, times(QStringLiteral("Currency "), " 1", " 10", " 100"), 10, 100, false,
            K::NoMinus, Unsigned, false, F::Currency, {} },
        { QStringLiteral("Newton."), R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false, F::Force,
            {} },
        { QStringLiteral("Octal."), R::ClearAndHide, none(), 0, 0, false, K::Octal, QStringLiteral("01234567."), false,
            F::Octal, {} },
        { QStringLiteral("Positive Angle."), R::ClearAndHide, none(), 0, 0, false, K::NoMinus, Unsigned, false,
            F::PositiveAngle, {} },
        { QStringLiteral("Positive Decimal No."), R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned,
            false, F::Number, {} },
        { QStringLiteral("Positive Integer No."), R::Three,
            times(QStringLiteral("Positive Integer No. "), " 1", " 10", " 100"), 10, 100, false, K::NoPointNoMinus,
            Digits, false, F::Integer, {} },
        { QStringLiteral("Positive Voltage."), R::Three,
            units(QStringLiteral("Volts"), QStringLiteral("mVolts"), Micro + "Volts"), Milli, Micro6, false, K::NoMinus,
            Unsigned, false, F::Voltage, {} },
        { QStringLiteral("Power."), R::Three, units(QStringLiteral("Watt"), QStringLiteral("mWatt"), Micro + "Watt"),
            Milli, Micro6, false, K::NoMinus, Unsigned, false, F::Power, {} },
        { QStringLiteral("Resistance."), R::Three,
            units(QStringLiteral("Ohms"), QStringLiteral("kOhms"), QStringLiteral("Mohms")), Kilo, Mega, false,
            K::NoMinus, Unsigned, false, F::Resistance, {} },
        { QStringLiteral("Speed."), R::Hide, none(), 0, 0, false, K::NoMinus, Unsigned, false, F::SpeedMph, {} },
        { QStringLiteral("Temperature C."), R::ClearAndHide, none(), 0, 0, false, K::None, Signed, false,
            F::TemperatureC, {} },
        { QStringLiteral("Temperature F."), R::ClearAndHide, none(), 0, 0, false, K::None, Signed, false,
            F::TemperatureF, {} },
        { QStringLiteral("Time."), R::Three, units(QStringLiteral("sec"), QStringLiteral("msec"), Micro + "sec"), Milli,
            Micro6, false, K::NoMinus, Unsigned, false, F::Time,
            QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds.") },
        { QStringLiteral("Velocity."), R::Two, units(QStringLiteral("cm/s"), QStringLiteral("m/s")), 100, 0, false,
            K::NoMinus, Unsigned, false, F::Velocity, {} },
        { QStringLiteral("Voltage."), R::Three,
            units(QStringLiteral("Volts"), QStringLiteral("mVolts"), Micro + "Volts"), Milli, Micro6, false, K::None,
            Signed, false, F::Voltage, {} },
        { QStringLiteral("Voltampere."), R::Three,
            units(QStringLiteral("VA"), QStringLiteral("kVA"), QStringLiteral("MVA")), Kilo, Mega, false, K::NoMinus,
            Unsigned, false, F::ApparentPower, {} },
        { QStringLiteral("Volume."), R::Three, positiveDecimal(), 10, 100, false, K::NoMinus, Unsigned, false,
            F::Volume, {} },
        { QStringLiteral("Weight."), R::Two, units(QStringLiteral("grams"), QStringLiteral("kgrams")), Kilo, 0, false,
            K::NoMinus, Unsigned, false, F::Mass, {} },
    } };
    return kinds;
}

} // namespace

const std::array<InputKind, 41>& inputKinds()
{
    return table();
}

const InputKind* findInputKind(const QString& name)
{
    for (const InputKind& kind : table())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

QString defaultTypedKeys()
{
    return Signed;
}
