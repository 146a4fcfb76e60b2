/*
 * Checks the unit-formatting functions against tables of values and the texts they must write into
 * a QString passed by reference. checkTable feeds each case to a formatter and names the function
 * and value when the text differs. The tables cover prefix steps down and up, zero, the largest
 * prefix growing the number (5e12 Hz gives "5000GHz"), and the sign rules: some formatters keep a
 * minus, some drop it, some bracket the number. Temperature has its own loop, since its formatter
 * also takes a scale selector.
 */
#include "common/UnitTexts.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

struct Case {
    float value;
    // UTF-8 because of the µ and ° signs, read back with QString::fromUtf8.
    const char* text; // UTF-8
};

template <class F> void checkTable(const char* name, F format, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        // Pre-filled so that a formatter that leaves the string untouched or appends to it fails
        // the comparison.
        QString out = QStringLiteral("stale");
        format(c.value, out);
        EXPECT_EQ(out, QString::fromUtf8(c.text)) << name << " of " << c.value;
    }
}

} // namespace

TEST(UnitTexts, PrefixesDownwards)
{
    // Zero takes the lowest prefix (pF), and 0.001 stays at µF as "1000µF" rather than moving up.
    checkTable("FormatCapacitance", FormatCapacitance,
        { { 0.0000047f, "4.70µF" }, { 0.000001f, "1µF" }, { 0.0000000022f, "2.20nF" }, { 0.000000000047f, "47pF" },
            { 0, "0pF" }, { 0.001f, "1000µF" } });
    checkTable(
        "FormatCurrent", FormatCurrent, { { -0.005f, "-5mA" }, { 0.0000025f, "2.50µA" }, { 0, "0µA" }, { 2, "2A" } });
    checkTable("FormatEnergy", FormatEnergy, { { -2, "2J" }, { 0.5f, "500mJ" } });
    checkTable("FormatInductance", FormatInductance, { { -0.005f, "(-5000)µH" }, { 0.01f, "10mH" }, { 3, "3H" } });
    checkTable("FormatFlux", FormatFlux, { { 0.0002f, "200µWb" }, { 1, "1Wb" } });
    checkTable("FormatConductance", FormatConductance, { { 0.004f, "4mA/V" }, { -1, "-1A/V" } });
    checkTable("FormatCharge", FormatCharge, { { 0.003f, "3mAh" }, { 0.0000015f, "1.50µAh" } });
}

TEST(UnitTexts, PrefixesUpwards)
{
    // The third argument is fixed at 0 so the call fits checkTable's two-argument form.
    auto frequency = [](float v, QString& out) { FormatFrequency(v, out, 0); };
    checkTable("FormatFrequency", frequency,
        { { 50, "50Hz" }, { 1500, "1.50kHz" }, { 2400000000.0f, "2.40GHz" }, { 5e12f, "5000GHz" },
            { -1500, "1.50kHz" } });
    checkTable("FormatResistance", FormatResistance,
        { { 100, "100R" }, { 4700, "4.70k" }, { 1000000, "1M" }, { 2.2e15f, "2200T" } });
    checkTable("FormatBytes", FormatBytes, { { 1024, "1.02Kbytes" }, { 5e12f, "5000Gbytes" }, { 999, "999bytes" } });
    checkTable("FormatVelocity", FormatVelocity,
        { { 50, "50cm/s" }, { 250, "2.50m/s" }, { 300000, "3km/s" }, { -250, "(-250)cm/s" } });
    checkTable("FormatMass", FormatMass, { { 2500, "2.50kg" }, { 999, "999g" } });
    checkTable("FormatForce", FormatForce, { { 1500, "1.50kN" } });
}

TEST(UnitTexts, BothWays)
{
    checkTable("FormatTime", FormatTime,
        { { 30, "30s" }, { 1, "1000ms" }, { 0.0005f, "500µs" }, { 90, "1.50mins" }, { 7200, "2hours" } });
    checkTable("FormatVoltage", FormatVoltage,
        { { -12, "-12V" }, { 0.25f, "250mV" }, { 11000, "11kV" }, { 0.0000005f, "0.50µV" } });
    checkTable("FormatApparentPower", FormatApparentPower,
        { { 0.001f, "1000µVA" }, { 2500, "2.50kVA" }, { 3000000, "3MVA" }, { 0.5f, "500mVA" }, { -2, "-2VA" } });
    checkTable("FormatPower", FormatPower, { { 0.5f, "500mW" }, { 2000, "2kW" }, { -3, "3W" } });
}

TEST(UnitTexts, Temperature)
{
    // The middle field picks the scale sign: in these cases 0 gives °F and -1 or 1 gives °C, and
    // the value is printed as given, so -40 reads "(-40)°F".
    const struct {
        float value;
        int16_t celsius;
        const char* text;
    } cases[] = {
        { 100, -1, "100°C" },
        { 36.6f, -1, "36.60°C" },
        { -40, 0, "(-40)°F" },
        { 0.05f, -1, "0.05°C" },
        { -2.5f, 1, "(-2.50)°C" },
        { 0, 0, "0°F" },
    };
    for (const auto& c : cases) {
        QString out;
        FormatTemperature(c.value, out, c.celsius);
        EXPECT_EQ(out, QString::fromUtf8(c.text)) << c.value;
    }
}

} // namespace TEST_FILE
