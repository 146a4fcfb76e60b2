// Every number and unit text at the edges of a Single: not-a-number, the
// infinities, subnormals and the largest values. A value that is not finite
// shows as "NaN" or "Infinity" in the formatter's frame; every finite value
// shows digits, never an empty or garbled text. Run under the sanitizers, none
// reads past a buffer.
#include "common/BaseTexts.h"
#include "common/NumberTexts.h"
#include "common/UnitTexts.h"
#include "platform/vbrt.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

using Formatter = std::function<void(float, QString&)>;

// Pairs a formatter with the name shown in failure messages. Formatters that take a flag or return
// their text are wrapped in lambdas with the common (float, QString&) shape.
struct Named {
    const char* name;
    Formatter format;
};

const float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float SingleMax = std::numeric_limits<float>::max();
// The least positive normal value, not the most negative float; the cases below pass its negation
// separately.
const float SmallestNormal = std::numeric_limits<float>::min();
const float SmallestSubnormal = std::numeric_limits<float>::denorm_min();

// The two flag values passed to formatters that take a third argument. Each such formatter is
// listed once per flag so that both of its branches meet every edge value.
const int16_t Set = -1;
const int16_t Clear = 0;

// Built once, on the first call, and shared by every test in the file.
const std::vector<Named>& everyFormatter()
{
    static const std::vector<Named> all = {
        { "FormatResult", [](float v, QString& out) { out = FormatResult(v); } },
        { "FormatNumber rounded", [](float v, QString& out) { FormatNumber(v, out, Set); } },
        { "FormatNumber", [](float v, QString& out) { FormatNumber(v, out, Clear); } },
        { "FormatAngle", FormatAngle },
        { "FormatScientific", FormatScientific },
        { "FormatCurrency", FormatCurrency },
        { "FormatArea", FormatArea },
        { "FormatLength", FormatLength },
        { "FormatVolume", FormatVolume },
        { "FormatDensity", FormatDensity },
        { "FormatSpeedMph", FormatSpeedMph },
        { "FormatMiles", FormatMiles },
        { "FormatCapacitance", FormatCapacitance },
        { "FormatCurrent", FormatCurrent },
        { "FormatEnergy", FormatEnergy },
        { "FormatInductance", FormatInductance },
        { "FormatResistance", FormatResistance },
        { "FormatTime", FormatTime },
        { "FormatVoltage", FormatVoltage },
        { "FormatApparentPower", FormatApparentPower },
        { "FormatPower", FormatPower },
        { "FormatFlux", FormatFlux },
        { "FormatBytes", FormatBytes },
        { "FormatVelocity", FormatVelocity },
        { "FormatMass", FormatMass },
        { "FormatForce", FormatForce },
        { "FormatConductance", FormatConductance },
        { "FormatCharge", FormatCharge },
        { "FormatFrequency", [](float v, QString& out) { FormatFrequency(v, out, Clear); } },
        { "FormatFrequency full", [](float v, QString& out) { FormatFrequency(v, out, Set); } },
        { "FormatTemperature C", [](float v, QString& out) { FormatTemperature(v, out, Set); } },
        { "FormatTemperature F", [](float v, QString& out) { FormatTemperature(v, out, Clear); } },
        { "FormatOctal", [](float v, QString& out) { FormatOctal(v, out); } },
    };
    return all;
}

// Text that holds "inf" or "nan" in any case, or a '#'. The check is used only on finite values,
// so "Infinity" or "NaN" turning up there counts as a fault.
bool garbled(const QString& text)
{
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("nan"), Qt::CaseInsensitive) || text.contains(QLatin1Char('#'));
}

} // namespace

// Every formatter, given NaN, positive infinity or negative infinity, must name the value in its
// text. The check uses contains rather than equality because formatters add units, signs or
// brackets around the word.
TEST(NumberEdges, EveryFormatterWritesNonFiniteValuesAsSuch)
{
    for (const Named& f : everyFormatter())
        for (float v : { NaN, Inf, -Inf }) {
            // Starting from "stale", which holds neither word, catches a formatter that returns
            // without writing.
            QString out = QStringLiteral("stale");
            f.format(v, out);
            EXPECT_TRUE(out.contains(std::isnan(v) ? QLatin1String("NaN") : QLatin1String("Infinity")))
                << f.name << " of " << v << ": " << out.toStdString();
        }
}

// A unit prefix that scales a finite value beyond a Single is the old
// runtime's overflow error; every other finite value shows its digits.
TEST(NumberEdges, EveryFormatterWritesDigitsForEveryFiniteValue)
{
    // The largest, smallest normal and smallest subnormal magnitudes with both signs, both zeros,
    // 16777217 (2^24 + 1, which a float rounds to 2^24) and a small fraction.
    const float edges[] = { SingleMax, -SingleMax, SmallestNormal, -SmallestNormal, SmallestSubnormal,
        -SmallestSubnormal, 1e38f, -1e-38f, 0.0f, -0.0f, 16777217.0f, 0.00005f };
    for (const Named& f : everyFormatter())
        for (float v : edges) {
            QString out = QStringLiteral("stale");
            try {
                // An error is allowed only if it is the overflow error; that value is then
                // skipped, since out was never written.
                f.format(v, out);
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), vb::Overflow) << f.name << " of " << v;
                continue;
            }
            // The zero test also matches -0.0f, so money of either zero is the only text excused
            // from showing a digit.
            const bool currencyOfZero = v == 0 && QLatin1String(f.name) == QLatin1String("FormatCurrency");
            EXPECT_TRUE(currencyOfZero || out.contains(QRegularExpression(QStringLiteral("[0-9]"))))
                << f.name << " of " << v << ": " << out.toStdString();
            EXPECT_FALSE(garbled(out)) << f.name << " of " << v << ": " << out.toStdString();
        }
}

