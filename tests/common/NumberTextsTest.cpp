/*
 * Checks the formatters that turn a float into display text against tables of values and expected
 * texts. checkTable runs one formatter per case into a string that starts non-empty, so each
 * formatter must set its output whole. Any failure names the formatter and the value.
 */
#include "common/NumberTexts.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

struct Case {
    float value;
    const char* text; // UTF-8
};

QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

template <class F> void checkTable(const char* name, F format, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        QString out = QStringLiteral("stale");
        format(c.value, out);
        EXPECT_EQ(out, q(c.text)) << name << " of " << c.value;
    }
}

} // namespace

TEST(FormatResult, BandsOfTheResultText)
{
    // Worked bands: 0.0949 gives 0.095 with three decimals while 0.0951 rounds to 0.10 and takes
    // two; 0.0004 drops its leading zero, 0.00004 turns scientific, and negatives are bracketed.
    const Case cases[] = {
        { 0, "0" },
        { 0.1f, "0.10" },
        { 0.0949f, "0.095" },
        { 0.0951f, "0.10" },
        { 0.995f, "1" },
        { 0.0004f, ".0004" },
        { 0.00004f, "4E-05" },
        { -0.00004f, "(-4E-05)" },
        { 2.125f, "2.13" },
        { 0.0625f, "0.062" },
        { 0.0042f, "0.004" },
        { 0.05f, "0.05" },
        { 0.0567f, "0.057" },
        { 3, "3" },
        { 2.999f, "3" },
        { 0.996f, "1" },
        { 1234567, "1234567" },
        { 0.096f, "0.10" },
        { 2.5f, "2.50" },
        { 12.345f, "12.35" },
        { -2.5f, "(-2.50)" },
        { -3, "(-3)" },
        { -0.0567f, "(-0.057)" },
        { 0.00015f, ".00015" },
        { 1e10f, "10000000000" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatResult(c.value, 0), q(c.text)) << c.value;
}

TEST(FormatResult, NonFiniteValuesStillGiveAText)
{
    EXPECT_FALSE(FormatResult(std::numeric_limits<float>::infinity()).isEmpty());
    EXPECT_FALSE(FormatResult(std::numeric_limits<float>::quiet_NaN()).isEmpty());
}

TEST(FormatNumber, RoundedOrUpToEightDecimals)
{
    // -1 selects the rounded form and 0 the exact one, which drops trailing zeros and shows a
    // value too small to print as 0.0.
    const int16_t set = -1, clear = 0;
    auto rounded = [&](float v, QString& out) { FormatNumber(v, out, set); };
    auto exact = [&](float v, QString& out) { FormatNumber(v, out, clear); };
    checkTable("rounded", rounded,
        { { 2.5f, "2.50" }, { 3.14159f, "3.14" }, { 0.0567f, "0.057" }, { 4, "4" }, { -7, "(-7)" } });
    checkTable("exact", exact,
        { { 2.5f, "2.5" }, { 0.125f, "0.125" }, { 4, "4" }, { -0.75f, "(-0.75)" }, { 0.000000001f, "0.0" },
            { -7, "(-7)" }, { 1.23456789f, "1.234568" }, { 63.2f, "63.2" }, { 51.723f, "51.723" } });
}

TEST(NumberTexts, AnglesScientificAndMoney)
{
    checkTable("FormatAngle", FormatAngle,
        { { 30, " 30°" }, { 0, " 0°" }, { 90, " 90°" }, { -30, "-30°" }, { 45.5f, "45.50°" }, { -12.25f, "-12.25°" } });
    checkTable("FormatScientific", FormatScientific,
        { { 1234.5f, "1.23E+03" }, { 0.000123f, "1.23E-04" }, { -5, "-5.00E+00" }, { 0, "0.00E+00" } });
    // Zero gives an empty text, and a negative keeps its minus sign after the pound sign instead
    // of brackets.
    checkTable("FormatCurrency", FormatCurrency,
        { { 0, "" }, { 12.5f, "£12.50" }, { 0.5f, "£0.50" }, { 1500, "£1500.00" }, { -3, "£-3.00" },
            { 0.001f, "£0.00" } });
}

// Thresholds are strict on the raw value: 99999.99 cm stays in metres though it rounds to 1000m,
// while 100000 switches to km.
TEST(NumberTexts, MeasuresChangeUnitAtStrictThresholds)
{
    checkTable("FormatArea", FormatArea,
        { { 2500, "2500cm²" }, { 9999.5f, "9999.50cm²" }, { 10000, "1m²" }, { 25000, "2.50m²" },
            { -20000, "(-20000)cm²" } });
    checkTable("FormatLength", FormatLength,
        { { 50, "50cm" }, { 100, "1m" }, { 150, "1.50m" }, { 99999, "999.99m" }, { 100000, "1km" },
            { 99999.99f, "1000m" } });
    checkTable("FormatVolume", FormatVolume, { { 1500, "1500cm³" } });
    checkTable("FormatDensity", FormatDensity, { { 7.87f, "7.87g/cm³" } });
    checkTable("FormatSpeedMph", FormatSpeedMph, { { 30, "30mph" } });
    checkTable("FormatMiles", FormatMiles, { { 2.5f, "2.50miles" } });
}

TEST(NumberTexts, SpecialCharactersAreSingleLatin1Characters)
{
    QString out;
    FormatArea(1, out);
    // 178 and 163 are the Latin-1 codes of superscript two and the pound sign; the last check
    // shows the currency text converts to Latin-1 at one byte per character.
    EXPECT_EQ(out.back().unicode(), 178);
    FormatCurrency(1, out);
    EXPECT_EQ(out.front().unicode(), 163);
    EXPECT_EQ(out.toLatin1().size(), out.size());
}

} // namespace TEST_FILE
