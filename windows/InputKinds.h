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
// The typed-key filter of a text that is no kind.
QString defaultTypedKeys();
