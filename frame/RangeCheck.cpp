#include "frame/RangeCheck.h"

#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/ResetHooks.h"
#include "platform/Runtime.h"
#include "platform/Window.h"
#include "windows/InputForm.h"

#include <cmath>
#include <limits>

namespace {

InputKindReader& kindReader()
{
    static InputKindReader reader;
    return reader;
}
const vb::ResetRegistration kKindReaderReset("input-kind reader", [] { kindReader() = {}; });

// A value or a limit that is not finite is out of range in every mode: the
// comparisons below would all fail on NaN and let it through unchanged.
bool inRange(double v, double limit, int16_t mode)
{
    if (!std::isfinite(v) || !std::isfinite(limit))
        return false;
    switch (mode) {
    case RangeMaxMagnitudeNegative:
    case RangeMaxMagnitude:
        return std::fabs(v) <= std::fabs(limit);
    case RangeMinMagnitude:
    case RangeMinMagnitudeOrEqual:
        return std::fabs(v) >= std::fabs(limit);
    case RangeAboveQuiet:
        return v >= limit;
    default:
        return true; // no caller passes another mode
    }
}

// The two tests of a mode are made in turn: the second sees the value as the
// first left it but the sign found before any change. Adding 0.0 turns -0 into 0.
double corrected(double v, double limit, int16_t mode)
{
    // Without a finite limit there is no bound to move to: 0 is the one value
    // every variable and every input kind's text holds.
    if (!std::isfinite(limit))
        return 0.0;
    // A value that is not finite goes to the limit, with its sign where the
    // mode keeps signs (NaN counts as positive).
    if (!std::isfinite(v)) {
        if (v < 0 && mode != RangeMinMagnitudeOrEqual)
            return -limit + 0.0;
        return limit;
    }
    const bool positive = v > 0;
    const bool negative = v < 0;
    switch (mode) {
    case RangeMaxMagnitudeNegative:
    case RangeMaxMagnitude:
        if (v > limit && positive)
            v = limit;
        if (v < -limit && negative)
            v = -limit + 0.0;
        break;
    case RangeMinMagnitude:
        if (v == 0 || (v < limit && positive))
            v = limit;
        if (v > -limit && negative)
            v = -limit + 0.0;
        break;
    case RangeMinMagnitudeOrEqual:
        if (v < limit)
            v = limit;
        break;
    case RangeAboveQuiet:
        if (v < -limit && negative)
            v = -limit + 0.0;
        break;
    default:
        break;
    }
    return v;
}

QString messageFor(int16_t mode)
{
    switch (mode) {
    case RangeMaxMagnitudeNegative:
    case RangeMaxMagnitude:
        return QStringLiteral("Your input value is out of range and has been restricted to ");
    case RangeMinMagnitude:
        return QStringLiteral("Your input value is out of range and must be greater than ");
    case RangeMinMagnitudeOrEqual:
        return QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    default:
        return {};
    }
}

// Steps after the test: suppress the nested label change, store, report, and
// rewrite the label. `store` converts into the caller's variable and returns
// the value as stored, which is the value the label must show.
template <class Store> void correctAndReport(double v, double limit, int16_t mode, Store store)
{
    Shared.SuppressInput = true;
    const double stored = store(corrected(v, limit, mode));
    const QString text = formatForInputKind(currentInputKind(), stored);
    // The label shows the corrected value before the message is up: what the
    // entry wrote there may be no number ("Infinity") or one nobody typed.
    if (Shared.InputTarget)
        Shared.InputTarget->setCaption(text);
    if (mode != RangeAboveQuiet)
        vb::MsgBox(messageFor(mode) + text, vb::vbOKOnly, QStringLiteral("Input range limited."));
}

// A Single field holds a limit typed into it as the Single nearest to it
// (6.28 as 6.2800002): the comparison is made at that precision, so a value
// typed exactly at its limit passes.
double atSinglePrecision(double limit)
{
    if (std::isfinite(limit) && std::fabs(limit) <= double(std::numeric_limits<float>::max()))
        return float(limit);
    return limit;
}

} // namespace

void CheckInputRange(float& Value, double Limit, vb::Integer Mode)
{
    if (inRange(Value, atSinglePrecision(Limit), Mode))
        return;
    correctAndReport(Value, Limit, Mode, [&](double v) {
        // A limit beyond a Single does not fit the variable: the overflow error.
        if (std::fabs(v) > double(std::numeric_limits<float>::max()))
            throw vb::VbError(vb::Overflow);
        Value = float(v);
        return double(Value);
    });
}

void CheckInputRange(int16_t& Value, double Limit, vb::Integer Mode)
{
    if (inRange(Value, Limit, Mode))
        return;
    correctAndReport(Value, Limit, Mode, [&](double v) {
        Value = vb::CInt(v);
        return double(Value);
    });
}

void CheckInputRange(double& Value, double Limit, vb::Integer Mode)
{
    if (inRange(Value, Limit, Mode))
        return;
    correctAndReport(Value, Limit, Mode, [&](double v) {
        Value = v;
        return Value;
    });
}

namespace {

// Blanks, an optional sign, then a digit, or a point followed by a digit.
bool startsWithNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    if (i < text.size() && text[i] == QLatin1Char('.'))
        ++i;
    return i < text.size() && text[i].isDigit();
}

// "1E+11", "2.5E-07": the shortest mantissa, the exponent with its sign and two digits at least.
QString exponentFormText(double v)
{
    const QString full = QString::number(v, 'E', 14);
    const qsizetype e = full.indexOf(QLatin1Char('E'));
    QString mantissa = full.left(e);
    if (mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
    }
    return mantissa + full.mid(e);
}

} // namespace

void CheckInputRange(QString& Value, double Limit, vb::Integer Mode)
{
    if (!startsWithNumber(Value))
        return;
    const double v = vb::Val(Value);
    if (inRange(v, Limit, Mode))
        return;
    const bool exponentForm = Value.contains(QLatin1Char('E'), Qt::CaseInsensitive);
    correctAndReport(v, Limit, Mode, [&](double c) {
        Value = exponentForm ? exponentFormText(c) : vb::CStr(c);
        return c;
    });
}

void setInputKindReader(InputKindReader reader)
{
    kindReader() = std::move(reader);
}

QString currentInputKind()
{
    if (kindReader())
        return kindReader()();
    // The heading of the value-entry window while it is open (reading it must
    // not load the window); otherwise the kind last asked for.
    if (vb::Windows::exists<InputForm>() && InputForm::instance().isLoaded())
        return InputForm::instance().Heading().Caption();
    return Shared.InputType;
}
