#pragma once
// The input kinds of the value-entry window: one row per kind with everything
// that differs between kinds (multiplier captions and factors, keypad set-up,
// typed-key filter, the formatter of the entered value, the hint). Kinds are
// matched as exact texts, letter case and final full stop included.

#include <QString>
#include <array>

// How the multiplier row is set when the kind is written into the heading.
enum class MultiplierRow {
    ClearAndHide, // captions emptied, buttons hidden
    Hide, // buttons hidden, captions left
    Two, // captions 1 and 2, button 3 hidden
    Three, // all three captions
};

// Keypad changes made on activation, on top of the load state
// ("0" to "9", "." and "-" enabled; "A" to "F", "Delete", "G" to "Z" disabled).
enum class KeypadRule {
    None,
    EnableE, // "E" for exponents
    NoPoint, // "." off
    NoPointNoMinus, // "." and "-" off
    MixedBinary, // "2" to "9" and "-" off
    Binary, // "2" to "9", "." and "-" off
    Octal, // "8", "9" and "-" off
    HexWithPoint, // "A" to "F" on, "-" off
    Hex, // "A" to "F" on, "." and "-" off
    NoMinus, // "-" off
    AlphaNumeric, // every key on, "Delete" included
};

// The formatter that turns the entered value into the formatted value.
enum class EntryFormat {
    None, // the formatted value is left as it was
    Resistance,
    Mass,
    Miles,
    SpeedMph,
    Density,
    Velocity,
    Length,
    Volume,
    ApparentPower,
    Voltage,
    Current,
    Conductance,
    Charge,
    Capacitance, // the entry is in microfarads
    Inductance,
    Frequency,
    Angle, // clamped to -360..360 first
    PositiveAngle, // clamped to at most 360 first
    Power,
    Time,
    Flux,
    Number, // FormatNumber, not rounded
    Area,
    Force,
    Currency,
    TemperatureC,
    TemperatureF,
    Integer, // FormatNumber, rounded
    Bytes,
    Energy,
    Binary,
    MixedBinary,
    Octal,
    Hex,
    HexPadded,
    Scientific,
    Text, // the text itself
};

// The kinds by name, for the windows that ask for them. The table's rows are
// made from these, so a kind named here is always a row of the table.
namespace InputKinds {
inline constexpr char AlphaNumeric[] = "Alpha Numeric.";
inline constexpr char AmpHours[] = "Amp Hours.";
inline constexpr char AmpsPerVolt[] = "Amps/Volt.";
inline constexpr char Angle[] = "Angle.";
inline constexpr char Area[] = "Area.";
inline constexpr char Binary[] = "Binary No.";
inline constexpr char Bytes[] = "Bytes.";
inline constexpr char Capacitance[] = "Capacitance.";
inline constexpr char Cubed[] = "Cubed.";
inline constexpr char Current[] = "Current.";
inline constexpr char Decimal[] = "Decimal No.";
inline constexpr char Density[] = "Density.";
inline constexpr char Distance[] = "Distance.";
inline constexpr char Exponent[] = "Exponent No.";
inline constexpr char Flux[] = "Flux.";
inline constexpr char Frequency[] = "Frequency.";
inline constexpr char Hex[] = "HEX.";
inline constexpr char Hexadecimal[] = "Hexadecimal.";
inline constexpr char Inductance[] = "Inductance.";
inline constexpr char Integer[] = "Integer No.";
inline constexpr char Joules[] = "Joules.";
inline constexpr char Length[] = "Length.";
inline constexpr char MixedBinary[] = "Mixed Binary No.";
inline constexpr char Money[] = "Money.";
inline constexpr char Newton[] = "Newton.";
inline constexpr char Octal[] = "Octal.";
inline constexpr char PositiveAngle[] = "Positive Angle.";
inline constexpr char PositiveDecimal[] = "Positive Decimal No.";
inline constexpr char PositiveInteger[] = "Positive Integer No.";
inline constexpr char PositiveVoltage[] = "Positive Voltage.";
inline constexpr char Power[] = "Power.";
inline constexpr char Resistance[] = "Resistance.";
inline constexpr char Speed[] = "Speed.";
inline constexpr char TemperatureC[] = "Temperature C.";
inline constexpr char TemperatureF[] = "Temperature F.";
inline constexpr char Time[] = "Time.";
inline constexpr char Velocity[] = "Velocity.";
inline constexpr char Voltage[] = "Voltage.";
inline constexpr char Voltampere[] = "Voltampere.";
inline constexpr char Volume[] = "Volume.";
inline constexpr char Weight[] = "Weight.";
} // namespace InputKinds

struct InputKind {
    QString name;
    MultiplierRow row;
    std::array<QString, 3> captions; // multiplier captions, empty where hidden
    // Multiplier factors of buttons 2 and 3 (button 1 is always 1); 0 where the
    // kind has no multipliers. `scalesValueInEffect`: the factor applies to the
    // value already in effect rather than to the typed value.
    double factor2;
    double factor3;
    bool scalesValueInEffect;
    KeypadRule keypad;
    QString typedKeys; // characters that pass the typed-key filter besides backspace
    bool upperCaseTyped;
    EntryFormat format;
    QString hint;
};

// nullptr for a text that is no kind.
const InputKind* findInputKind(const QString& name);
// The 41 kinds in alphabetical order.
const std::array<InputKind, 41>& inputKinds();
// The code a typed character becomes under the key filter of `kind` (of a
// text that is no kind where nullptr): 0 where the filter refuses it, the
// capital where the kind types capitals. The value entry's keys and its
// pastes are held to this one rule.
int typedKeyCode(const InputKind* kind, int code);
