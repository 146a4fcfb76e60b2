/*
 * Turns numbers into the texts that the worked examples print, each through vb::Format or through
 * FormatResult, which passes the value to resultTextOfDouble. The measures choose their unit by
 * plain thresholds on the value, so a negative value always stays in the smallest unit. No
 * procedure here keeps state between calls.
 */
#include "common/NumberTexts.h"
#include "common/ResultText.h"
#include "common/Signs.h"

#include "platform/vbrt.h"

#include <cmath>

namespace {

const QChar superscriptTwo(0xB2);
const QChar superscriptThree(0xB3);
const QChar poundSign(0xA3);

QString bracketNegative(const QString& text)
{
    return QStringLiteral("(-") + text + QLatin1Char(')');
}

// A Single's value as its shortest decimal text reads (seven significant
// digits), so that eight decimals show 63.2 and not the binary 63.20000076.
double shortestDecimal(float value)
{
    return QString::number(double(value), 'g', 7).toDouble();
}

bool isWhole(float value)
{
    // Infinities count as whole and NaN does not; FormatNumber tests for a finite value before
    // this.
    return value == std::trunc(value);
}

} // namespace

QString FormatResult(float Value, vb::Integer Full)
{
    Q_UNUSED(Full);
    return resultTextOfDouble(Value);
}

void FormatNumber(float Value, QString& Out, vb::Integer Rounded)
{
    // Non-finite, whole and Rounded values all go through FormatResult; only the remaining values
    // take the eight-decimal form.
    if (!std::isfinite(Value) || isWhole(Value) || Rounded != 0) {
        Out = FormatResult(Value);
        return;
    }
    // The magnitude is formatted and the sign is put back as brackets, so -2.5 gives "(-2.5)".
    const QString t = vb::Format(shortestDecimal(std::fabs(Value)), QStringLiteral("0.0#######"));
    Out = Value < 0 ? bracketNegative(t) : t;
}

void FormatAngle(float Angle, QString& Out)
{
    if (isWhole(Angle))
        Out = vb::Str(Angle) + Symbol::Degree;
    else
        Out = vb::Format(Angle, QStringLiteral("0.00")) + Symbol::Degree;
}

void FormatScientific(float Value, QString& Out)
{
    Out = vb::Format(Value, QStringLiteral("0.00E+00"));
}

void FormatCurrency(float Amount, QString& Out)
{
    if (Amount == 0) {
        Out.clear();
        return;
    }
    Out = poundSign + vb::Format(Amount, QStringLiteral("#0.00"));
}

void FormatArea(float Area, QString& Out)
{
    // 12000 gives FormatResult(1.2) followed by m².
    if (Area < 10000.0f)
        Out = FormatResult(Area) + QStringLiteral("cm") + superscriptTwo;
    else
        Out = FormatResult(Area / 10000.0f) + QLatin1Char('m') + superscriptTwo;
}

void FormatLength(float Length, QString& Out)
{
    // 250 gives FormatResult(2.5) followed by "m", and 150000 gives FormatResult(1.5) followed by
    // "km".
    if (Length < 100.0f)
        Out = FormatResult(Length) + QStringLiteral("cm");
    else if (Length < 100000.0f)
        Out = FormatResult(Length / 100.0f) + QLatin1Char('m');
    else
        Out = FormatResult(Length / 100000.0f) + QStringLiteral("km");
}

void FormatVolume(float Volume, QString& Out)
{
    Out = FormatResult(Volume) + QStringLiteral("cm") + superscriptThree;
}

void FormatDensity(float Density, QString& Out)
{
    Out = FormatResult(Density) + QStringLiteral("g/cm") + superscriptThree;
}

void FormatSpeedMph(float Speed, QString& Out)
{
    Out = FormatResult(Speed) + QStringLiteral("mph");
}

void FormatMiles(float Distance, QString& Out)
{
    Out = FormatResult(Distance) + QStringLiteral("miles");
}