// Both extremes of capacitance and the negative extreme of inductance must fail with an error, not
// show text.
TEST(NumberEdges, ScalingBeyondASingleIsTheOverflowError)
{
    QString out = QStringLiteral("stale");
    for (float v : { SingleMax, 1e33f })
        EXPECT_THROW(FormatCapacitance(v, out), vb::VbError) << v;
    EXPECT_THROW(FormatInductance(-SingleMax, out), vb::VbError);
    // The failed calls left out unchanged: no partial text is written before the error.
    EXPECT_EQ(out, "stale");
    // 1e32, just below the failing 1e33, still formats, and its text is in exponent form.
    FormatCapacitance(1e32f, out);
    EXPECT_TRUE(out.contains(QStringLiteral("E+3"))) << out.toStdString();
}

// Exact texts for chosen formatter and value pairs, including each formatter's frame: the pound
// sign, the degree sign, brackets around negatives and a leading space.
TEST(NumberEdges, TextsOfTheExtremes)
{
    // The degree and pound signs are built from their code points so the expected texts do not
    // depend on the source file's encoding.
    const QChar degree(0xB0);
    const QChar pound(0xA3);
    const struct {
        const char* name;
        Formatter format;
        float value;
        QString text;
    } cases[] = {
        // Money, angles, scientific and temperatures of values that are not
        // finite once read past the digit buffer of the picture formatter.
        { "FormatCurrency", FormatCurrency, NaN, pound + QStringLiteral("NaN") },
        { "FormatCurrency", FormatCurrency, -Inf, pound + QStringLiteral("-Infinity") },
        { "FormatAngle", FormatAngle, NaN, QStringLiteral("NaN") + degree },
        { "FormatAngle", FormatAngle, Inf, QStringLiteral(" Infinity") + degree },
        { "FormatScientific", FormatScientific, Inf, QStringLiteral("Infinity") },
        { "FormatScientific", FormatScientific, -Inf, QStringLiteral("-Infinity") },
        { "FormatTemperature C", [](float v, QString& out) { FormatTemperature(v, out, Set); }, NaN,
            QStringLiteral("NaN") + degree + QLatin1Char('C') },
        { "FormatTemperature C", [](float v, QString& out) { FormatTemperature(v, out, Set); }, -Inf,
            QStringLiteral("(-Infinity)") + degree + QLatin1Char('C') },
        { "FormatResult", [](float v, QString& out) { out = FormatResult(v); }, SingleMax,
            QStringLiteral("3.40282346638529E+38") },
        { "FormatResult", [](float v, QString& out) { out = FormatResult(v); }, -SingleMax,
            QStringLiteral("(-3.40282346638529E+38)") },
        { "FormatResult", [](float v, QString& out) { out = FormatResult(v); }, SmallestSubnormal,
            QStringLiteral("1.401298E-45") },
        { "FormatScientific", FormatScientific, SingleMax, QStringLiteral("3.40E+38") },
        { "FormatScientific", FormatScientific, -SmallestSubnormal, QStringLiteral("-1.40E-45") },
        { "FormatCurrency", FormatCurrency, SingleMax,
            pound + QStringLiteral("340282346638529000000000000000000000000.00") },
        { "FormatAngle", FormatAngle, -SingleMax, QStringLiteral("-3.402823E+38") + degree },
        { "FormatAngle", FormatAngle, SmallestSubnormal, QStringLiteral("0.00") + degree },
    };
    // Each case starts from "stale", so equality also proves the formatter replaced the whole text
    // rather than appending to it.
    for (const auto& c : cases) {
        QString out = QStringLiteral("stale");
        c.format(c.value, out);
        EXPECT_EQ(out, c.text) << c.name << " of " << c.value;
    }
}

TEST(NumberEdges, BaseTextsOfTheExtremes)
{
    // One string is reused for both PadBinary8 calls; each expectation shows the second call
    // replaces the first call's text.
    QString out;
    PadBinary8(std::numeric_limits<int32_t>::min(), out);
    EXPECT_EQ(out, "47483648");
    PadBinary8(std::numeric_limits<int32_t>::max(), out);
    EXPECT_EQ(out, "11111111");
    // Number texts beyond the double or int32 range give all zeros at the requested width: 8
    // digits, then 4.
    EXPECT_EQ(NumberToBinary(QStringLiteral("1e309"), 8), "00000000");
    EXPECT_EQ(NumberToBinary(QStringLiteral("-1e39"), 4), "0000");
    // A width of 40 for 2^31 - 1 gives 31 ones padded on the left with 9 zeros to fill the width.
    EXPECT_EQ(NumberToBinary(QStringLiteral("2147483647"), 40), QString(9, QLatin1Char('0')) + QString(31, '1'));
    // A negative width gives an empty text.
    EXPECT_EQ(NumberToBinary(QStringLiteral("5"), -3), QString());
    EXPECT_EQ(HexToNumber(QStringLiteral("FFFFFFFFFFFF")), -1);
    EXPECT_EQ(BinaryToNumber(QString(40, QLatin1Char('9'))), -9);
}

} // namespace TEST_FILE
