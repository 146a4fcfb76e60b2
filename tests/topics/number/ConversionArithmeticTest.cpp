// The number work of the Number Conversion window, without a window.
#include "topics/number/ConversionArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(ConversionArithmetic, NumbersWrittenInDecimalDigits)
{
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        { 1.2345, 7, " 1.2345" },
        { 0.5, 7, " .5" },
        { -2.5, 7, "-2.5" },
        { 0, 7, " 0" },
        { 5e-05, 7, " .00005" },
        { 1.5e-07, 7, " .00000015" },
        { 123456789, 7, " 123456800" },
        { 1e11, 15, " 100000000000" },
        { 1e20, 15, " 100000000000000000000" },
        { -5.678e-05, 7, "-.00005678" },
        { 12345.678, 15, " 12345.678" },
    };
    // Each case pairs a value and a digit count with the exact text expected. A non-negative
    // number gets a leading space where a negative one gets "-". A fraction below one has no 0
    // before its point, and small or large values are written out in full rather than in exponent
    // form. With 7 digits, 123456789 keeps seven significant figures and comes back as 123456800.
    for (const auto& c : cases)
        EXPECT_EQ(conversion::decimalText(c.value, c.digits), QString::fromLatin1(c.text)) << c.value;
}

// In one roundToPlaces case, places is what is asked for and placesInNumber is how many decimal
// places the number itself shows. whole and tooMany are the two refusals; when either is set,
// result stays empty and resultPlaces stays 0.
struct PlacesCase {
    float number;
    int16_t places;
    int placesInNumber;
    bool whole, tooMany;
    const char* result;
    int resultPlaces;
};

TEST(ConversionArithmetic, RoundingToDecimalPlaces)
{
    // 0.125 to 2 places rounds its final 5 up to ".13", and 2.5 to 0 places gives "3". Asking for
    // 5 places of 1.2345, which shows only 4, is refused as too many.
    const PlacesCase cases[] = {
        { 1.2345f, 3, 4, false, false, "1.235", 3 },
        { 1.2345f, 4, 4, false, false, "1.2345", 4 },
        { 1.2345f, 5, 4, false, true, "", 0 },
        { 5, 3, 2, true, false, "", 0 },
        { 2.5f, 0, 1, false, false, "3", 0 },
        { 1.99567f, 3, 5, false, false, "1.996", 3 },
        { 0.125f, 2, 3, false, false, ".13", 2 },
        // Trailing zeros of the result drop out, and with them its places.
        { 1.9999f, 2, 4, false, false, "2", 0 },
        { 9.9996f, 3, 4, false, false, "10", 0 },
        { 0.00005678f, 6, 8, false, false, ".000057", 6 },
        { 3e9f, 2, 11, true, false, "", 0 },
    };
    for (const PlacesCase& c : cases) {
        const conversion::RoundedToPlaces r = conversion::roundToPlaces(c.number, c.places);
        EXPECT_EQ(r.placesInNumber, c.placesInNumber) << c.number;
        EXPECT_EQ(r.whole, c.whole) << c.number;
        EXPECT_EQ(r.tooManyPlaces, c.tooMany) << c.number;
        EXPECT_EQ(r.result, QString::fromLatin1(c.result)) << c.number;
        EXPECT_EQ(r.resultPlaces, c.resultPlaces) << c.number;
    }
}

TEST(ConversionArithmetic, CorrectingToSignificantFigures)
{
    const struct {
        float number;
        const char* figures;
        const char* lowest;
        const char* highest;
        const char* result;
    } cases[] = {
        { 6842, "2", "6841.5", "6842.5", "6800" },
        { 1.2345f, "2", "1.23445", "1.23455", "1.2" },
        { 6842.561f, "5", "6842.561", "6842.562", "6842.6" },
        { 0.0123f, "2", ".01225", ".01235", ".012" },
        { 0.5f, "1", ".45", ".55", ".5" },
        { 1.2345f, "0", "1.23445", "1.23455", "0" },
        { 0, "3", "-.5", ".5", "0" },
        // A carry into a new leading figure.
        { 0.96f, "1", ".955", ".965", "1" },
        { 9.96f, "2", "9.955", "9.965", "10" },
        { 99.5f, "2", "99.45", "99.55", "100" },
        { 9999, "2", "9998.5", "9999.5", "10000" },
        // Numbers a Single writes in exponent form, on their digits.
        { 0.00005678f, "2", ".000056775", ".000056785", ".000057" },
        { 123456789.0f, "3", "123456800", "123456800", "123000000" },
        { 1.2345f, "12", "1.23445", "1.23455", "1.2345" },
    };
    // The figures arrive as text, so "0" and "12" go through the same path as an ordinary count:
    // "0" yields "0", and 12 figures leave 1.2345 unchanged.
    for (const auto& c : cases) {
        const conversion::CorrectedFigures r = conversion::correctToFigures(c.number, QString::fromLatin1(c.figures));
        EXPECT_EQ(r.lowest, QString::fromLatin1(c.lowest)) << c.number;
        EXPECT_EQ(r.highest, QString::fromLatin1(c.highest)) << c.number;
        EXPECT_EQ(r.result, QString::fromLatin1(c.result)) << c.number << " to " << c.figures;
    }
}

// Each case expects a mantissa with one nonzero digit before its point and no trailing zeros, plus
// the index of ten. Inputs already in exponent form, such as "1E+20" or "1E-05", convert too.
TEST(ConversionArithmetic, OrdinaryNumbersInStandardForm)
{
    const struct {
        const char* plain;
        const char* mantissa;
        int index;
    } cases[] = {
        { "129.85", "1.2985", 2 },
        { "46256.25", "4.625625", 4 },
        { "0.2356", "2.356", -1 },
        { "0.0004516", "4.516", -4 },
        { "456.1234", "4.561234", 2 },
        { "10", "1", 1 },
        { "5", "5", 0 },
        { "1", "1", 0 },
        { "-3", "-3", 0 },
        { "1E+20", "1", 20 },
        { "1E-05", "1", -5 },
    };
    for (const auto& c : cases) {
        const conversion::StandardForm f = conversion::toStandardForm(QString::fromLatin1(c.plain));
        EXPECT_EQ(f.mantissa, QString::fromLatin1(c.mantissa)) << c.plain;
        EXPECT_EQ(f.index, c.index) << c.plain;
    }
}

} // namespace

} // namespace TEST_FILE
