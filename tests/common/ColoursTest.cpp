/*
 * Checks penColour, which turns a colour number into a QColor, and paletteColour for the sixteen
 * palette entries. It also checks colourNumber as the inverse of penColour. Numbers 0 to 15 are
 * palette entries, except that penColour gives 7 as the button face. Values from 16 to 0xFFFFFF
 * are read with red in the low byte. Some values with the top bit set name system colours.
 */
#include "common/Colours.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

TEST(PenColour, FollowsTheColourNumberRule)
{
    const struct {
        int32_t number;
        QColor colour;
    } cases[] = {
        { 0, QColor(0, 0, 0) },
        { 1, QColor(0, 0, 128) },
        { 4, QColor(128, 0, 0) },
        { 6, QColor(128, 128, 0) },
        { 7, buttonFaceColour() },
        { 8, QColor(128, 128, 128) },
        { 12, QColor(255, 0, 0) },
        { 15, QColor(255, 255, 255) },
        { 16, QColor(16, 0, 0) }, // a colour value of its own, not a palette entry
        { 0x00FF00, QColor(0, 255, 0) },
        { 0x123456, QColor(0x56, 0x34, 0x12) },
        { int32_t(0x8000000F), buttonFaceColour() },
        { int32_t(0x80000005), QColor(255, 255, 255) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(penColour(c.number), c.colour) << c.number;
}

TEST(PenColour, ButtonFaceIsNotThePaletteGrey)
{
    EXPECT_NE(penColour(7), QColor(192, 192, 192));
    EXPECT_EQ(paletteColour(7), QColor(192, 192, 192));
}

TEST(PenColour, ValuesThatNameNoColourAreRejected)
{
    // Values above 0xFFFFFF, unknown top-bit values and other negatives are InvalidCall.
    for (int32_t bad : { 0x1000000, int32_t(0x800000FF), int32_t(0x80010001), -5 }) {
        try {
            penColour(bad);
            ADD_FAILURE() << bad << " accepted";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::InvalidCall) << bad;
        }
    }
}

TEST(PaletteColour, OnlyZeroToFifteen)
{
    EXPECT_EQ(paletteColour(0), QColor(0, 0, 0));
    EXPECT_EQ(paletteColour(14), QColor(255, 255, 0));
    const struct {
        int32_t number;
        int error;
    } bad[] = { { 16, vb::InvalidCall }, { -1, vb::InvalidCall }, { 32768, vb::Overflow },
        { int32_t(0x8000000F), vb::Overflow } };
    // Integers outside 0 to 15 are InvalidCall; 32768 and the system-colour value lie beyond the
    // Integer range and are Overflow instead.
    for (const auto& b : bad) {
        try {
            paletteColour(b.number);
            ADD_FAILURE() << b.number << " accepted";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), b.error) << b.number;
        }
    }
}

TEST(ColourNumber, RoundTripsThroughThePenRule)
{
    // Only direct colour values are tried, since palette numbers map to colours that need not
    // convert back to the same number.
    for (int32_t n : { 16, 0x123456, 0xFFFFFF })
        EXPECT_EQ(colourNumber(penColour(n)), n);
}

} // namespace TEST_FILE
