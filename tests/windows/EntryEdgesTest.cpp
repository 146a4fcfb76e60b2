// The value-entry texts of every input kind at the edges of the number types:
// the formatted value of the entry window and the corrected value of the range
// check. A value that is not finite shows as "NaN" or "Infinity", a finite one
// as digits; the only error is the old runtime's overflow of a conversion.
#include "frame/RangeCheck.h"
#include "platform/vbrt.h"
#include "windows/EntryFormat.h"
#include "windows/InputKinds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double DoubleMax = std::numeric_limits<double>::max();
const double SingleMax = double(std::numeric_limits<float>::max());

const double edges[] = { NaN, Inf, -Inf, DoubleMax, -DoubleMax, 1e39, -1e39, SingleMax, -SingleMax,
    std::numeric_limits<double>::denorm_min(), double(std::numeric_limits<float>::denorm_min()), 0.0, -0.0,
    2147483648.0, -2147483649.0 };

// Formatting either gives a text or raises the overflow error; `text` is the
// text or empty after the error.
template <class F> bool formatOrOverflow(F format, QString& text)
{
    try {
        text = format();
        return true;
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::Overflow);
        text.clear();
        return false;
    }
}

void expectDefinedText(const QString& text, double value, const QString& kind)
{
    const std::string where = kind.toStdString() + " of " + std::to_string(value) + ": " + text.toStdString();
    if (std::isnan(value)) {
        EXPECT_TRUE(text.contains(QLatin1String("NaN"))) << where;
    } else if (std::isinf(value)) {
        EXPECT_TRUE(text.contains(QLatin1String("Infinity"))) << where;
    } else {
        EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << where;
        EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive)) << where;
    }
}

} // namespace

TEST(EntryEdges, EveryInputKindFormatsEveryValue)
{
    for (const InputKind& kind : inputKinds()) {
        if (kind.format == EntryFormat::None || kind.format == EntryFormat::Text || kind.format == EntryFormat::Hex
            || kind.format == EntryFormat::HexPadded)
            continue; // these write the typed text, not the value
        for (double v : edges) {
            QString text;
            const bool formatted = formatOrOverflow(
                [&] {
                    QString out = QStringLiteral("stale");
                    EXPECT_TRUE(formatEntry(kind.format, v, vb::CStr(v), out));
                    return out;
                },
                text);
            // The binary kinds clamp to the 32-bit range first.
            if (formatted && kind.format != EntryFormat::Binary)
                expectDefinedText(text, v, kind.name);
        }
    }
}

TEST(EntryEdges, EveryRangeCheckKindFormatsEveryValue)
{
    const char* kinds[] = { "Resistance.", "Bytes.", "Voltage.", "Positive Voltage.", "Current.", "Capacitance.",
        "Inductance.", "Frequency.", "Angle.", "Positive Angle.", "Power.", "Time.", "Decimal No.",
        "Positive Decimal No.", "Positive Integer No.", "Integer No.", "Money.", "Length.", "Velocity.", "Area.",
        "Temperature C.", "Temperature F.", "Joules.", "Binary No.", "Mixed Binary No.", "Octal.", "Hexadecimal.",
        "Exponent No.", "no kind" };
    for (const char* k : kinds) {
        const QString kind = QString::fromLatin1(k);
        for (double v : edges) {
            QString text;
            if (formatOrOverflow([&] { return formatForInputKind(kind, v); }, text))
                expectDefinedText(text, v, kind);
        }
    }
}

TEST(EntryEdges, TextsOfTheExtremes)
{
    const QChar pound(0xA3);
    const struct {
        const char* kind;
        double value;
        QString text;
    } cases[] = {
        // The money text of not-a-number once read past the digit buffer.
        { "Money.", NaN, QStringLiteral("NaN") },
        { "Money.", SingleMax, pound + QStringLiteral("340282346638529000000000000000000000000.00") },
        { "Exponent No.", -Inf, QStringLiteral("-Infinity") },
        { "Exponent No.", 1e-40, QStringLiteral("1.00E-40") },
        { "Decimal No.", 1e39, QStringLiteral("1E+39") },
        { "Binary No.", 1e30, QStringLiteral("11111111") },
        { "Binary No.", -Inf, QStringLiteral("-Infinity") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatForInputKind(QString::fromLatin1(c.kind), c.value), c.text) << c.kind << " " << c.value;
    QString out;
    ASSERT_TRUE(formatEntry(EntryFormat::Currency, NaN, QStringLiteral("x"), out));
    EXPECT_EQ(out, "NaN");
    ASSERT_TRUE(formatEntry(EntryFormat::Scientific, 1e39, QStringLiteral("1e39"), out));
    EXPECT_EQ(out, "1E+39");
}

} // namespace TEST_FILE
